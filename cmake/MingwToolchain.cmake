# The CMake toolchain file of the Windows build of libquillon: 64-bit
# Windows through Debian's MinGW-w64 cross compilers (gcc-mingw-w64-x86-64,
# g++-mingw-w64-x86-64), the same compilers cgo uses for a game's
# windows/amd64 library. The POSIX-threads flavour, so that the C++
# standard library's threads and mutexes are there.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(QUILLON_MINGW_PREFIX x86_64-w64-mingw32)

find_program(CMAKE_C_COMPILER NAMES ${QUILLON_MINGW_PREFIX}-gcc-posix ${QUILLON_MINGW_PREFIX}-gcc)
find_program(CMAKE_CXX_COMPILER NAMES ${QUILLON_MINGW_PREFIX}-g++-posix ${QUILLON_MINGW_PREFIX}-g++)
find_program(CMAKE_RC_COMPILER NAMES ${QUILLON_MINGW_PREFIX}-windres)
if(NOT CMAKE_C_COMPILER OR NOT CMAKE_CXX_COMPILER)
  message(FATAL_ERROR "the MinGW-w64 cross compilers are missing: "
                      "install gcc-mingw-w64-x86-64 and g++-mingw-w64-x86-64 (scripts/setup does)")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${QUILLON_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
