# GoogleTest built from its sources with the project's own compiler, for toolchains that
# have no GoogleTest library of their own (Emscripten, MinGW-w64). Debian's googletest
# package holds the sources. Gives GTest::gtest and GTest::gtest_main, as
# find_package(GTest) does.
set(GAMES_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${GAMES_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${GAMES_GOOGLETEST_SOURCE}: install the "
        "package googletest, or set GAMES_GOOGLETEST_SOURCE")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Single-threaded targets: GoogleTest then needs no thread library.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${GAMES_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Its sources are not held to this project's warnings.
target_compile_options(gtest PRIVATE -w)
target_compile_options(gtest_main PRIVATE -w)
foreach(library gtest gtest_main)
    if(NOT TARGET GTest::${library})
        add_library(GTest::${library} ALIAS ${library})
    endif()
endforeach()
