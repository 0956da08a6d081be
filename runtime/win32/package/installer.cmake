# add_windows_installer(<target> OUTPUT <setup.exe> VERSION <x.y.z> PROGRAMS <target>...
#                       [FILES <file>...])
# The target <target>, part of the build's "all", writes the NSIS installer OUTPUT of
# VERSION that installs the programs, then FILES, and an uninstaller (installer.nsi,
# through make_installer.cmake), and carries the program icon.
find_program(GAMES_MAKENSIS makensis REQUIRED)
set(GAMES_MAKE_INSTALLER ${CMAKE_CURRENT_LIST_DIR}/make_installer.cmake CACHE INTERNAL
    "The script that writes an installer")
function(add_windows_installer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT;VERSION" "PROGRAMS;FILES")
    set(files)
    foreach(program IN LISTS arg_PROGRAMS)
        list(APPEND files $<TARGET_FILE:${program}>)
    endforeach()
    list(APPEND files ${arg_FILES})
    string(JOIN "|" files ${files})
    add_custom_command(OUTPUT ${arg_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -DMAKENSIS=${GAMES_MAKENSIS} -DOUTPUT=${arg_OUTPUT}
                -DVERSION=${arg_VERSION} -DICON=${GAME_ICON_ICO} "-DFILES=${files}"
                -P ${GAMES_MAKE_INSTALLER}
        DEPENDS ${arg_PROGRAMS} ${arg_FILES} ${GAME_ICON_ICO} ${GAMES_MAKE_INSTALLER}
                ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/installer.nsi
        COMMENT "Writing ${arg_OUTPUT}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${arg_OUTPUT})
endfunction()
