# Picks clang unless a compiler was named. Must come before project().
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  find_program(AIRLINE_CLANG NAMES clang++-16 clang++-17 clang++-18 clang++-19 clang++)
  if(AIRLINE_CLANG)
    set(CMAKE_CXX_COMPILER "${AIRLINE_CLANG}")
  endif()
endif()

find_program(AIRLINE_CCACHE ccache)
if(AIRLINE_CCACHE AND NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
  # ccache needs these allowances to cache anything that uses a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_INODECACHE=1 CCACHE_DEPEND=1
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" "${AIRLINE_CCACHE}")
endif()
