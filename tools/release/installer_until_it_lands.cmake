# Builds the Windows installer, the target TARGET of the Windows build in BINARY_DIR, and
# copies the FILE it writes into DESTINATION; while that build has no such target yet, it
# says so and the release goes without the installer. (Once the target is there, the
# release builds it directly and this script goes.)
#
#   cmake -DNINJA=<ninja> -DBINARY_DIR=<build> -DTARGET=<target> -DFILE=<file>
#         -DDESTINATION=<dir> -P installer_until_it_lands.cmake
execute_process(COMMAND ${NINJA} -C ${BINARY_DIR} -t query ${TARGET}
    RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
if(missing)
    message(WARNING "The Windows build has no target ${TARGET} yet: the release has no installer.")
    return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target ${TARGET}
    COMMAND_ERROR_IS_FATAL ANY)
file(COPY ${FILE} DESTINATION ${DESTINATION})
