# Runs a build's tests and fails if any of them did not run: a release's checks all run,
# or it is not made. A test skips itself where its tools are missing (status 77), which
# ctest counts as no failure. MAY_SKIP, a regular expression, names those that skip on
# the platform whatever the machine has.
#
#   cmake -DBINARY_DIR=<build> -DARGUMENTS="<ctest arguments>" [-DMAY_SKIP=<regex>]
#         -P run_tests.cmake
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
set(report ${BINARY_DIR}/Testing/release_tests.xml)
file(REMOVE ${report})
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BINARY_DIR}
    --output-junit ${report} ${arguments} COMMAND_ERROR_IS_FATAL ANY)

file(READ ${report} junit)
string(REGEX MATCHALL "<testcase name=\"[^\"]*\"[^>]*status=\"(notrun|disabled)\"" left_out "${junit}")
if(left_out)
    list(TRANSFORM left_out REPLACE "<testcase name=\"([^\"]*)\".*" "\\1")
    if(MAY_SKIP)
        list(FILTER left_out EXCLUDE REGEX "${MAY_SKIP}")
    endif()
endif()
if(left_out)
    list(TRANSFORM left_out PREPEND "  ")
    list(JOIN left_out "\n" names)
    message(FATAL_ERROR "These tests of ${BINARY_DIR} did not run, so it is not released:\n"
        "${names}\n(Each says why above. The web tests need the node modules of "
        "tests/runtime/web: npm ci there.)")
endif()
