# Build helpers: one static library per source folder, one test executable per test folder.

function(tilvane_use_pch target)
  target_precompile_headers(${target} REUSE_FROM tilvane_pch)
endfunction()

# Adds every folder below ROOT that has a CMakeLists.txt of its own, except the EXCLUDE folders and what lies
# below them.
function(tilvane_add_folders root)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list ${lists})
    get_filename_component(dir ${list} DIRECTORY)
    set(excluded FALSE)
    foreach(skip ${ARG_EXCLUDE})
      if(dir STREQUAL skip OR dir MATCHES "^${skip}/")
        set(excluded TRUE)
      endif()
    endforeach()
    if(excluded)
      continue()
    endif()
    add_subdirectory(${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_BINARY_DIR}/${dir})
  endforeach()
endfunction()

# Name of the folder's target: src/board/model/data -> tilvane_board_model_data.
function(tilvane_folder_target out prefix base)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/${base} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${rel})
  set(${out} ${prefix}${name} PARENT_SCOPE)
endfunction()

# tilvane_library(DEPS <targets...>): the folder's sources as one static library.
function(tilvane_library)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  tilvane_folder_target(name tilvane_ src)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    # Headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${TILVANE_SRC})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    set(TILVANE_TARGET ${name} PARENT_SCOPE)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${TILVANE_SRC})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  tilvane_use_pch(${name})
  set(TILVANE_TARGET ${name} PARENT_SCOPE)
endfunction()

# tilvane_test([EACH_CASE] DEPS <targets...>): the folder's test sources as one GoogleTest executable. With
# EACH_CASE every test case is a test of its own (named <executable>.<Suite>.<Case>), found when the tests run,
# so that ctest runs the cases of a long executable side by side.
function(tilvane_test)
  cmake_parse_arguments(ARG "EACH_CASE" "" "DEPS" ${ARGN})
  tilvane_folder_target(name test_ tests)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tilvane_testsupport GTest::gtest GTest::gmock)
  tilvane_use_pch(${name})
  # The suites start new players on the map, past the intro before the first level; a test that follows the
  # intro turns it back on for its own game.
  if(ARG_EACH_CASE)
    include(GoogleTest)
    gtest_discover_tests(${name} TEST_PREFIX "${name}." EXTRA_ARGS --gtest_brief=1 DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "TILVANE_ASSETS_DIR=${TILVANE_ASSETS}"
                                    ENVIRONMENT_MODIFICATION "TILVANE_SKIP_INTRO=set:1" TIMEOUT 600)
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "TILVANE_ASSETS_DIR=${TILVANE_ASSETS}"
                                            ENVIRONMENT_MODIFICATION "TILVANE_SKIP_INTRO=set:1" TIMEOUT 600)
  endif()
  set(TILVANE_TARGET ${name} PARENT_SCOPE)
endfunction()

# tilvane_bench(<name> DEPS <targets...>): one Google Benchmark program from the named sources.
function(tilvane_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tilvane_testsupport benchmark::benchmark_main)
  tilvane_use_pch(${name})
endfunction()
