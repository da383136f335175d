#!/bin/sh
# Copies of the windows tests' Wine prefix, one for each test process:
# each has a wineserver of its own, so that no test's Windows processes
# (Wine's desktop among them, bound to the X server of the process that
# started it) outlive it or serve another test's programs. Files are hard
# links into the prefix, but the registry, which a wineserver writes in
# place: a copy costs a few milliseconds.
#   prefix-copy.sh make PREFIX COPY
#   prefix-copy.sh remove COPY          its processes ended, then removed
#   prefix-copy.sh run PREFIX COMMAND...  COMMAND with WINEPREFIX set to
#                                         a copy made for it
set -eu
usage() {
    echo "usage: $0 make PREFIX COPY | remove COPY | run PREFIX COMMAND..." >&2
    exit 2
}
make_copy() {
    [ -f "$1/vexi-prefix-ready" ] || { echo "FAIL: no Wine prefix in $1" >&2; exit 1; }
    rm -rf "$2"
    cp -al "$1" "$2"
    for reg in "$1"/*.reg; do
        cp --remove-destination "$reg" "$2/"
    done
}
remove_copy() {
    WINEPREFIX=$1 wineserver -k 2>/dev/null || true
    rm -rf "$1"
}
[ $# -ge 1 ] || usage
case $1 in
make) [ $# -eq 3 ] || usage; make_copy "$2" "$3" ;;
remove) [ $# -eq 2 ] || usage; remove_copy "$2" ;;
run)
    [ $# -ge 3 ] || usage
    prefix=$2
    shift 2
    copy=$(mktemp -d "$prefix-run-XXXXXX")
    make_copy "$prefix" "$copy"
    status=0
    WINEPREFIX=$copy "$@" || status=$?
    remove_copy "$copy"
    exit $status
    ;;
*) usage ;;
esac
