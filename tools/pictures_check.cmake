# Runs the picture maker into a fresh directory and compares each picture
# it makes, pixel for pixel, with the one in the documentation: a change
# that moves a pixel of a picture fails here until the pictures are made
# again (scripts/pictures.sh), which the failure says.
#
#   cmake -DPICTURES=<vexi-pictures> -DCOMPARE=<vexi-pictures-compare>
#         -DCOMMITTED=<docs/images> -DOUT=<dir> [-DLABELS=ON]
#         -P pictures_check.cmake
#
# LABELS: the maker was built with the C example, so it makes the labels'
# picture too.

set(pictures
  cube-near-fixed.png
  cube-near-tracking.png
  cube-near-halfway.png
  box-grid.png
  near-planes.png
  box-grid-turned.png
  cube-near-tracking-drag.gif)
if(LABELS)
  list(APPEND pictures slider-labels.png slider-steps.png)
endif()

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${PICTURES}" "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PICTURES} ${OUT} failed: ${result}")
endif()

execute_process(COMMAND "${COMPARE}" "${COMMITTED}" "${OUT}" ${pictures}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the pictures in ${COMMITTED} are not what the code draws now")
endif()
