# The Windows build, 64-bit or 32-bit, with MinGW (cross from Linux with
# cmake/mingw-w64-x86_64.cmake or cmake/mingw-w64-i686.cmake, or MSYS2's)
# or with MSVC.
# - GLUT is freeglut, found by vexiWindowsGlut.cmake as GLUT::GLUT. When
#   cross-building on Debian (VEXI_FREEGLUT_FROM_DEBIAN), freeglut's Win32
#   backend comes from Debian's source package, built for the build's
#   Windows by scripts/freeglut-windows.sh into <build>/freeglut at the
#   first configuration of the build folder and found there ever after.
# - The programs link freeglut statically (VEXI_FREEGLUT_STATIC) and, with
#   MinGW, its C and C++ runtimes too: each runs with no DLL beside it,
#   from the build folder, from the ZIP package and under Wine.

option(VEXI_FREEGLUT_STATIC "Link freeglut's static library" ON)
set(vexi_from_debian OFF)
if(CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX AND EXISTS /etc/debian_version)
  set(vexi_from_debian ON)
endif()
option(VEXI_FREEGLUT_FROM_DEBIAN
  "Cross-build freeglut from Debian's source package into the build folder"
  ${vexi_from_debian})
unset(vexi_from_debian)

if(VEXI_FREEGLUT_FROM_DEBIAN)
  set(vexi_freeglut ${PROJECT_BINARY_DIR}/freeglut)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(vexi_arch i686)
  else()
    set(vexi_arch x86_64)
  endif()
  execute_process(
    COMMAND sh ${PROJECT_SOURCE_DIR}/scripts/freeglut-windows.sh ${vexi_freeglut}
            ${vexi_arch}
    RESULT_VARIABLE vexi_result)
  if(vexi_result)
    message(FATAL_ERROR "freeglut for Windows could not be built (see above)")
  endif()
  set(FreeGLUT_DIR ${vexi_freeglut}/prefix/lib/cmake/FreeGLUT CACHE PATH
    "Where FreeGLUTConfig.cmake is" FORCE)
  set(VEXI_FREEGLUT_LICENSE ${vexi_freeglut}/prefix/share/doc/freeglut/COPYING
    CACHE FILEPATH "freeglut's licence, for the ZIP package" FORCE)
  unset(vexi_freeglut)
  unset(vexi_arch)
  unset(vexi_result)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/vexiWindowsGlut.cmake)
if(NOT TARGET GLUT::GLUT)
  message(FATAL_ERROR "freeglut not found: set FreeGLUT_DIR to the folder of "
    "its FreeGLUTConfig.cmake, or CMAKE_PREFIX_PATH to its prefix (vcpkg: "
    "vcpkg install freeglut and its toolchain file; MSYS2: pacman -S "
    "mingw-w64-ucrt-x86_64-freeglut)")
endif()

if(MINGW)
  add_link_options(-static)
endif()
