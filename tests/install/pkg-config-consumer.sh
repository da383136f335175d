#!/bin/sh
# Compiles and links a program with nothing but the flags that
# `pkg-config --cflags --libs vexi` gives for the installed prefix, and
# the language standard: a C compiler and c99 for a C program, a C++
# compiler and c++17 for a C++ one.
set -eu
. "$(dirname "$0")/lib.sh"
[ $# -ge 7 ] || fail "usage: $0 COMPILER STANDARD PREFIX PKGCONFIG-DIR VERSION OUTPUT SOURCE..."
compiler=$1 standard=$2 prefix=$3 pcdir=$4 version=$5 output=$6
shift 6
command -v pkg-config >/dev/null || fail "pkg-config is not installed"

PKG_CONFIG_PATH="$prefix/$pcdir"
export PKG_CONFIG_PATH
seen=$(pkg-config --modversion vexi) || fail "pkg-config finds no vexi in $PKG_CONFIG_PATH"
[ "$seen" = "$version" ] || fail "vexi.pc says version $seen, the project $version"

cflags=$(pkg-config --cflags vexi)
libs=$(pkg-config --libs vexi)
echo "cflags: $cflags"
echo "libs: $libs"
header=""
for flag in $cflags; do
    case $flag in
    -I*) [ -f "${flag#-I}/vexi/vexi.h" ] && header=$(realpath "${flag#-I}/vexi/vexi.h") ;;
    esac
done
[ "$header" = "$(realpath "$prefix/include/vexi/vexi.h")" ] ||
    fail "the -I flags of vexi.pc do not lead to $prefix/include/vexi/vexi.h"

rm -f "$output"
# shellcheck disable=SC2086 # the flags are words
"$compiler" -std="$standard" -Wall -Wextra -Wpedantic -Werror -o "$output" "$@" \
    $cflags $libs || fail "compiling and linking $* with those flags"
[ -x "$output" ] || fail "no program $output"
echo "built $output"
