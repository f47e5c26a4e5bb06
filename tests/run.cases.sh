# The runner's cases (tests/run.cmake, $RUNNER) that are not a row of the
# program table: what it must refuse before it runs a program. The program
# is the stand-in ($PROGRAM).

# The runner refuses an argument of cmake's that is not one of its own, as a
# list split on its way to it would leave ("-x y;z" here).
begin refuses_a_list_split_on_its_way
run 1 "$CMAKE" "-DPROGRAM=$PROGRAM" "-DCASE=$PWD" "-DARGS=-x y" z -DSTATUS=0 -P "$RUNNER"
stderr <<'END'
cmake was given "z", which is not a -D<variable>=<value> of the runner's: a list in the case reached it split
END
