# link_for_quick_start(<program>)
#
# Loading shared libraries would be most of the life of a short command, so an optimised program carries all of them
# but the C library inside. Other builds stay as they are: the sanitizers need the shared C++ runtime.
function(link_for_quick_start program)
    if(NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR AURISYN_SANITIZERS)
        return()
    endif()
    target_sources(${program} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/BuiltInLibraries.cpp)
    target_link_libraries(${program} PRIVATE spdlog::spdlog)
    target_link_options(${program} PRIVATE -static-libstdc++ -static-libgcc)
    # The C library refuses packed relocations as mold 1.10 writes them.
    target_link_options(${program} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)

    find_library(RE2_ARCHIVE libre2.a REQUIRED)
    find_library(EXPAT_ARCHIVE libexpat.a REQUIRED)
    set_target_properties(PkgConfig::RE2 PROPERTIES INTERFACE_LINK_LIBRARIES ${RE2_ARCHIVE})
    set_target_properties(EXPAT::EXPAT PROPERTIES IMPORTED_LOCATION ${EXPAT_ARCHIVE} IMPORTED_LOCATION_RELEASE ${EXPAT_ARCHIVE})
endfunction()
