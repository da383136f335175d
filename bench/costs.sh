#!/bin/sh
# What a label, a slider's start and its destruction cost, against bare
# GLUT sub-windows: bench-costs and bench-costs-bare run under callgrind
# for instruction counts (LP_NUM_THREADS=0, Mesa's shader cache off, so
# that every run compiles what it draws and the counts repeat) and
# natively for memory and times, each on an Xvfb of its own. Writes the
# tables and goals as Markdown on standard output.
#
#   bench/costs.sh DIR [--short]
#
# DIR holds bench-costs and bench-costs-bare. --short: a few steps and
# sliders, to show that every figure comes out (the values are not
# judged). JOBS (default 4) runs that many at a time.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 DIR [--short]" >&2; exit 2; }
dir=$1
short=no
[ "${2:-}" = --short ] && short=yes
jobs=${JOBS:-4}
ours=$dir/bench-costs
bare=$dir/bench-costs-bare
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ $short = yes ]; then
    # llvmpipe compiles its fast path for a shader after the shader's
    # first few frames: the counted motions start after that.
    steps1=20 steps2=30 few=1 many=3 most=6 reps=1 jobs=${JOBS:-6}
else
    steps1=20 steps2=120 few=1 many=100 most=1000 reps=3
fi

# run NAME COMMAND...: COMMAND on an Xvfb of its own, its standard output
# into $work/NAME.out, callgrind's total (if any) into $work/NAME.ir.
run() {
    name=$1
    shift
    (
        fd=$work/$name.display
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd" \
            >/dev/null 2>&1 &
        xvfb=$!
        while [ ! -s "$fd" ]; do sleep 0.1; done
        DISPLAY=:$(cat "$fd") LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true \
            "$@" >"$work/$name.out" 2>"$work/$name.err" || :
        kill $xvfb
        if [ -f "$work/$name.cg" ]; then
            callgrind_annotate "$work/$name.cg" 2>/dev/null |
                awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }' \
                    >"$work/$name.ir"
            rm -f "$work/$name.cg"
        fi
    ) &
    running=$((${running:-0} + 1))
    if [ $running -ge $jobs ]; then
        wait
        running=0
    fi
}

# counted NAME [OPTION] PROGRAM ARGS...: run under callgrind, with one
# option of its own if the first argument starts with --.
counted() {
    name=$1
    shift
    opts=
    case $1 in --*) opts=$1; shift ;; esac
    run "$name" valgrind --tool=callgrind $opts \
        --callgrind-out-file="$work/$name.cg" "$@"
}

labels="none fixed changing example long"
for l in $labels; do
    counted "drag-$l-$steps1" "$ours" drag $steps1 $l
    counted "drag-$l-$steps2" "$ours" drag $steps2 $l
done
counted "drag-bare-$steps1" "$bare" drag $steps1 none
counted "drag-bare-$steps2" "$bare" drag $steps2 none
# The first frames of one slider, the display callback's alone.
counted first-none --toggle-collect='*sliderDisplay*' "$ours" start 1 none
counted first-fixed --toggle-collect='*sliderDisplay*' "$ours" start 1 fixed
counted first-long --toggle-collect='*sliderDisplay*' "$ours" start 1 long
counted first-bare --toggle-collect='*bareDisplay*' "$bare" start 1 none
for n in $few $many; do
    counted "start-none-$n" "$ours" start $n none
    counted "start-fixed-$n" "$ours" start $n fixed
    counted "start-bare-$n" "$bare" start $n none
done
for n in $many $most; do
    counted "destroy-none-$n" --instr-atstart=no "$ours" destroy $n none
    counted "destroy-bare-$n" --instr-atstart=no "$bare" destroy $n none
done
for r in $(seq $reps); do
    for n in $few $many $most; do
        run "native-none-$n-$r" "$ours" destroy $n none
        run "native-fixed-$n-$r" "$ours" destroy $n fixed
        run "native-bare-$n-$r" "$bare" destroy $n none
    done
done
wait

ir() { cat "$work/$1.ir" 2>/dev/null || echo nan; }
# field NAME KEY: the number after "KEY: " in NAME's output.
field() {
    sed -n "s/^$2: \([0-9.]*\).*/\1/p" "$work/$1.out" 2>/dev/null | head -n 1
}
# median of the numbers on standard input
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "nan" }'; }
native() { for r in $(seq $reps); do field "native-$1-$r" "$2"; done | median; }
perstep() { awk -v a="$(ir "$1-$steps1")" -v b="$(ir "$1-$steps2")" \
    -v n=$((steps2 - steps1)) 'BEGIN { printf "%.0f", (b - a) / n }'; }
