#!/bin/sh
# Configures and builds the Windows build of SOURCE in BUILD with the
# project's mingw-w64 toolchain file, warnings as errors; a configured
# BUILD builds only what changed, and its freeglut is kept.
set -eu
[ $# -eq 4 ] || { echo "usage: $0 CMAKE SOURCE BUILD BUILD-TYPE" >&2; exit 2; }
cmake=$1 source=$2 build=$3 type=$4
"$cmake" -S "$source" -B "$build" -DCMAKE_BUILD_TYPE="$type" -DVEXI_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake"
"$cmake" --build "$build" --parallel "${VEXI_WINDOWS_JOBS:-2}"
