#!/bin/sh
# Makes the Wine prefix of the windows tests in PREFIX, once per build
# folder: a 64-bit Windows without Wine's .NET and HTML engines (their
# installers would ask), whose debugger shows no dialog for a crash, so a
# program that crashes ends there and then.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 WINE PREFIX" >&2; exit 2; }
wine=$1 prefix=$2
ready=$prefix/vexi-prefix-ready
[ -f "$ready" ] && { echo "Wine prefix: $prefix (made before)"; exit 0; }
command -v "$wine" >/dev/null ||
    { echo "FAIL: no wine (Debian: wine wine64; scripts/deps.sh)" >&2; exit 1; }

rm -rf "$prefix"
export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
"$wine" wineboot --init
"$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD \
    /d 0 /f
# The registry reaches the disk when the prefix's server ends.
wineserver -w
grep -q '"ShowCrashDialog"=dword:00000000' "$prefix/user.reg" ||
    { echo "FAIL: ShowCrashDialog is not set in $prefix/user.reg" >&2; exit 1; }
touch "$ready"
echo "Wine prefix: $prefix"
