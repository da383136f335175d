#!/bin/sh
# The header's declarations, everything a program sees before the
# implementation part, use no name reserved to the implementation: none
# with a leading underscore, none with two underscores in a row, except
# the standard's own __cplusplus and __has_include. Comments are stripped
# by the preprocessor first; includes are not followed.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 C-COMPILER HEADER" >&2; exit 2; }
cc=$1 header=$2

declarations=$("$cc" -fpreprocessed -E -P -x c "$header" 2>/dev/null |
    sed '/VEXI_IMPLEMENTATION/,$d')
[ -n "$declarations" ] || { echo "FAIL: nothing read from $header" >&2; exit 1; }
printf '%s\n' "$declarations" | grep -q 'vexiReshape' ||
    { echo "FAIL: the declarations of $header were not found" >&2; exit 1; }

reserved=$(printf '%s\n' "$declarations" |
    grep -oE '(^|[^A-Za-z0-9_])_[A-Za-z0-9_]+|[A-Za-z0-9_]*__[A-Za-z0-9_]*' |
    sed 's/^[^A-Za-z0-9_]//' | grep -vxE '__cplusplus|__has_include' | sort -u || true)
if [ -n "$reserved" ]; then
    echo "FAIL: reserved names among the declarations of $header:" $reserved >&2
    exit 1
fi
echo "no reserved name among the declarations of $header"
