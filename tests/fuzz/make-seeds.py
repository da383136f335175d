#!/usr/bin/env python3
"""Writes the hand-made seeds of the slider fuzzer into corpus/.

Each seed is a short scenario in the fuzzer's input format (see the top of
slider_fuzzer.cpp): the programs' own sliders, the test client's vertical
one, the window sizes around the track's edges, odd fractions, the
auto-repeat chains. The fuzzer mutates from here; the seeds are replayed by
CTest as they are. Run it again after changing the format:

    tests/fuzz/make-seeds.py
"""

import os
import struct

# The tables of slider_fuzzer.cpp, in the same order.
INTS = [
    0, 1, -1, 2, -2, 3, 4, 5, 6, 7,
    10, -10, -11, 19, 20, 21, -20, -21,
    23, 26, 29, 43, 48, 49, 50, 51,
    68, 69, 70, 74, 100, 280, 300, 474,
    480, 500, 520, -30, -500, -520,
    32767, 32768, -32767, -32768, 65535, 65536,
    2**31 - 1, -2**31, 2**31 - 2, -2**31 + 1,
    1 << 30, -(1 << 30), 2**31 - 26, -2**31 + 49,
]
FRACTIONS = [
    "0", "0.5", "1", "0.25", "0.75",
    "-0", "-0.1", "1.2", "-1", "2",
    "nan", "-nan", "inf", "-inf",
    "1e300", "-1e300", "max", "-max",
    "1e-300", "denorm", "-denorm",
    "below1", "above1",
    "215/431", "1/431",
    "2^31", "-2^31-1",
]
STEPS = [1, 2, 5, 19, 20, 21, 40, 480, 499, 500, 501, 520, 1000, 3000, 60000]

CREATE, RESHAPE, PRESS, RELEASE, MOTION, PASSIVE, ENTRY, ADVANCE, \
    DISPLAY, WINDOW = range(10)


def i(v):
    """An int argument."""
    if v in INTS:
        return bytes([INTS.index(v)])
    if -128 <= v < 128:
        return bytes([128, v & 0xFF])
    if -32768 <= v < 32768:
        return bytes([192]) + struct.pack("<h", v)
    return bytes([240]) + struct.pack("<i", v)


def f(v):
    """A fraction argument: a table name or a float."""
    if isinstance(v, str):
        return bytes([FRACTIONS.index(v)])
    return bytes([160]) + struct.pack("<d", v)


def create(vertical, x, y, w, h, fraction, top=0):
    return bytes([CREATE, (top << 1) | vertical]) + i(x) + i(y) + i(w) + \
        i(h) + f(fraction)


def reshape(w, h, top=0):
    return bytes([RESHAPE, top]) + i(w) + i(h)


def pointer(base, offset, across=None):
    """base: 'knob', 'start', 'length' (offset int8) or 'abs' (offset int)."""
    m = {"knob": 0, "start": 1, "length": 2, "abs": 3}[base]
    along = i(offset) if base == "abs" else bytes([offset & 0xFF])
    if across is None:
        return bytes([m]) + along
    return bytes([m | (2 << 2)]) + along + i(across)


def press(slider, button, *where):
    return bytes([PRESS, slider, button]) + pointer(*where)


def release(slider, button, *where):
    return bytes([RELEASE, slider, button]) + pointer(*where)


def motion(slider, *where):
    return bytes([MOTION, slider]) + pointer(*where)


def passive(slider, *where):
    return bytes([PASSIVE, slider]) + pointer(*where)


def entry(slider, entered):
    return bytes([ENTRY, slider, 1 if entered else 0])


def advance(ms):
    return bytes([ADVANCE, STEPS.index(ms)])


def next_firing():
    return bytes([ADVANCE, 200])


def display(slider):
    return bytes([DISPLAY, slider])


def window(w, h):
    return bytes([WINDOW]) + i(w) + i(h)


def drag(slider, start, moves):
    """Press on the knob at start (offset from it), then absolute moves."""
    out = press(slider, 0, "knob", start)
    for x in moves:
        out += motion(slider, "abs", x)
    return out + release(slider, 0, "abs", moves[-1] if moves else 0)


