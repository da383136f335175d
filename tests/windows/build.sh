#!/bin/sh
# Configures and builds the Windows build of SOURCE in BUILD with one of
# the project's mingw-w64 toolchain files (mingw-w64-x86_64.cmake,
# mingw-w64-i686.cmake), warnings as errors, and the CMake options given
# after it; a configured BUILD builds only what changed, and its freeglut
# is kept.
set -eu
[ $# -ge 5 ] || { echo "usage: $0 CMAKE SOURCE BUILD BUILD-TYPE TOOLCHAIN [OPTION...]" >&2; exit 2; }
cmake=$1 source=$2 build=$3 type=$4 toolchain=$5
shift 5
"$cmake" -S "$source" -B "$build" -DCMAKE_BUILD_TYPE="$type" -DVEXI_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$source/cmake/$toolchain" "$@"
"$cmake" --build "$build" --parallel "${VEXI_WINDOWS_JOBS:-2}"
