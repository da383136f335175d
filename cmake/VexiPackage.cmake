# `cpack -G DEB` in the build folder: two Debian packages, split as Debian
# splits a library from its programs, both installed under /usr:
#   vexi-demos   the demos component: the four programs and their manuals
#   libvexi-dev  the dev component: the header, the CMake package, vexi.pc,
#                the toolkit's manuals, and the example in its doc folder
# Each package also holds, in /usr/share/doc/<package>/, the licence as a
# Debian copyright file and a changelog; a plain `cmake --install` leaves
# those out.

# Debian's own tools (dch, dh_make) take the maker of a package from
# DEBFULLNAME and DEBEMAIL; so does the first configuration here.
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(vexi_contact "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(vexi_contact "The vexi developers <vexi-devel@example.org>")
endif()
set(VEXI_PACKAGE_CONTACT "${vexi_contact}" CACHE STRING
  "Maintainer of the Debian packages, as Name <address>; set it to whoever publishes them")
unset(vexi_contact)

set(VEXI_DEB_DEMOS vexi-demos)
set(VEXI_DEB_DEV libvexi-dev)
# The release date of this version, as on the manual pages, in the
# changelog's form.
set(VEXI_RELEASE_DATE "Tue, 22 Dec 2026 00:00:00 +0000")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexi)
set(CPACK_PACKAGE_VENDOR "The vexi developers")
set(CPACK_PACKAGE_CONTACT "${VEXI_PACKAGE_CONTACT}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL dev)
if(VEXI_BUILD_DEMOS)
  list(APPEND CPACK_COMPONENTS_ALL demos)
endif()
# Each package's summary is the first line of its own description; an
# empty common summary keeps CPack from putting another line before it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE vexi)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# The programs. Depends: what they are linked to, as dpkg-shlibdeps reads it
# off them (GLUT, GLU and the GL dispatch libraries, with versions). Without
# dpkg-dev the same names are given by hand, for a GL linked through
# libOpenGL and libGLX as CMake's FindOpenGL prefers it.
set(CPACK_DEBIAN_DEMOS_PACKAGE_NAME ${VEXI_DEB_DEMOS})
set(CPACK_DEBIAN_DEMOS_PACKAGE_SECTION graphics)
find_program(VEXI_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(VEXI_FILE file)
mark_as_advanced(VEXI_DPKG_SHLIBDEPS VEXI_FILE)
if(VEXI_DPKG_SHLIBDEPS AND VEXI_FILE)
  set(CPACK_DEBIAN_DEMOS_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_DEMOS_PACKAGE_DEPENDS
    "libc6, libglut3.12, libglu1-mesa | libglu1, libopengl0, libglx0")
endif()
# The descriptions, wrapped as dpkg shows them.
string(JOIN "\n" CPACK_DEBIAN_DEMOS_DESCRIPTION
  "near-plane and box-grid demos of the vexi GLUT slider toolkit"
  "Four GLUT programs built on vexi, a slider toolkit in one header:"
  "cube-near-fixed, cube-near-tracking and cube-near-halfway draw a wire"
  "cube that a slider pushes away from the eye, each with its own rule for"
  "the near clipping plane; box-grid turns and deepens a grid of wire boxes"
  "with three sliders. Each prints one line for every event it receives.")

# The toolkit. A consumer builds right after installing it, so it depends
# on the development files of GLUT, GLU and GL (libglut-dev's older name is
# freeglut3-dev). Nothing in it depends on the architecture.
set(CPACK_DEBIAN_DEV_PACKAGE_NAME ${VEXI_DEB_DEV})
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
  "libglut-dev | freeglut3-dev, libglu1-mesa-dev | libglu-dev, libgl-dev")
string(JOIN "\n" CPACK_DEBIAN_DEV_DESCRIPTION
  "slider toolkit for GLUT programs, in one header"
  "vexi gives a GLUT program horizontal and vertical sliders, each in a"
  "sub-window of its own: drag the knob, page on the trough with"
  "auto-repeat, turn the wheel; the program is told the knob's fraction."
  "This package holds the header, a CMake package (vexi::vexi), a"
  "pkg-config file (vexi), the manual pages and an example program in C"
  "and in C++.")

# The files only the packages hold, generated into the build folder.
set(vexi_debian ${PROJECT_BINARY_DIR}/debian)
file(MAKE_DIRECTORY ${vexi_debian})

# The copyright file in Debian's machine-readable form, from LICENSE: the
# toolkit's copyright line and its text from the permission on (Debian's
# name for this licence is Expat); then, for the header, the copyright
# lines of the label's font data and their notice, which LICENSE gives
# after a line of four dashes. A space before each line of a text and a
# dot on each empty one.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE vexi_licence)
string(FIND "${vexi_licence}" "\n----\n" vexi_at)
string(SUBSTRING "${vexi_licence}" ${vexi_at} -1 vexi_font_licence)
string(SUBSTRING "${vexi_licence}" 0 ${vexi_at} vexi_licence)
function(vexi_debian_text text from out)
  string(FIND "${text}" "${from}" at)
  string(SUBSTRING "${text}" ${at} -1 text)
  string(STRIP "${text}" text)
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" vexi_match "${vexi_licence}")
set(vexi_copyright "${CMAKE_MATCH_1}")
vexi_debian_text("${vexi_licence}" "Permission is hereby granted" vexi_licence)
string(REGEX MATCH "Portions copyright \\(c\\) ([^\n]*)\\.\nCopyright \\(c\\) ([^\n]*)"
  vexi_match "${vexi_font_licence}")
set(vexi_font_copyright "${CMAKE_MATCH_2}\n ${CMAKE_MATCH_1}")
vexi_debian_text("${vexi_font_licence}" "Permission is hereby granted"
  vexi_font_licence)
file(WRITE ${vexi_debian}/copyright.new
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: vexi\n"
  "\n"
  "Files: *\n"
  "Copyright: ${vexi_copyright}\n"
  "License: Expat\n"
  "\n"
  "Files: vexi/vexi.h\n"
  "Copyright: ${vexi_copyright}\n"
  " ${vexi_font_copyright}\n"
  "License: Expat and freeglut-font\n"
  "Comment: the tables of the label's glyphs are freeglut's font data.\n"
  "\n"
  "License: Expat\n"
  " ${vexi_licence}\n"
  "\n"
  "License: freeglut-font\n"
  " ${vexi_font_licence}\n")
configure_file(${vexi_debian}/copyright.new ${vexi_debian}/copyright COPYONLY)

# A native package's changelog: one entry for this version.
file(WRITE ${vexi_debian}/changelog.new
  "vexi (${PROJECT_VERSION}) unstable; urgency=medium\n"
  "\n"
  "  * vexi ${PROJECT_VERSION}: sliders for GLUT programs in one header, with a CMake\n"
  "    package, a pkg-config file and manual pages, and four programs that\n"
  "    use them.\n"
  "\n"
  " -- ${VEXI_PACKAGE_CONTACT}  ${VEXI_RELEASE_DATE}\n")
configure_file(${vexi_debian}/changelog.new ${vexi_debian}/changelog COPYONLY)
vexi_gzip(${vexi_debian}/changelog ${vexi_debian}/changelog.gz)
add_custom_target(vexi-changelog ALL DEPENDS ${vexi_debian}/changelog.gz)

# EXCLUDE_FROM_ALL: installed only when CPack installs the component.
foreach(component demos dev)
  string(TOUPPER ${component} COMPONENT)
  install(FILES ${vexi_debian}/copyright ${vexi_debian}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${VEXI_DEB_${COMPONENT}}
    COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()
install(FILES ${VEXI_EXAMPLES}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${VEXI_DEB_DEV}/examples
  COMPONENT dev EXCLUDE_FROM_ALL)

include(CPack)
