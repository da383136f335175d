#!/bin/sh
# `cpack -G ZIP` in the Windows build BUILD, into WORK: the archive is
# NAME.zip, holds one folder NAME with the files listed in EXPECTED and no
# others, and its README.txt names the Windows it is for (BITS-bit). Every
# program and DLL in it is a PE file of FORMAT (objdump's name: pei-x86-64,
# pei-i386), stripped, and imports only Windows' own DLLs and those beside
# it in the archive (no DLL of MinGW's runtime). Given WINE, a program run
# from the unpacked archive under it prints its first line on an Xvfb of
# its own.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../install/lib.sh"
[ $# -eq 9 ] || [ $# -eq 10 ] ||
    fail "usage: $0 CMAKE CPACK OBJDUMP BUILD NAME BITS FORMAT EXPECTED WORK [WINE]"
cmake=$1 cpack=$2 objdump=$3 build=$4 name=$5 bits=$6 format=$7 expected=$8 work=$9
wine=${10:-}

rm -rf "$work"
mkdir -p "$work/unpacked"
"$cpack" --config "$build/CPackConfig.cmake" -G ZIP -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G ZIP failed"; }
zip=$(ls "$work"/*.zip)
[ "$(basename "$zip")" = "$name.zip" ] || fail "the archive is $(basename "$zip"), not $name.zip"
(cd "$work/unpacked" && "$cmake" -E tar xf "$zip") || fail "cannot unpack $zip"
top=$(ls "$work/unpacked")
[ "$top" = "$name" ] || fail "$zip holds $top, not one folder $name"
root=$work/unpacked/$top
(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$work/files.txt"
LC_ALL=C sort "$expected" >"$work/expected.txt"
same_files "$zip" "$work/expected.txt" "$work/files.txt"

cr=$(printf '\r')
grep -qv "$cr\$" "$root/README.txt" && fail "README.txt has lines without Windows line ends"
first=$(head -n 1 "$root/README.txt" | tr -d '\r')
case $first in
"vexi "*" for $bits-bit Windows") ;;
*) fail "README.txt begins with '$first', not the $bits-bit Windows it is for" ;;
esac

beside=$(cd "$root/bin" && ls | grep -i '\.dll$' | tr 'A-Z' 'a-z' || true)
for pe in "$root"/bin/*.exe "$root"/bin/*.dll; do
    [ -f "$pe" ] || continue
    what=$(basename "$pe")
    "$objdump" -f "$pe" | grep -q "file format $format\$" ||
        fail "$what is no $format file: $("$objdump" -f "$pe" | grep 'file format')"
    "$objdump" -h "$pe" | grep -q '[[:space:]]\.debug' && fail "$what holds debugging sections"
    "$objdump" -t "$pe" | grep -q '^no symbols' || fail "$what holds a symbol table"
    # Windows' own DLLs, and those beside it: none of MinGW's runtime
    # (lib*.dll), no freeglut but one in the archive.
    dlls=$("$objdump" -p "$pe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
    [ -n "$dlls" ] || fail "no imports read from $what"
    for dll in $dlls; do
        echo "$beside" | grep -qx "$dll" && continue
        case $dll in
        lib*.dll | *glut*.dll) fail "$what needs $dll" ;;
        esac
    done
done
grep -qi freeglut "$root/LICENSE-freeglut.txt" ||
    fail "LICENSE-freeglut.txt is not freeglut's licence"

if [ -n "$wine" ]; then
    printf '#!/bin/sh\nexec "%s" "%s"\n' "$wine" "$root/bin/cube-near-fixed.exe" \
        >"$work/from-zip"
    chmod +x "$work/from-zip"
    sh "$here/../install/xvfb-first-line.sh" "$work/from-zip" \
        "We got a \"reshape(500, 520)\" event" "$work/run"
fi
echo "$(basename "$zip"): $(wc -l <"$work/files.txt") files, as expected"
