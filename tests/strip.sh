# Checks that the programs in a folder are stripped of the section that
# names the compiler that built them (.comment), installing them there first
# if told how:
#   sh strip.sh <readelf> <folder> [<install command>...]
# The install, if any, runs into <folder> emptied; then the check fails,
# naming the program, unless readelf lists the sections of revdigits and
# modsucc in <folder>, and no .comment among them.
reader=$1 folder=$2 && shift 2 || exit
if [ $# -gt 0 ]; then rm -rf "$folder" && "$@" || exit; fi
for program in "$folder/revdigits" "$folder/modsucc"; do
  sections=$("$reader" -S -W "$program") || exit
  case $sections in
  *' .comment '*) echo "$program keeps its .comment section" >&2 && exit 1 ;;
  *' .text '*) echo "$program is stripped" ;;
  *) echo "$reader lists no .text section in $program" >&2 && exit 1 ;;
  esac
done
