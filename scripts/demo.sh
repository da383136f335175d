#!/bin/sh
# Installs what is missing, builds, and starts cube-near-fixed. Without a
# display it runs the program under a virtual X server instead and saves a
# picture of its window.
set -eu
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ -n "${DISPLAY:-}" ]; then
    cmake --build build --parallel --target cube-near-fixed
    exec build/cube-near-fixed "$@"
fi
cmake --build build --parallel --target cube-near-fixed vexi-screenshot
shot="$PWD/build/cube-near-fixed.png"
build/tools/vexi-screenshot "$shot" build/cube-near-fixed "$@" >/dev/null
echo "No display here (DISPLAY is unset): cube-near-fixed ran under Xvfb."
echo "Its window is saved in $shot"
