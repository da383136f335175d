#!/bin/sh
# Makes the Debian packages with `cpack -G DEB` and checks each: the control
# fields, Depends naming the package of every library its programs are
# linked to and of every pkg-config module its vexi.pc requires, and the
# file list with owners and modes.
set -eu
. "$(dirname "$0")/lib.sh"
[ $# -ge 5 ] ||
    fail "usage: $0 CPACK BUILD-DIR OUTPUT-DIR VERSION NAME:ARCHITECTURE:EXPECTED-FILES..."
cpack=$1 build=$2 out=$3 version=$4
shift 4
command -v dpkg-deb >/dev/null || fail "dpkg-deb is not installed"

rm -rf "$out"
mkdir -p "$out"
(cd "$build" && "$cpack" -G DEB -B "$out" >"$out/cpack.log" 2>&1) || {
    cat "$out/cpack.log" >&2
    fail "cpack -G DEB in $build"
}
made=$(cd "$out" && ls ./*.deb | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(for package in "$@"; do
    echo "$package" | awk -F: -v v="$version" '{ print $1 "_" v "_" $2 ".deb" }'
done | LC_ALL=C sort)
[ "$made" = "$wanted" ] || fail "cpack made $(echo $made), not $(echo $wanted)"

# Which installed package holds a file. The loader's choice of a library
# decides the package (libc.so.6 lies in more than one); dpkg may know a
# path with or without the /usr of a merged /usr.
owner_of() { # path
    for p in "$1" "${1#/usr}" "/usr$1"; do
        found=$(dpkg -S "$p" 2>/dev/null | sed 's/[:,].*//' | LC_ALL=C sort -u)
        [ -n "$found" ] && echo "$found" && return 0
    done
    return 1
}

for package in "$@"; do
    name=${package%%:*} rest=${package#*:}
    arch=${rest%%:*} expected=${rest#*:}
    deb="$out/${name}_${version}_${arch}.deb"
    work="$out/$name"
    mkdir -p "$work"
    dpkg-deb --info "$deb"

    field() { dpkg-deb -f "$deb" "$1"; }
    [ "$(field Package)" = "$name" ] || fail "$deb: Package is '$(field Package)'"
    [ "$(field Source)" = vexi ] || fail "$deb: Source is '$(field Source)', not vexi"
    [ "$(field Version)" = "$version" ] ||
        fail "$deb: Version is '$(field Version)', not $version"
    [ "$(field Architecture)" = "$arch" ] ||
        fail "$deb: Architecture is '$(field Architecture)', not $arch"
    field Maintainer | grep -Eq '^[^<>]+ <[^<>@ ]+@[^<> ]+>$' ||
        fail "$deb: Maintainer '$(field Maintainer)' is no 'Name <address>'"
    [ -n "$(field Section)" ] || fail "$deb: no Section"
    field Description | head -n 1 | grep -q 'GLUT' ||
        fail "$deb: the Description's summary line does not say what the package is"
    [ "$(field Description | wc -l)" -gt 2 ] || fail "$deb: the Description has no long text"
    long=$(field Description | awk 'length > 80')
    [ -z "$long" ] || fail "$deb: Description lines longer than 80 characters: $long"

    # The names in Depends, alternatives and versions stripped.
    depends=$(field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' |
        grep -v '^$' | LC_ALL=C sort -u)
    echo "$name: Depends names: $(echo $depends)"

    dpkg-deb -c "$deb" >"$work/contents.txt"
    # Lines: mode owner/group size date time path [-> target]
    awk '$1 !~ /^d/ { print $6 }' "$work/contents.txt" | sed 's|^\./usr/||' |
        LC_ALL=C sort >"$work/packaged-files.txt"
    LC_ALL=C sort "$expected" >"$work/expected-sorted.txt"
    same_files "$deb" "$work/expected-sorted.txt" "$work/packaged-files.txt"
    awk '$2 != "root/root" { print "owner " $2 ": " $6 }' "$work/contents.txt" \
        >"$work/bad-modes.txt"
    awk '$1 !~ /^d/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print $1 ": " $6 }
         $1 !~ /^d/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print $1 ": " $6 }
         $1 ~ /^d/ && $1 != "drwxr-xr-x" { print $1 ": " $6 }' \
        "$work/contents.txt" >>"$work/bad-modes.txt"
    [ ! -s "$work/bad-modes.txt" ] || fail "$deb: owners or modes: $(cat "$work/bad-modes.txt")"

    rm -rf "$work/tree"
    dpkg-deb -x "$deb" "$work/tree"
    # Every library a packaged program needs must come from a package that
    # Depends names.
    for program in "$work"/tree/usr/bin/*; do
        [ -f "$program" ] || continue
        program_name=$(basename "$program")
        for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
            path=$(ldd "$program" | awk -v s="$soname" '$1 == s { print $3 }')
            [ -n "$path" ] || fail "the loader finds no $soname for $program_name"
            owner=$(owner_of "$path") ||
                fail "no installed package holds $path, which $program_name needs"
            echo "$depends" | grep -qx "$owner" ||
                fail "$program_name needs $path from $owner, which Depends of $name does not name"
        done
    done
    # Every module that vexi.pc requires must come from a package that
    # Depends names, so that a consumer builds right after installing it;
    # the same packages give the headers and CMake's GLUT, GLU and GL.
    for pc in $(find "$work/tree" -name '*.pc'); do
        requires=$(sed -n 's/^Requires: *//p' "$pc" | tr ',' ' ')
        for module in $requires; do
            dir=$(pkg-config --variable=pcfiledir "$module") ||
                fail "pkg-config knows no $module, which $(basename "$pc") requires"
            owner=$(owner_of "$dir/$module.pc") ||
                fail "no installed package holds $dir/$module.pc"
            echo "$depends" | grep -qx "$owner" ||
                fail "$(basename "$pc") requires $module from $owner, which Depends of $name does not name"
        done
    done
    echo "$deb: fields, Depends, files and modes as expected"
done
