# folder_library(<name> <folder> [<library>...]) builds the sources that lie directly in <folder>
# into a static library. Only libraries made from a windows/ or ui/ folder link Qt Widgets, so
# logic that reaches for a window doesn't compile.
function(folder_library name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
