#!/bin/sh
# Builds the benchmark, runs it and writes docs/PERFORMANCE.md and its
# plot, docs/images/bench-scale.png.
#
#   bench/run.sh            the full run, about 50 minutes
#   bench/run.sh --short    a few hundred motions, one round, 1 and 10
#                           sliders, programs side by side (its figures are
#                           not the full run's); writes
#                           build-bench/bench/PERFORMANCE.md and its plot
#                           there instead
#   bench/run.sh --compose  writes docs/PERFORMANCE.md again from the last
#                           run's tables (after editing bench/findings.md)
#
# Any other arguments go to bench-driver (bench-driver without arguments
# lists them). VEXI_BENCH_BUILD names the build directory (build-bench).
set -eu
cd "$(dirname "$0")/.."

build=${VEXI_BENCH_BUILD:-build-bench}
doc=docs/PERFORMANCE.md
plot=docs/images/bench-scale.png
compose=no
for a in "$@"; do
    if [ "$a" = --short ]; then
        doc=$build/bench/PERFORMANCE.md
        plot=$build/bench/images/bench-scale.png
    fi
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
cmake --build "$build" --parallel --target bench-driver bench-costs \
    bench-costs-bare
# The machine may be shared: the load average every 30 s, for the page.
start=$(date +%s)
(while :; do cut -d' ' -f1 /proc/loadavg; sleep 30; done) >"$b/load.log" &
sampler=$!
trap 'kill $sampler 2>/dev/null || :' EXIT
"$b/bench-driver" --floor "$b/bench-floor" --floor-grid "$b/bench-floor-grid" \
    --cube "$build/cube-near-fixed" --grid "$build/box-grid" \
    --imgui-continuous "$b/bench-imgui-continuous" \
    --imgui-on-input "$b/bench-imgui-on-input" \
    --sliders "$b/bench-sliders" --subwindows "$b/bench-subwindows" \
    --glcount "$b/libbench_glcount.so" \
    --out "$b/tables.md" --raw "$b/runs.tsv" --plot "$b/scale.dat" "$@"
# Labels, start-up and destruction, counted under callgrind.
bench/costs.sh "$b" >"$b/costs.md"
kill $sampler
minutes=$((($(date +%s) - start + 30) / 60))
load=$(sort -n "$b/load.log" | awk '{ v[NR] = $1 } END {
    printf "%s to %s, median %s", v[1], v[NR], v[int((NR + 1) / 2)] }')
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
    echo "  $(version libimgui-dev); g++ $(version g++); gnuplot $(version gnuplot-nox)"
    echo "- Commit: $commit"
    echo "- The run took $minutes minutes; the load average (1 minute, read"
    echo "  every 30 s) went from $load, on $(nproc) CPUs"
} >"$b/machine.md"
fi
mkdir -p "$(dirname "$plot")"
gnuplot -e "data='$b/scale.dat'; out='$plot'" bench/scale.gp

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
    echo "- **floor-grid** (the same source): box-grid's window and five boxes"
    echo "  with three such bare sub-windows where box-grid's sliders are."
    echo "- **cube-near-fixed**, **box-grid**: ours, unchanged; each is held"
    echo "  against its own floor, cube-near-fixed against floor, box-grid"
    echo "  against floor-grid."
    echo "- **imgui continuous**, **imgui on input** (\`bench/imgui-peer.cpp\`):"
    echo "  the same scene with its distance on one Dear ImGui slider drawn"
    echo "  into the same window; a new frame after every frame, as the"
    echo "  library's GLUT example does, or only after input."
    echo "- **sliders N**, **sub-windows N** (\`bench/sliders.cpp\`): N small"
    echo "  horizontal sliders (96 × 8 px, twelve to a row) in one white"
    echo "  1200 × 770 window, for N = 1, 10, 100 and 1000; and the same"
    echo "  program with N bare GLUT sub-windows in their place, each drawn"
    echo "  as the floor's strip. A drag motion prints its line; the window"
    echo "  itself is not redrawn, so the figures are the sliders' own. Every"
    echo "  slider is placed from the window's bottom edge, so that a change"
    echo "  of the window's height moves all of them; the program times its"
    echo "  own layout call (\`vexiReshape\`, or the bare program's loop of"
    echo "  \`glutSetWindow\` and \`glutPositionWindow\`) with"
    echo "  \`clock_gettime\` and prints it."
    echo "- **bench-costs**, **bench-costs-bare** (\`bench/costs.cpp\`): one"
    echo "  drag, start or destruction each, of our sliders (labelled or not) or"
    echo "  of bare sub-windows drawn as the floor's strip, for the counted"
    echo "  section \"Labels, start-up and destruction\" (\`bench/costs.sh\`)."
    echo
    echo "## How it is measured"
    echo
    echo "\`bench-driver\` starts one Xvfb and runs every program afresh in"
    echo "each round, programs interleaved and a different one first each"
    echo "time. CPU is the sum over all threads of"
    echo "\`/proc/PID/task/*/schedstat\` (nanoseconds on a CPU). Drag motions"
    echo "are XTest pointer motions with the button held on the knob; hover"
    echo "motions go, 1 px apart and 1 ms apart, along the slider's trough"
    echo "right of its knob, where the knob's highlight never changes, and"
    echo "then as many along the scene's centre row. Latency is"
    echo "from sending a motion to its printed line and to the first change"
    echo "of a pixel row through the scene, read back with XGetImage."
    echo "Start-up is from exec to the first scene frame on the screen; with"
    echo "N sliders, to every slider's trough on the screen. With N sliders"
    echo "hover and drag are on the first slider made, which a toolkit that"
    echo "searched its sliders in order of making would find last."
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
    echo "![The figures with N sliders against N, ours and bare GLUT"
    echo "sub-windows](images/bench-scale.png)"
    echo
    echo "The plot (\`bench/scale.gp\`, drawn by gnuplot from this run's"
    echo "figures) shows the tables \"N sliders in one window\" below."
    echo
    cat "$b/tables.md"
    echo
    cat "$b/costs.md"
    cat bench/findings.md
} >"$doc.new"
mv "$doc.new" "$doc"
echo "wrote $doc"
