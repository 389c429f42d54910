# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix-threads flavour, so that
# std::thread and std::mutex work). Used for Qt's own Windows build and for zicalc's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZICALC_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZICALC_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZICALC_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZICALC_MINGW_PREFIX}-windres)

# Libraries and headers come from the cross root (and whatever CMAKE_PREFIX_PATH adds), programs
# from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ZICALC_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
