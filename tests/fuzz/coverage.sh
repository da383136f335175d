#!/bin/sh
# The fuzzer's coverage of vexi/vexi.h: builds the replay binary with
# clang's source-based coverage, replays the seeds, the saved inputs and
# the directories given (a corpus run-fuzzer.sh grew, BUILD_DIR/corpus),
# and prints llvm-cov's report of the header: regions, functions, lines
# and branches.
#
#   tests/fuzz/coverage.sh WORK_DIR [CORPUS_DIR...]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${1:?usage: coverage.sh WORK_DIR [CORPUS_DIR...]}
shift
clangxx=${CLANGXX:-clang++}
profdata=${LLVM_PROFDATA:-llvm-profdata-14}
cov=${LLVM_COV:-llvm-cov-14}

mkdir -p "$work"
"$clangxx" -std=c++17 -O0 -g -fprofile-instr-generate -fcoverage-mapping \
    -I"$root" -I"$root/tests/unit" "$here/slider_fuzzer.cpp" \
    "$here/replay_main.cpp" "$root/tests/unit/glut_double.cpp" -o "$work/replay"
rm -f "$work/replay.profraw"
LLVM_PROFILE_FILE="$work/replay.profraw" "$work/replay" \
    "$here/corpus" "$here/regressions" "$@"
"$profdata" merge -o "$work/replay.profdata" "$work/replay.profraw"
"$cov" report "$work/replay" -instr-profile="$work/replay.profdata" "$root/vexi/vexi.h"
