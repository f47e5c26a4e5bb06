# The release's collection of the packages' cases (collect_packages,
# packaging/collect-packages.cmake, which release.cmake calls, run by
# collect_packages.cmake as $COLLECT): build trees a and b, each with
# the packages.txt that lists what it packed and the files a packing left in
# it, collected into into/. Guards against a release that publishes a
# package its trees no longer make, or one of two of the same name.

# tree <folder> <listed...> -- <made...>: a build tree with that packages.txt
# and those files, each holding its own path.
tree() {
  folder=$1 && shift && mkdir -p "$folder" && : >"$folder/packages.txt"
  while [ "$1" != -- ]; do echo "$1" >>"$folder/packages.txt" && shift; done
  shift
  for name; do echo "$folder/$name" >"$folder/$name"; done
}
collect() { "$CMAKE" -DPROJECT=pkg "-DINTO=$PWD/into" "-DBUILDS=$PWD/a;$PWD/b" -P "$COLLECT"; }

# What each tree lists is collected, and nothing else in it: not a folder
# named as a package is, nor a file named otherwise (packages.txt among them).
begin collects_what_each_tree_lists
change 'tree a pkg-1-Linux-amd64.tar.gz pkg_1_amd64.deb -- pkg-1-Linux-amd64.tar.gz pkg_1_amd64.deb pkgnotes.txt && mkdir a/pkg-1.tree'
change 'tree b pkg-1-win64.zip -- pkg-1-win64.zip notes.txt'
run 0 collect
stderr <<'END'
collected: pkg-1-Linux-amd64.tar.gz pkg-1-win64.zip pkg_1_amd64.deb
END

# A .deb of another architecture left in a tree that no longer makes it.
begin refuses_a_package_no_tree_lists
change 'tree a pkg_1_amd64.deb -- pkg_1_amd64.deb pkg_1_arm64.deb'
change 'tree b pkg-1-win64.zip -- pkg-1-win64.zip'
run 1 collect
stderr <<END
Made, but not in a build tree's packages.txt (or made twice):
  $PWD/a/pkg_1_arm64.deb
END

# The same package from two trees: the second stops the release.
begin refuses_a_package_made_twice
change 'tree a pkg-1.tar.gz -- pkg-1.tar.gz'
change 'tree b pkg-1.tar.gz -- pkg-1.tar.gz'
run 1 collect
stderr <<END
Made, but not in a build tree's packages.txt (or made twice):
  $PWD/b/pkg-1.tar.gz
END
