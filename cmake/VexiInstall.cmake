# What `cmake --install` lays out under the prefix, by component:
#   bin/                          demos  the four programs
#   share/man/man1/*.1.gz         demos  their manuals
#   include/vexi/vexi.h           dev    the toolkit
#   share/cmake/vexi/             dev    find_package(vexi CONFIG), vexi::vexi
#   share/pkgconfig/vexi.pc       dev    pkg-config --cflags --libs vexi
#   share/man/man3/*.3.gz         dev    the toolkit's manuals
#   share/doc/vexi/examples/      examples  the examples (C and C++), buildable on their own
# Every path is relative to the prefix, so the tree may be moved as a whole.
# On Windows the manuals are text files instead (VexiWindowsPackage.cmake).
# The Debian packages (VexiPackage.cmake) are made of the demos and dev
# components, with the example in the development package's own folder.

include(CMakePackageConfigHelpers)

# The toolkit is one header: its CMake package and its pkg-config file are
# the same on every architecture.
set(VEXI_INSTALL_CMAKEDIR "${CMAKE_INSTALL_DATADIR}/cmake/vexi" CACHE STRING
  "Where the CMake package files go, relative to the prefix")
set(VEXI_INSTALL_PKGCONFIGDIR "${CMAKE_INSTALL_DATADIR}/pkgconfig" CACHE STRING
  "Where vexi.pc goes, relative to the prefix")
mark_as_advanced(VEXI_INSTALL_CMAKEDIR VEXI_INSTALL_PKGCONFIGDIR)

# The example's files, for the plain installation and the package.
set(VEXI_EXAMPLES
  ${PROJECT_SOURCE_DIR}/examples/CMakeLists.txt
  ${PROJECT_SOURCE_DIR}/examples/two-sliders.c
  ${PROJECT_SOURCE_DIR}/examples/two-sliders.cpp)

if(VEXI_BUILD_DEMOS)
  install(TARGETS cube-near-fixed cube-near-tracking cube-near-halfway box-grid
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demos)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/vexi/vexi.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vexi COMPONENT dev)

# The INTERFACE target with its include directory and its GLUT, GLU and GL
# link requirements; vexiConfig.cmake finds those packages again.
install(TARGETS vexi EXPORT vexiTargets)
install(EXPORT vexiTargets
  NAMESPACE vexi::
  DESTINATION ${VEXI_INSTALL_CMAKEDIR} COMPONENT dev)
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
  DESTINATION ${VEXI_INSTALL_CMAKEDIR} COMPONENT dev)

# The prefix is found from the file's own place (${pcfiledir}), so the same
# vexi.pc serves `cmake --install --prefix ...` and the Debian package.
# GLUT, GLU and GL come through their own pkg-config files on Linux; on
# Windows freeglut installs freeglut.pc (MSYS2, vcpkg, its own build) and
# GLU and GL are Windows' own libraries, which have none.
if(WIN32)
  set(VEXI_PC_REQUIRES freeglut)
  set(VEXI_PC_LIBS "Libs: -lglu32 -lopengl32\n")
else()
  set(VEXI_PC_REQUIRES "glut glu gl")
  set(VEXI_PC_LIBS "")
endif()
file(RELATIVE_PATH VEXI_PC_TO_PREFIX
  "/prefix/${VEXI_INSTALL_PKGCONFIGDIR}" "/prefix")
string(REGEX REPLACE "/$" "" VEXI_PC_TO_PREFIX "${VEXI_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/vexi.pc.in
  ${PROJECT_BINARY_DIR}/vexi.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vexi.pc
  DESTINATION ${VEXI_INSTALL_PKGCONFIGDIR} COMPONENT dev)

# Files installed compressed, as man and Debian want them: gzip -9n, so the
# same source gives the same bytes (no name, no time stamp).
find_program(VEXI_GZIP gzip)
mark_as_advanced(VEXI_GZIP)
if(NOT VEXI_GZIP AND NOT WIN32)
  message(FATAL_ERROR "gzip not found (Debian: gzip)")
endif()
function(vexi_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "\"$0\" -9n -c \"$1\" >\"$2\"" ${VEXI_GZIP} ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()

# Manuals. A page of only `.so` stands for another name of the page it
# sources.
set(VEXI_MAN1
  cube-near.1 cube-near-fixed.1 cube-near-tracking.1 cube-near-halfway.1
  box-grid.1)
# Every page of docs/man/man3: vexi(3) and one for each public function,
# of its own or a `.so` to the page that names it.
file(GLOB VEXI_MAN3 RELATIVE ${PROJECT_SOURCE_DIR}/docs/man/man3
  CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/man3/*.3)
# Every page as man<section>/<page>|<the page whose text it shows>: its
# own, or the one its `.so` sources. The Windows package holds each as a
# text file of its own name (VexiWindowsPackage.cmake).
set(VEXI_MAN_TEXT "")
foreach(section 1 3)
  foreach(page ${VEXI_MAN${section}})
    file(STRINGS ${PROJECT_SOURCE_DIR}/docs/man/man${section}/${page} first
      LIMIT_COUNT 1)
    if(first MATCHES "^\\.so (.+)$")
      list(APPEND VEXI_MAN_TEXT "man${section}/${page}|${CMAKE_MATCH_1}")
    else()
      list(APPEND VEXI_MAN_TEXT "man${section}/${page}|man${section}/${page}")
    endif()
  endforeach()
endforeach()
if(NOT WIN32)
  foreach(section 1 3)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man/man${section})
    set(pages "")
    foreach(page ${VEXI_MAN${section}})
      set(out ${PROJECT_BINARY_DIR}/man/man${section}/${page}.gz)
      vexi_gzip(${PROJECT_SOURCE_DIR}/docs/man/man${section}/${page} ${out})
      list(APPEND pages ${out})
    endforeach()
    set(VEXI_MAN${section}_GZ ${pages})
  endforeach()
  add_custom_target(vexi-manuals ALL DEPENDS ${VEXI_MAN1_GZ} ${VEXI_MAN3_GZ})
  if(VEXI_BUILD_DEMOS)
    install(FILES ${VEXI_MAN1_GZ}
      DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT demos)
  endif()
  install(FILES ${VEXI_MAN3_GZ}
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man3 COMPONENT dev)
endif()

install(FILES ${VEXI_EXAMPLES}
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples COMPONENT examples)
