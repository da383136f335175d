# GLUT::GLUT on Windows, for vexi::vexi; included by the project's build
# and by vexiConfig.cmake. freeglut through its own CMake package where it
# has one (freeglut built with CMake: this project's cross-build, MSYS2,
# a build of your own; set FreeGLUT_DIR or CMAKE_PREFIX_PATH to find it),
# its static library when VEXI_FREEGLUT_STATIC is on or there is no DLL;
# otherwise CMake's FindGLUT (vcpkg's freeglut, or any freeglut that
# installs GL/glut.h). Nothing is found when GLUT::GLUT is not defined
# afterwards.

if(NOT TARGET GLUT::GLUT)
  find_package(FreeGLUT CONFIG QUIET)
  set(_vexi_freeglut "")
  if(TARGET FreeGLUT::freeglut_static AND
     (VEXI_FREEGLUT_STATIC OR NOT TARGET FreeGLUT::freeglut))
    set(_vexi_freeglut FreeGLUT::freeglut_static)
  elseif(TARGET FreeGLUT::freeglut)
    set(_vexi_freeglut FreeGLUT::freeglut)
  endif()
  if(_vexi_freeglut)
    # The same name as FindGLUT's target, so that vexi::vexi links
    # GLUT::GLUT wherever it was built; its include directories and
    # definitions (FREEGLUT_STATIC) come along for code that takes only
    # freeglut's headers.
    add_library(GLUT::GLUT INTERFACE IMPORTED)
    foreach(_vexi_property INTERFACE_INCLUDE_DIRECTORIES
                           INTERFACE_COMPILE_DEFINITIONS)
      get_target_property(_vexi_value ${_vexi_freeglut} ${_vexi_property})
      if(_vexi_value)
        set_property(TARGET GLUT::GLUT PROPERTY ${_vexi_property} ${_vexi_value})
      endif()
    endforeach()
    set_property(TARGET GLUT::GLUT PROPERTY
      INTERFACE_LINK_LIBRARIES ${_vexi_freeglut})
  else()
    find_package(GLUT QUIET)
  endif()
  unset(_vexi_freeglut)
  unset(_vexi_property)
  unset(_vexi_value)
endif()
