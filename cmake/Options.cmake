if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR
    "Airline needs clang 16 or newer (g++ 12 miscompiles its coroutines), but found "
    "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}. Install clang-16, delete the build "
    "folder and configure again.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wshadow-uncaptured-local -Wnon-virtual-dtor
                    -Woverloaded-virtual -Wimplicit-fallthrough -Wfloat-conversion
                    -Wno-missing-field-initializers)
# The economy is worked out in single precision; a fused multiply-add would change its results.
add_compile_options(-ffp-contract=off)
# A precompiled header serves only files built with the same flags, and some libraries add -pthread.
add_compile_options(-pthread "SHELL:-Xclang -fno-pch-timestamp")

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld AIRLINE_HAS_LLD)
if(AIRLINE_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(AIRLINE_SANITIZER)
  add_compile_options(-fsanitize=${AIRLINE_SANITIZER} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${AIRLINE_SANITIZER})
endif()
