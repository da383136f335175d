#!/bin/sh
# Installs the Debian packages that building and testing vexi need, and
# only those that are missing. As root it installs them; otherwise it
# prints the exact command to run and fails.
set -eu

packages="
g++
make
cmake
pkg-config
libglut-dev
libglu1-mesa-dev
libgl-dev
libgl1-mesa-dri
xvfb
libx11-dev
libxtst-dev
libgtest-dev
libxi-dev
clang
libclang-rt-14-dev
valgrind
python3
libimgui-dev
dpkg-dev
file
groff-base
"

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
