# `cpack -G DEB` in the build folder: one Debian package with everything
# that `cmake --install` lays out, installed under /usr.

set(VEXI_PACKAGE_CONTACT "The vexi developers <vexi-devel@example.org>"
  CACHE STRING "Maintainer of the Debian package, as Name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexi)
set(CPACK_PACKAGE_VENDOR "The vexi developers")
set(CPACK_PACKAGE_CONTACT "${VEXI_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "slider toolkit for GLUT programs, with near-plane and box-grid demos")
# The long description, wrapped as dpkg shows it.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "vexi gives a GLUT program horizontal and vertical sliders, each in a"
  "sub-window of its own: drag the knob, page on the trough with"
  "auto-repeat, turn the wheel; the program is told the knob's fraction."
  "The toolkit is one C++17 header, with a CMake package (vexi::vexi) and"
  "a pkg-config file (vexi)."
  ""
  "Four programs show it at work: cube-near-fixed, cube-near-tracking and"
  "cube-near-halfway draw a wire cube that a slider pushes away from the"
  "eye, each with its own rule for the near clipping plane; box-grid turns"
  "and deepens a grid of wire boxes with three sliders.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Building against the header needs the development files of all three.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS
  "libglut-dev, libglu1-mesa-dev | libglu-dev, libgl-dev")

# Depends: what the programs are linked to, as dpkg-shlibdeps reads it off
# them (GLUT, GLU and the GL dispatch libraries, with versions). Without
# dpkg-dev the same names are given by hand, for a GL linked through
# libOpenGL and libGLX as CMake's FindOpenGL prefers it.
find_program(VEXI_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(VEXI_FILE file)
mark_as_advanced(VEXI_DPKG_SHLIBDEPS VEXI_FILE)
if(VEXI_DPKG_SHLIBDEPS AND VEXI_FILE)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libglut3.12, libglu1-mesa | libglu1, libopengl0, libglx0")
endif()

include(CPack)
