# The Windows build's installation and `cpack -G ZIP`: one archive,
# vexi-<version>-win64.zip (win32 from a 32-bit build), of what
# `cmake --install` lays out there:
#   README.txt                       what it holds and how to use it
#   bin/*.exe                        the four programs (freeglut and the
#                                    C and C++ runtimes linked in; or
#                                    freeglut's DLL beside them)
#   include/vexi/vexi.h              the toolkit
#   share/cmake/vexi/                as on Linux
#   share/pkgconfig/vexi.pc          requiring freeglut.pc, as freeglut
#                                    installs it on Windows
#   share/doc/vexi/examples/         the examples, buildable on their own
#   share/doc/vexi/manual/*.txt      every manual page as plain text, one
#                                    file for each name
#   LICENSE.txt, LICENSE-freeglut.txt   the toolkit's licence and
#                                    freeglut's, whose code the programs hold
# Text files have Windows line ends.

# vexiConfig.cmake finds freeglut on Windows as the build does.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vexiWindowsGlut.cmake
  DESTINATION ${VEXI_INSTALL_CMAKEDIR} COMPONENT dev)

# Each manual page (VEXI_MAN_TEXT) as plain ASCII text with Windows line
# ends, rendered by groff (Debian: groff-base) on the build machine; a
# page that only sources another (vexiReshape.3) holds that one's text,
# as man shows it.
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
foreach(entry ${VEXI_MAN_TEXT})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 page)
  list(GET entry 1 text)
  get_filename_component(name ${page} NAME)
  set(out ${vexi_manual}/${name}.txt)
  add_custom_command(OUTPUT ${out}
    COMMAND sh -c "\"$0\" -man -Tascii -P-cbou \"$1\" | sed 's/$/\\r/' >\"$2\""
            ${VEXI_GROFF} ${PROJECT_SOURCE_DIR}/docs/man/${text} ${out}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/${text}
    VERBATIM)
  list(APPEND vexi_pages ${out})
endforeach()
add_custom_target(vexi-manual-text ALL DEPENDS ${vexi_pages})
install(FILES ${vexi_pages}
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/manual COMPONENT dev)

# Linked with freeglut's DLL (VEXI_FREEGLUT_STATIC off), the programs
# find it beside them; stripped where they are (`cmake --install --strip`,
# the ZIP), as CMake strips only what it builds.
get_target_property(vexi_freeglut GLUT::GLUT INTERFACE_LINK_LIBRARIES)
if(vexi_freeglut STREQUAL "FreeGLUT::freeglut")
  set(vexi_dll FreeGLUT::freeglut)
  install(PROGRAMS $<TARGET_FILE:${vexi_dll}>
    DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demos)
  if(CMAKE_STRIP)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\"
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${vexi_dll}>\"
          RESULT_VARIABLE vexi_result)
        if(vexi_result)
          message(FATAL_ERROR \"could not strip $<TARGET_FILE_NAME:${vexi_dll}>\")
        endif()
      endif()" COMPONENT demos)
  endif()
  set(VEXI_ZIP_PROGRAMS "They need only freeglut's DLL, which lies beside them.")
  unset(vexi_dll)
else()
  set(VEXI_ZIP_PROGRAMS
    "They run as they are: freeglut and the C and C++ runtimes are linked in.")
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
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(VEXI_WINDOWS_BITS 32)
  set(VEXI_MSYS2_FREEGLUT "MINGW32 shell: pacman -S mingw-w64-i686-freeglut")
else()
  set(VEXI_WINDOWS_BITS 64)
  set(VEXI_MSYS2_FREEGLUT "UCRT64 shell: pacman -S mingw-w64-ucrt-x86_64-freeglut")
endif()

# The archive's README.txt, with Windows line ends.
configure_file(${PROJECT_SOURCE_DIR}/docs/README-windows.txt.in
  ${PROJECT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION . COMPONENT dev)

set(CPACK_PACKAGE_FILE_NAME vexi-${PROJECT_VERSION}-win${VEXI_WINDOWS_BITS})
set(CPACK_STRIP_FILES ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
include(CPack)
