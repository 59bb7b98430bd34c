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
# GUI-free libraries share one precompiled header of QtCore and the standard
# library (built for base), the libraries with widgets a second one that adds
# the widget headers most windows include (built for controls), the test
# programs a third with those, QtTest and GoogleTest (built for testsupport).
# Only <...> names: a path in quotes would put the checkout's location into
# the header and spoil the cache for other clones.
set(TESSARO_PCH_HEADERS
  <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray> <QtCore/QList>
  <QtCore/QHash> <QtCore/QMap> <QtCore/QVariant> <QtCore/QDateTime>
  <QtCore/QFile> <QtCore/QDir> <QtCore/QFileInfo>
  <memory> <vector> <string> <functional> <stdexcept> <cstdint>)
set(TESSARO_GUI_PCH_HEADERS ${TESSARO_PCH_HEADERS}
  <QtCore/QCoreApplication> <QtCore/QScopeGuard> <QtCore/QTimer> <QtCore/QPointer>
  <QtCore/QRegularExpression> <QtCore/QSet>
  <QtGui/QAction> <QtGui/QKeyEvent> <QtGui/QPainter> <QtGui/QImage>
  <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLabel>
  <QtWidgets/QLineEdit> <QtWidgets/QPushButton> <QtWidgets/QToolButton> <QtWidgets/QCheckBox>
  <QtWidgets/QRadioButton> <QtWidgets/QComboBox> <QtWidgets/QPlainTextEdit> <QtWidgets/QDateEdit>
  <QtWidgets/QVBoxLayout> <QtWidgets/QHBoxLayout> <QtWidgets/QGridLayout> <QtWidgets/QGroupBox>
  <QtWidgets/QTabWidget> <QtWidgets/QStackedWidget> <QtWidgets/QSplitter> <QtWidgets/QMenu>
  <QtWidgets/QTableView> <QtWidgets/QHeaderView> <QtWidgets/QTreeWidget>)
set(TESSARO_TEST_PCH_HEADERS ${TESSARO_GUI_PCH_HEADERS}
  <QtCore/QTemporaryDir> <QtTest/QTest> <gtest/gtest.h> <common/gtest_qt.h>)

