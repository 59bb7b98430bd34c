# Shared build settings of all Tessaro targets.

set(TESSARO_WARNINGS -Wall -Wextra)

# Precompiled Qt and standard headers that nearly every source includes.
set(TESSARO_PCH_HEADERS
  <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray> <QtCore/QList>
  <QtCore/QHash> <QtCore/QMap> <QtCore/QVariant> <QtCore/QDateTime>
  <QtCore/QFile> <QtCore/QDir> <QtCore/QFileInfo>
  <memory> <vector> <string> <functional> <stdexcept> <cstdint>)

function(tessaro_target_defaults target)
  target_compile_options(${target} PRIVATE ${TESSARO_WARNINGS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# tessaro_library(<name> DEPENDS <libs...>): one static library per folder of src/,
# built from every source file in that folder.
function(tessaro_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  target_precompile_headers(${name} PRIVATE ${TESSARO_PCH_HEADERS})
  tessaro_target_defaults(${name})
endfunction()

# tessaro_tests(<folder> DEPENDS <libs...>): the test program <folder>_tests of
# tests/<folder>, run by CTest.
function(tessaro_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} testsupport GTest::gtest Qt6::Test)
  target_precompile_headers(${target} PRIVATE ${TESSARO_PCH_HEADERS})
  target_compile_options(${target} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/common/gtest_qt.h)
  tessaro_target_defaults(${target})
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TESSARO_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp"
    TIMEOUT 900)
endfunction()
