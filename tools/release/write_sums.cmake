# Writes SHA256SUMS over every file in DIRECTORY, as sha256sum writes them ("<hash>  <name>"),
# sorted by name byte by byte, whatever the locale.
#
#   cmake -DDIRECTORY=<artefacts> -P write_sums.cmake
file(GLOB names RELATIVE ${DIRECTORY} LIST_DIRECTORIES false ${DIRECTORY}/*)
list(REMOVE_ITEM names SHA256SUMS)
list(SORT names COMPARE STRING)
set(sums "")
foreach(name IN LISTS names)
    file(SHA256 ${DIRECTORY}/${name} hash)
    string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE ${DIRECTORY}/SHA256SUMS "${sums}")
message(STATUS "SHA256SUMS:\n${sums}")
