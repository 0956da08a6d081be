# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, posix thread flavour (the
# one whose libstdc++ has std::thread and std::mutex). Programs built here run under Wine,
# which CTest uses to run the tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
# Every program, the tests too, carries its C++ runtime: Wine finds no MinGW DLL.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# GCC 12 warns of an overlapping memcpy inside libstdc++'s std::string at -O2 that cannot
# happen (GCC bug 105329); it is its own false alarm, not this project's.
set(CMAKE_CXX_FLAGS_INIT -Wno-restrict)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(WINE_PROGRAM wine)
if(WINE_PROGRAM)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_PROGRAM})
endif()
