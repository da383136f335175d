#!/bin/sh
# Runs a program under a virtual X server of its own until it prints its
# first line, and checks that line. Stops both afterwards.
set -eu
. "$(dirname "$0")/lib.sh"
[ $# -eq 3 ] || fail "usage: $0 PROGRAM EXPECTED-FIRST-LINE WORK-DIR"
program=$1 wanted=$2 work=$3
command -v Xvfb >/dev/null || fail "Xvfb is not installed"

mkdir -p "$work"
display="$work/display" out="$work/stdout" err="$work/stderr"
rm -f "$display" "$out" "$err"
xvfb="" run=""
cleanup() {
    [ -n "$run" ] && kill "$run" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

# Generous bounds (tenths of a second); both loops end as soon as the
# server or the program answers.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$display" \
    2>"$work/xvfb.log" &
xvfb=$!
tries=0
until [ -s "$display" ]; do
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb ended: $(cat "$work/xvfb.log")"
    tries=$((tries + 1))
    [ $tries -le 300 ] || fail "Xvfb gave no display number"
    sleep 0.1
done
read -r number <"$display"

DISPLAY=":$number" "$program" >"$out" 2>"$err" &
run=$!
tries=0
until [ -s "$out" ] && [ "$(wc -l <"$out")" -ge 1 ]; do
    kill -0 "$run" 2>/dev/null ||
        fail "$program ended before its first line: $(cat "$err")"
    tries=$((tries + 1))
    [ $tries -le 300 ] || fail "$program printed no line within 30 s"
    sleep 0.1
done
# A Windows program's line ends in CR LF.
first=$(head -n 1 "$out" | tr -d '\r')
[ "$first" = "$wanted" ] ||
    fail "$program printed '$first' first, not '$wanted'"
echo "$program on :$number printed first: $first"
