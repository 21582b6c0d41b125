# Helpers shared by every layer.
#
# quorvel_module(<target> DIRS <dir>... [DEPS <lib>...])
#   A static library made of every .cpp below the given folders (relative to the
#   calling CMakeLists). New source files are picked up without editing CMake.
# quorvel_test(<name> DIRS <dir>... [DEPS <lib>...])
#   A GoogleTest binary made of every .cpp below the given folders, registered with ctest.

set(QUORVEL_WARNINGS -Wall -Wextra)
set(QUORVEL_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

if(QUORVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(quorvel_module target)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${M_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${QUORVEL_ROOT})
    target_compile_options(${target} PRIVATE ${QUORVEL_WARNINGS})
    target_link_libraries(${target} PUBLIC ${M_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${QUORVEL_ROOT})
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
endfunction()

function(quorvel_test name)
  cmake_parse_arguments(T "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${T_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${QUORVEL_WARNINGS})
  # The source tree, for tests that check shipped files (data/) where they are authored.
  get_filename_component(_root ${QUORVEL_ROOT} ABSOLUTE)
  target_compile_definitions(${name} PRIVATE QUORVEL_SOURCE_DIR="${_root}")
  target_link_libraries(${name} PRIVATE ${T_DEPS} quorvel_test_support GTest::gtest GTest::gmock)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QUORVEL_DATA=${CMAKE_BINARY_DIR}/data;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

if(QUORVEL_DEBUG_BUILD)
  add_compile_definitions(QUORVEL_DEBUG_BUILD=1)
endif()
