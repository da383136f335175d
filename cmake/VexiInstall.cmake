# What `cmake --install` lays out under the prefix:
#   bin/                          the four programs
#   include/vexi/vexi.h           the toolkit
#   lib/cmake/vexi/               find_package(vexi CONFIG), target vexi::vexi
#   share/pkgconfig/vexi.pc       pkg-config --cflags --libs vexi
#   share/man/man1, man3          manuals of the programs and the toolkit
#   share/doc/vexi/examples/      the examples (C and C++), buildable on their own
# Every path is relative to the prefix, so the tree may be moved as a whole.

include(CMakePackageConfigHelpers)

set(VEXI_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/vexi" CACHE STRING
  "Where the CMake package files go, relative to the prefix")
# The toolkit is one header: its pkg-config file is the same on every
# architecture.
set(VEXI_INSTALL_PKGCONFIGDIR "${CMAKE_INSTALL_DATADIR}/pkgconfig" CACHE STRING
  "Where vexi.pc goes, relative to the prefix")
mark_as_advanced(VEXI_INSTALL_CMAKEDIR VEXI_INSTALL_PKGCONFIGDIR)

if(VEXI_BUILD_DEMOS)
  install(TARGETS cube-near-fixed cube-near-tracking cube-near-halfway box-grid
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/vexi/vexi.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vexi)

# The INTERFACE target with its include directory and its GLUT, GLU and GL
# link requirements; vexiConfig.cmake finds those packages again.
install(TARGETS vexi EXPORT vexiTargets)
install(EXPORT vexiTargets
  NAMESPACE vexi::
  DESTINATION ${VEXI_INSTALL_CMAKEDIR})
configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/vexiConfig.cmake.in
  ${PROJECT_BINARY_DIR}/vexiConfig.cmake
  INSTALL_DESTINATION ${VEXI_INSTALL_CMAKEDIR}
  NO_SET_AND_CHECK_MACRO)
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/vexiConfigVersion.cmake
  COMPATIBILITY SameMajorVersion
  ARCH_INDEPENDENT)
install(FILES
  ${PROJECT_BINARY_DIR}/vexiConfig.cmake
  ${PROJECT_BINARY_DIR}/vexiConfigVersion.cmake
  DESTINATION ${VEXI_INSTALL_CMAKEDIR})

# The prefix is found from the file's own place (${pcfiledir}), so the same
# vexi.pc serves `cmake --install --prefix ...` and the Debian package.
file(RELATIVE_PATH VEXI_PC_TO_PREFIX
  "/prefix/${VEXI_INSTALL_PKGCONFIGDIR}" "/prefix")
string(REGEX REPLACE "/$" "" VEXI_PC_TO_PREFIX "${VEXI_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/vexi.pc.in
  ${PROJECT_BINARY_DIR}/vexi.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vexi.pc
  DESTINATION ${VEXI_INSTALL_PKGCONFIGDIR})

# Manuals. A page of only `.so` stands for another name of the page it
# sources.
set(VEXI_MAN1
  cube-near.1 cube-near-fixed.1 cube-near-tracking.1 cube-near-halfway.1
  box-grid.1)
set(VEXI_MAN3
  vexi.3 vexiHorizontalSlider.3 vexiVerticalSlider.3 vexiReshape.3
  vexiSetFraction.3 vexiGetFraction.3 vexiKeyboardFuncs.3)
list(TRANSFORM VEXI_MAN1 PREPEND ${PROJECT_SOURCE_DIR}/docs/man/man1/)
list(TRANSFORM VEXI_MAN3 PREPEND ${PROJECT_SOURCE_DIR}/docs/man/man3/)
if(VEXI_BUILD_DEMOS)
  install(FILES ${VEXI_MAN1} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${VEXI_MAN3} DESTINATION ${CMAKE_INSTALL_MANDIR}/man3)

install(FILES
  ${PROJECT_SOURCE_DIR}/examples/CMakeLists.txt
  ${PROJECT_SOURCE_DIR}/examples/two-sliders.c
  ${PROJECT_SOURCE_DIR}/examples/two-sliders.cpp
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
