#!/bin/sh
# Installs what is missing, builds everything with warnings as errors and
# runs every test: the toolkit's unit tests (also under AddressSanitizer and
# UndefinedBehaviorSanitizer) and the end-to-end tests of the real
# programs under Xvfb, the fuzzer and robustness checks, the install and
# package checks, and a short run of the benchmarks. VEXI_BUILD_JOBS
# compilers at a time (one per processor unless set), then VEXI_TEST_JOBS
# tests at a time (2 unless set).
set -eu
cd "$(dirname "$0")/.."

VEXI_BUILD_JOBS=${VEXI_BUILD_JOBS:-$(nproc)}
export VEXI_BUILD_JOBS
scripts/deps.sh
cmake -S . -B build-check -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXI_WERROR=ON \
    -DVEXI_BUILD_BENCH=ON
cmake --build build-check --parallel "$VEXI_BUILD_JOBS"
cd build-check
ctest --output-on-failure --parallel "${VEXI_TEST_JOBS:-2}"
