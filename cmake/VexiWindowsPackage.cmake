# The Windows build's installation and `cpack -G ZIP`: one archive,
# vexi-<version>-win64.zip, of what `cmake --install` lays out there:
#   bin/*.exe                        the four programs (freeglut and the
#                                    C and C++ runtimes linked in; or
#                                    freeglut's DLL beside them)
#   include/vexi/vexi.h              the toolkit
#   share/cmake/vexi/, share/pkgconfig/vexi.pc   as on Linux
#   share/doc/vexi/examples/         the examples, buildable on their own
#   share/doc/vexi/manual/*.txt      the manual pages as plain text
#   LICENSE.txt, LICENSE-freeglut.txt   the toolkit's licence and
#                                    freeglut's, whose code the programs hold

# vexiConfig.cmake finds freeglut on Windows as the build does.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vexiWindowsGlut.cmake
  DESTINATION ${VEXI_INSTALL_CMAKEDIR} COMPONENT dev)

# Each manual page with text of its own (VEXI_MAN_TEXT) as plain ASCII
# text with Windows line ends, rendered by groff (Debian: groff-base) on
# the build machine.
find_program(VEXI_GROFF groff)
mark_as_advanced(VEXI_GROFF)
set(vexi_manual ${PROJECT_BINARY_DIR}/manual)
file(MAKE_DIRECTORY ${vexi_manual})
set(vexi_pages "")
if(NOT VEXI_GROFF)
  message(WARNING "groff not found (Debian: groff-base; MSYS2: groff): the "
    "manual pages are left out of the installation and the ZIP")
  set(VEXI_MAN_TEXT "")
endif()
foreach(page ${VEXI_MAN_TEXT})
  get_filename_component(name ${page} NAME)
  set(out ${vexi_manual}/${name}.txt)
  add_custom_command(OUTPUT ${out}
    COMMAND sh -c "\"$0\" -man -Tascii -P-cbou \"$1\" | sed 's/$/\\r/' >\"$2\""
            ${VEXI_GROFF} ${PROJECT_SOURCE_DIR}/docs/man/${page} ${out}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/${page}
    VERBATIM)
  list(APPEND vexi_pages ${out})
endforeach()
add_custom_target(vexi-manual-text ALL DEPENDS ${vexi_pages})
install(FILES ${vexi_pages}
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/manual COMPONENT dev)

# Linked with freeglut's DLL (VEXI_FREEGLUT_STATIC off), the programs
# find it beside them.
get_target_property(vexi_freeglut GLUT::GLUT INTERFACE_LINK_LIBRARIES)
if(vexi_freeglut STREQUAL "FreeGLUT::freeglut")
  install(FILES $<TARGET_FILE:FreeGLUT::freeglut>
    DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demos)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION . RENAME LICENSE.txt COMPONENT dev)
set(VEXI_FREEGLUT_LICENSE "${VEXI_FREEGLUT_LICENSE}" CACHE FILEPATH
  "freeglut's licence (COPYING), for the ZIP package")
if(VEXI_FREEGLUT_LICENSE)
  install(FILES ${VEXI_FREEGLUT_LICENSE}
    DESTINATION . RENAME LICENSE-freeglut.txt COMPONENT demos)
else()
  message(WARNING "VEXI_FREEGLUT_LICENSE is not set: the ZIP package will "
    "lack freeglut's licence, which its programs need")
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME vexi)
set(CPACK_PACKAGE_VENDOR "The vexi developers")
set(CPACK_PACKAGE_FILE_NAME vexi-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
include(CPack)
