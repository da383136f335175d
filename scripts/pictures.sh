#!/bin/sh
# Makes the pictures in docs/images/ from the real programs: installs what
# is missing, builds the programs and the picture maker, and runs it. It
# starts its own Xvfb and drives the programs through XTest, so it needs
# no display. Build directory: build, or $VEXI_BUILD_DIR; jobs:
# $VEXI_BUILD_JOBS, or one per processor.
set -eu
cd "$(dirname "$0")/.."

build=${VEXI_BUILD_DIR:-build}
scripts/deps.sh
# A folder already configured keeps its own build type.
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --parallel "${VEXI_BUILD_JOBS:-$(nproc)}" --target vexi-pictures \
    cube-near-fixed cube-near-tracking cube-near-halfway box-grid two-sliders-c
"$build"/tools/vexi-pictures docs/images
