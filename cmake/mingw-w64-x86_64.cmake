# Cross-building for 64-bit Windows with Debian's mingw-w64:
#   cmake -S . -B build-windows \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The compilers of the POSIX thread model (Debian:
# g++-mingw-w64-x86-64-posix): GoogleTest needs std::mutex, which GCC 12's
# win32 thread model lacks. Libraries and headers come from the
# toolchain's own tree, never from the build machine's; programs
# (compilers, groff, scripts) from the build machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VEXI_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VEXI_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VEXI_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VEXI_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VEXI_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
