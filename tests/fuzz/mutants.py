#!/usr/bin/env python3
"""Proves that the slider fuzzer's checks catch real faults.

Each mutant below is vexi/vexi.h with one fault planted in it: arithmetic
or behaviour that the toolkit must not have. For each, the script builds
the fuzzer against a patched copy of the header (the header in the tree
is never touched) and

  - replays the saved input regressions/fault-NAME, which must fail;
  - with --fuzz SECONDS, also fuzzes from an empty corpus and reports how
    long the fuzzer took to find the fault on its own;
  - with --save, keeps the fuzzer's minimized input as the new
    regressions/fault-NAME.

Needs clang++ with libFuzzer.

    tests/fuzz/mutants.py BUILD_DIR [--fuzz SECONDS] [--save] [NAME...]
"""

import argparse
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# name: (text of vexi.h, its faulty replacement)
MUTANTS = {
    # The fraction at no travel: 0/0 at length 49, -0 or 1 below.
    "percent-at-no-travel": (
        "    if (travel <= 0)\n        return 0.0;\n", ""),
    # Sizes below 1 handed to glutReshapeWindow.
    "window-size-below-1": (
        "    if (size < 1) return 1;\n", ""),
    # A retired auto-repeat chain that keeps firing.
    "retired-chain-fires": (
        "if (value != _vexiChain || !_vexiPaged)", "if (!_vexiPaged)"),
    # An auto-repeat step that tells the client with the slider current.
    "step-with-slider-current": (
        "    if (!_vexiTell(slider))\n        return;\n"
        "    glutTimerFunc(_vexiRepeatInterval",
        "    glutSetWindow(slider->window);\n    _vexiTake(slider);\n"
        "    slider->update(slider->fraction);\n"
        "    glutTimerFunc(_vexiRepeatInterval"),
    # A hit zone from knob - 19 to knob + 19: a pixel short of the drawn
    # knob at its start, three at its end.
    "hit-zone-narrower": (
        "    if (p < first + _vexiKnobLength)\n",
        "    if (p < first + 40 && p > first)\n"),
    # Leaving a slider toggles whether the pointer is in it instead of
    # clearing that: a second leave lights the knob again.
    "leave-toggles-lit": (
        "        slider->pointer_in = 0;\n",
        "        slider->pointer_in = !slider->pointer_in;\n"),
    # A release that calls update.
    "release-updates": (
        "    if (state != GLUT_DOWN) {\n        if (_vexiRelight(slider))\n"
        "            glutPostRedisplay();\n        glutSetWindow(slider->parent);\n",
        "    if (state != GLUT_DOWN) {\n        if (_vexiRelight(slider))\n"
        "            glutPostRedisplay();\n        _vexiTell(slider);\n"),
    # A page step left unclamped.
    "page-unclamped": (
        "                                          : slider->knob + step);\n"
        "    _vexiConstrainKnob(slider);\n",
        "                                          : slider->knob + step);\n"),
    # The wheel read as a trough press (pages toward the pointer, repeats).
    "wheel-as-trough": (
        "    if (button == _vexiWheelUp || button == _vexiWheelDown) {",
        "    if (0) {"),
    # Drag arithmetic in int, which overflows at the int range.
    "drag-overflows-int": (
        "slider->knob = _vexiInt(VEXI_CAST(long long, slider->knob) + p - *s);",
        "slider->knob = slider->knob + p - *s;"),
    # Hover that calls update.
    "hover-updates": (
        "        glutPostRedisplay();\n    glutSetWindow(slider->parent);\n"
        "}\n\n// freeglut reports",
        "        glutPostRedisplay();\n    _vexiTell(slider);\n"
        "}\n\n// freeglut reports"),
    # Auto-repeat that goes on stepping at the end of travel.
    "repeat-past-the-end": (
        "    if (slider->length <= _vexiTrackSpare ||\n"
        "        (side < 0 ? !(percent > 0) : !(percent < 1)))\n"
        "        return;\n", ""),
    # A close callback that leaves the slider's record in the registry:
    # later layouts and events reach a destroyed window.
    "close-keeps-slider": (
        "    if (slider)\n        _vexiForget(slider);\n    else if",
        "    if (0)\n        _vexiForget(slider);\n    else if"),
    # A layout that places the knob from its fraction even at the length
    # that fraction was read at: the round trip through the division
    # lands a pixel short of the knob the client was told about.
    "layout-round-trip": (
        "    if (slider->told_length == slider->length)\n"
        "        slider->knob = slider->told_knob;\n    else\n"
        "        slider->knob = _vexiKnobPosition(slider, slider->fraction);",
        "    slider->knob = _vexiKnobPosition(slider, slider->fraction);"),
    # A hover that leaves the slider's own window current, so that the
    # client's idle callback draws into the slider.
    "hover-leaves-slider-current": (
        "        glutPostRedisplay();\n    glutSetWindow(slider->parent);\n"
        "}\n\n// freeglut reports",
        "        glutPostRedisplay();\n}\n\n// freeglut reports"),
    # A wheel notch that leaves the highlight as it was, though the knob
    # moved from under the pointer or to it.
    "wheel-keeps-lit": (
        "            _vexiRelight(slider);\n            glutPostRedisplay();\n"
        "            _vexiTell(slider);",
        "            glutPostRedisplay();\n            _vexiTell(slider);"),
    # A slider's window made with whatever settings the program gave.
    "own-settings-not-used": (
        "    _vexiUseSettings(&_vexiOwnSettings, &program);\n", ""),
    # The toolkit's settings left to GLUT for the program's later windows.
    "settings-not-put-back": (
        "    _vexiUseSettings(&program, &_vexiOwnSettings);\n", ""),
    # A press that moves nothing tells the fraction its pixel reads back,
    # not the one last told or set.
    "rest-tells-the-pixel": (
        "    if (slider->length <= _vexiTrackSpare || !_vexiAtRest(slider))\n"
        "        _vexiTake(slider);",
        "    _vexiTake(slider);"),
    # Keys over a slider on a slider handed to the outer slider's window.
    "keys-to-the-outer-slider": (
        "        VEXIslider *outer = _vexiIndexed(slider->parent);\n"
        "        if (!outer)\n            break;\n        slider = outer;\n",
        "        break;\n"),
    # A size the program gave a slider's window left out of the layout.
    "program-size-ignored": (
        "        slider->w = width;\n        slider->h = height;\n"
        "        slider->relaid = 1;\n",
        "        slider->relaid = 1;\n"),
    # A destruction that leaves the sliders below the window to the loop's
    # end.
    "destroy-keeps-sliders": (
        "            _vexiAddGoing(s->window);\n            _vexiForget(s);\n",
        "            _vexiAddGoing(s->window);\n"),
    # A window below one going tried with a 1 x 1 window that is then
    # destroyed: GLUT would destroy it twice.
    "try-below-going-destroyed": (
        "        if (_vexiGoingCount && _vexiWalkGoing(window)) {\n"
        "            glutSetWindow(probe);",
        "        if (0) {\n            glutSetWindow(probe);"),
    # The end of GLUT's session that keeps the keyboard entries and the
    # index.
    "session-keeps-everything": (
        "    (glutMainLoop)();\n    _vexiForgetAll();\n",
        "    (glutMainLoop)();\n"),
    # A set that calls update, which loops through a client that sets
    # from its update.
    "set-updates": (
        "        glutPostWindowRedisplay(s->window);\n    return 1;",
        "        glutPostWindowRedisplay(s->window);\n"
        "    s->update(s->fraction);\n    return 1;"),
}


