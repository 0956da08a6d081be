# Tests of the Windows build run under Wine, in one Wine prefix per test run: the test
# win32.wine_prefix.setup makes it in a temporary folder (wine_prefix.sh) and every Wine
# test requires that fixture, whose clean-up ends the prefix's wineserver and removes it.
# Every test here carries the label "windows". Included from tests/ before its folders.
set(WINE_PREFIX_STATE ${CMAKE_BINARY_DIR}/wine-prefix.path)
set(WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/wine_run.sh)

# add_wine_test(NAME <name> COMMAND <program.exe> [args...] [PROPERTIES ...])
# A Windows program run under Wine in the run's prefix, without a display.
function(add_wine_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "COMMAND;PROPERTIES")
    add_test(NAME ${arg_NAME} COMMAND ${WINE_RUN} ${WINE_PREFIX_STATE} ${arg_COMMAND})
    set_tests_properties(${arg_NAME} PROPERTIES FIXTURES_REQUIRED wine_prefix
        LABELS windows SKIP_RETURN_CODE 77 TIMEOUT 600 ${arg_PROPERTIES})
endfunction()
