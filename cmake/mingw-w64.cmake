# What the two mingw-w64 toolchain files share (mingw-w64-x86_64.cmake,
# mingw-w64-i686.cmake), which set CMAKE_SYSTEM_PROCESSOR and
# VEXI_MINGW_TRIPLET before they include it. The compilers of the POSIX
# thread model (Debian: g++-mingw-w64-x86-64-posix, g++-mingw-w64-i686-posix):
# GoogleTest needs std::mutex, which GCC 12's win32 thread model lacks.
# Libraries and headers come from the toolchain's own tree, never from the
# build machine's; programs (compilers, groff, scripts) from the build
# machine.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${VEXI_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VEXI_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VEXI_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VEXI_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest in the build folder runs the Windows programs under Wine, when
# there is one (32-bit programs need its 32-bit part, Debian's wine32).
find_program(VEXI_WINE_EMULATOR wine)
mark_as_advanced(VEXI_WINE_EMULATOR)
if(VEXI_WINE_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VEXI_WINE_EMULATOR})
endif()