def build(clangxx, workdir, name, header):
    include = os.path.join(workdir, name)
    os.makedirs(os.path.join(include, "vexi"), exist_ok=True)
    with open(os.path.join(include, "vexi", "vexi.h"), "w") as out:
        out.write(header)
    exe = os.path.join(workdir, name, "fuzzer")
    flags = ["-fsanitize=fuzzer,address,undefined", "-fno-sanitize-recover=all"]
    subprocess.run([clangxx, "-std=c++17", "-O1", "-g"] + flags +
                   ["-I" + include, "-I" + os.path.join(ROOT, "tests", "unit"),
                    os.path.join(HERE, "slider_fuzzer.cpp"),
                    os.path.join(ROOT, "tests", "unit", "glut_double.cpp"),
                    "-o", exe], check=True)
    return exe


def first_report(text):
    for line in text.splitlines():
        if "vexi fuzz:" in line or "runtime error:" in line:
            return line.strip()
    return ""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--fuzz", type=int, default=0)
    parser.add_argument("--save", action="store_true")
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    clangxx = os.environ.get("CLANGXX") or shutil.which("clang++") or \
        shutil.which("clang++-14")
    if not clangxx:
        sys.exit("no clang++")
    with open(os.path.join(ROOT, "vexi", "vexi.h")) as f:
        original = f.read()

    failures = 0
    for name in args.names or MUTANTS:
        old, new = MUTANTS[name]
        if original.count(old) != 1:
            print("%-26s the text to mutate is gone from vexi.h" % name)
            failures += 1
            continue
        exe = build(clangxx, args.build, name, original.replace(old, new))
        saved = os.path.join(HERE, "regressions", "fault-" + name)
        line = "%-26s" % name
        if os.path.exists(saved):
            r = subprocess.run([exe, saved], capture_output=True, text=True)
            caught = r.returncode != 0
            line += " saved input: %s" % ("caught" if caught else "MISSED")
            failures += not caught
        if args.fuzz:
            corpus = os.path.join(args.build, name, "corpus")
            shutil.rmtree(corpus, ignore_errors=True)
            os.makedirs(corpus)
            crash = os.path.join(args.build, name, "crash")
            start = time.time()
            r = subprocess.run([exe, "-max_total_time=%d" % args.fuzz,
                                "-exact_artifact_path=" + crash, corpus],
                               capture_output=True, text=True)
            took = time.time() - start
            if r.returncode == 0:
                line += "; fuzzing: not found in %d s" % args.fuzz
                failures += 1
            else:
                line += "; fuzzing: found in %.1f s: %s" % (
                    took, first_report(r.stderr))
                if args.save:
                    small = os.path.join(args.build, name, "small")
                    subprocess.run([exe, "-minimize_crash=1", "-runs=3000",
                                    "-exact_artifact_path=" + small, crash],
                                   capture_output=True)
                    shutil.copyfile(small if os.path.exists(small) else crash,
                                    saved)
        print(line, flush=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
