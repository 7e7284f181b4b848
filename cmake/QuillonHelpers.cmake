# Shared build helpers. Every module directory calls these instead of
# repeating test and sanitizer boilerplate.

# Adds a module directory when it exists, so the tree can grow module by
# module without editing the top-level list.
function(quillon_add_module dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

macro(quillon_apply_sanitizers)
  if(QUILLON_SANITIZE)
    string(REPLACE ";" "," _quillon_san "${QUILLON_SANITIZE}")
    add_compile_options(-fsanitize=${_quillon_san} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${_quillon_san})
  endif()
endmacro()

# quillon_unit_test(NAME name SOURCES a_test.cpp ... LIBS lib ... [LABELS l ...])
# Builds one GoogleTest executable and registers each of its tests with
# CTest under the label "unit" (plus any extra labels). Tests labelled
# "tsan" also join the tsan_tests target that the ThreadSanitizer build runs.
function(quillon_unit_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  # The library alone: the test is declared, so that the lines after it
  # still find it, and never built.
  if(QUILLON_LIBRARY_ONLY)
    add_executable(${T_NAME} EXCLUDE_FROM_ALL ${T_SOURCES})
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  if("tsan" IN_LIST T_LABELS)
    set_property(GLOBAL APPEND PROPERTY QUILLON_TSAN_TESTS ${T_NAME})
  endif()
  gtest_discover_tests(${T_NAME}
    TEST_PREFIX "${T_NAME}."
    PROPERTIES LABELS unit
    DISCOVERY_TIMEOUT 60)
  # A list does not survive gtest_discover_tests' PROPERTIES (it arrives as
  # "LABELS unit tsan", which sets the one label "unit"), so the labels are
  # set again by a file that CTest reads after the discovered tests.
  if(T_LABELS)
    set(labels_file "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_labels.cmake")
    file(WRITE "${labels_file}"
      "set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES LABELS \"unit;${T_LABELS}\")\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${labels_file}")
  endif()
endfunction()

# Called once, after every module: the aggregate targets.
function(quillon_finish)
  get_property(tsan_tests GLOBAL PROPERTY QUILLON_TSAN_TESTS)
  add_custom_target(tsan_tests)
  if(tsan_tests)
    add_dependencies(tsan_tests ${tsan_tests})
  endif()
  get_property(benchmarks GLOBAL PROPERTY QUILLON_BENCHMARKS)
  add_custom_target(benchmarks)
  if(benchmarks)
    add_dependencies(benchmarks ${benchmarks})
  endif()
endfunction()
