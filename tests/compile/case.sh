#!/bin/sh
# One case of the compile matrix, with warnings as errors:
#   header        header.c alone, compiled without and with
#                 VEXI_IMPLEMENTATION;
#   macro-in-one  window.c + sliders.c, VEXI_IMPLEMENTATION in sliders.c;
#   macro-in-none the same with the macro in neither file;
#   macro-in-two  the same with the macro in both;
#   by-name       the by-name test client (tests/clients): a file without
#                 the header that destroys windows and ends GLUT's session
#                 by the toolkit's calls by name and GLUT's own, and one
#                 with the header and its implementation that calls none
#                 of those.
# The two-file cases compile each file on its own, which must succeed,
# then link. EXPECT says how the link must end: "links", or "fails" with
# the linker naming the toolkit's own functions as undefined (no macro)
# or defined twice (two macros).
set -eu
[ $# -eq 7 ] || {
    echo "usage: $0 COMPILER c|c++ STANDARD CASE links|fails SOURCE-DIR WORK-DIR" >&2
    exit 2
}
compiler=$1 language=$2 standard=$3 case=$4 expect=$5 here=$6 work=$7

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# GLUT, GLU and GL as pkg-config gives them, or as VEXI_GL_CFLAGS and
# VEXI_GL_LIBS say (a cross compiler's freeglut).
if [ -n "${VEXI_GL_LIBS:-}" ]; then
    glflags=${VEXI_GL_CFLAGS:-} gllibs=$VEXI_GL_LIBS
else
    command -v pkg-config >/dev/null || fail "pkg-config is not installed"
    glflags=$(pkg-config --cflags glut glu gl) || fail "no pkg-config file for glut, glu or gl"
    gllibs=$(pkg-config --libs glut glu gl)
fi

warnings="-Wall -Wextra -Wpedantic -Werror"
[ "$language" = c++ ] && warnings="$warnings -Wold-style-cast"

rm -rf "$work"
mkdir -p "$work"
# compile SOURCE OBJECT [FLAG...]
compile() {
    source=$1 object=$2
    shift 2
    echo "$compiler -x $language -std=$standard $warnings $* -c $source"
    # shellcheck disable=SC2086 # the flags are words
    "$compiler" -x "$language" -std="$standard" $warnings "$@" \
        -I"$here/../.." $glflags -c "$here/$source" -o "$work/$object" ||
        fail "$source does not compile as $standard with $compiler $*"
}

first=window.c second=sliders.c
case $case in
header)
    compile header.c plain.o
    compile header.c implementation.o -DVEXI_IMPLEMENTATION
    exit 0
    ;;
by-name)
    first=../clients/by-name.c first_macro=""
    second=../clients/by-name-sliders.c second_macro=""
    ;;
macro-in-one) first_macro="" second_macro=-DVEXI_IMPLEMENTATION ;;
macro-in-none) first_macro="" second_macro="" ;;
macro-in-two) first_macro=-DVEXI_IMPLEMENTATION second_macro=-DVEXI_IMPLEMENTATION ;;
*) fail "unknown case $case" ;;
esac

compile "$first" first.o $first_macro
compile "$second" second.o $second_macro
echo "$compiler -o program first.o second.o $gllibs"
# shellcheck disable=SC2086
if "$compiler" -o "$work/program" "$work/first.o" "$work/second.o" $gllibs \
    >"$work/link.log" 2>&1; then
    linked=yes
else
    linked=no
fi
cat "$work/link.log"

case $expect in
links)
    [ $linked = yes ] || fail "the program does not link"
    echo "linked"
    ;;
fails)
    [ $linked = no ] || fail "the program links, with $case"
    case $case in
    macro-in-none) what="undefined reference to" ;;
    *) what="multiple definition of" ;;
    esac
    # GNU ld quotes a name as `name' (older) or 'name'.
    for name in vexiHorizontalSlider vexiReshape; do
        grep -q "$what [\`']$name'" "$work/link.log" ||
            fail "the link failed without '$what $name'"
    done
    echo "the link failed as it must, naming the toolkit's functions"
    ;;
*) fail "EXPECT is links or fails, not $expect" ;;
esac
