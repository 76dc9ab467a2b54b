# What every target of the project shares: warnings, sanitizers and the way its sources are found.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports an impossible overlap inside std::string's own operator+.
    add_compile_options(-Wno-restrict)
endif()

if(DORAVEN_SANITIZERS)
    add_compile_options(-fsanitize=${DORAVEN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${DORAVEN_SANITIZERS})
endif()

# Gives `target` every .cpp file below the folders that follow.
function(doraven_sources target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Precompiles the standard headers that nearly every file of `target` needs, and any that follow.
function(doraven_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <span> <string>
        <string_view> <unordered_map> <vector> ${ARGN})
endfunction()
