# Compiles through ccache when it is installed. The cache stays in ccache's own
# place outside the checkout, so a fresh clone finds what another clone on the
# same machine compiled:
# - base_dir is the checkout: paths below it enter the hash relative to it;
# - the sloppiness settings and -fpch-preprocess let ccache cache sources
#   compiled with a precompiled header (it refuses them otherwise);
# - __FILE__ and the debug information name paths relative to the checkout,
#   so the objects do not depend on where the clone lies.
option(TESSARO_CCACHE "Compile through ccache when it is installed" ON)
find_program(CCACHE_PROGRAM ccache)
if(TESSARO_CCACHE AND CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CCACHE_PROGRAM})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  endif()
  add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/= -fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.)
endif()
