#!/bin/sh
# Installs the build into a fresh prefix and checks what lies there: the
# expected files and no others, and no path of the source or build tree
# written into any of them, so that the tree works wherever it is moved.
set -eu
. "$(dirname "$0")/lib.sh"
[ $# -eq 5 ] || fail "usage: $0 CMAKE BUILD-DIR SOURCE-DIR PREFIX EXPECTED-FILES"
cmake=$1 build=$2 source=$3 prefix=$4 expected=$5

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null ||
    fail "cmake --install $build --prefix $prefix"

work=$(dirname "$prefix")
(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) \
    >"$work/installed-files.txt"
LC_ALL=C sort "$expected" >"$work/expected-sorted.txt"
same_files "$prefix" "$work/expected-sorted.txt" "$work/installed-files.txt"

for f in $(cat "$work/installed-files.txt"); do
    case $f in
    */bin/* | bin/*) [ -x "$prefix/$f" ] || fail "$f is not executable" ;;
    esac
done

# The programs keep their build paths in debug information; every other
# file must be free of them.
leaks=$(cd "$prefix" && grep -rlF -e "$build" -e "$source" \
    --exclude-dir=bin . || true)
[ -z "$leaks" ] || fail "these installed files name the build or source tree: $leaks"
echo "installed into $prefix: $(wc -l <"$work/installed-files.txt") files, as expected"