function(tessaro_target_defaults target)
  target_compile_options(${target} PRIVATE ${TESSARO_WARNINGS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# tessaro_test_target_defaults(<target>): a test program or test library. The
# code under test is the libraries', optimised as a release; the test code
# itself (GoogleTest's macros expand to much code) is only lightly optimised,
# which halves its compile time.
function(tessaro_test_target_defaults target)
  tessaro_target_defaults(${target})
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${target} PRIVATE -O1)
  endif()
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

# tessaro_links_widgets(<out> <target>): whether <target> links the widgets
# or a library of ours that does (one recorded by tessaro_library_pch).
function(tessaro_links_widgets out target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_property(gui_targets GLOBAL PROPERTY TESSARO_GUI_TARGETS)
  set(gui OFF)
  foreach(lib IN LISTS libs)
    if(lib STREQUAL "Qt6::Widgets" OR lib IN_LIST gui_targets)
      set(gui ON)
    endif()
  endforeach()
  set(${out} ${gui} PARENT_SCOPE)
endfunction()

# tessaro_library_pch(<target>): the precompiled header of a library or
# program of ours (not a test): the widgets' one when the target links the
# widgets or a library that does, else the GUI-free one. Call it after the
# target's target_link_libraries.
function(tessaro_library_pch target)
  tessaro_links_widgets(gui ${target})
  if(gui)
    set_property(GLOBAL APPEND PROPERTY TESSARO_GUI_TARGETS ${target})
    tessaro_shared_pch(${target} controls ${TESSARO_GUI_PCH_HEADERS})
  else()
    tessaro_shared_pch(${target} base ${TESSARO_PCH_HEADERS})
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
  tessaro_library_pch(${name})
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
  tessaro_test_target_defaults(${target})
  # Test sources include many of the project's headers each: twice the
  # libraries' batch parses them half as often, and no test program's
  # largest batch takes longer than the slowest library's.
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 32)
  tessaro_add_suites(${target})
endfunction()

# tessaro_moc_where_needed(<folder>): moc only for the targets that have
# something to moc. CMAKE_AUTOMOC gives every target an autogen step that
# scans its sources in every build, even a warm one; a target none of whose
# folders' sources and headers mentions Q_OBJECT, Q_GADGET or Q_NAMESPACE
# goes without. The choice is made when CMake configures: a first Q_OBJECT
# in such a target shows as "undefined reference to vtable" until the build
# folder is configured again (touch the target's CMakeLists.txt).
function(tessaro_moc_where_needed folder)
  tessaro_targets_below(targets ${folder})
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(automoc ${target} AUTOMOC)
    if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY" OR NOT automoc)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(folders "")
    foreach(source IN LISTS sources)
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      get_filename_component(source_folder ${source} DIRECTORY)
      list(APPEND folders ${source_folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    set(needs_moc OFF)
    foreach(source_folder IN LISTS folders)
      file(GLOB candidates ${source_folder}/*.h ${source_folder}/*.cpp)
      foreach(candidate IN LISTS candidates)
        file(STRINGS ${candidate} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(hits)
          set(needs_moc ON)
          break()
        endif()
      endforeach()
      if(needs_moc)
        break()
      endif()
    endforeach()
    if(NOT needs_moc)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()

# tessaro_targets_below(<out> <folder>): the targets of <folder> and of all
# folders added below it.
function(tessaro_targets_below out folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    tessaro_targets_below(below ${subfolder})
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# tessaro_relocatable_unity(<folder>): the unity builds of the targets below
# <folder>, written by us instead of CMake. CMake's batch files include each
# source by its absolute path, so the batch differs in every clone and ccache
# misses it in direct mode: it runs the preprocessor on every batch to find
# the object under the preprocessed text, about half the time of a build
# that hits the cache. Our batch files include the sources by their path
# relative to the batch file: the same in every clone, so a second clone hits
# each batch directly. The batches are CMake's: the same sources in the same
# order and number (UNITY_BUILD_BATCH_SIZE), without those marked
# SKIP_UNITY_BUILD_INCLUSION. Call it after the last target is added.
function(tessaro_relocatable_unity folder)
  tessaro_targets_below(targets ${folder})
  # A source that a target without unity build compiles as well stays a
  # source of its own: a batch marks its sources as not to be compiled, for
  # every target of their folder.
  set(unbatched "")
  set(unity_targets "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(unity ${target} UNITY_BUILD)
    tessaro_target_cxx_sources(sources ${target})
    if(unity)
      list(APPEND unity_targets ${target})
    else()
      list(APPEND unbatched ${sources})
    endif()
  endforeach()
  foreach(target IN LISTS unity_targets)
    get_target_property(batch_size ${target} UNITY_BUILD_BATCH_SIZE)
    get_target_property(binary_dir ${target} BINARY_DIR)
    tessaro_target_cxx_sources(sources ${target})
    set(batch "")
    set(batches 0)
    list(LENGTH sources remaining)
    foreach(source IN LISTS sources)
      get_source_file_property(skip ${source} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
      math(EXPR remaining "${remaining} - 1")
      if(NOT skip AND NOT source IN_LIST unbatched)
        list(APPEND batch ${source})
      endif()
      list(LENGTH batch batched)
      if(batched EQUAL batch_size OR (remaining EQUAL 0 AND batched GREATER 1))
        set(unity_file ${binary_dir}/${target}_unity/unity_${batches}.cpp)
        get_filename_component(unity_dir ${unity_file} DIRECTORY)
        set(text "/* generated by tessaro_relocatable_unity (cmake/Tessaro.cmake) */\n")
        foreach(member IN LISTS batch)
          file(RELATIVE_PATH include ${unity_dir} ${member})
          string(APPEND text "\n#include \"${include}\"\n")
        endforeach()
        # Written only when the text changes: a new configure run does not
        # make the batches compile again.
        file(CONFIGURE OUTPUT ${unity_file} CONTENT "${text}" @ONLY)
        set_source_files_properties(${batch} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
        target_sources(${target} PRIVATE ${unity_file})
        set(batch "")
        math(EXPR batches "${batches} + 1")
      endif()
    endforeach()
    # A batch of a single source is that source, compiled as it is.
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  endforeach()
endfunction()

# tessaro_target_cxx_sources(<out> <target>): the absolute paths of the C++
# sources (not headers) of <target>.
function(tessaro_target_cxx_sources out target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(cxx "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(cpp|cxx|cc)$")
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      list(APPEND cxx ${source})
    endif()
  endforeach()
  set(${out} ${cxx} PARENT_SCOPE)
endfunction()
