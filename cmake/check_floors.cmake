# Fails when a source file includes from a folder that isn't on a floor below its own, when modules
# (a source file with its header) include each other, or when a window's name is written out a
# second time, which would get round both checks. The gates that many roads pass are checked in
# check_gates.cmake.
cmake_minimum_required(VERSION 3.25)

set(floor_platform 0)
set(floor_project 1)
set(floor_engine 2)
set(floor_charts 2)
set(floor_workbench 3)
set(floor_editors 4)
set(floor_analysis 5)
set(floor_sensitivity 6)
set(floor_uncertainty 6)
set(floor_design 6)
set(floor_calibration 6)
set(floor_shell 6)

cmake_path(SET src NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../src)
file(GLOB_RECURSE files RELATIVE ${src} ${src}/*.cpp ${src}/*.h)
list(FILTER files INCLUDE REGEX "/")
foreach(file IN LISTS files)
    string(REGEX MATCH "^[a-z]+" own ${file})
    string(REGEX REPLACE "\\.[a-z]+$" "" module ${file})
    list(APPEND modules ${module})
    file(READ ${src}/${file} text)

    string(REGEX MATCHALL "#include \"[a-z_/]+" includes "${text}")
    list(TRANSFORM includes REPLACE "#include \"" "")
    list(REMOVE_ITEM includes ${module})
    list(APPEND needs_${module} ${includes})
    foreach(include IN LISTS includes)
        string(REGEX MATCH "^[a-z]+" other ${include})
        if(NOT other STREQUAL own AND NOT "${floor_${other}}" LESS "${floor_${own}}")
            message(SEND_ERROR "src/${file} includes upwards or sideways: ${include}.h")
        endif()
    endforeach()

    string(REGEX MATCHALL "\"[Ff]rm[A-Za-z0-9]+\"" names "${text}")
    foreach(name IN LISTS names)
        if(name IN_LIST windows)
            message(SEND_ERROR "src/${file}: the window ${name} is named elsewhere too.")
        endif()
        list(APPEND windows ${name})
    endforeach()

endforeach()

# The desktop and its windows are the one pair that needs each other.
list(REMOVE_ITEM needs_platform/ui/desktop platform/ui/child_window)

list(REMOVE_DUPLICATES modules)
foreach(module IN LISTS modules)
    set(reached "")
    set(waiting ${needs_${module}})
    while(waiting)
        list(POP_FRONT waiting next)
        if(NOT next IN_LIST reached)
            list(APPEND reached ${next})
            list(APPEND waiting ${needs_${next}})
        endif()
    endwhile()
    if(module IN_LIST reached)
        message(SEND_ERROR "src/${module} includes itself by way of other modules.")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/check_gates.cmake)
