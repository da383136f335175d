#!/usr/bin/env python3
"""Proves that the slider fuzzer's checks catch real faults.

Each mutant below is vexi/vexi.h with one fault planted in one of its
functions: arithmetic or behaviour that the toolkit must not have. The
fault is anchored on that function's definition, so text elsewhere in the
header, a new function with the same lines included, does not disturb it.
For each mutant the script builds the fuzzer against a patched copy of the
header (the header in the tree is never touched) and

  - replays the saved input regressions/fault-NAME, which must pass on the
    header as it is and fail on the mutant;
  - with --fuzz SECONDS, also fuzzes the mutant for up to SECONDS from the
    seed corpus (corpus/), or with --empty from an empty corpus, and
    reports how long the fuzzer took to find the fault;
  - with --save (and --fuzz), keeps the fuzzer's minimized input as the
    new regressions/fault-NAME.

A change of the toolkit (its numbers, its order of calls) can leave a
saved input short of its fault. The check then names the command that
makes the input again from the seed corpus:

    tests/fuzz/mutants.py BUILD --fuzz 60 --save NAME...

Needs clang++ with libFuzzer.

    tests/fuzz/mutants.py BUILD [--fuzz SECONDS] [--empty] [--save] [NAME...]

With --documented instead (no clang++, no BUILD), it checks that
docs/RELIABILITY.md names the planted faults and the saved inputs there
are: its table of planted faults lists each mutant here, each with its
saved input, and nothing else, and it names every other saved input.

    tests/fuzz/mutants.py --documented

BUILD receives the patched headers, the fuzzers and their corpora.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SEEDS = os.path.join(HERE, "corpus")

# name: (function of vexi.h, text of its definition, the faulty
# replacement). The text must occur exactly once in that function.
MUTANTS = {
    # The fraction at no travel: 0/0 at length 49, -0 or 1 below.
    "percent-at-no-travel": (
        "_vexiKnobPercent",
        "    if (travel <= 0)\n        return 0.0;\n", ""),
    # Sizes below 1 handed to glutReshapeWindow.
    "window-size-below-1": (
        "_vexiWindowSize",
        "    if (size < 1)\n        return 1;\n", ""),
    # A retired auto-repeat chain that keeps firing.
    "retired-chain-fires": (
        "_vexiTimer",
        "if (value != _vexiChain || !_vexiPaged)", "if (!_vexiPaged)"),
    # An auto-repeat step that tells the client with the slider current.
    "step-with-slider-current": (
        "_vexiTimer",
        "    if (!_vexiTell(slider))\n        return;\n"
        "    glutTimerFunc(_vexiRepeatInterval",
        "    glutSetWindow(slider->window);\n    _vexiTake(slider);\n"
        "    slider->update(slider->fraction);\n"
        "    glutTimerFunc(_vexiRepeatInterval"),
    # A hit zone from knob - 19 to knob + 19: a pixel short of the drawn
    # knob at its start, three at its end.
    "hit-zone-narrower": (
        "_vexiHitKnob",
        "    if (p < first + _vexiKnobLength)\n",
        "    if (p < first + 40 && p > first)\n"),
    # Leaving a slider toggles whether the pointer is in it instead of
    # clearing that: a second leave lights the knob again.
    "leave-toggles-lit": (
        "_vexiEntry",
        "    slider->pointer_in = state != GLUT_LEFT;\n",
        "    slider->pointer_in = state != GLUT_LEFT || !slider->pointer_in;\n"),
    # A release that calls update.
    "release-updates": (
        "_vexiMouse",
        "    if (state != GLUT_DOWN) {\n        if (_vexiRelight(slider))\n"
        "            glutPostRedisplay();\n        glutSetWindow(slider->parent);\n",
        "    if (state != GLUT_DOWN) {\n        if (_vexiRelight(slider))\n"
        "            glutPostRedisplay();\n        _vexiTell(slider);\n"),
    # A page step left unclamped.
    "page-unclamped": (
        "_vexiPage",
        "    _vexiConstrainKnob(slider);\n", ""),
    # A trough press that pages twice: the right way, twice as far.
    "trough-pages-twice": (
        "_vexiMouse",
        "    else\n        _vexiPage(slider, side);\n",
        "    else {\n        _vexiPage(slider, side);\n"
        "        _vexiPage(slider, side);\n    }\n"),
    # An auto-repeat step a pixel short of a page.
    "repeat-page-short": (
        "_vexiTimer",
        "    _vexiPage(slider, side);\n    _vexiRelight(slider);\n",
        "    _vexiPage(slider, side);\n    slider->knob -= side;\n"
        "    _vexiRelight(slider);\n"),
    # A wheel notch that pages twice.
    "wheel-pages-twice": (
        "_vexiMouse",
        "            _vexiPage(slider, button == _vexiWheelUp ? 1 : -1);\n",
        "            _vexiPage(slider, button == _vexiWheelUp ? 1 : -1);\n"
        "            _vexiPage(slider, button == _vexiWheelUp ? 1 : -1);\n"),
    # The wheel read as a trough press (pages toward the pointer, repeats).
    "wheel-as-trough": (
        "_vexiMouse",
        "    if (button == _vexiWheelUp || button == _vexiWheelDown) {",
        "    if (0) {"),
    # Drag arithmetic in int, which overflows at the int range.
    "drag-overflows-int": (
        "_vexiFollow",
        "slider->knob = _vexiInt(VEXI_CAST(long long, slider->knob) + p - *s);",
        "slider->knob = slider->knob + p - *s;"),
    # Hover that calls update.
    "hover-updates": (
        "_vexiPassive",
        "    glutSetWindow(slider->parent);\n", "    _vexiTell(slider);\n"),
    # Auto-repeat that goes on stepping at the end of travel.
    "repeat-past-the-end": (
        "_vexiTimer",
        "    if (slider->length <= _vexiTrackSpare ||\n"
        "        (side < 0 ? !(percent > 0) : !(percent < 1)))\n"
        "        return;\n", ""),
    # A close callback that leaves the slider's record in the registry:
    # later layouts and events reach a destroyed window.
    "close-keeps-slider": (
        "_vexiClose",
        "    if (w && w->slider)\n        _vexiForget(w->slider);\n    else if (w)",
        "    if (0)\n        _vexiForget(w->slider);\n    else if (w && !w->slider)"),
    # A layout that places the knob from its fraction even at the length
    # that fraction was read at: the round trip through the division
    # lands a pixel short of the knob the client was told about.
    "layout-round-trip": (
        "_vexiPlaceKnob",
        "    if (slider->told_length == slider->length)\n"
        "        slider->knob = slider->told_knob;\n    else\n"
        "        slider->knob = _vexiKnobPosition(slider, slider->fraction);",
        "    slider->knob = _vexiKnobPosition(slider, slider->fraction);"),
    # A hover that leaves the slider's own window current, so that the
    # client's idle callback draws into the slider.
    "hover-leaves-slider-current": (
        "_vexiPassive",
        "    glutSetWindow(slider->parent);\n", ""),
    # A wheel notch that leaves the highlight as it was, though the knob
    # moved from under the pointer or to it.
    "wheel-keeps-lit": (
        "_vexiMouse",
        "            _vexiRelight(slider);\n            glutPostRedisplay();\n"
        "            _vexiTell(slider);",
        "            glutPostRedisplay();\n            _vexiTell(slider);"),
    # A slider's window made with whatever settings the program gave.
    "own-settings-not-used": (
        "_vexiOwnSubWindow",
        "    _vexiUseSettings(&_vexiOwnSettings, &program);\n", ""),
    # The toolkit's settings left to GLUT for the program's later windows.
    "settings-not-put-back": (
        "_vexiOwnSubWindow",
        "    _vexiUseSettings(&program, &_vexiOwnSettings);\n", ""),
    # A press that moves nothing tells the fraction its pixel reads back,
    # not the one last told or set.
    "rest-tells-the-pixel": (
        "_vexiTell",
        "    if (slider->length <= _vexiTrackSpare || !_vexiAtRest(slider))\n"
        "        _vexiTake(slider);",
        "    _vexiTake(slider);"),
    # Keys over a slider on a slider handed to the outer slider's window.
    "keys-to-the-outer-slider": (
        "_vexiKeysHere",
        "        VEXIslider *outer = _vexiIndexed(slider->parent);\n"
        "        if (!outer)\n            break;\n        slider = outer;\n",
        "        break;\n"),
    # A size the program gave a slider's window left out of the layout.
    "program-size-ignored": (
        "_vexiSubReshape",
        "        slider->w = width;\n        slider->h = height;\n"
        "        slider->relaid = 1;\n",
        "        slider->relaid = 1;\n"),
    # A destruction that leaves the sliders below the window to the loop's
    # end.
    "destroy-keeps-sliders": (
        "vexiDestroyWindow",
        "                _vexiAddGoing(s->window, 1);\n                _vexiForget(s);\n",
        "                _vexiAddGoing(s->window, 1);\n"),
    # A window below one going tried with a 1 x 1 window that is then
    # destroyed: GLUT would destroy it twice.
    "try-below-going-destroyed": (
        "_vexiAlive",
        "        if (_vexiGoingCount && _vexiWalkGoing(window)) {\n"
        "            glutSetWindow(probe);",
        "        if (0) {\n            glutSetWindow(probe);"),
    # The end of GLUT's session that keeps the keyboard entries and the
    # index.
    "session-keeps-everything": (
        "vexiMainLoop",
        "    (glutMainLoop)();\n    _vexiForgetAll();\n",
        "    (glutMainLoop)();\n"),
    # A drag of a stepped slider that leaves the knob where it would be
    # without steps, between its stops.
    "stepped-drag-between-stops": (
        "_vexiRestep",
        "    _vexiStepPast(slider, slider->knob, 0);\n", ""),
    # A page of a stepped slider that goes a page, to no stop.
    "stepped-page-to-no-stop": (
        "_vexiPage",
        "    _vexiStepPast(slider, from, side);\n", ""),
    # A disabled slider that still takes the wheel and tells update.
    "disabled-takes-the-wheel": (
        "_vexiMouse",
        "if (state == GLUT_DOWN && slider->enabled) {",
        "if (state == GLUT_DOWN) {"),
    # Disabling that leaves the slider held: no released.
    "disabled-stays-held": (
        "vexiSetEnabled",
        "    if (!on && _vexiHeld == s) {", "    if (0) {"),
    # A destruction that lets the held slider go with no released.
    "destroyed-without-release": (
        "vexiDestroyWindow",
        "        _vexiLetGo();\n        _vexiBack(entry);\n", ""),
    # The release of any button, not only the one that took the hold,
    # ends it.
    "any-release-lets-go": (
        "_vexiMouse",
        "if (_vexiHeld && button == _vexiHeldButton)", "if (_vexiHeld)"),
    # A set that calls update, which loops through a client that sets
    # from its update.
    "set-updates": (
        "vexiSetFraction",
        "        glutPostWindowRedisplay(s->window);\n    return 1;",
        "        glutPostWindowRedisplay(s->window);\n"
        "    s->update(s->fraction);\n    return 1;"),
}

# How the fuzzer runs, as tests/fuzz/run-fuzzer.sh runs it.
FUZZ_OPTIONS = ["-max_len=4096", "-timeout=10", "-rss_limit_mb=2048"]


def definition(header, function):
    """The span of function's definition in header: from its first line
    (VEXI_API, VEXI_PRIVATE or VEXI_BY_NAME at the start of a line) to its
    closing brace at the start of a line. None if there is not exactly
    one."""
    start = re.compile(r"^VEXI_(?:API|PRIVATE|BY_NAME) [^;{}]*\b%s\([^;{}]*\)\n\{\n"
                       % re.escape(function), re.M)
    found = list(start.finditer(header))
    if len(found) != 1:
        return None
    end = header.find("\n}\n", found[0].end())
    if end < 0:
        return None
    return found[0].start(), end + 3


def mutate(header, name):
    """The header with the named fault planted, or the reason it cannot
    be planted."""
    function, old, new = MUTANTS[name]
    span = definition(header, function)
    if span is None:
        return None, "no single definition of %s() in vexi.h" % function
    body = header[span[0]:span[1]]
    count = body.count(old)
    if count != 1:
        return None, "the text to mutate is %s in %s()" % (
            "not" if count == 0 else "%d times" % count, function)
    return header[:span[0]] + body.replace(old, new) + header[span[1]:], None


def build(clangxx, workdir, name, header):
    include = os.path.join(workdir, name)
    os.makedirs(os.path.join(include, "vexi"), exist_ok=True)
    with open(os.path.join(include, "vexi", "vexi.h"), "w") as out:
        out.write(header)
    exe = os.path.join(workdir, name, "fuzzer")
    flags = ["-fsanitize=fuzzer,address,undefined", "-fno-sanitize-recover=all"]
    subprocess.run([clangxx, "-std=c++17", "-O1", "-g"] + flags +
                   ["-I" + include, "-I" + ROOT,
                    "-I" + os.path.join(ROOT, "tests", "unit"),
                    os.path.join(HERE, "slider_fuzzer.cpp"),
                    os.path.join(ROOT, "tests", "unit", "glut_double.cpp"),
                    "-o", exe], check=True)
    return exe


def fails(exe, path):
    """Does the fuzzer built as exe report a broken promise on the input?"""
    r = subprocess.run([exe, path], capture_output=True, text=True)
    return r.returncode != 0


def first_report(text):
    for line in text.splitlines():
        if "vexi fuzz:" in line or "runtime error:" in line:
            return line.strip()
    return ""


def fuzz(exe, workdir, name, seconds, empty):
    """Fuzzes the mutant; (seconds taken, report, crashing input) or None."""
    corpus = os.path.join(workdir, name, "corpus")
    shutil.rmtree(corpus, ignore_errors=True)
    os.makedirs(corpus)
    crash = os.path.join(workdir, name, "crash")
    if os.path.exists(crash):
        os.remove(crash)
    start = time.time()
    r = subprocess.run([exe, "-max_total_time=%d" % seconds,
                        "-exact_artifact_path=" + crash] + FUZZ_OPTIONS +
                       [corpus] + ([] if empty else [SEEDS]),
                       capture_output=True, text=True)
    took = time.time() - start
    if r.returncode == 0 or not os.path.exists(crash):
        return None
    return took, first_report(r.stderr), crash


def smallest(exe, original, workdir, name, crash):
    """The minimized crash if it still fails the mutant and passes the
    header as it is, else the crash itself if that does; else None."""
    small = os.path.join(workdir, name, "small")
    if os.path.exists(small):
        os.remove(small)
    subprocess.run([exe, "-minimize_crash=1", "-runs=3000",
                    "-exact_artifact_path=" + small] + FUZZ_OPTIONS + [crash],
                   capture_output=True)
    for candidate in (small, crash):
        if (os.path.exists(candidate) and fails(exe, candidate) and
                not fails(original, candidate)):
            return candidate
    return None


def documented():
    """What docs/RELIABILITY.md says of the planted faults and the saved
    inputs against what there is: a list of disagreements."""
    path = os.path.join(ROOT, "docs", "RELIABILITY.md")
    with open(path) as f:
        text = f.read()
    rows = re.findall(r"^\| `fault-([a-z0-9-]+)` \|", text, re.M)
    saved = sorted(os.listdir(os.path.join(HERE, "regressions")))
    faults = [s[len("fault-"):] for s in saved if s.startswith("fault-")]
    wrong = []
    for name in MUTANTS:
        if name not in rows:
            wrong.append("mutant %s has no row in the table of planted faults"
                         % name)
        if name not in faults:
            wrong.append("mutant %s has no saved input regressions/fault-%s"
                         % (name, name))
    for name in rows:
        if name not in MUTANTS:
            wrong.append("the table's fault-%s is no mutant of mutants.py" % name)
    for name in faults:
        if name not in MUTANTS:
            wrong.append("regressions/fault-%s is no mutant's" % name)
    for name in saved:
        if not name.startswith("fault-") and "`%s`" % name not in text:
            wrong.append("the saved input regressions/%s is not named" % name)
    return [os.path.relpath(path, ROOT) + ": " + w for w in wrong]


def main():
    parser = argparse.ArgumentParser(
        description="Plants known faults in vexi.h; the fuzzer must catch "
        "each on its saved input.")
    parser.add_argument("build", nargs="?", help="work directory")
    parser.add_argument("--documented", action="store_true",
                        help="check only what docs/RELIABILITY.md names")
    parser.add_argument("--fuzz", type=int, default=0, metavar="SECONDS",
                        help="also fuzz each mutant for up to SECONDS")
    parser.add_argument("--empty", action="store_true",
                        help="fuzz from an empty corpus, not the seeds")
    parser.add_argument("--save", action="store_true",
                        help="keep the input found as regressions/fault-NAME")
    parser.add_argument("names", nargs="*", metavar="NAME",
                        help="mutants to try (default: all)")
    args = parser.parse_intermixed_args()
    if args.documented:
        wrong = documented()
        for w in wrong:
            print(w)
        if not wrong:
            print("docs/RELIABILITY.md names the %d planted faults and the %d "
                  "saved inputs" % (len(MUTANTS), len(os.listdir(
                      os.path.join(HERE, "regressions")))))
        sys.exit(1 if wrong else 0)
    if not args.build:
        parser.error("give BUILD, the work directory")
    unknown = [n for n in args.names if n not in MUTANTS]
    if unknown:
        parser.error("no mutant %s; there are: %s" %
                     (", ".join(unknown), ", ".join(MUTANTS)))
    if args.save and not args.fuzz:
        parser.error("--save keeps what --fuzz finds: give --fuzz SECONDS")
    clangxx = os.environ.get("CLANGXX") or shutil.which("clang++") or \
        shutil.which("clang++-14")
    if not clangxx:
        sys.exit("no clang++: install clang and libclang-rt-14-dev "
                 "(scripts/deps.sh lists them)")
    with open(os.path.join(ROOT, "vexi", "vexi.h")) as f:
        header = f.read()
    build_dir = os.path.abspath(args.build)
    os.makedirs(build_dir, exist_ok=True)
    original = build(clangxx, build_dir, "as-it-is", header)

    failures = 0
    remake = []
    for name in args.names or MUTANTS:
        line = "%-28s" % name
        mutated, reason = mutate(header, name)
        if mutated is None:
            print(line + reason + "; mend the mutant in mutants.py", flush=True)
            failures += 1
            continue
        exe = build(clangxx, build_dir, name, mutated)
        saved = os.path.join(HERE, "regressions", "fault-" + name)
        if not os.path.exists(saved):
            line += " no saved input"
            failures += not args.save
            remake.append(name)
        elif fails(original, saved):
            line += " saved input: FAILS on the header as it is"
            failures += 1
            remake.append(name)
        elif not fails(exe, saved):
            line += " saved input: MISSED"
            failures += not args.save
            remake.append(name)
        else:
            line += " saved input: caught"
        if args.fuzz:
            found = fuzz(exe, build_dir, name, args.fuzz, args.empty)
            where = "an empty corpus" if args.empty else "the seeds"
            if found is None:
                line += "; fuzzing from %s: not found in %d s" % (where, args.fuzz)
                failures += 1
            else:
                took, report, crash = found
                line += "; fuzzing from %s: found in %.1f s: %s" % (
                    where, took, report)
                if args.save:
                    keep = smallest(exe, original, build_dir, name, crash)
                    if keep is None:
                        line += "; no input to save passes the header as it is"
                        failures += 1
                    else:
                        shutil.copyfile(keep, saved)
                        line += "; saved %s (%d bytes)" % (
                            os.path.relpath(saved, ROOT), os.path.getsize(saved))
                        if name in remake:
                            remake.remove(name)
        print(line, flush=True)
    if remake:
        print("\nThe saved inputs of %s do not catch their faults. Make them "
              "again from the seed corpus (up to a minute each), then commit "
              "tests/fuzz/regressions/:\n\n    %s %s --fuzz 60 --save %s\n" %
              (", ".join(remake), os.path.abspath(__file__), build_dir,
               " ".join(remake)), flush=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
