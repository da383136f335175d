#!/bin/sh
# Unpacks every installed manual page (each is gzip-compressed) and formats
# it with all of groff's warnings on, the one-line .so pages through the
# page they name, and fails on any warning, on a page that comes out empty,
# and on a page that names another version than the project's.
set -eu
. "$(dirname "$0")/lib.sh"
[ $# -eq 3 ] || fail "usage: $0 MAN-DIR VERSION WORK-DIR"
installed=$1 version=$2 mandir=$3
command -v groff >/dev/null || skip "groff is not installed (Debian: groff-base)"

rm -rf "$mandir"
packed=$(cd "$installed" && find . -type f | LC_ALL=C sort)
[ -n "$packed" ] || fail "no manual pages under $installed"
for f in $packed; do
    case $f in
    *.[0-9].gz) ;;
    *) fail "$installed/$f is no gzip-compressed manual page" ;;
    esac
    mkdir -p "$mandir/$(dirname "$f")"
    gzip -dc "$installed/$f" >"$mandir/${f%.gz}" || fail "$installed/$f does not unpack"
done

pages=$(find "$mandir" -type f -name '*.[0-9]' | LC_ALL=C sort)
for page in $pages; do
    if ! grep -q '^\.so ' "$page"; then
        grep -q "^\.TH .* \"vexi $version\" " "$page" ||
            fail "$page: its .TH line does not say vexi $version: $(grep '^\.TH' "$page")"
    fi
    out=$(LC_ALL=C.UTF-8 groff -man -s -I "$mandir" -Tutf8 -ww \
        -rCHECKSTYLE=3 "$page" 2>&1 >/dev/null) || fail "groff failed on $page"
    [ -z "$out" ] || fail "groff warns about $page: $out"
    lines=$(LC_ALL=C.UTF-8 groff -man -s -I "$mandir" -Tutf8 "$page" | wc -l)
    [ "$lines" -gt 20 ] || fail "$page formats to only $lines lines"
    echo "$page: $lines lines, no warnings"
done
