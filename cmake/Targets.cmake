# How libraries, programs and tests are declared. Each takes every .cpp file in and below its folder.

include(GoogleTest)

# One precompiled header serves every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(quarvel_precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(quarvel_precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(quarvel_precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
  <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(quarvel_sources target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  if(NOT target MATCHES "^quarvel(-|$)")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  endif()
  target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
  target_link_libraries(${target} PRIVATE fmt::fmt glm::glm)
  target_precompile_headers(${target} REUSE_FROM quarvel_precompiled)
endfunction()

# quarvel_library(name folder [USES libraries...])
# Makes quarvel_<name> of the folder, less its main.cpp; its headers are included as "<name>/Header.h".
# A library's include path holds a link to its own folder and nothing else, so a target sees only the headers of what
# it uses, and an include in the wrong direction does not compile.
function(quarvel_library name folder)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  get_filename_component(folder ${folder} ABSOLUTE)
  set(include_dir ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${folder} ${include_dir}/${name} SYMBOLIC)

  # For the tools that need only header-only pieces, and should not run again whenever the library changes.
  add_library(quarvel_${name}_headers INTERFACE)
  target_include_directories(quarvel_${name}_headers INTERFACE ${include_dir})

  add_library(quarvel_${name} STATIC)
  quarvel_sources(quarvel_${name} ${folder}/*.cpp)
  target_link_libraries(quarvel_${name} PUBLIC quarvel_${name}_headers ${arg_USES})
endfunction()

# quarvel_program(name main_file [USES libraries...])
function(quarvel_program name main_file)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  add_executable(${name})
  quarvel_sources(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${main_file})
  target_link_libraries(${name} PRIVATE CLI11::CLI11 ${arg_USES})
endfunction()

# quarvel_tests(name [USES libraries...])
# Makes build/test-<name> of the current folder.
function(quarvel_tests name)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  add_executable(test-${name})
  quarvel_sources(test-${name} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  target_link_libraries(test-${name} PRIVATE GTest::gmock GTest::gtest_main ${arg_USES})
  gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_PREFIX "${name}.")
endfunction()

# Adds every folder directly below `parent` that has a CMakeLists.txt.
function(quarvel_add_subdirectories parent)
  file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
  foreach(list ${lists})
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()
