if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_SANITIZE "-Og -g1 -Wno-maybe-uninitialized")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The build folder has the shape of an installation, so a program finds its assets the same way in
# both: at ../share/tarvo-kitchen from its own folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(TARVO_ASSET_DIR ${PROJECT_BINARY_DIR}/share/tarvo-kitchen)

# Fused multiply-adds would make the same seed play differently on different processors.
add_compile_options(-pthread -ffp-contract=off -Wall -Wextra -Wshadow -Wno-missing-field-initializers)
add_link_options(-pthread)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlapping copies inside std::string that cannot happen.
    add_compile_options(-Wno-restrict)
endif()

if(TARVO_WERROR)
    add_compile_options(-Werror)
endif()

if(TARVO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(TARVO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "TARVO_FUZZ needs clang: add -DCMAKE_CXX_COMPILER=clang++-19")
    endif()
    # Everything is instrumented for coverage; only the fuzz targets take libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer -g1)
    add_link_options(-fsanitize=address,undefined)
endif()
