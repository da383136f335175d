#!/bin/sh
# Runs Debian's lintian on the packages and fails on any error or warning
# it reports. Overrides shipped in a package are honoured and listed.
set -eu
. "$(dirname "$0")/lib.sh"
[ $# -ge 1 ] || fail "usage: $0 DEB..."
command -v lintian >/dev/null ||
    fail "lintian is not installed (Debian: lintian; scripts/deps.sh installs it)"
for deb in "$@"; do
    [ -f "$deb" ] || fail "no package $deb"
done

# --fail-on none: the exit status then tells only whether lintian itself
# ran; the tags are judged below. Informational tags are shown too.
out=$(lintian --fail-on none --display-info --show-overrides "$@" 2>&1) ||
    fail "lintian could not check $*: $out"
echo "$out"
bad=$(echo "$out" | grep -E '^[EW]: ' || true)
[ -z "$bad" ] || fail "lintian reports errors or warnings:
$bad"
echo "lintian: no errors and no warnings in $*"
