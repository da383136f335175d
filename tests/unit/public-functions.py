#!/usr/bin/env python3
"""Every public function of the toolkit is whole: declared in vexi/vexi.h
and, for each, the places a user and the build look for it.

The public functions are the ones the header declares before its
implementation part. For each the check wants:

  - its line in the header's own list (the top comment's "Functions:");
  - its manual page, docs/man/man3/NAME.3: a page of its own whose .TH
    and NAME section name it, or a `.so man3/OTHER.3` page, and then its
    name in the NAME section of OTHER (vexi(3) or another function's page);
  - its entry in vexi(3): its prototype in the SYNOPSIS and, with a page
    of its own, `.BR NAME (3)` under SEE ALSO;
  - its prototype in the README's block after "It gives N functions:",
    where N, in words, is the number of public functions;
  - a call in a source of the compile matrix, tests/compile.

It also fails on a manual page, a README prototype or a vexi(3) prototype
of a function the header does not declare. It names every place that
is missing something, and the source tree is its only argument:

    tests/unit/public-functions.py [SOURCE_DIR]
"""

import os
import re
import sys

KEYWORDS = {"void", "char", "short", "int", "long", "float", "double",
            "signed", "unsigned", "const", "volatile", "struct", "union",
            "enum", "extern", "static", "inline", "sizeof", "return"}
NUMBERS = ["no", "one", "two", "three", "four", "five", "six", "seven",
           "eight", "nine", "ten", "eleven", "twelve", "thirteen",
           "fourteen", "fifteen", "sixteen", "seventeen", "eighteen",
           "nineteen", "twenty"]


def strip_comments(text):
    """C text without its comments (string literals are left alone)."""
    return re.sub(r'"(?:\\.|[^"\\])*"|/\*.*?\*/|//[^\n]*',
                  lambda m: m.group(0) if m.group(0).startswith('"') else " ",
                  text, flags=re.S)


def declared(header):
    """Names of the functions declared before the implementation part."""
    header = header.replace("\\\n", " ")  # continued directives, on one line
    end = re.search(r"^#if\b.*VEXI_IMPLEMENTATION", header, re.M)
    text = strip_comments(header[:end.start()] if end else header)
    text = "\n".join(l for l in text.splitlines() if not l.lstrip().startswith("#"))
    text = text.replace('extern "C" {', " ")
    names = []
    depth = 0
    statement, braced = "", False
    for c in text:
        if c == "{":
            depth += 1
            braced = True  # a struct or a definition: no declaration
        elif c == "}":
            depth = max(0, depth - 1)
        elif depth == 0 and c == ";":
            s = statement.strip()
            if "(" in s and not braced and not s.startswith("typedef"):
                for m in re.finditer(r"\b([A-Za-z_]\w*)\s*\(", s):
                    if m.group(1) not in KEYWORDS:
                        names.append(m.group(1))
                        break
            statement, braced = "", False
        elif depth == 0:
            statement += c
    return names


def section(page, name):
    """The lines of a man page's section .SH name, up to the next .SH."""
    m = re.search(r"^\.SH %s\n(.*?)(?=^\.SH |\Z)" % re.escape(name), page,
                  re.M | re.S)
    return m.group(1) if m else ""


def read(path):
    with open(path) as f:
        return f.read()


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), "..", ".."))
    header = read(os.path.join(root, "vexi", "vexi.h"))
    names = declared(header)
    if not names:
        sys.exit("FAIL: no function declared in vexi/vexi.h")
    missing = []

    def want(ok, what):
        if not ok:
            missing.append(what)

    # The header's own list, in its top comment.
    top = header[:header.find("*/")]
    listed = re.search(r"^   Functions:\n((?:     .*\n)+)", top, re.M)
    listed = listed.group(1) if listed else ""

    man3 = os.path.join(root, "docs", "man", "man3")
    vexi3 = read(os.path.join(man3, "vexi.3"))

    readme = read(os.path.join(root, "README.md"))
    block = re.search(r"It gives (\w+) functions:\n\n```c\n(.*?)```", readme, re.S)
    count, prototypes = (block.group(1), block.group(2)) if block else ("", "")
    want(block, "README.md: no block after \"It gives N functions:\"")
    want(not block or count == NUMBERS[min(len(names), len(NUMBERS) - 1)],
         "README.md: \"It gives %s functions:\", the header declares %d" %
         (count, len(names)))

    calls = ""
    compile_dir = os.path.join(root, "tests", "compile")
    for f in sorted(os.listdir(compile_dir)):
        if f.endswith((".c", ".h", ".cpp")):
            calls += strip_comments(read(os.path.join(compile_dir, f)))

    for name in names:
        word = re.compile(r"\b%s\b" % re.escape(name))
        want(word.search(listed),
             "vexi/vexi.h: %s is not in the top comment's \"Functions:\" list" % name)
        page_path = os.path.join(man3, name + ".3")
        page = read(page_path) if os.path.exists(page_path) else None
        source = page and re.fullmatch(r"\.so man3/(\w+)\.3", page.strip())
        # A page of its own is named under vexi(3)'s SEE ALSO; a function
        # still without a page is told so too, as it will want one.
        if not source:
            want(re.search(r"^\.BR %s \(3\)" % name,
                           section(vexi3, "SEE ALSO"), re.M),
                 "docs/man/man3/vexi.3: no \".BR %s (3)\" under SEE ALSO" % name)
        if page is None:
            want(False, "docs/man/man3/%s.3: no manual page" % name)
        else:
            if source:
                target = source.group(1)
                target_path = os.path.join(man3, target + ".3")
                target_page = read(target_path) if os.path.exists(target_path) else ""
                want(word.search(section(target_page, "NAME")),
                     "docs/man/man3/%s.3: %s is not in the NAME section, "
                     "which its page sources" % (target, name))
            else:
                want(re.search(r"^\.TH %s 3 " % name.upper(), page, re.M),
                     "docs/man/man3/%s.3: its .TH does not name %s" %
                     (name, name.upper()))
                want(word.search(section(page, "NAME")),
                     "docs/man/man3/%s.3: its NAME section does not name it" % name)
        want(re.search(r"\b%s\(" % name, section(vexi3, "SYNOPSIS")),
             "docs/man/man3/vexi.3: no prototype of %s in the SYNOPSIS" % name)
        want(re.search(r"\b%s\s*\(" % name, prototypes),
             "README.md: no prototype of %s after \"It gives %s functions:\"" %
             (name, count))
        want(re.search(r"\b%s\s*\(" % name, calls),
             "tests/compile: no call of %s in the compile matrix's sources" % name)

    # Documents of functions the header does not declare.
    for f in sorted(os.listdir(man3)):
        if f.endswith(".3") and f != "vexi.3" and f[:-2] not in names:
            want(False, "docs/man/man3/%s: a page of no public function" % f)
    for where, text in (("README.md", prototypes),
                        ("docs/man/man3/vexi.3's SYNOPSIS", section(vexi3, "SYNOPSIS"))):
        for other in sorted(set(re.findall(r"\b(vexi[A-Z]\w*)\s*\(", text))):
            want(other in names, "%s: a prototype of %s, which the header "
                 "does not declare" % (where, other))

    if missing:
        for m in missing:
            print("FAIL: " + m)
        sys.exit(1)
    print("%d public functions, each listed in the header, with its manual "
          "page, its entries in vexi(3), and the README, "
          "and a call in the compile matrix: %s" % (len(names), ", ".join(names)))


if __name__ == "__main__":
    main()
