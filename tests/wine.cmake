# What wine (TEST_EMULATOR, tests/CMakeLists.txt) needs besides, as the
# fixture `wine` that every case of the Windows build requires: a prefix of
# the build tree's own and one wineserver kept up for all the cases (without
# it each run starts and stops a server of its own, ten times slower).
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)
get_filename_component(wine_dir "${TEST_EMULATOR}" DIRECTORY)
find_program(WINESERVER NAMES wineserver64 wineserver HINTS "${wine_dir}" /usr/lib/wine
             DOC "wine's server, kept up for the whole test run")
if(NOT WINESERVER)
  stop("wineserver, which comes with wine, was not found beside ${TEST_EMULATOR}: "
       "install wine (on Debian: apt-get install wine64), "
       "or configure with -DBUILD_TESTING=OFF to build without the tests.")
endif()

# Of wine's own messages only its errors are kept: a run that goes well
# prints none, and one that fails in wine says why on the case's standard
# error, which the runner shows.
set(wine_environment WINEPREFIX=${CMAKE_CURRENT_BINARY_DIR}/wineprefix WINEDEBUG=-all,err+all)
set(wine_fixture wine)

# A server left running in the prefix (by an earlier run that was cut short,
# or by `ctest -R wine.start`) is stopped first: `wineserver -p` would refuse
# to start beside it without a word. The server and what wineboot leaves
# behind outlive wine.start, so their output goes to a log, printed when
# starting fails: holding CTest's pipe open, they would hang it.
add_test(NAME wine.start
         COMMAND sh -c [[
mkdir -p "$WINEPREFIX" || exit 1
"$1" -k 2>/dev/null; "$1" -w
if ! { "$1" -p && "$2" wineboot --init; } >wine.log 2>&1; then
    cat wine.log
    echo "wine did not start in $WINEPREFIX: its output is above" >&2
    exit 1
fi]] sh ${WINESERVER} ${TEST_EMULATOR})
add_test(NAME wine.stop COMMAND ${WINESERVER} -k)
set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300
                                           ENVIRONMENT "${wine_environment}")
set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine
                                          ENVIRONMENT "${wine_environment}")
