#!/bin/sh
# The inner loop: rebuilds the plain unit binary only (no sanitizers, no
# optimisation, in a build folder of its own) and runs it. Arguments go to
# the binary, e.g. --gtest_filter='SliderKeys.*'. A failed build ends the
# loop before any test runs. Build folder: build-unit, or $VEXI_UNIT_BUILD;
# jobs: $VEXI_BUILD_JOBS, or one per processor.
set -eu
cd "$(dirname "$0")/.."

build=${VEXI_UNIT_BUILD:-build-unit}
jobs=${VEXI_BUILD_JOBS:-$(nproc)}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
cmake --build "$build" --parallel "$jobs" --target vexi_unit
exec "$build/tests/unit/vexi_unit" "$@"
