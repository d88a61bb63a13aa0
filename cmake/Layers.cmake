# What nearly every file includes, compiled once.
set(KESTO_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <string_view> <thread> <typeindex> <unordered_map>
    <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

# kesto_precompiled(<target> <header>...): a precompiled header that other targets reuse.
function(kesto_precompiled target)
  add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${target} PUBLIC PkgConfig::fmt)
  target_compile_options(${target} PUBLIC -pthread)
  target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

kesto_precompiled(common_headers ${KESTO_COMMON_HEADERS})

# Stands for all generated code, for tools that read the sources without building them.
add_custom_target(generated-sources)

# kesto_layer(<target> <folder> [EXCEPT <subfolder>] [USES <lower layer>...] [LIBRARIES <library>...])
# A static library of every source file under the folder.
function(kesto_layer target folder)
  cmake_parse_arguments(ARG "" "EXCEPT" "USES;LIBRARIES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "/${folder}/${ARG_EXCEPT}/")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PUBLIC -pthread)
  target_link_libraries(${target} PUBLIC ${ARG_USES} PkgConfig::fmt PRIVATE ${ARG_LIBRARIES})
  target_precompile_headers(${target} REUSE_FROM common_headers)
  add_dependencies(${target} check-layers)
endfunction()

# kesto_thrift(<target> <file> SERVICE <name>)
# A static library of the code generated from <target>.thrift. Its headers are included as <target/...>.
function(kesto_thrift target file)
  cmake_parse_arguments(ARG "" "SERVICE" "" ${ARGN})
  find_program(THRIFT thrift REQUIRED)
  set(folder ${PROJECT_BINARY_DIR}/generated/${target})
  set(outputs ${target}_types.h ${target}_types.cpp ${ARG_SERVICE}.h ${ARG_SERVICE}.cpp)
  list(TRANSFORM outputs PREPEND ${folder}/)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${outputs} DEPENDS ${file}
    COMMAND ${THRIFT} --gen cpp:no_skeleton,moveable_types -out ${folder} ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  add_custom_target(${target}-sources DEPENDS ${outputs})
  add_dependencies(generated-sources ${target}-sources)

  add_library(${target} STATIC ${outputs})
  add_dependencies(${target} ${target}-sources)
  target_include_directories(${target} SYSTEM PUBLIC ${PROJECT_BINARY_DIR}/generated)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE -w)
  target_link_libraries(${target} PUBLIC PkgConfig::thrift)
endfunction()