calc() { awk "BEGIN { printf \"$1\", $2 }"; }
mark() { awk -v r="$1" -v l="$2" 'BEGIN { print (r <= l ? "✓" : "✗") }'; }

for l in none fixed changing example long; do
    eval "drag_$l=$(perstep drag-$l)"
done
drag_bare=$(perstep drag-bare)

echo "### Labels, start-up and destruction, counted"
echo
echo "Instructions from callgrind (\`bench/costs.sh\`, \`bench-costs\` and"
echo "\`bench-costs-bare\`), LP_NUM_THREADS=0 and Mesa's shader cache off,"
echo "each run on an Xvfb of its own; memory and times from $reps native"
echo "runs each (the median). Made $(date -u '+%Y-%m-%d %H:%M UTC') at commit"
echo "$(git rev-parse --short HEAD 2>/dev/null || echo '?'), the load average (1 minute) $(cut -d' ' -f1 /proc/loadavg)"
echo "at the end, on $(nproc) CPUs."
echo
echo "A drag motion, one pixel, its frame drawn before the next (the"
echo "difference of $steps2 and $steps1 motions); the window itself is not"
echo "redrawn, so it is the slider's own motion:"
echo
echo "| the motion's update | instructions a motion | ÷ without a label |"
echo "|---|---:|---:|"
echo "| a bare sub-window (the floor) | $drag_bare | $(calc %.2f "$drag_bare / $drag_none") |"
echo "| no label | $drag_none | 1 |"
echo "| a label set once, \"0.500000\" | $drag_fixed | $(calc %.2f "$drag_fixed / $drag_none") |"
echo "| a new label every motion, \"%f\" | $drag_changing | $(calc %.2f "$drag_changing / $drag_none") |"
echo "| the examples' label, \"x %.2f\" | $drag_example | $(calc %.2f "$drag_example / $drag_none") |"
echo "| a 63-byte label, new every motion | $drag_long | $(calc %.2f "$drag_long / $drag_none") |"
echo
# A slider's start: the whole run of start N, its first frame included.
s1n=$(ir start-none-$few) s1f=$(ir start-fixed-$few) s1b=$(ir start-bare-$few)
smn=$(ir start-none-$many) smf=$(ir start-fixed-$many) smb=$(ir start-bare-$many)
per() { calc %.0f "($2 - $1) / ($many - $few)"; }
pn=$(per $s1n $smn) pf=$(per $s1f $smf) pb=$(per $s1b $smb)
echo "Start: instructions from exec until every slider has drawn its first"
echo "frame; per slider, the difference of $many and $few sliders divided by"
echo "$((many - few)):"
echo
echo "| start of | $few slider | $many sliders | per slider | ÷ bare |"
echo "|---|---:|---:|---:|---:|"
echo "| bare sub-windows | $s1b | $smb | $pb | 1 |"
echo "| sliders, no label | $s1n | $smn | $pn | $(calc %.3f "$pn / $pb") |"
echo "| sliders, labelled | $s1f | $smf | $pf | $(calc %.3f "$pf / $pb") |"
echo
echo "Memory (peak resident, VmHWM, when every slider has drawn), CPU to"
echo "that moment, and destruction, natively:"
echo
echo "| figure | N | bare | no label | labelled | no label ÷ bare | labelled ÷ no label |"
echo "|---|---:|---:|---:|---:|---:|---:|"
for n in $few $many $most; do
    b=$(native bare-$n peak) o=$(native none-$n peak) f=$(native fixed-$n peak)
    echo "| peak memory, KiB | $n | $b | $o | $f | $(calc %.3f "$o / $b") | $(calc %.3f "$f / $o") |"
done
for n in $many $most; do
    b1=$(native bare-$few peak) o1=$(native none-$few peak) f1=$(native fixed-$few peak)
    b=$(native bare-$n peak) o=$(native none-$n peak) f=$(native fixed-$n peak)
    mb=$(calc %.0f "($b - $b1) / ($n - $few)") mo=$(calc %.0f "($o - $o1) / ($n - $few)")
    mf=$(calc %.0f "($f - $f1) / ($n - $few)")
    eval "mem_b_$n=$mb mem_o_$n=$mo mem_f_$n=$mf"
    echo "| peak memory per slider beyond the first, KiB | $n | $mb | $mo | $mf | $(calc %.3f "$mo / $mb") | $(calc %.3f "$mf / $mo") |"
done
for n in $few $many $most; do
    b=$(native bare-$n cpu) o=$(native none-$n cpu) f=$(native fixed-$n cpu)
    eval "cpu_b_$n=$b cpu_o_$n=$o cpu_f_$n=$f"
    echo "| CPU to every slider drawn, ms | $n | $(calc %.1f "$b / 1000") | $(calc %.1f "$o / 1000") | $(calc %.1f "$f / 1000") | $(calc %.3f "$o / $b") | $(calc %.3f "$f / $o") |"
