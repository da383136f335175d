#!/bin/sh
# Lays out the toolkit, the programs and the examples as .clang-format
# describes, with clang-format 14 (Debian 12's; other versions lay some
# lines out otherwise). With --check it changes nothing and fails, naming
# each line that is laid out otherwise (CTest's format.check).
#
#   scripts/format.sh           # rewrite the files in place
#   scripts/format.sh --check   # only check
#
# CLANG_FORMAT names the program (default: clang-format-14, then
# clang-format).
set -eu
cd "$(dirname "$0")/.."

check=no
case ${1:-} in
--check) check=yes ;;
"") ;;
*) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

program=${CLANG_FORMAT:-}
if [ -z "$program" ]; then
    for p in clang-format-14 clang-format; do
        if command -v "$p" >/dev/null 2>&1; then
            program=$p
            break
        fi
    done
fi
if [ -z "$program" ]; then
    echo "FAIL: no clang-format; install clang-format-14 (scripts/deps.sh lists it)" >&2
    exit 1
fi
version=$("$program" --version)
case $version in
*"version 14."*) ;;
*) echo "FAIL: $program is not clang-format 14: $version" >&2; exit 1 ;;
esac

files=$(ls vexi/*.h cube-near/*.cpp box-grid/*.cpp examples/*.c examples/*.cpp)
if [ $check = no ]; then
    "$program" -i --style=file $files
    exit 0
fi
if ! "$program" --dry-run -Werror --style=file $files; then
    echo "FAIL: not laid out as .clang-format says; scripts/format.sh lays them out" >&2
    exit 1
fi
echo "laid out as .clang-format says:" $files
