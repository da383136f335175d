#!/bin/sh
# `cpack -G ZIP` in the Windows build BUILD, into WORK: the archive holds
# the files listed in EXPECTED and no others, its programs import no DLL
# of MinGW's or freeglut's (both linked in), and a program run from the
# unpacked archive under WINE prints its first line on an Xvfb of its own.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../install/lib.sh"
[ $# -eq 7 ] || fail "usage: $0 CMAKE CPACK OBJDUMP WINE BUILD EXPECTED WORK"
cmake=$1 cpack=$2 objdump=$3 wine=$4 build=$5 expected=$6 work=$7

rm -rf "$work"
mkdir -p "$work/unpacked"
"$cpack" --config "$build/CPackConfig.cmake" -G ZIP -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G ZIP failed"; }
zip=$(ls "$work"/*.zip)
(cd "$work/unpacked" && "$cmake" -E tar xf "$zip") || fail "cannot unpack $zip"
top=$(ls "$work/unpacked")
[ "$(echo "$top" | wc -l)" -eq 1 ] || fail "$zip holds more than one folder: $top"
root=$work/unpacked/$top
(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$work/files.txt"
LC_ALL=C sort "$expected" >"$work/expected.txt"
same_files "$zip" "$work/expected.txt" "$work/files.txt"

for exe in "$root"/bin/*.exe; do
    # Windows' own DLLs only: none of MinGW's runtime (lib*.dll) or freeglut.
    dlls=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
    [ -n "$dlls" ] || fail "no imports read from $exe"
    for dll in $dlls; do
        case $(echo "$dll" | tr 'A-Z' 'a-z') in
        lib*.dll | *glut*.dll) fail "$(basename "$exe") needs $dll" ;;
        esac
    done
done
grep -qi freeglut "$root/LICENSE-freeglut.txt" ||
    fail "LICENSE-freeglut.txt is not freeglut's licence"

printf '#!/bin/sh\nexec "%s" "%s"\n' "$wine" "$root/bin/cube-near-fixed.exe" \
    >"$work/from-zip"
chmod +x "$work/from-zip"
sh "$here/../install/xvfb-first-line.sh" "$work/from-zip" \
    "We got a \"reshape(500, 520)\" event" "$work/run"
echo "$(basename "$zip"): $(wc -l <"$work/files.txt") files, as expected"
