#!/bin/sh
# As root: installs the Debian package with dpkg into a fresh root of its
# own, whose package database is a copy of the system's, so that dpkg
# checks the package's dependencies against what this system has installed
# while the system itself stays untouched. Then runs one installed program
# under Xvfb until its first line.
set -eu
here=$(dirname "$0")
. "$here/lib.sh"
[ $# -eq 3 ] || fail "usage: $0 DEB WORK-DIR PROGRAM"
deb=$1 work=$2 program=$3
[ "$(id -u)" -eq 0 ] || skip "installing a package with dpkg needs root"
[ -f "$deb" ] || fail "no package $deb"

root="$work/root"
rm -rf "$root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
# The copied database knows the system's packages but not their files, and
# says so for each one; that goes to the log.
dpkg --root="$root" --force-script-chrootless -i "$deb" >"$work/dpkg.log" 2>&1 || {
    grep -v 'files list file for package' "$work/dpkg.log" >&2
    fail "dpkg --root=$root -i $deb"
}
status=$(dpkg --root="$root" -s vexi 2>/dev/null | sed -n 's/^Status: //p')
[ "$status" = "install ok installed" ] || fail "vexi is '$status' in $root"
dpkg --root="$root" -L vexi 2>/dev/null | grep -qx "/usr/bin/$program" ||
    fail "dpkg lists no /usr/bin/$program for vexi"
echo "dpkg installed $deb into $root, its dependencies met"

sh "$here/xvfb-first-line.sh" "$root/usr/bin/$program" \
    'We got a "reshape(500, 520)" event' "$work/run"
