# How everything is compiled and linked.

set(AURISYN_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=, such as address,undefined")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
    -Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion -Wshadow -Wnon-virtual-dtor -Werror
    # Designated initialisers leave members at their defaults on purpose.
    -Wno-missing-field-initializers
    # No path of the build machine ends up in a program.
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
    -ffunction-sections -fdata-sections)
add_link_options(LINKER:--gc-sections LINKER:--as-needed)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises both on correct uses of std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
else()
    # clang 19 raises it inside the standard library's own std::stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()

if(AURISYN_SANITIZERS)
    add_compile_options(-fsanitize=${AURISYN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${AURISYN_SANITIZERS})
    # Asio uses fences, which g++ warns that ThreadSanitizer does not follow.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
endif()

# Both only make the build quicker, so neither is required.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(AURISYN_PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <chrono> <condition_variable> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <ranges> <span> <string> <thread> <unordered_map> <variant> <vector>)
