# restrict_includes(<target> <folder>...)
# Makes the build of <target> fail when a file in its folder includes a header of the
# project from outside the folders given (paths from the project's root). So each part
# of a host may use what lies below it and nothing beside or above it: a view of a
# control, say, cannot reach the Wayland code. Includes without a folder are the file's
# own neighbours or generated headers.
function(restrict_includes target)
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes-checked)
    string(REPLACE ";" "|" allowed "${ARGN}")
    string(REPLACE ";" "|" checked "${files}")
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DTARGET=${target}" "-DALLOWED=${allowed}"
                "-DFILES=${checked}" "-DROOT=${PROJECT_SOURCE_DIR}"
                -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        COMMENT "Checking what ${target} includes"
        VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${stamp})
    add_dependencies(${target} ${target}_includes)
endfunction()
