# Build speed: a compiler cache, a fast linker and compressed debug information, each used when
# it is installed (scripts/setup installs them) and left out otherwise.

# ccache, with paths inside the source tree hashed relative to it, so that a second clone (a CI
# checkout, a work tree) reuses the objects the first one compiled.
option(IDLEMALL_CCACHE "Compile through ccache when it is installed" ON)
find_program(IDLEMALL_CCACHE_PROGRAM ccache)
set(IDLEMALL_CCACHE_SIZE 20G CACHE STRING "Size limit of the compiler cache")
if(IDLEMALL_CCACHE AND IDLEMALL_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(_launcher /usr/bin/env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true
      CCACHE_SLOPPINESS=include_file_ctime,include_file_mtime,time_macros
      CCACHE_MAXSIZE=${IDLEMALL_CCACHE_SIZE} ${IDLEMALL_CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
  message(STATUS "Compiling through ${IDLEMALL_CCACHE_PROGRAM}")
endif()

# The engine and the game as shared libraries: some forty test executables each link them, and
# a shared library makes each of those links small and quick and the build folder a fraction of
# the size.
option(IDLEMALL_SHARED "Build the engine and the game as shared libraries" ON)
if(IDLEMALL_SHARED)
  set(IDLEMALL_LIB_KIND SHARED)
else()
  set(IDLEMALL_LIB_KIND STATIC)
endif()

# mold, else lld: each test executable links the whole game, which takes the default linker
# half a minute and mold about a second.
include(CheckCXXSourceCompiles)
option(IDLEMALL_FAST_LINKER "Link with mold or lld when installed" ON)
set(IDLEMALL_LINKER "")
if(IDLEMALL_FAST_LINKER)
  foreach(_ld mold lld)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=${_ld})
    check_cxx_source_compiles("int main() { return 0; }" IDLEMALL_HAS_LD_${_ld})
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(IDLEMALL_HAS_LD_${_ld})
      set(IDLEMALL_LINKER ${_ld})
      add_link_options(-fuse-ld=${_ld})
      message(STATUS "Linking with ${_ld}")
      break()
    endif()
  endforeach()
endif()

# The default linker needs most of a gigabyte for each test executable: a few links at a time
# keep a many-core build from running out of memory. The fast linkers need far less.
if(IDLEMALL_LINKER)
  cmake_host_system_information(RESULT _cores QUERY NUMBER_OF_LOGICAL_CORES)
  set(_links ${_cores})
else()
  set(_links 4)
endif()
set(IDLEMALL_LINK_JOBS ${_links} CACHE STRING "Links run at once")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS idlemall_link=${IDLEMALL_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK idlemall_link)

# Compressed debug sections: each test executable links the whole game, and uncompressed
# debug info made the build folders many gigabytes.
set(CMAKE_REQUIRED_FLAGS -gz)
check_cxx_source_compiles("int main() { return 0; }" IDLEMALL_HAS_GZ)
unset(CMAKE_REQUIRED_FLAGS)
if(IDLEMALL_HAS_GZ)
  add_compile_options(-gz)
  add_link_options(-gz)
endif()
