# vorn_folder(NAME KIND [USES target...] [PRIVATELY target...])
#
# Makes one library of all the sources under src/NAME but a program's main.cpp.
function(vorn_folder name kind)
    cmake_parse_arguments(PARSE_ARGV 2 folder "" "" "USES;PRIVATELY")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} ${kind} ${sources})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME vorn-${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${folder_USES} PRIVATE ${folder_PRIVATELY})
endfunction()
