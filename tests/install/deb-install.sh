#!/bin/sh
# As root: installs the Debian packages with one dpkg call into a fresh
# root of their own, whose package database is a copy of the system's, so
# that dpkg checks the packages' dependencies against what this system has
# installed while the system itself stays untouched. The tests that need
# the packages run against that root afterwards; install.deb-remove
# removes it.
set -eu
. "$(dirname "$0")/lib.sh"
[ $# -ge 2 ] || fail "usage: $0 ROOT DEB..."
root=$1
shift
[ "$(id -u)" -eq 0 ] || skip "installing a package with dpkg needs root"
for deb in "$@"; do
    [ -f "$deb" ] || fail "no package $deb"
done

log="$root.dpkg.log"
rm -rf "$root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
# The status file last: its presence tells the other tests the root is
# ready.
cp /var/lib/dpkg/status "$root/var/lib/dpkg/status.copy"
mv "$root/var/lib/dpkg/status.copy" "$root/var/lib/dpkg/status"
# The copied database knows the system's packages but not their files, and
# says so for each one; that goes to the log.
dpkg --root="$root" --force-script-chrootless -i "$@" >"$log" 2>&1 || {
    grep -v 'files list file for package' "$log" >&2
    rm -rf "$root"
    fail "dpkg --root=$root -i $*"
}
for deb in "$@"; do
    name=$(dpkg-deb -f "$deb" Package)
    status=$(dpkg --root="$root" -s "$name" 2>/dev/null | sed -n 's/^Status: //p')
    [ "$status" = "install ok installed" ] || fail "$name is '$status' in $root"
    # Every file of the package where dpkg says it put it.
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print substr($6, 2) }' |
        LC_ALL=C sort >"$root.$name.wanted"
    dpkg --root="$root" -L "$name" 2>/dev/null | while read -r path; do
        [ -f "$root$path" ] && echo "$path"
    done | LC_ALL=C sort >"$root.$name.listed"
    same_files "$name in $root" "$root.$name.wanted" "$root.$name.listed"
    rm -f "$root.$name.wanted" "$root.$name.listed"
    echo "dpkg installed $name into $root: $(wc -l <"$root/var/lib/dpkg/info/$name.list") paths"
done
echo "dependencies met by this system's packages"
