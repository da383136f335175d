#!/bin/sh
# Makes the Debian package with `cpack -G DEB` and checks it: the control
# fields, Depends naming the package of every library the programs are
# linked to, and the file list with owners and modes.
set -eu
. "$(dirname "$0")/lib.sh"
[ $# -eq 5 ] || fail "usage: $0 CPACK BUILD-DIR OUTPUT-DIR VERSION EXPECTED-FILES"
cpack=$1 build=$2 out=$3 version=$4 expected=$5
command -v dpkg-deb >/dev/null || fail "dpkg-deb is not installed"

rm -rf "$out"
mkdir -p "$out"
(cd "$build" && "$cpack" -G DEB -B "$out" >"$out/cpack.log" 2>&1) || {
    cat "$out/cpack.log" >&2
    fail "cpack -G DEB in $build"
}
arch=$(dpkg --print-architecture)
deb="$out/vexi_${version}_${arch}.deb"
[ -f "$deb" ] || fail "cpack made no $deb: $(ls "$out")"
dpkg-deb --info "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vexi ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
field Maintainer | grep -Eq '^[^<>]+ <[^<>@ ]+@[^<> ]+>$' ||
    fail "Maintainer '$(field Maintainer)' is no 'Name <address>'"
[ -n "$(field Section)" ] || fail "no Section"
field Description | head -n 1 | grep -q 'GLUT' ||
    fail "the Description's summary line does not say what the package is"
[ "$(field Description | wc -l)" -gt 2 ] || fail "the Description has no long text"
long=$(field Description | awk 'length > 80')
[ -z "$long" ] || fail "Description lines longer than 80 characters: $long"

# The names in Depends, alternatives and versions stripped.
depends=$(field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' |
    grep -v '^$' | LC_ALL=C sort -u)
echo "Depends names: $(echo $depends)"

dpkg-deb -c "$deb" >"$out/contents.txt"
# Lines: mode owner/group size date time path [-> target]
awk '$1 !~ /^d/ { print $6 }' "$out/contents.txt" | sed 's|^\./usr/||' |
    LC_ALL=C sort >"$out/packaged-files.txt"
LC_ALL=C sort "$expected" >"$out/expected-sorted.txt"
same_files "$deb" "$out/expected-sorted.txt" "$out/packaged-files.txt"
awk '$2 != "root/root" { print "owner " $2 ": " $6 }' "$out/contents.txt" >"$out/bad-modes.txt"
awk '$1 !~ /^d/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print $1 ": " $6 }
     $1 !~ /^d/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print $1 ": " $6 }
     $1 ~ /^d/ && $1 != "drwxr-xr-x" { print $1 ": " $6 }' \
    "$out/contents.txt" >>"$out/bad-modes.txt"
[ ! -s "$out/bad-modes.txt" ] || fail "owners or modes: $(cat "$out/bad-modes.txt")"

# Every library a packaged program needs must come from a package that
# Depends names. The loader's choice of file decides the package (libc.so.6
# lies in more than one); dpkg may know it with or without the /usr of a
# merged /usr.
owner_of() { # path
    for p in "$1" "${1#/usr}" "/usr$1"; do
        found=$(dpkg -S "$p" 2>/dev/null | sed 's/[:,].*//' | LC_ALL=C sort -u)
        [ -n "$found" ] && echo "$found" && return 0
    done
    return 1
}
rm -rf "$out/tree"
dpkg-deb -x "$deb" "$out/tree"
for program in "$out"/tree/usr/bin/*; do
    [ -f "$program" ] || continue
    name=$(basename "$program")
    for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(ldd "$program" | awk -v s="$soname" '$1 == s { print $3 }')
        [ -n "$path" ] || fail "the loader finds no $soname for $name"
        owner=$(owner_of "$path") || fail "no installed package holds $path, which $name needs"
        echo "$depends" | grep -qx "$owner" ||
            fail "$name needs $path from $owner, which Depends does not name"
    done
done
echo "$deb: fields, Depends, files and modes as expected"