done
for n in $few $many $most; do
    b=$(native bare-$n "destroy calls") o=$(native none-$n "destroy calls")
    f=$(native fixed-$n "destroy calls")
    eval "call_b_$n=$b call_o_$n=$o"
    echo "| destroy call, µs a window | $n | $b | $o | $f | $(calc %.2f "$o / $b") | $(calc %.2f "$f / $o") |"
done
for n in $few $many $most; do
    b=$(native bare-$n destroyed) o=$(native none-$n destroyed) f=$(native fixed-$n destroyed)
    eval "gone_b_$n=$b gone_o_$n=$o"
    echo "| destruction until GLUT is done, µs a window | $n | $b | $o | $f | $(calc %.2f "$o / $b") | $(calc %.2f "$f / $o") |"
done
echo
dmn=$(ir destroy-none-$many) dmb=$(ir destroy-bare-$many)
dxn=$(ir destroy-none-$most) dxb=$(ir destroy-bare-$most)
echo "The destroy calls counted (instructions of the loop of $many and of $most"
echo "calls, per window; freeglut's \`glutDestroyWindow\` finds the window by"
echo "walking its list):"
echo
echo "| destroy call | $many windows | $most windows |"
echo "|---|---:|---:|"
echo "| \`glutDestroyWindow\`, bare | $(calc %.0f "$dmb / $many") | $(calc %.0f "$dxb / $most") |"
echo "| \`vexiDestroyWindow\` | $(calc %.0f "$dmn / $many") | $(calc %.0f "$dxn / $most") |"
echo "| ÷ bare | $(calc %.2f "$dmn / $dmb") | $(calc %.2f "$dxn / $dxb") |"
echo "| the toolkit's own part (the difference) | $(calc %.0f "($dmn - $dmb) / $many") | $(calc %.0f "($dxn - $dxb) / $most") |"
echo

fn=$(ir first-none) ff=$(ir first-fixed) fl=$(ir first-long) fb=$(ir first-bare)
echo "A slider's first frame (its display callback, swap included, in a new"
echo "context: what the renderer prepares for it is in it), one slider:"
echo
echo "| first frame | instructions | ÷ no label |"
echo "|---|---:|---:|"
echo "| bare sub-window | $fb | $(calc %.3f "$fb / $fn") |"
echo "| no label | $fn | 1 |"
echo "| \"0.500000\" | $ff | $(calc %.3f "$ff / $fn") |"
echo "| 63 bytes | $fl | $(calc %.3f "$fl / $fn") |"
echo
echo "#### The goals of labels, start-up and destruction"
echo
echo "| goal | ratio |"
echo "|---|---:|"
r=$(calc %.2f "$drag_changing / $drag_none")
echo "| a drag with a new label every motion ≤ 1.3 × without (instructions) | $r $(mark $r 1.3) |"
r=$(calc %.2f "$drag_example / $drag_none")
echo "| the same with the examples' label ≤ 1.3 × | $r $(mark $r 1.3) |"
r=$(calc %.3f "$ff / $fn")
echo "| a label's first frame ≤ 1.1 × an unlabelled slider's (instructions) | $r $(mark $r 1.1) |"
for n in $many $most; do
    eval "o=\$mem_o_$n f=\$mem_f_$n b=\$mem_b_$n"
    r=$(calc %.3f "$f / $o")
    echo "| memory per labelled slider ≤ 1.02 × an unlabelled one ($n) | $r $(mark $r 1.02) |"
    r=$(calc %.3f "$o / $b")
    echo "| memory per slider ≤ 1.02 × a bare sub-window's ($n) | $r $(mark $r 1.02) |"
done
r=$(calc %.3f "$pn / $pb")
echo "| start-up per slider ≤ 1.05 × a bare sub-window's (instructions, $many) | $r $(mark $r 1.05) |"
for n in $many $most; do
    eval "o=\$cpu_o_$n b=\$cpu_b_$n"
    r=$(calc %.3f "$o / $b")
    echo "| start-up CPU ≤ 1.05 × bare sub-windows' ($n, native) | $r $(mark $r 1.05) |"
done
r=$(calc %.2f "$dxn / $dxb")
echo "| a destroy call ≤ 1.2 × bare \`glutDestroyWindow\` ($most, instructions) | $r $(mark $r 1.2) |"
eval "o=\$call_o_$most b=\$call_b_$most"
r=$(calc %.2f "$o / $b")
echo "| the same, CPU ($most, native) | $r $(mark $r 1.2) |"
echo
