#!/bin/sh
# Configures and builds a CMake project that says find_package(vexi CONFIG
# REQUIRED) against the installed prefix, with warnings as errors in C and
# C++ (a project of one language leaves the other's settings unused), and
# checks that the package came from that prefix.
set -eu
. "$(dirname "$0")/lib.sh"
[ $# -eq 8 ] || fail "usage: $0 CMAKE GENERATOR MAKE-PROGRAM CC CXX PREFIX SOURCE-DIR BINARY-DIR"
cmake=$1 generator=$2 make=$3 cc=$4 cxx=$5 prefix=$6 source=$7 binary=$8

rm -rf "$binary"
"$cmake" -S "$source" -B "$binary" -G "$generator" --no-warn-unused-cli \
    -DCMAKE_MAKE_PROGRAM="$make" \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
    -DCMAKE_C_FLAGS="-Wall -Wextra -Wpedantic -Werror" \
    -DCMAKE_CXX_FLAGS="-Wall -Wextra -Wpedantic -Werror" ||
    fail "configuring $source against $prefix"

found=$(sed -n 's/^vexi_DIR:PATH=//p' "$binary/CMakeCache.txt")
case $(realpath "$found") in
"$(realpath "$prefix")"/*) ;;
*) fail "find_package(vexi) took '$found', not the package under $prefix" ;;
esac

"$cmake" --build "$binary" || fail "building $source against $prefix"
echo "built $source against $found"
