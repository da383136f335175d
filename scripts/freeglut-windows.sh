#!/bin/sh
# Cross-builds freeglut's Win32 backend for 64-bit (x86_64, the default)
# or 32-bit (i686) Windows from Debian's source package, with this
# project's mingw-w64 toolchain file for it, and installs it into
# DIR/prefix: the static library and the DLL, the headers, its CMake
# package (FreeGLUT::freeglut_static, FreeGLUT::freeglut), its pkg-config
# file (freeglut.pc) and its licence.
#
#   scripts/freeglut-windows.sh DIR [x86_64|i686]
#
# The source comes through apt with a source list of its own in DIR, made
# from the machine's Debian sources: the machine's own apt sources, lists
# and caches are never touched, and no root is needed. A DIR that holds
# a finished build for the same Windows is left as it is, so a build folder
# builds it once.
set -eu
usage() { echo "usage: $0 DIR [x86_64|i686]" >&2; exit 2; }
[ $# -eq 1 ] || [ $# -eq 2 ] || usage
arch=${2:-x86_64}
case $arch in
x86_64) bits=64 ;;
i686) bits=32 ;;
*) usage ;;
esac
here=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
dir=$(cd "$1" && pwd)
prefix=$dir/prefix
done_stamp=$prefix/built-from-debian-source

# freeglut's build writes -DFREEGLUT_STATIC into freeglut.pc whenever it
# builds the static library too, though the file links the DLL
# (-lfreeglut): the DLL's functions are __stdcall on 32-bit Windows, and
# declared as the static library's they go unfound. The file is made as a
# freeglut built with its DLL alone writes it.
pc_for_the_dll() {
    pc=$prefix/lib/pkgconfig/freeglut.pc
    sed 's/ -DFREEGLUT_STATIC//' "$pc" >"$pc.new" && mv "$pc.new" "$pc"
}

if [ -f "$done_stamp" ] && grep -q "for $bits-bit Windows" "$done_stamp"; then
    pc_for_the_dll
    echo "freeglut for Windows: $prefix (built before)"
    exit 0
fi

fail() {
    echo "freeglut-windows: $*" >&2
    exit 1
}
for tool in apt-get dpkg-source $arch-w64-mingw32-gcc-posix cmake; do
    command -v $tool >/dev/null ||
        fail "$tool is missing (scripts/deps.sh installs what the Windows build needs)"
done

# The machine's Debian entries, as source entries: one-line lists and
# deb822 files alike, only the suites of this release (third-party
# archives seldom carry sources).
apt=$dir/apt
rm -rf "$apt"
mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial"
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || fail "no VERSION_CODENAME in /etc/os-release"
list=$apt/sources/debian-source.list
: >"$list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n "s/^[[:space:]]*deb[[:space:]]\+\(\(\[[^]]*\][[:space:]]\+\)\?[^[:space:]]\+[[:space:]]\+$codename\([-/][^[:space:]]*\)\?[[:space:]].*\)/deb-src \1/p" \
        "$f" >>"$list"
done
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # Stanzas are separated by blank lines; keep those of this release
    # that carry binary packages, as source stanzas.
    awk -v codename="$codename" '
        function flush() {
            if (stanza != "" && binary && release)
                printf "%s\n", stanza
            stanza = ""; binary = 0; release = 0
        }
        /^[[:space:]]*$/ { flush(); next }
        /^Types:/ {
            if ($0 ~ /[[:space:]]deb([[:space:]]|$)/) binary = 1
            stanza = stanza "Types: deb-src\n"
            next
        }
        /^Suites:/ {
            for (i = 2; i <= NF; i++)
                if ($i == codename || index($i, codename "-") == 1) release = 1
        }
        { stanza = stanza $0 "\n" }
        END { flush() }' "$f" >"$apt/sources/$(basename "$f")"
done
[ -s "$list" ] || rm -f "$list"
ls "$apt/sources" | grep -q . ||
    fail "no Debian entry for $codename among the machine's apt sources"

set -- -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources" \
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" \
    -o Dir::State::status=/dev/null
# apt hands downloads to its sandbox user only where that user may write.
[ "$(id -u)" -eq 0 ] && set -- "$@" -o APT::Sandbox::User=root
echo "freeglut for Windows: Debian's source package, through a source list in $apt"
apt-get "$@" -q update >"$apt/update.log" 2>&1 || {
    cat "$apt/update.log" >&2
    fail "apt-get update of the source list failed"
}
rm -rf "$dir/download" "$dir/source" "$dir/build" "$prefix"
mkdir -p "$dir/download"
(cd "$dir/download" && apt-get "$@" -q source --download-only freeglut) \
    >"$apt/source.log" 2>&1 || {
    cat "$apt/source.log" >&2
    fail "apt-get source freeglut failed"
}
# apt checked the files against the archive's signed index.
dsc=$(ls "$dir"/download/freeglut_*.dsc)
dpkg-source -x "$dsc" "$dir/source" >"$apt/unpack.log" 2>&1 || {
    cat "$apt/unpack.log" >&2
    fail "dpkg-source could not unpack $dsc"
}
version=$(basename "$dsc" .dsc | sed 's/^freeglut_//')

echo "freeglut for Windows: building $version with mingw-w64 for $bits-bit Windows"
# As many compile jobs as CMAKE_BUILD_PARALLEL_LEVEL says, 2 by default.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-2}"
cmake -S "$dir/source" -B "$dir/build" \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DFREEGLUT_BUILD_DEMOS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON \
    -DFREEGLUT_BUILD_SHARED_LIBS=ON -DFREEGLUT_REPLACE_GLUT=OFF \
    >"$dir/build.log" 2>&1 &&
    cmake --build "$dir/build" >>"$dir/build.log" 2>&1 &&
    cmake --install "$dir/build" >>"$dir/build.log" 2>&1 || {
    tail -n 40 "$dir/build.log" >&2
    fail "the cross-build failed; its log: $dir/build.log"
}
pc_for_the_dll
mkdir -p "$prefix/share/doc/freeglut"
cp "$dir/source/COPYING" "$prefix/share/doc/freeglut/COPYING"
echo "freeglut $version, Debian source package, cross-built for $bits-bit Windows" \
    >"$done_stamp"
echo "freeglut for Windows: $prefix"
