# Shared by the installation tests; sourced, not run.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# CTest counts this exit status as skipped.
skip() {
    echo "SKIPPED: $*"
    exit 77
}

# Compares two sorted lists of paths; prints what is missing and what is
# extra, and fails if they differ.
same_files() { # what wanted-file seen-file
    missing=$(comm -23 "$2" "$3")
    extra=$(comm -13 "$2" "$3")
    [ -z "$missing" ] && [ -z "$extra" ] && return 0
    [ -n "$missing" ] && printf 'missing from %s:\n%s\n' "$1" "$missing" >&2
    [ -n "$extra" ] && printf 'not expected in %s:\n%s\n' "$1" "$extra" >&2
    fail "the files in $1 are not the expected ones"
}
