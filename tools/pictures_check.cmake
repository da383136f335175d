# Runs the picture maker into a fresh directory and checks each expected
# file: there, a PNG (or GIF) by its signature, of the size its header
# gives. Pixel values are not compared.
#
#   cmake -DPICTURES=<vexi-pictures> -DOUT=<dir> [-DLABELS=ON]
#         -P pictures_check.cmake
#
# LABELS: the maker was built with the C example, so it makes the labels'
# picture too.

# name, then width and height in pixels
set(expected
  cube-near-fixed.png 500 520
  cube-near-tracking.png 500 520
  cube-near-halfway.png 500 520
  box-grid.png 500 520
  near-planes.png 914 896
  box-grid-turned.png 500 520
  cube-near-tracking-drag.gif 500 520)
if(LABELS)
  list(APPEND expected slider-labels.png 664 588 slider-steps.png 904 588)
endif()

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${PICTURES}" "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PICTURES} ${OUT} failed: ${result}")
endif()

# The hex digits of bytes [at, at + count) of the header as one number.
function(header_number hex at count big_endian out)
  set(value 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last})
    if(big_endian)
      math(EXPR byte "${at} + ${i}")
    else()
      math(EXPR byte "${at} + ${count} - 1 - ${i}")
    endif()
    math(EXPR digit "${byte} * 2")
    string(SUBSTRING "${hex}" ${digit} 2 pair)
    math(EXPR value "${value} * 256 + 0x${pair}")
  endforeach()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

set(failures "")
list(LENGTH expected n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 3)
  math(EXPR wi "${i} + 1")
  math(EXPR hi "${i} + 2")
  list(GET expected ${i} name)
  list(GET expected ${wi} want_w)
  list(GET expected ${hi} want_h)
  set(path "${OUT}/${name}")
  if(NOT EXISTS "${path}")
    string(APPEND failures "\n  ${name}: missing")
    continue()
  endif()
  file(READ "${path}" hex LIMIT 24 HEX)
  string(LENGTH "${hex}" got)
  if(got LESS 48)
    string(APPEND failures "\n  ${name}: only ${got} hex digits of header")
    continue()
  endif()
  if(name MATCHES "\\.png$")
    # Signature, then the IHDR chunk: length 13, type, width, height.
    string(SUBSTRING "${hex}" 0 32 lead)
    if(NOT lead STREQUAL "89504e470d0a1a0a0000000d49484452")
      string(APPEND failures "\n  ${name}: not a PNG (starts ${lead})")
      continue()
    endif()
    header_number("${hex}" 16 4 TRUE w)
    header_number("${hex}" 20 4 TRUE h)
  else()
    # "GIF89a", then the screen's width and height, little-endian.
    string(SUBSTRING "${hex}" 0 12 lead)
    if(NOT lead STREQUAL "474946383961")
      string(APPEND failures "\n  ${name}: not a GIF89a (starts ${lead})")
      continue()
    endif()
    header_number("${hex}" 6 2 FALSE w)
    header_number("${hex}" 8 2 FALSE h)
  endif()
  if(NOT w EQUAL want_w OR NOT h EQUAL want_h)
    string(APPEND failures "\n  ${name}: ${w} x ${h}, wanted ${want_w} x ${want_h}")
  else()
    message(STATUS "${name}: ${w} x ${h}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "pictures in ${OUT}:${failures}")
endif()
