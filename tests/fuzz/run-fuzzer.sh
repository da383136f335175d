#!/bin/sh
# Builds the slider fuzzer with clang++ and libFuzzer, replays the seed
# corpus and every saved failure, then fuzzes for a bounded time.
#
#   tests/fuzz/run-fuzzer.sh BUILD_DIR [SECONDS]
#
# BUILD_DIR receives the clang build, the corpus grown by this run
# (BUILD_DIR/corpus) and any crashing input (BUILD_DIR/artifacts). SECONDS
# defaults to 60. CLANGXX names the compiler (default: clang++, then
# clang++-14); CMAKE the cmake to use. A missing compiler or libFuzzer is
# a failure, not a skip: CI must not pass without fuzzing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: run-fuzzer.sh BUILD_DIR [SECONDS]}
seconds=${2:-60}
cmake=${CMAKE:-cmake}

clangxx=${CLANGXX:-}
if [ -z "$clangxx" ]; then
    for c in clang++ clang++-14; do
        if command -v "$c" >/dev/null 2>&1; then
            clangxx=$c
            break
        fi
    done
fi
if [ -z "$clangxx" ] || ! command -v "$clangxx" >/dev/null 2>&1; then
    echo "FAIL: no clang++ to build the fuzzer with." >&2
    echo "Install clang and libclang-rt-14-dev (scripts/deps.sh lists them)," >&2
    echo "or name a compiler in CLANGXX." >&2
    exit 1
fi

mkdir -p "$build"
probe="$build/probe.cpp"
cat >"$probe" <<'EOF'
#include <stddef.h>
#include <stdint.h>
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }
EOF
if ! "$clangxx" -fsanitize=fuzzer,address,undefined "$probe" \
        -o "$build/probe" 2>"$build/probe.log"; then
    cat "$build/probe.log" >&2
    echo "FAIL: $clangxx cannot link -fsanitize=fuzzer,address,undefined." >&2
    echo "Install libclang-rt-14-dev (scripts/deps.sh lists it)." >&2
    exit 1
fi

"$cmake" -S "$here" -B "$build/tree" -DCMAKE_CXX_COMPILER="$clangxx" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXI_WERROR=ON >"$build/configure.log" ||
    { cat "$build/configure.log" >&2; exit 1; }
"$cmake" --build "$build/tree" --parallel 2
fuzzer="$build/tree/vexi_slider_fuzzer"

# Saved inputs first: each must pass as it is.
set --
for f in "$here"/corpus/* "$here"/regressions/*; do
    [ -f "$f" ] && set -- "$@" "$f"
done
echo "replaying $# saved inputs"
"$fuzzer" "$@" >"$build/replay.log" 2>&1 ||
    { cat "$build/replay.log" >&2; echo "FAIL: a saved input fails" >&2; exit 1; }

# Then fuzz. New inputs go to the first directory only; the saved ones are
# read. A crash leaves its input in artifacts/ and fails the test.
mkdir -p "$build/corpus" "$build/artifacts"
status=0
"$fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/" \
    "$build/corpus" "$here/corpus" "$here/regressions" || status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: the fuzzer found a broken promise (exit $status)." >&2
    echo "Its input is in $build/artifacts/; copy it into" >&2
    echo "$here/regressions/ and replay it with VEXI_FUZZ_TRACE=1." >&2
    ls -l "$build/artifacts" >&2
    exit 1
fi
echo "fuzzed for $seconds s; grown corpus in $build/corpus"