SEEDS = {
    # The cube viewer: its slider, its window, the whole repertoire.
    "cube-viewer": (
        create(0, 10, 0, -10, 20, "0") + reshape(500, 520) + display(0) +
        passive(0, "knob", 0) + passive(0, "knob", 30) + entry(0, False) +
        drag(0, 0, [30, 100, 200, 473, 474, 500, 2, 3, 4, 240]) +
        press(0, 0, "knob", 40) + advance(499) + advance(1) + advance(20) +
        advance(1000) + release(0, 0, "knob", 40) + press(0, 3, "knob", 0) +
        release(0, 3, "knob", 0) + press(0, 4, "knob", 0) +
        press(0, 5, "knob", 0) + press(0, 6, "knob", 0) + display(0)),
    # The box-grid viewer: three sliders, the middle one dragged, the last
    # one paged to its end while held.
    "box-grid": (
        create(0, 10, 0, -10, 20, "0.5") + create(0, 10, 20, -10, 20, "0.5") +
        create(0, 10, 40, -10, 20, "0.5") + reshape(500, 520) +
        display(0) + display(1) + display(2) +
        drag(1, -19, [250, 251, 120]) + press(2, 2, "knob", -21) +
        advance(500) + advance(3000) + release(2, 2, "knob", 0) +
        reshape(300, 520) + drag(0, 22, [100, 290])),
    # The test client's vertical slider of negative geometry.
    "vertical-negative": (
        create(1, -1, 30, 20, -10, "0.25") + reshape(500, 520) + display(0) +
        passive(0, "knob", -19) + passive(0, "knob", 23) +
        passive(0, "knob", 24) + entry(0, False) +
        drag(0, -19, [400, 380, 20, 10, 300]) + press(0, 1, "knob", 24) +
        advance(500) + advance(20) + advance(40) + release(0, 1, "knob", 0) +
        press(0, 0, "knob", -20) + advance(1000) + reshape(100, 60) +
        display(0) + release(0, 0, "knob", 0)),
    # Every edge size of the parent, with a click and a drag at each.
    "size-sweep": (
        create(0, 10, 0, -10, 20, "0.5") + create(1, -1, 30, 20, -10, "0.5") +
        b"".join(reshape(w, h) + display(0) + display(1) +
                 press(0, 0, "knob", 0) + motion(0, "knob", 5) +
                 release(0, 0, "knob", 0) + press(1, 0, "start", 1) +
                 advance(520) + release(1, 0, "start", 1)
                 for w, h in [(1, 1), (2, 2), (19, 19), (20, 20), (21, 21),
                              (48, 48), (49, 49), (50, 50), (68, 68),
                              (69, 69), (70, 70), (1200, 1000), (0, 0),
                              (-1, -1), (-500, 520), (65536, 32768),
                              (2**31 - 1, 2**31 - 1), (-2**31, -2**31)])),
    # Initial fractions that are not numbers or far outside [0, 1].
    "odd-fractions": (
        b"".join(create(n % 2, 10, 20 * n, -10, 20, fr)
                 for n, fr in enumerate(["nan", "-nan", "inf", "-inf",
                                         "1e300", "-1e300", "-0", "denorm",
                                         "above1", "2^31", "-2^31-1",
                                         "max"])) +
        reshape(500, 520) + reshape(49, 49) + reshape(69, 520) +
        reshape(500, 520) + display(11) + press(11, 0, "knob", 0) +
        motion(11, "knob", 40) + release(11, 0, "knob", 40)),
    # A chain on slider A, released, then one held on B within 500 ms:
    # only B may step.
    "two-chains": (
        create(0, 10, 0, -10, 20, "0.5") + create(0, 10, 20, -10, 20, "0.5") +
        reshape(500, 520) + press(0, 0, "knob", -30) + advance(40) +
        release(0, 0, "knob", -30) + press(1, 0, "knob", 40) + advance(480) +
        advance(20) + advance(21) + advance(1000) + release(1, 0, "knob", 0) +
        press(0, 0, "knob", 40) + advance(1) + press(0, 0, "knob", 40) +
        advance(520) + advance(60000)),
    # Sizes and positions at the int and X limits, zero and negative.
    "huge-geometry": (
        create(0, 2**31 - 1, -2**31, -2**31, 2**31 - 1, "0.5") +
        create(1, -2**31, 2**31 - 1, 2**31 - 1, -2**31, "1") +
        create(0, 0, 0, 0, 0, "0") + create(1, -1, -1, -1, -1, "0.75") +
        create(0, 10, 0, 32768, 20, "1") + window(0, -1) +
        create(0, 10, 0, -10, 20, "0.5", top=1) +
        reshape(2**31 - 1, -2**31) + reshape(-2**31, 2**31 - 1) +
        reshape(0, 0, top=1) + reshape(65535, 65536) +
        b"".join(display(n) + passive(n, "abs", -2**31) +
                 press(n, 0, "abs", 2**31 - 1) + motion(n, "abs", -2**31) +
                 press(n, 1, "length", -30) + advance(520) +
                 release(n, 0, "knob", 0) for n in range(6))),
    # A slider inside another slider's window.
    "nested": (
        create(0, 10, 0, -10, 20, "0.5") +
        bytes([CREATE, (7 << 1) | 1, 0]) + i(2) + i(0) + i(10) + i(-1) +
        f("0.5") + reshape(500, 520) + display(1) +
        press(1, 0, "knob", 0) + motion(1, "knob", 3) +
        release(1, 0, "knob", 0)),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    corpus = os.path.join(here, "corpus")
    os.makedirs(corpus, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(corpus, "seed-" + name), "wb") as out:
            out.write(data)
        print("corpus/seed-%s: %d bytes" % (name, len(data)))


if __name__ == "__main__":
    main()
