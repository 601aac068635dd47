# Compiler flags shared by every target of the project.
add_compile_options(-Wall -Wextra)
if(QUENDREL_WERROR)
  add_compile_options(-Werror)
endif()
if(QUENDREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(QUENDREL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUENDREL_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  # Coverage for libFuzzer on every library; the fuzz targets link libFuzzer itself (fuzz/).
  # The ignore list's checksum is on the command line, so that a changed list rebuilds
  # everything (neither ninja nor ccache see the file itself).
  set(ignore "${PROJECT_SOURCE_DIR}/fuzz/coverage-ignore.txt")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ignore}")
  file(MD5 "${ignore}" ignore_sum)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined -fsanitize-coverage-ignorelist=${ignore}
    -DQUENDREL_COVERAGE_IGNORE=${ignore_sum})
  add_link_options(-fsanitize=address,undefined)
endif()
