#!/bin/sh
# Fails if any sanitized program wrote a report into DIR (see
# sanitizer_env.cpp), and shows each one.
#   check-reports.sh DIR
set -eu
dir=${1:?usage: check-reports.sh DIR}
found=0
for f in "$dir"/report.*; do
    [ -f "$f" ] || continue
    found=$((found + 1))
    echo "==== $f"
    cat "$f"
done
if [ "$found" -ne 0 ]; then
    echo "FAIL: $found sanitizer report(s) from the programs" >&2
    exit 1
fi
echo "no sanitizer report in $dir"
