# This folder, for the scripts that the functions below hand to ctest.
set(PELKO_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}")

# Our own warnings are on and kept clean; Qt and system headers come in as -isystem.
function(pelko_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # A unity batch compiles its sources as files included by the batch's own source, so GCC takes
  # a source's class that uses a type of the source's anonymous namespace for a header's class
  # and warns about it.
  get_target_property(unity ${target} UNITY_BUILD)
  if(unity)
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# The compile settings every test source shares. The tests' own code is compiled with -O1 in the
# optimised builds: it only drives the libraries (which keep the build's own level), and the
# optimiser's time on GoogleTest's macros is most of a test file's compile. All test sources of a kind share one
# precompiled header (made by the target named in PCH), so the Qt, standard and GoogleTest
# headers are parsed once per build instead of once per file; that needs the same definitions
# and options on every target that reuses it, which is why they are set only here. No path of
# the tree is compiled in (see tests/support/SourceTree.h), so clones share the compiler cache.
function(pelko_test_compile_settings target)
  pelko_warnings(${target})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1> -Winvalid-pch)
endfunction()

# One folder of tests becomes one GoogleTest executable (tests/core/util -> test_core_util).
# Extra libraries a folder needs beyond its area's go into PELKO_TEST_LIBS_<name> (set in
# tests/CMakeLists.txt) so that the folder itself holds only test sources.
function(pelko_add_test_folder dir)
  cmake_parse_arguments(ARG "" "SUPPORT;PCH" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/tests" "${dir}")
  string(REPLACE "/" "_" name "test_${rel}")
  # A folder's test files are compiled in batches too: the Qt and GoogleTest code they
  # instantiate alike is then generated once per batch instead of once per file. The batch files
  # name their sources relative to tests/ (found through its include path), unlike CMake's own
  # batches, which name them by absolute path: so a batch is the same text in every clone and the
  # compiler cache can share it between clones.
  if(PELKO_UNITY_BUILD)
    set(batched "")
    set(alone "")
    foreach(source ${sources})
      get_source_file_property(skip "${source}" SKIP_UNITY_BUILD_INCLUSION)
      if(skip)
        list(APPEND alone "${source}")
      else()
        list(APPEND batched "${source}")
      endif()
    endforeach()
    list(SORT batched)
    set(sources ${alone})
    set(batch 0)
    set(count 0)
    set(content "")
    list(LENGTH batched total)
    foreach(source ${batched})
      file(RELATIVE_PATH included "${PROJECT_SOURCE_DIR}/tests" "${source}")
      string(APPEND content "#include \"${included}\"\n")
      math(EXPR count "${count} + 1")
      math(EXPR total "${total} - 1")
      if(count EQUAL PELKO_TEST_UNITY_BATCH OR total EQUAL 0)
        set(batch_file "${CMAKE_CURRENT_BINARY_DIR}/unity/${name}_${batch}.cpp")
        file(CONFIGURE OUTPUT "${batch_file}" CONTENT "${content}" @ONLY)
        list(APPEND sources "${batch_file}")
        math(EXPR batch "${batch} + 1")
        set(count 0)
        set(content "")
      endif()
    endforeach()
  endif()
  add_executable(${name} ${sources})
  pelko_test_compile_settings(${name})
  if(PELKO_UNITY_BUILD)
    # See pelko_warnings: a batch's fixtures of anonymous namespaces would warn the same way.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  if(ARG_PCH)
    target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_SUPPORT} ${ARG_LIBS} ${PELKO_TEST_LIBS_${name}} GTest::gtest GTest::gmock)
  pelko_add_test_cases(${name}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PELKO_SOURCE_DIR=${PROJECT_SOURCE_DIR};PELKO_BINARY_DIR=${PROJECT_BINARY_DIR};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    TIMEOUT 900)
endfunction()

# Registers each GoogleTest case of a test executable as its own ctest test (named
# <target>.<Suite>.<Case>, see PelkoTestCases.cmake), with the given environment and time limit.
# The cases are listed when ctest starts, not at build time, so building runs no test binary.
function(pelko_add_test_cases target)
  cmake_parse_arguments(ARG "" "TIMEOUT" "ENVIRONMENT" ${ARGN})
  string(REPLACE ";" "\\;" environment "${ARG_ENVIRONMENT}")
  set(config "${CMAKE_CURRENT_BINARY_DIR}/${target}.cases-config.cmake")
  file(GENERATE OUTPUT "${config}" CONTENT
"set(PELKO_CASES_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])
set(PELKO_CASES_NAME [==[${target}]==])
set(PELKO_CASES_CONFIG [==[${config}]==])
set(PELKO_CASES_PROPERTIES [==[ENVIRONMENT;${environment};TIMEOUT;${ARG_TIMEOUT}]==])
include([==[${PELKO_CMAKE_DIR}/PelkoTestCases.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${config}")
endfunction()
