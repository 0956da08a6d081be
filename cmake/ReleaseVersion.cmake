# Checks that the files that name the release as history agree with the project's
# version (project() in the top CMakeLists.txt, the one place it is written): the newest
# entry of the Debian changelog and the newest release of each AppStream file. They are
# written by hand with each release, so a configuration stops with what to write.
# (package.release_versions_agree also checks that they name the same day.)
set(release_history_files
    ${PROJECT_SOURCE_DIR}/packaging/changelog
    ${PROJECT_SOURCE_DIR}/desktop/org.worblandex.kestrafel.metainfo.xml
    ${PROJECT_SOURCE_DIR}/desktop/org.worblandex.bindolay.metainfo.xml)
set(release_history_faults "")
foreach(file IN LISTS release_history_files)
    # The changelog's newest entry is its first line; AppStream lists the newest first.
    if(file MATCHES "changelog$")
        file(STRINGS ${file} newest LIMIT_COUNT 1)
        string(REGEX MATCH "^[^ ]+ \\(([^)]+)\\)" entry "${newest}")
        set(what "its newest entry")
    else()
        file(STRINGS ${file} newest REGEX "<release " LIMIT_COUNT 1)
        string(REGEX MATCH "version=\"([^\"]+)\"" entry "${newest}")
        set(what "its newest <release>")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(APPEND release_history_faults
            "\n  ${file}: ${what} is \"${CMAKE_MATCH_1}\"")
    endif()
endforeach()
if(release_history_faults)
    message(FATAL_ERROR "The project's version is ${PROJECT_VERSION} (project() in "
        "CMakeLists.txt), but:${release_history_faults}\n"
        "Write the release's entry at the top of each (its version, date and changes).")
endif()
