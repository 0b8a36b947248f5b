set(AIRLINE_GAME_HEADERS
  <boost/container/small_vector.hpp> <engine/io/Json.h> <engine/scene/Object.h> <engine/ui/Ui.h>)

# Compiles the headers that nearly every file uses once, for all targets.
function(airline_precompile target)
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/Empty.cpp" CONTENT "")
  add_library(${target} OBJECT "${CMAKE_BINARY_DIR}/Empty.cpp")
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PRIVATE Boost::headers fmt::fmt glm::glm simdjson::simdjson Threads::Threads)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <mutex> <numeric> <optional> <ranges> <set> <span> <stop_token> <string> <unordered_map>
    <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# Every source below `folder`, except the entry points of programs.
function(airline_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} "${CMAKE_BINARY_DIR}/Empty.cpp" PARENT_SCOPE)
endfunction()

# One layer of src/: a library named after its folder, on top of the libraries listed.
function(airline_layer name)
  airline_sources(sources ${name})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(name STREQUAL engine)
    target_precompile_headers(${name} REUSE_FROM common_headers)
  else()
    target_precompile_headers(${name} REUSE_FROM game_headers)
  endif()
endfunction()
