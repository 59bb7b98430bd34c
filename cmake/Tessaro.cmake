# Shared build settings of all Tessaro targets.

include(${CMAKE_CURRENT_LIST_DIR}/TestSuites.cmake)

# Warnings every target is held to. CI sets TESSARO_WARNINGS_AS_ERRORS, so a
# new warning stops its build; a local build only shows it.
set(TESSARO_WARNINGS -Wall -Wextra -Wshadow -Woverloaded-virtual -Wnon-virtual-dtor -Wsuggest-override)
option(TESSARO_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
if(TESSARO_WARNINGS_AS_ERRORS)
  list(APPEND TESSARO_WARNINGS -Werror)
endif()

# Unity builds: each target compiles its sources in batches, so the headers
# are parsed once per batch instead of once per file. Sources of one batch
# share a translation unit: their file-local names must differ.
if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()
if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Inside a batch GCC takes every source for a header and warns about each
  # class that uses a type of the anonymous namespace.
  list(APPEND TESSARO_WARNINGS -Wno-subobject-linkage)
endif()

# Precompiled Qt and standard headers that nearly every source includes. The
# libraries share one precompiled header (built for base), the test programs
# another (built for testsupport). Only <...> names: a path in quotes would
# put the checkout's location into the header and spoil the cache for other
# clones.
set(TESSARO_PCH_HEADERS
  <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray> <QtCore/QList>
  <QtCore/QHash> <QtCore/QMap> <QtCore/QVariant> <QtCore/QDateTime>
  <QtCore/QFile> <QtCore/QDir> <QtCore/QFileInfo>
  <memory> <vector> <string> <functional> <stdexcept> <cstdint>)
set(TESSARO_TEST_PCH_HEADERS ${TESSARO_PCH_HEADERS} <gtest/gtest.h> <common/gtest_qt.h>)

function(tessaro_target_defaults target)
  target_compile_options(${target} PRIVATE ${TESSARO_WARNINGS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# tessaro_shared_pch(<target> <owner> <headers...>): <owner> builds the
# precompiled header of <headers>, any other target reuses the owner's.
function(tessaro_shared_pch target owner)
  if(target STREQUAL owner)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  else()
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# tessaro_library(<name> DEPENDS <libs...>): one static library per folder of src/,
# built from every source file in that folder.
function(tessaro_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  tessaro_shared_pch(${name} base ${TESSARO_PCH_HEADERS})
  tessaro_target_defaults(${name})
endfunction()

# tessaro_tests(<folder> DEPENDS <libs...>): the test program <folder>_tests of
# tests/<folder>. CTest runs it once per test suite, so a failure names its
# suite and the suites run in parallel.
function(tessaro_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} testsupport GTest::gtest Qt6::Test)
  tessaro_shared_pch(${target} testsupport)
  tessaro_target_defaults(${target})
  tessaro_add_suites(${target})
endfunction()
