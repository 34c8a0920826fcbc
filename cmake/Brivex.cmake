# Shared build rules: one library per source folder, warnings on, no
# value-changing float options anywhere.

set(BRIVEX_WARNINGS -Wall -Wextra)
if(BRIVEX_WERROR)
  list(APPEND BRIVEX_WARNINGS -Werror)
endif()

if(BRIVEX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(BRIVEX_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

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
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${BRIVEX_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# brivex_test(<target> [LABELS <labels...>] [DEPS <libs...>] [MAIN <lib>] [RESOURCE_LOCK <name>])
# One GoogleTest program per test folder; every .cpp in the folder is part
# of it. Tests run with HOME in a fresh temporary folder and Qt offscreen.
# Tests that share a RESOURCE_LOCK never run at the same time under ctest -j.
function(brivex_test target)
  cmake_parse_arguments(ARG "" "MAIN;RESOURCE_LOCK" "LABELS;DEPS" ${ARGN})
  if(NOT ARG_MAIN)
    set(ARG_MAIN brivex_testmain)
  endif()
  set(_lock "")
  if(ARG_RESOURCE_LOCK)
    set(_lock RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${target} ${_src})
  target_compile_options(${target} PRIVATE ${BRIVEX_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_MAIN} ${ARG_DEPS} GTest::gtest)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${ARG_LABELS}"
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               TIMEOUT 600
               ${_lock})
endfunction()
