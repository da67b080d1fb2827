# The standard and third-party headers that nearly every file needs, compiled once.
set(TARVO_COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

add_library(tarvo_common INTERFACE)
target_link_libraries(tarvo_common INTERFACE fmt::fmt glm::glm)
target_include_directories(tarvo_common SYSTEM INTERFACE ${UTFCPP_INCLUDE_DIR})
target_compile_definitions(tarvo_common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# Makes a target whose precompiled headers other targets reuse.
function(tarvo_precompiled_headers name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE tarvo_common)
    target_precompile_headers(${name} PRIVATE ${TARVO_COMMON_HEADERS} ${ARGN})
endfunction()

tarvo_precompiled_headers(tarvo_headers)

# Gives `target` every source file below `folder`.
function(tarvo_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Makes the library tarvo_<folder>; the further arguments are those of target_link_libraries.
function(tarvo_library folder)
    add_library(tarvo_${folder} STATIC)
    tarvo_add_sources(tarvo_${folder} ${folder})
    target_include_directories(tarvo_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(tarvo_${folder} PUBLIC tarvo_common ${ARGN})
    target_precompile_headers(tarvo_${folder} REUSE_FROM tarvo_headers)
endfunction()

# What play.sh builds: the programs and their assets, without the tests.
add_custom_target(programs)

# What the hosts load on first use, from lib/tarvo-kitchen.
add_custom_target(modules)
add_dependencies(programs modules)

# Makes the module <name>.so of one source file, linked with the given libraries.
function(tarvo_module name source)
    add_library(tarvo_${name} MODULE ${source})
    target_include_directories(tarvo_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tarvo_${name} PRIVATE tarvo_common ${ARGN})
    set_target_properties(tarvo_${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name}
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/tarvo-kitchen)
    add_dependencies(modules tarvo_${name})
endfunction()

# Makes a program of the calling folder's main.cpp, linked with the given libraries.
function(tarvo_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM tarvo_headers)
    add_dependencies(${name} assets)
    add_dependencies(programs ${name})
endfunction()
