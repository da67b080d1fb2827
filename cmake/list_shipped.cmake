# Writes FOLDER/shipped.txt, the list of every file in the asset folder, which the game checks at
# its start: one line a file, "<bytes> <SHA-256> <name>", the name relative to the folder and last,
# so that it may hold spaces. Run as a script: cmake -DFOLDER=... -P list_shipped.cmake
set(list ${FOLDER}/shipped.txt)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM files shipped.txt shipped.txt.part)
list(SORT files)
set(lines "")
foreach(file ${files})
    file(SIZE ${FOLDER}/${file} size)
    file(SHA256 ${FOLDER}/${file} digest)
    string(APPEND lines "${size} ${digest} ${file}\n")
endforeach()
# Written whole beside the list and then put in its place, so that no build leaves half of it.
file(WRITE ${list}.part "${lines}")
file(RENAME ${list}.part ${list})
