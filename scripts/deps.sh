#!/bin/sh
# Installs the Debian packages that building and testing vexi need, and
# only those that are missing. As root it installs them; otherwise it
# prints the exact command to run and fails.
set -eu

# To build and run the programs.
build="g++ make cmake pkg-config libglut-dev libglu1-mesa-dev libgl-dev"
# To run them without a display, and the end-to-end tests' X server,
# input and renderer.
x="xvfb libgl1-mesa-dri libx11-dev libxtst-dev libxi-dev"
# The screenshot and pictures tools: PNG and GIF files, the labels' font.
tools="libpng-dev libgif-dev libfreetype-dev fonts-dejavu-core"
# The tests: GoogleTest, the fuzzer (clang's libFuzzer), memcheck, the
# fuzzer's seed scripts, the package and manual page checks, Debian's
# package checker, the layout check (scripts/format.sh).
tests="libgtest-dev clang libclang-rt-14-dev valgrind python3 dpkg-dev file
groff-base lintian clang-format-14"
# The benchmark: its peer and its plot (the font is the tools').
bench="libimgui-dev gnuplot-nox"
# The Windows build and its tests: mingw-w64's cross compilers for 64-bit
# and 32-bit Windows, of the POSIX thread model (GoogleTest needs
# std::mutex), GoogleTest's source for the Windows unit tests, Wine to run
# them (64-bit: its 32-bit part, wine32, needs dpkg's i386 architecture),
# the Composite extension's library to read the sliders Wine keeps off the
# screen.
windows="g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix googletest wine wine64
libxcomposite-dev"
packages="$build $x $tools $tests $bench $windows"

missing=""
for p in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
    *"ok installed"*) ;;
    *) missing="$missing $p" ;;
    esac
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "vexi needs these Debian packages; install them with:" >&2
    echo "sudo apt-get install -y$missing" >&2
    exit 1
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
# A fresh machine may have no package lists yet.
apt-get install -y --no-install-recommends $missing ||
    { apt-get update && apt-get install -y --no-install-recommends $missing; }
