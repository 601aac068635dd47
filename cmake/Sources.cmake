# Source lists are globbed so that a new unit is one new .cpp/.h pair and no CMake edit.
# quendrel_collect(<var> <dir> [EXCLUDE <regex>...]) collects *.cpp below <dir>, skipping
# paths that match any of the regexes.
function(quendrel_collect out dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(rx IN LISTS ARG_EXCLUDE)
    list(FILTER found EXCLUDE REGEX "${rx}")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# quendrel_library(<name> <dir> [EXCLUDE <regex>...]) makes a static library of the globbed
# sources; the project root is the include root ("common/text/fields.h").
function(quendrel_library name dir)
  quendrel_collect(srcs "${dir}" ${ARGN})
  if(NOT srcs)
    # A library whose units have not been written yet still links.
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// no units yet\n")
    set(srcs "${stub}")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
endfunction()

# quendrel_test(<name> <dir> LIBS <libs...> [EXCLUDE <regex>...]) builds one GoogleTest binary
# of the test sources below <dir> and registers its cases with CTest. Tests find their fixtures
# through QUENDREL_SOURCE_DIR.
function(quendrel_test name dir)
  cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
  set(excl)
  foreach(rx IN LISTS ARG_EXCLUDE)
    list(APPEND excl EXCLUDE "${rx}")
  endforeach()
  quendrel_collect(srcs "${dir}" ${excl})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} quendrel_test_support GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE QUENDREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()
