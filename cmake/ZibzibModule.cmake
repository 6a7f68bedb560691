# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers that keep every module, test and benchmark declared the same way.

set(ZZ_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wold-style-cast)
# GCC 12's optimiser reports std::variant and std::string internals as maybe-uninitialized or
# overlapping (false positives); optimised builds leave those two out.
list(APPEND ZZ_WARNINGS
  "$<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-Wno-maybe-uninitialized;-Wno-restrict>")
if(ZZ_WERROR)
  list(APPEND ZZ_WARNINGS -Werror)
endif()

# zz_module(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# One static library per module folder, aliased zz::<name>, included from src/.
function(zz_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(zz_${name} STATIC ${ARG_SOURCES})
  add_library(zz::${name} ALIAS zz_${name})
  target_include_directories(zz_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(zz_${name} PRIVATE ${ZZ_WARNINGS})
  target_link_libraries(zz_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# zz_test(<name> SOURCES ... DEPS ... [LABEL unit|e2e])
# One GoogleTest executable per module; every test case is registered with CTest.
function(zz_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_options(${name} PRIVATE ${ZZ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  # The parameterised tests name their cases themselves; without NO_PRETTY_VALUES CTest would
  # append each parameter's printout (raw bytes, pointers) to those names.
  gtest_discover_tests(${name} PROPERTIES LABELS ${ARG_LABEL}
                       WORKING_DIRECTORY "${ZZ_PACKAGE_DIR}" DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# zz_bench(<name> SOURCES ... DEPS ...)
function(zz_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/bench")
  target_compile_options(${name} PRIVATE ${ZZ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# zz_fuzz(<name> SOURCES ... DEPS ...): a libFuzzer target, built by the fuzz preset.
function(zz_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzzers")
  target_compile_options(${name} PRIVATE ${ZZ_WARNINGS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)
  endif()
  add_dependencies(fuzzers ${name})
endfunction()
