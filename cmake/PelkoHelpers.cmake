# Our own warnings are on and kept clean; Qt and system headers come in as -isystem.
function(pelko_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# One folder of tests becomes one GoogleTest executable (tests/core/util -> test_core_util).
# Extra libraries a folder needs beyond its area's go into PELKO_TEST_LIBS_<name> (set in
# tests/CMakeLists.txt) so that the folder itself holds only test sources.
function(pelko_add_test_folder dir)
  cmake_parse_arguments(ARG "" "SUPPORT" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/tests" "${dir}")
  string(REPLACE "/" "_" name "test_${rel}")
  add_executable(${name} ${sources})
  pelko_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_SUPPORT} ${ARG_LIBS} ${PELKO_TEST_LIBS_${name}} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE PELKO_SOURCE_DIR="${PROJECT_SOURCE_DIR}" PELKO_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PELKO_SOURCE_DIR=${PROJECT_SOURCE_DIR};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    TIMEOUT 900)
endfunction()
