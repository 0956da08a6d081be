# Writes the installer (installer.nsi) with makensis; run by add_windows_installer().
#   cmake -DMAKENSIS=<makensis> -DOUTPUT=<setup.exe> -DVERSION=<x.y.z> -DICON=<app.ico>
#         -DFILES=<file>|<file>... [-DSCRIPT=<installer.nsi>] -P make_installer.cmake
# The installer ships FILES, each under its own name, in the order given; it goes into
# OUTPUT's folder beside the list of them that makensis reads (OUTPUT.files.nsh).
if(NOT SCRIPT)
    set(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/installer.nsi)
endif()
string(REPLACE "|" ";" files "${FILES}")
set(install_lines "")
set(uninstall_lines "")
foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME)
    string(APPEND install_lines "    File \"${file}\"\n")
    string(APPEND uninstall_lines "    Delete \"$INSTDIR\\${name}\"\n")
endforeach()
set(list_file ${OUTPUT}.files.nsh)
file(WRITE ${list_file}
    "!macro InstallFiles\n${install_lines}!macroend\n"
    "!macro UninstallFiles\n${uninstall_lines}!macroend\n")
execute_process(
    COMMAND ${MAKENSIS} -V2 -WX -INPUTCHARSET UTF8 -DVERSION=${VERSION} -DOUTFILE=${OUTPUT}
            -DICON=${ICON} -DFILES=${list_file} ${SCRIPT}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "makensis failed on ${SCRIPT}")
endif()
