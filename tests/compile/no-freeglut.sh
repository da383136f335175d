#!/bin/sh
# The header against a GLUT without freeglut (glut37/GL/glut.h stands in
# for one): the compilation must stop at the header's own #error, naming
# freeglut, with no other error (no cascade of undeclared names).
#   host   the machine's headers without freeglut's, in a sysroot laid out
#          in WORK-DIR, the stand-in among them;
#   cross  a cross compiler, whose headers hold no GLUT: the stand-in's
#          folder added.
set -eu
[ $# -eq 6 ] || {
    echo "usage: $0 COMPILER c|c++ STANDARD host|cross SOURCE-DIR WORK-DIR" >&2
    exit 2
}
compiler=$1 language=$2 standard=$3 mode=$4 here=$5 work=$6

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
case $mode in
host)
    include=$work/root/usr/include
    mkdir -p "$include/GL"
    for entry in /usr/include/*; do
        [ "$entry" = /usr/include/GL ] || ln -s "$entry" "$include/"
    done
    for entry in /usr/include/GL/*; do
        case $(basename "$entry") in
        freeglut* | glut.h) ;;
        *) ln -s "$entry" "$include/GL/" ;;
        esac
    done
    ln -s "$here/glut37/GL/glut.h" "$include/GL/glut.h"
    where="--sysroot=$work/root"
    ;;
cross) where="-I$here/glut37" ;;
*) fail "MODE is host or cross, not $mode" ;;
esac

# The header alone, and a program's file that calls GLUT and the toolkit
# and defines VEXI_IMPLEMENTATION.
for source in header.c window.c; do
    log=$work/$source.log
    echo "$compiler -x $language -std=$standard $where -DVEXI_IMPLEMENTATION -c $source"
    # shellcheck disable=SC2086 # $where is one word or none
    if "$compiler" -x "$language" -std="$standard" -Wall -Wextra -Wpedantic \
        -Werror $where -I"$here/../.." -DVEXI_IMPLEMENTATION -c "$here/$source" \
        -o "$work/$source.o" >"$log" 2>&1; then
        cat "$log"
        fail "$source compiles against a GLUT without freeglut"
    fi
    cat "$log"
    errors=$(grep -c 'error:' "$log" || true)
    [ "$errors" -eq 1 ] || fail "$source: $errors errors, not the header's one"
    grep 'error:' "$log" | grep -q 'vexi.h needs freeglut' ||
        fail "$source: the one error is not the header's #error"
done
echo "stopped at the header's #error, alone"
