#!/bin/sh
# Runs a command against the packages that install.deb-install put into a
# scratch root, or skips when there is none (that test needs root).
set -eu
. "$(dirname "$0")/lib.sh"
[ $# -ge 2 ] || fail "usage: $0 ROOT COMMAND..."
root=$1
shift
[ -f "$root/var/lib/dpkg/status" ] ||
    skip "no packages installed in $root (install.deb-install runs as root only)"
exec "$@"
