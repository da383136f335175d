#!/bin/sh
# Builds the benchmark, runs it and writes docs/PERFORMANCE.md.
#
#   bench/run.sh            the full run, about 20 minutes
#   bench/run.sh --short    a few hundred motions, two rounds; writes
#                           build-bench/bench/PERFORMANCE.md instead
#   bench/run.sh --compose  writes docs/PERFORMANCE.md again from the last
#                           run's tables (after editing bench/findings.md)
#
# Any other arguments go to bench-driver (bench-driver without arguments
# lists them). VEXI_BENCH_BUILD names the build directory (build-bench).
set -eu
cd "$(dirname "$0")/.."

build=${VEXI_BENCH_BUILD:-build-bench}
doc=docs/PERFORMANCE.md
compose=no
for a in "$@"; do
    [ "$a" = --short ] && doc=$build/bench/PERFORMANCE.md
    [ "$a" = --compose ] && compose=yes
done
b=$build/bench
version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo "?"; }

if [ $compose = no ]; then
# The commit measured is the one built, not whatever HEAD is at the end.
commit=$(git rev-parse --short HEAD 2>/dev/null || echo '?')
scripts/deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXI_WERROR=ON \
    -DVEXI_BUILD_BENCH=ON -DVEXI_BUILD_TESTS=ON -DVEXI_BUILD_DEMOS=ON >/dev/null
cmake --build "$build" --parallel --target bench-driver
"$b/bench-driver" --floor "$b/bench-floor" --cube "$build/cube-near-fixed" \
    --grid "$build/box-grid" --imgui-continuous "$b/bench-imgui-continuous" \
    --imgui-on-input "$b/bench-imgui-on-input" \
    --glcount "$b/libbench_glcount.so" \
    --out "$b/tables.md" --raw "$b/runs.tsv" "$@"
# The machine and the versions of this run, for the page.
{
    echo "- Date: $(date -u '+%Y-%m-%d %H:%M UTC')"
    echo "- Machine: $(sed -n 's/^model name[ \t]*: //p' /proc/cpuinfo |
        head -n 1), $(nproc) CPUs, $(awk '/^MemTotal/ {
        printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo), $(uname -sr)"
    echo "- Debian $(cat /etc/debian_version); freeglut $(version libglut3.12);"
    echo "  Mesa $(version libgl1-mesa-dri) (llvmpipe, $(dpkg-query -W \
        -f='${Package} ${Version}\n' 'libllvm*' 2>/dev/null | sort |
        tail -n 1)); Xvfb $(version xvfb); Dear ImGui"
    echo "  $(version libimgui-dev); g++ $(version g++)"
    echo "- Commit: $commit"
} >"$b/machine.md"
fi

{
    echo "# Performance"
    echo
    echo "What the slider toolkit costs, measured against the least a bare"
    echo "freeglut program needs for the same job and against an"
    echo "immediate-mode GUI doing it. Written by \`bench/run.sh\`; the"
    echo "findings after the tables are kept in \`bench/findings.md\`."
    echo
    echo "## The run"
    echo
    cat "$b/machine.md"
    echo
    echo "To reproduce: \`bench/run.sh\` (as root it installs what is missing;"
    echo "otherwise it prints the apt-get command). \`bench/run.sh --short\`"
    echo "is a quick run; \`ctest -L bench\` makes the same in a build"
    echo "configured with \`-DVEXI_BUILD_BENCH=ON\` and checks that every"
    echo "figure was produced."
    echo
    echo "## The programs"
    echo
    echo "- **floor** (\`bench/floor.cpp\`): the cube viewer's window, scene"
    echo "  and printed line with a bare 480 × 20 GLUT sub-window for the"
    echo "  slider: each drag motion clears it, fills one rectangle where the"
    echo "  knob is and swaps, and redraws the scene."
    echo "- **cube-near-fixed**, **box-grid**: ours, unchanged. box-grid has"
    echo "  three sliders and five boxes: its scene is not the floor's, so"
    echo "  its ratios to the floor show what its heavier scene adds."
    echo "- **imgui continuous**, **imgui on input** (\`bench/imgui-peer.cpp\`):"
    echo "  the same scene with its distance on one Dear ImGui slider drawn"
    echo "  into the same window; a new frame after every frame, as the"
    echo "  library's GLUT example does, or only after input."
    echo
    echo "## How it is measured"
    echo
    echo "\`bench-driver\` starts one Xvfb and runs every program afresh in"
    echo "each round, programs interleaved and a different one first each"
    echo "time. CPU is the sum over all threads of"
    echo "\`/proc/PID/task/*/schedstat\` (nanoseconds on a CPU). Motions are"
    echo "XTest pointer motions with the button held on the knob. Latency is"
    echo "from sending a motion to its printed line and to the first change"
    echo "of a pixel row through the scene, read back with XGetImage."
    echo "Start-up is from exec to the first scene frame on the screen."
    echo
    echo "Mesa's software renderer, llvmpipe, rasterizes on a pool of threads"
    echo "(one per CPU) that every frame wakes; even a trivial frame costs"
    echo "about a millisecond of CPU that way, so frames dominate every"
    echo "figure below that draws. With \`LP_NUM_THREADS=0\` it rasterizes on"
    echo "the calling thread: less CPU per frame, and the differences between"
    echo "the programs' drawing show more plainly."
    echo
    echo "## Figures"
    echo
    cat "$b/tables.md"
    echo
    cat bench/findings.md
} >"$doc.new"
mv "$doc.new" "$doc"
echo "wrote $doc"
