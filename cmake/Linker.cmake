# Links with LLVM's lld when it is installed (scripts/packages.txt): it links
# the many test programs against the static libraries in a fraction of the
# time GNU ld takes, with the same result.
option(TESSARO_LLD "Link with lld when it is installed" ON)
find_program(TESSARO_LLD_PROGRAM ld.lld)
if(TESSARO_LLD AND TESSARO_LLD_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_link_options(-fuse-ld=lld)
endif()
