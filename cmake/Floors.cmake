# add_floor(<folder> [STANDS_ON <target>...] [USES <library>...])
#
# Makes a folder of src/ one library of the same name. A floor's headers are included as "<folder>/Name.h" through an
# include directory that holds nothing but a link to that folder, so a file that includes a floor on which its own does
# not stand fails to compile. Files named *Main.cpp belong to programs.
function(add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "STANDS_ON;USES")
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(entrance ${PROJECT_BINARY_DIR}/floors/${name})
    file(MAKE_DIRECTORY ${entrance})
    file(CREATE_LINK ${folder} ${entrance}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
    if(NOT sources)
        file(CONFIGURE OUTPUT ${entrance}/Empty.cpp CONTENT "")
        set(sources ${entrance}/Empty.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${entrance})
    target_link_libraries(${name} PUBLIC ${floor_STANDS_ON} PRIVATE ${floor_USES})
    target_precompile_headers(${name} PRIVATE ${AURISYN_PRECOMPILED_HEADERS} <fmt/format.h> <boost/describe.hpp>)
endfunction()
