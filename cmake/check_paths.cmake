# Fails when a path that the user gives could become a file's path or a project's name other than
# through ProjectDirectory (src/workbench/configuration.*), which alone knows what a relative path
# is taken from (".\" is the folder in which the program started, not the current folder that every
# file dialog moves) and compares folders as the files that they are (links, letter case), not as
# text. Included by check_floors.cmake.
#
# - The low-level helpers behind it, NameBelow and AbsolutePathFrom, are called by it alone.
# - Nothing but the lowest floor and the program's start reads the current folder.
# - A project's working directory is set only by its box, where the user types it, and by a base
#   project that is read again from where it was set up; ProjectDirectory::RequireHolds then
#   decides whether the project may be edited and run there.
cmake_minimum_required(VERSION 3.25)

cmake_path(SET gate_src NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../src)
file(GLOB_RECURSE gate_files RELATIVE ${gate_src} ${gate_src}/*.cpp ${gate_src}/*.h)

set(gate_rules
    "NameBelow\\(|AbsolutePathFrom\\("
    "^(platform/os/paths\\.(h|cpp)|workbench/configuration\\.cpp)$"
    "takes a path apart beside ProjectDirectory"
    "QDir::current(Path)?\\("
    "^(platform/.*|program\\.h)$"
    "reads the current folder, which the last file dialog left anywhere"
    "\\.SetWorkingDir\\("
    "^(editors/windows/project_window\\.cpp|analysis/windows/base_projects\\.cpp)$"
    "sets a project's working directory that the user didn't type")

foreach(file IN LISTS gate_files)
    file(READ ${gate_src}/${file} text)
    set(rules ${gate_rules})
    while(rules)
        list(POP_FRONT rules pattern allowed complaint)
        string(REGEX MATCH "${pattern}" found "${text}")
        if(found AND NOT file MATCHES "${allowed}")
            message(SEND_ERROR "src/${file} ${complaint}: ${found}")
        endif()
    endwhile()
endforeach()
