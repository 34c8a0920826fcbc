# Shared build rules: one library per source folder, warnings on, no
# value-changing float options anywhere.

set(BRIVEX_WARNINGS -Wall -Wextra)
if(BRIVEX_WERROR)
  list(APPEND BRIVEX_WARNINGS -Werror)
endif()

if(BRIVEX_SANITIZE)
  # -O1 whatever the build type: at -O0 the engine's kernels run two to three
  # times slower under the sanitizers, and -O1 is where they still report every
  # access with a usable stack. The sanitizers' checks make g++ 12 report
  # uninitialised uses that cannot happen (in <regex>, for one); the main
  # tree keeps that warning. -g1 keeps the file and line of every frame of a
  # report and drops the type and variable records, a large part of the
  # compile time of a file that includes Qt Widgets.
  add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                      $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(-fsanitize=address,undefined)
endif()
if(BRIVEX_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Two-core budget (DEVELOPERS.md): the Qt and GoogleTest headers are parsed
# once per kind of target, and test programs compile in chunks of several
# files.
option(BRIVEX_PCH "Precompile the Qt and GoogleTest headers of the Qt libraries and test programs" ON)
option(BRIVEX_UNITY_TESTS "Compile each test program in unity chunks" ON)
option(BRIVEX_TEST_SHARDS "Run each test program as a few ctest entries instead of one per test" ON)
set(BRIVEX_UNITY_BATCH 8 CACHE STRING "Test files per unity chunk")
# Test programs compile at -O1 in optimised builds: the code under test is in
# the libraries, and a test chunk compiles a quarter faster than at -O2.
if(NOT BRIVEX_SANITIZE)
  set(BRIVEX_TEST_OPTIMIZE $<$<CONFIG:Release,RelWithDebInfo>:-O1>)
endif()
set(BRIVEX_PCH_QTCORE <QtCore/QString> <QtCore/QStringList> <QtCore/QObject> <QtCore/QFile>
    <QtCore/QFileInfo> <QtCore/QDir> <QtCore/QSettings> <QtCore/QTimer> <QtCore/QCoreApplication>
    <QtCore/QVector>)
set(BRIVEX_PCH_QTWIDGETS ${BRIVEX_PCH_QTCORE} <QtGui/QImage> <QtGui/QPixmap> <QtGui/QPainter>
    <QtGui/QMouseEvent> <QtGui/QAction> <QtWidgets/QApplication> <QtWidgets/QWidget>
    <QtWidgets/QBoxLayout> <QtWidgets/QLabel> <QtWidgets/QPushButton> <QtWidgets/QCheckBox>
    <QtWidgets/QGroupBox> <QtWidgets/QMessageBox>)
set(BRIVEX_PCH_TEST <gtest/gtest.h> <vector> <string> <memory> <algorithm> <cmath> <cstring> <cstdint>
    <functional>)

# ccache takes a compile that uses a precompiled header only with these
# sloppiness settings: the PCH is rebuilt with a fresh time stamp, and its
# defines are those of the compile.
if(BRIVEX_PCH)
  foreach(_lang C CXX)
    if(CMAKE_${_lang}_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
      set(CMAKE_${_lang}_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
          CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
          ${CMAKE_${_lang}_COMPILER_LAUNCHER})
    endif()
  endforeach()
endif()

# _brivex_pch_host(<host> <type> <deps> <headers...>): one target that
# precompiles a header set once; the others reuse its PCH. g++ takes a PCH
# only with the flags it was made with (-fPIC vs -fPIE), so the host is of the
# same kind as its users and links the same libraries.
function(_brivex_pch_host host type deps)
  if(TARGET ${host})
    return()
  endif()
  set(_src ${CMAKE_BINARY_DIR}/pch/${host}.cpp)
  if(NOT EXISTS ${_src})
    file(WRITE ${_src} "// Holds the shared precompiled header.\n")
  endif()
  if(type STREQUAL "EXECUTABLE")
    add_executable(${host} ${_src})
    target_compile_options(${host} PRIVATE ${BRIVEX_TEST_OPTIMIZE})
  else()
    add_library(${host} STATIC ${_src})
  endif()
  target_compile_options(${host} PRIVATE ${BRIVEX_WARNINGS})
  target_link_libraries(${host} PRIVATE ${deps})
  target_precompile_headers(${host} PRIVATE ${ARGN})
endfunction()

# brivex_pch_reuse(<target> <host> <type> <deps> <headers...>)
function(brivex_pch_reuse target host type deps)
  if(BRIVEX_PCH)
    _brivex_pch_host(${host} ${type} "${deps}" ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${host})
  endif()
endfunction()

# brivex_library(<target> [DEPS <libs...>] [PRIVATE_DEPS <libs...>])
# Collects the .cpp/.h files of the calling folder (not its subfolders).
function(brivex_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _src)
    # A folder whose first sources have not landed yet still gives a library.
    set(_src ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} STATIC ${_src})
  set_property(GLOBAL APPEND PROPERTY BRIVEX_LIBRARIES ${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${BRIVEX_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  # The window libraries each parse the same Qt Widgets headers in every file.
  if("Qt6::Widgets" IN_LIST ARG_DEPS OR "Qt6::Widgets" IN_LIST ARG_PRIVATE_DEPS)
    brivex_pch_reuse(${target} brivex_pch_widgets STATIC Qt6::Widgets ${BRIVEX_PCH_QTWIDGETS})
  endif()
endfunction()

# brivex_add_gtests(<target> [LABELS <labels...>] [RESOURCE_LOCK <name>] [SHARDS <n>]
#                   [FONT_SET <set>] [FILTER <gtest filter>])
# Registers the tests of a GoogleTest program with ctest, in the default font
# set whatever the caller's BRIVEX_FONT_SET, or in FONT_SET (its entries are
# named "<target>.<set>.<i>of<n>"; cmake/FontSets.cmake). FILTER runs only
# the tests it names. With BRIVEX_TEST_SHARDS on, the program runs as <n>
# ctest entries "<target>.<i>of<n>", each a process running every n-th test
# (GoogleTest's own sharding); <n> defaults to a quarter of the program's
# files, 1 to 8. A process per test cost more than most tests themselves:
# under the sanitizers about half a second of start-up and leak scan each.
# Off, every test is its own ctest entry and process.
function(brivex_add_gtests target)
  cmake_parse_arguments(ARG "" "RESOURCE_LOCK;SHARDS;FONT_SET;FILTER" "LABELS" ${ARGN})
  set(_props "")
  if(ARG_LABELS)
    string(REPLACE ";" "\\;" _labels "${ARG_LABELS}")
    list(APPEND _props LABELS "${_labels}")
  endif()
  if(ARG_RESOURCE_LOCK)
    list(APPEND _props RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  set(_prefix ${target})
  if(ARG_FONT_SET)
    if(NOT ARG_FONT_SET IN_LIST BRIVEX_FONT_SETS)
      message(FATAL_ERROR "${target}: no font set ${ARG_FONT_SET} (cmake/FontSets.cmake)")
    endif()
    set(_prefix ${target}.${ARG_FONT_SET})
  else()
    set(ARG_FONT_SET ${BRIVEX_DEFAULT_FONT_SET})
  endif()
  set(_env QT_QPA_PLATFORM=offscreen BRIVEX_FONT_SET=${ARG_FONT_SET})
  if(ARG_FILTER)
    list(APPEND _env GTEST_FILTER=${ARG_FILTER})
  endif()
  # The entries of another font set or a filter stay shards.
  if(NOT BRIVEX_TEST_SHARDS AND _prefix STREQUAL target AND NOT ARG_FILTER)
    string(REPLACE ";" "\\;" _env "${_env}")
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 600 ${_props})
    return()
  endif()
  set(_n ${ARG_SHARDS})
  if(NOT _n)
    get_target_property(_src ${target} SOURCES)
    list(FILTER _src INCLUDE REGEX "\\.cpp$")
    list(LENGTH _src _files)
    math(EXPR _n "(${_files} + 3) / 4")
    if(_n GREATER 8)
      set(_n 8)
    endif()
  endif()
  math(EXPR _last "${_n} - 1")
  foreach(_i RANGE ${_last})
    math(EXPR _k "${_i} + 1")
    set(_name ${_prefix}.${_k}of${_n})
    # No skip pattern: a skipped test must not hide a failure beside it.
    add_test(NAME ${_name} COMMAND ${target})
    set_tests_properties(${_name} PROPERTIES
      ENVIRONMENT "${_env};GTEST_TOTAL_SHARDS=${_n};GTEST_SHARD_INDEX=${_i}"
      TIMEOUT 1200 ${_props})
  endforeach()
endfunction()

# brivex_font_set_tests(<target> [SETS <sets...>] [SHARDS <n>] [FILTER <gtest filter>] [LABELS <labels...>])
# The program's tests, or those FILTER names, once more in each font set of
# SETS (default: every set but the default one), labelled LABELS, "fonts"
# and "fonts-<set>".
function(brivex_font_set_tests target)
  cmake_parse_arguments(ARG "" "SHARDS;FILTER" "SETS;LABELS" ${ARGN})
  if(NOT ARG_SETS)
    set(ARG_SETS ${BRIVEX_FONT_SETS})
    list(REMOVE_ITEM ARG_SETS ${BRIVEX_DEFAULT_FONT_SET})
  endif()
  foreach(_set ${ARG_SETS})
    brivex_add_gtests(${target} FONT_SET ${_set} SHARDS ${ARG_SHARDS} FILTER ${ARG_FILTER}
                      LABELS ${ARG_LABELS} fonts fonts-${_set})
  endforeach()
endfunction()

# brivex_test(<target> [LABELS <labels...>] [DEPS <libs...>] [MAIN <lib>] [RESOURCE_LOCK <name>] [SHARDS <n>])
# One GoogleTest program per test folder; every .cpp in the folder is part
# of it. Tests run with HOME in a fresh temporary folder and Qt offscreen.
# Tests that share a RESOURCE_LOCK never run at the same time under ctest -j.
# A folder whose files cannot be joined into unity chunks sets
# BRIVEX_TEST_NO_UNITY before calling brivex_test().
function(brivex_test target)
  cmake_parse_arguments(ARG "" "MAIN;RESOURCE_LOCK;SHARDS" "LABELS;DEPS" ${ARGN})
  if(NOT ARG_MAIN)
    set(ARG_MAIN brivex_testmain)
  endif()
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${target} ${_src})
  target_compile_options(${target} PRIVATE ${BRIVEX_WARNINGS} ${BRIVEX_TEST_OPTIMIZE})
  target_link_libraries(${target} PRIVATE ${ARG_MAIN} ${ARG_DEPS} GTest::gtest)
  if(ARG_MAIN STREQUAL "brivex_testmain")
    # No Qt here: engine tests may name things "slots" or "signals", which
    # Qt's keyword macros would swallow.
    brivex_pch_reuse(${target} brivex_pch_test EXECUTABLE "brivex_testmain;GTest::gtest" ${BRIVEX_PCH_TEST})
  else()
    brivex_pch_reuse(${target} brivex_pch_guitest EXECUTABLE "brivex_guitestmain;GTest::gtest"
                     ${BRIVEX_PCH_TEST} ${BRIVEX_PCH_QTWIDGETS})
  endif()
  if(BRIVEX_UNITY_TESTS AND NOT BRIVEX_TEST_NO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BRIVEX_UNITY_BATCH})
    # g++ takes a .cpp included into a chunk for a header and then warns on
    # fixtures derived from classes in an anonymous namespace.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  brivex_add_gtests(${target} LABELS ${ARG_LABELS} RESOURCE_LOCK ${ARG_RESOURCE_LOCK} SHARDS ${ARG_SHARDS})
endfunction()
