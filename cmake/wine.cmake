# Runs the Windows build's tests under wine on a host that is not Windows
# (Debian package wine64). Included by tests/CMakeLists.txt: sets `launcher`
# and `wine_environment` there, and adds the fixture that the cases share.
find_program(WINE64 NAMES wine64 wine HINTS /usr/lib/wine
             DOC "wine, which runs the Windows programs under test")
get_filename_component(wine_dir "${WINE64}" DIRECTORY)
find_program(WINESERVER NAMES wineserver64 wineserver HINTS "${wine_dir}" /usr/lib/wine
             DOC "wine's server, kept up for the whole test run")
if(NOT WINE64 OR NOT WINESERVER)
  message(FATAL_ERROR "wine is needed to test the Windows programs and was not found: "
                      "install it (on Debian: apt-get install wine64), "
                      "or configure with -DBUILD_TESTING=OFF to build without the tests.")
endif()

set(launcher "${WINE64}")
set(wine_environment WINEPREFIX=${CMAKE_CURRENT_BINARY_DIR}/wineprefix WINEDEBUG=-all)

# The cases get a prefix of their own, created once, and one wineserver that
# stays up for all of them: without it every run starts and stops a server of
# its own, ten times slower. The server and the processes wineboot leaves
# behind outlive wine.start, so their output goes to a log: holding CTest's
# pipe open, they would hang it.
add_test(NAME wine.start
         COMMAND sh -c "mkdir -p \"$WINEPREFIX\" && { \"$1\" -p && \"$2\" wineboot --init; } >wine.log 2>&1 || { cat wine.log; exit 1; }"
                 sh ${WINESERVER} ${WINE64})
add_test(NAME wine.stop COMMAND ${WINESERVER} -k)
set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300
                                           ENVIRONMENT "${wine_environment}")
set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine
                                          ENVIRONMENT "${wine_environment}")
