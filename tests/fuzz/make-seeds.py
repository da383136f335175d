#!/usr/bin/env python3
"""Writes the hand-made seeds of the slider fuzzer into corpus/.

Each seed is a short scenario in the fuzzer's input format (see the top of
slider_fuzzer.cpp): the programs' own sliders, the test client's vertical
one, the window sizes around the track's edges, odd fractions, the
auto-repeat chains, several windows and sub-windows, windows destroyed and
closed, sliders made at run time, keys, fractions set and read, client
callbacks that act, layouts alone, sliders' own keys, labels, steps,
disabled sliders and holds. The
fuzzer mutates from here; the seeds
are replayed by CTest as they are. Run it again after changing the format:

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

(CREATE, RESHAPE, PRESS, RELEASE, MOTION, PASSIVE, ENTRY, ADVANCE, DISPLAY,
 TOP, SUB, DESTROY, CLOSE, LOOP_END, SET, GET, KEYS, KEY, SLIDER_RESHAPE,
 ACT) = range(20)

# The two ops of bytes 232 to 239: even and odd.
SLIDER_KEYS, LABEL = 232, 233
# The four of bytes 240 to 247.
STEPS_OP, ENABLED, HOLD, ACT_MORE = 240, 241, 242, 243

# The fuzzer's table of numbers of steps.
STEP_COUNTS = [0, 1, 2, 3, 4, 7, 10, 20, 25, 100, 431, 1000, 65536,
               2**31 - 1, -1, -2**31]

# What a client callback may also do (act more), in the fuzzer's order.
DISABLE_OWN, ENABLE_OWN, STEPS_OWN, HOLD_OFF_OWN, DISABLE_WINDOW = range(5)

# The fuzzer's table of labels, and the slider's own label again.
(NO_LABEL, EMPTY, NEAR, STACKED, LETTERS, FITS, OVER, LONG, HIGH, BLANKS,
 AGAIN) = range(11)

# Special keys, by their place in the fuzzer's table.
F1, F12, LEFT, UP, PAGE_UP, PAGE_DOWN, HOME, END = range(8)

# What a client callback does (act), in the fuzzer's order.
(NOTHING, DESTROY_OWN, DESTROY_PARENT, DESTROY_WINDOW, SET_OWN, SET_WINDOW,
 RELAYOUT, CHOOSE, READ) = range(9)

# Reshape modes.
RESIZE, SIZE_ONLY, LAYOUT, RESIZE_AND_BACK = range(4)

# Key kinds.
PLAIN, SPECIAL, PLAIN_UP, SPECIAL_UP = range(4)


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


# Window arguments.
def top(n):
    """Top-level window n (0: the program's first)."""
    return n


def sub(n):
    """Client sub-window n."""
    return 64 + n


def slider_window(n):
    """Slider n's own window."""
    return 112 + n


def window_id(n):
    """Window id n, whatever it is (n at most 40)."""
    return 192 + n - 1


# Ids that name no window: 0, -1, the next two ids, the int's ends, minus
# the last id, beyond the double's range.
NO_WINDOW = [232 + k for k in range(8)]


def current(n):
    """The window current at a call: id n, 0 none."""
    return 0 if n == 0 else ((n - 1) << 2) | 1


def create(vertical, x, y, w, h, fraction, parent=0, cur=1):
    return bytes([CREATE, vertical, parent, current(cur)]) + i(x) + i(y) + \
        i(w) + i(h) + f(fraction)


def reshape(w, h, window=0, mode=RESIZE):
    return bytes([RESHAPE, window, mode]) + i(w) + i(h)


def layout(window=0):
    """vexiReshape from the window at its present size."""
    return bytes([RESHAPE, window, LAYOUT]) + i(0) + i(0)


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


def new_top(w, h):
    return bytes([TOP]) + i(w) + i(h)


def new_sub(parent, x, y, w, h):
    return bytes([SUB, parent]) + i(x) + i(y) + i(w) + i(h)


def destroy(window, cur=1, now=True):
    return bytes([DESTROY, window, current(cur), 1 if now else 0])


def close(n):
    return bytes([CLOSE, n])


def loop_end():
    return bytes([LOOP_END])


def session_end(exit_call=False):
    """GLUT's session ends (glutMainLoop returns, or glutExit) and the
    program starts again."""
    return bytes([CLOSE, 251 if exit_call else 250])


def set_fraction(window, fraction, cur=1):
    return bytes([SET, window, current(cur)]) + f(fraction)


def get_fraction(window):
    return bytes([GET, window])


def keys(window, plain=0, special=0, plain_up=0, special_up=0, cur=1):
    """Each callback 0 null, 1 or 2 the client's function of that number."""
    pattern = plain | special << 2 | plain_up << 4 | special_up << 6
    return bytes([KEYS, window, current(cur), pattern])


def key(slider, kind, code, x, y):
    return bytes([KEY, slider, kind, code]) + i(x) + i(y)


def slider_keys(window, on=1, cur=1):
    """vexiSliderKeys; on as int8."""
    return bytes([SLIDER_KEYS, window, current(cur), on & 0xFF])


def label(window, text, cur=1):
    """vexiSetLabel with a text of the fuzzer's table, or AGAIN."""
    return bytes([LABEL, window, current(cur), text])


def set_steps(window, n, cur=1):
    """vexiSetSteps with a number of steps of the fuzzer's table."""
    return bytes([STEPS_OP, window, current(cur), STEP_COUNTS.index(n)])


def enabled(window, on, cur=1):
    """vexiSetEnabled; on as int8."""
    return bytes([ENABLED, window, current(cur), on & 0xFF])


def hold(window, pressed=True, released=True, cur=1):
    """vexiHoldFuncs with the slider's own functions, or null."""
    return bytes([HOLD, window, current(cur),
                  (1 if pressed else 0) | (2 if released else 0)])


def act_more(what, window=0, steps=4, every=False):
    return bytes([ACT_MORE, what | (16 if every else 0), window,
                  STEP_COUNTS.index(steps)])


def slider_reshape(slider):
    return bytes([SLIDER_RESHAPE, slider])


def act(what, window=0, fraction="0.5", every=False):
    return bytes([ACT, what | (16 if every else 0), window]) + f(fraction)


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
        press(0, 5, "knob", 0) + press(0, 6, "knob", 0) + display(0) +
        keys(top(0), 1, 1, 0, 0) + key(0, PLAIN, ord("o"), 5, 5) +
        key(0, PLAIN, ord("p"), 400, 19) + key(0, SPECIAL, 2, 0, 0) +
        key(0, PLAIN_UP, ord("o"), 5, 5)),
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
        create(0, 10, 0, 32768, 20, "1") + new_top(0, -1) +
        create(0, 10, 0, -10, 20, "0.5", parent=top(1)) +
        reshape(2**31 - 1, -2**31) + reshape(-2**31, 2**31 - 1) +
        reshape(0, 0, window=top(1)) + reshape(65535, 65536) +
        b"".join(display(n) + passive(n, "abs", -2**31) +
                 press(n, 0, "abs", 2**31 - 1) + motion(n, "abs", -2**31) +
                 press(n, 1, "length", -30) + advance(520) +
                 release(n, 0, "knob", 0) for n in range(6))),
    # A slider inside another slider's window, at a size that leaves the
    # outer one as it is.
    "nested": (
        create(0, 10, 0, -10, 20, "0.5") +
        create(1, 2, 0, 10, -1, "0.5", parent=slider_window(0)) +
        reshape(500, 520) + display(1) + press(1, 0, "knob", 0) +
        motion(1, "knob", 3) + release(1, 0, "knob", 0) + layout(top(0)) +
        layout(slider_window(0))),
    # Two top-level windows of different sizes, sliders hugging their
    # edges; each resized in turn, the other laid out against its own.
    "two-windows": (
        new_top(300, 200) +
        create(0, 10, 0, -10, 20, "0.25") +
        create(1, -1, 30, 20, -10, "0.75") +
        create(0, 10, -1, -10, 20, "0.5", parent=top(1), cur=1) +
        create(1, 0, 0, 20, -30, "1", parent=top(1), cur=0) +
        reshape(500, 520) + reshape(300, 200, window=top(1)) +
        reshape(640, 480) + layout(top(1)) + reshape(120, 90, window=top(1)) +
        layout(top(0)) + reshape(49, 49, window=top(1), mode=SIZE_ONLY) +
        reshape(700, 700) + drag(2, 0, [30, 90, 5]) + display(2) +
        display(3) + slider_reshape(2) + reshape(300, 200, window=top(1),
                                                 mode=RESIZE_AND_BACK)),
    # Client sub-windows two deep, sliders in each, laid out from each.
    "sub-windows": (
        new_sub(top(0), 10, 10, 236, 236) + new_sub(sub(0), -5, 20, 98, 98) +
        create(0, 10, 0, -10, 20, "0.5", parent=sub(0)) +
        create(1, -1, 0, 20, -1, "0.5", parent=sub(1), cur=0) +
        create(0, 0, -1, -1, 20, "0.5") +
        reshape(236, 236, window=sub(0)) + reshape(98, 98, window=sub(1)) +
        reshape(500, 520) + reshape(300, 40, window=sub(0)) +
        reshape(60, 300, window=sub(1), mode=RESIZE_AND_BACK) +
        reshape(300, 40, window=sub(0), mode=SIZE_ONLY) + layout(sub(1)) +
        drag(1, 0, [10, 100, 250]) + drag(0, 0, [20, 200]) +
        key(1, PLAIN, ord("q"), 3, 3)),
    # Windows that go: a slider destroyed during its drag, a parent during
    # a held trough press, an ancestor, a window manager's close, and the
    # calls on ids that are gone.
    "destroy": (
        new_top(300, 200) + new_sub(top(0), 0, 100, 400, 200) +
        create(0, 10, 0, -10, 20, "0.5") +
        create(0, 10, 0, -10, 20, "0.5", parent=sub(0)) +
        create(1, -1, 0, 20, -1, "0.5", parent=sub(0)) +
        create(0, 10, 0, -10, 20, "0.5", parent=top(1)) +
        press(0, 0, "knob", 0) + motion(0, "knob", 5) +
        destroy(slider_window(0), now=False) + motion(0, "knob", 9) +
        loop_end() + motion(1, "knob", 3) + press(1, 0, "knob", 40) +
        destroy(sub(0), cur=4) + advance(520) + advance(60000) +
        press(3, 0, "knob", -30) + close(top(1)) + advance(1000) +
        set_fraction(slider_window(0), "0.5") +
        get_fraction(slider_window(1)) + reshape(640, 480) +
        create(0, 0, 0, 10, 10, "0", parent=window_id(3)) +
        create(0, 0, 0, 10, 10, "0", parent=NO_WINDOW[0]) +
        create(0, 0, 0, 10, 10, "0", parent=NO_WINDOW[1]) +
        create(0, 0, 0, 10, 10, "0", parent=NO_WINDOW[2]) +
        keys(window_id(2), 1, 1, 1, 1) + keys(NO_WINDOW[4], 2) +
        destroy(top(0), cur=1) + advance(1)),
    # Sliders made after the loop has started, from a timer (no window
    # current) and with other windows current, in parents of every kind.
    "runtime-create": (
        new_top(200, 300) + new_sub(top(1), 5, 5, 100, 100) +
        press(0, 0, "knob", 0) +
        create(0, 10, 0, -10, 20, "0.5", cur=0) +
        create(1, -1, 30, 20, -10, "0.5", parent=top(1), cur=0) +
        create(0, 0, -1, -1, 20, "0.25", parent=sub(0), cur=1) +
        create(1, 1, 1, 20, 48, "0.75", parent=sub(0), cur=3) +
        create(0, 5, 5, -5, -5, "1", parent=slider_window(0), cur=2) +
        display(0) + display(4) + reshape(640, 480) +
        reshape(100, 50, window=top(1)) +
        create(0, 10, 0, -10, 20, "0.5", parent=window_id(40), cur=2) +
        destroy(top(1), cur=1, now=False) +
        create(0, 10, 0, -10, 20, "0.5", parent=top(1), cur=1) +
        loop_end() + create(0, 10, 0, -10, 20, "0.5", parent=top(1))),
    # Keys over sliders: registered before and after the sliders, on a
    # client sub-window, on a slider's own window, on nothing.
    "keys": (
        new_sub(top(0), 20, 30, 300, 300) +
        create(0, 10, 0, -10, 20, "0.5") +
        keys(top(0), 1, 2, 1, 2) +
        create(1, -1, 30, 20, -10, "0.5") +
        create(0, 10, 40, -10, 20, "0.5", parent=sub(0)) +
        b"".join(key(n, k, 0x41 + k, 7, 3) for n in range(3)
                 for k in range(4)) +
        keys(sub(0), 2, 0, 0, 1, cur=0) +
        key(2, PLAIN, ord("+"), 0, 0) + key(2, SPECIAL, 1, -5, 2**31 - 1) +
        key(2, SPECIAL_UP, 3, 1, 1) + keys(slider_window(1), 2, 2, 2, 2) +
        key(1, PLAIN, ord("-"), 2, 2) + key(0, PLAIN_UP, 27, 1, 1) +
        keys(top(0), cur=2) + key(0, PLAIN, ord("x"), 1, 1) +
        keys(NO_WINDOW[0], 1) + keys(NO_WINDOW[3], 1, 1, 1, 1)),
    # Fractions set and read: before the first layout, during a drag and
    # a held paging, on a slider with no travel, on every kind of id.
    "set-get": (
        create(0, 10, 0, -10, 20, "0.5") +
        set_fraction(slider_window(0), "0.25", cur=0) +
        get_fraction(slider_window(0)) + reshape(500, 520) +
        create(1, 0, 0, 20, 40, "0.5") + new_sub(top(0), 0, 0, 50, 50) +
        set_fraction(slider_window(1), "1") + get_fraction(slider_window(1)) +
        press(0, 0, "knob", 0) + motion(0, "knob", 30) +
        set_fraction(slider_window(0), "0.75") + motion(0, "knob", 40) +
        get_fraction(slider_window(0)) + release(0, 0, "knob", 0) +
        press(0, 0, "knob", -40) + advance(500) +
        set_fraction(slider_window(0), "0.75") + advance(20) +
        set_fraction(slider_window(0), "1") + advance(40) +
        set_fraction(slider_window(0), "0.5") + advance(1000) +
        release(0, 0, "knob", 0) +
        b"".join(set_fraction(w, "nan") + get_fraction(w)
                 for w in [top(0), sub(0)] + NO_WINDOW) +
        b"".join(set_fraction(slider_window(0), fr) +
                 get_fraction(slider_window(0))
                 for fr in ["-0", "inf", "-inf", "max", "denorm", "below1",
                            "215/431", 0.3]) +
        reshape(600, 520) + reshape(500, 520) +
        get_fraction(slider_window(0))),
    # Client callbacks that act: an update that destroys its own slider
    # during a press, one that destroys the parent during a drag, one that
    # sets its own fraction while paging, one that lays everything out
    # again at every move, one that chooses another window; a key that
    # destroys the window under it.
    "reentrant": (
        new_top(300, 200) + new_sub(top(0), 0, 200, 500, 100) +
        create(0, 10, 0, -10, 20, "0.5") +
        create(0, 10, 0, -10, 20, "0.5", parent=sub(0)) +
        create(0, 10, 0, -10, 20, "0.5", parent=top(1)) +
        create(0, 10, 30, -10, 20, "0.5") +
        act(DESTROY_OWN) + press(0, 0, "knob", 40) + advance(500) +
        advance(20) + release(0, 0, "knob", 0) + loop_end() +
        act(SET_OWN, fraction=0.9, every=True) + press(3, 0, "knob", -40) +
        advance(520) + release(3, 0, "knob", 0) +
        act(RELAYOUT, every=True) + drag(3, 0, [40, 41, 42, 43, 44, 45, 300]) +
        act(CHOOSE, window=top(1)) + press(3, 1, "knob", 0) +
        act(SET_WINDOW, window=slider_window(2), fraction=0.1) +
        press(3, 0, "knob", 0) +
        act(READ, window=slider_window(0)) + press(3, 3, "knob", 0) +
        act(DESTROY_PARENT) + press(1, 0, "knob", 0) + motion(1, "knob", 9) +
        advance(1) + motion(1, "knob", 12) +
        keys(top(1), 1) + act(DESTROY_WINDOW, window=top(1)) +
        key(2, PLAIN, ord("q"), 1, 1) + advance(1) +
        act(DESTROY_WINDOW, window=NO_WINDOW[2]) + press(3, 4, "knob", 0)),
    # Gone at once: a slider destroyed during its held paging, then asked,
    # set, made a parent and given keys in the same pass; a sub-window
    # holding a slider, a slider on that one and keys destroyed, then used
    # the same ways; destroyed twice; a destroyed parent from an update.
    "gone-at-once": (
        new_sub(top(0), 0, 100, 300, 200) +
        create(0, 10, 0, -10, 20, "0.5") +
        create(0, 10, 0, -10, 20, "0.5", parent=sub(0)) +
        create(0, -1, 0, 20, -5, "0.5", parent=slider_window(1)) +
        keys(sub(0), 1, 1, 1, 1) +
        press(0, 0, "knob", 40) + advance(500) +
        destroy(slider_window(0), now=False) +
        get_fraction(slider_window(0)) +
        set_fraction(slider_window(0), "0.25") + advance(520) +
        create(0, 0, 0, 50, 20, "0", parent=slider_window(0)) +
        keys(slider_window(0), 1) + loop_end() +
        destroy(sub(0), cur=0, now=False) +
        create(0, 0, 0, 50, 20, "0", parent=sub(0)) +
        create(0, 0, 0, 10, 10, "0", parent=slider_window(2), cur=0) +
        keys(sub(0), 2) + get_fraction(slider_window(2)) +
        destroy(slider_window(2), now=False) + destroy(sub(0)) +
        create(0, 10, 0, -10, 20, "0.5") + act(DESTROY_PARENT) +
        press(3, 0, "knob", 0) + create(0, 10, 0, -10, 20, "0.5") +
        destroy(top(0), now=False) + destroy(top(0))),
    # Sessions: sliders and keys, GLUT's loop returning, the program again
    # (window 1 again) with sliders of no keys, keys typed over them;
    # glutExit, and once more.
    "sessions": (
        create(0, 10, 0, -10, 20, "0.5") + keys(top(0), 1, 1, 1, 1) +
        new_sub(top(0), 0, 100, 300, 200) + keys(sub(0), 2, 2) +
        press(0, 0, "knob", 40) + session_end() +
        create(0, 10, 0, -10, 20, "0.25") + new_sub(top(0), 0, 100, 300, 200) +
        create(0, 10, 0, -10, 20, "0.5", parent=sub(0)) +
        key(0, PLAIN, ord("k"), 3, 4) + key(1, SPECIAL, 1, 3, 4) +
        keys(top(0), 2) + key(0, PLAIN, ord("k"), 3, 4) +
        session_end(exit_call=True) + create(1, 0, 0, 20, -10, "0.5") +
        key(0, PLAIN_UP, ord("j"), 1, 1) + session_end()),
    # Layouts only: a knob read at length 380 keeps its pixel through
    # layouts at the same size, a shrink below the track and the way back,
    # from its window and from another. At 87, 98, 174 and 218 px into its
    # travel, the fraction read would place it a pixel short.
    "layouts": (
        new_top(400, 100) +
        create(0, 10, 0, -10, 20, "0", parent=top(1)) +
        create(1, 0, 10, 20, -10, "0.5") +
        reshape(400, 100, window=top(1)) +
        b"".join(drag(0, 0, [23 + k]) + layout(top(1)) + layout(top(0)) +
                 reshape(40, 100, window=top(1)) +
                 reshape(400, 100, window=top(1), mode=RESIZE_AND_BACK) +
                 reshape(380, 100, window=top(1)) +
                 reshape(400, 100, window=top(1))
                 for k in [7, 87, 98, 174, 218, 331]) +
        drag(1, 0, [300, 301, 250]) + reshape(500, 30) + reshape(500, 520) +
        reshape(500, 900) + reshape(500, 520)),
    # Sliders' own keys: every one over a horizontal and a vertical
    # slider, at the ends, during a drag and a held paging, over a slider
    # with no travel, with the pointer on the knob, off again, on ids that
    # are no slider, with an update that destroys its slider.
    "slider-keys": (
        create(0, 10, 0, -10, 20, "0.5") + create(1, -1, 30, 20, -10, "0.25") +
        create(0, 10, 40, 40, 20, "0") + reshape(500, 520) +
        keys(top(0), 1, 1, 1, 1) +
        slider_keys(slider_window(0)) + slider_keys(slider_window(1), -7) +
        slider_keys(slider_window(2)) +
        b"".join(key(n, SPECIAL, k, 470, 10) + key(n, SPECIAL_UP, k, 470, 10)
                 for n in range(3)
                 for k in [LEFT, UP, PAGE_UP, PAGE_DOWN, HOME, END, F1, F12]) +
        key(0, SPECIAL, END, 5, 10) + key(0, SPECIAL, UP, 5, 10) +
        key(0, SPECIAL, HOME, 5, 10) + key(0, SPECIAL, LEFT, 5, 10) +
        key(0, SPECIAL, HOME, 30, 10) + key(0, SPECIAL, PAGE_UP, 30, 10) +
        key(0, PLAIN, ord("o"), 30, 10) + key(0, PLAIN_UP, ord("o"), 30, 10) +
        press(0, 0, "knob", 0) + key(0, SPECIAL, END, 30, 10) +
        motion(0, "knob", 5) + release(0, 0, "knob", 0) +
        press(1, 0, "knob", -30) + key(1, SPECIAL, HOME, 10, 10) +
        advance(500) + key(1, SPECIAL, PAGE_UP, 10, 10) + advance(60000) +
        key(1, SPECIAL, HOME, 10, 10) + release(1, 0, "knob", 0) +
        key(1, SPECIAL, HOME, 10, 10) +
        slider_keys(slider_window(0), 0) + key(0, SPECIAL, END, 5, 10) +
        slider_keys(top(0)) + slider_keys(NO_WINDOW[0]) +
        slider_keys(NO_WINDOW[5]) +
        act(DESTROY_OWN) + key(1, SPECIAL, PAGE_DOWN, 10, 10) + loop_end() +
        slider_keys(slider_window(1))),
    # Labels: set, again, changed, removed; too long, one byte over, beyond
    # ASCII; on horizontal and vertical sliders, short, thin, shrunk to
    # nothing and grown back, drawn after each; on ids that are no slider.
    "labels": (
        create(0, 10, 0, -10, 20, "0.5") + create(1, -1, 30, 20, -10, "0.25") +
        create(0, 10, 40, 50, 20, "0") + create(0, 10, 70, 300, 7, "1") +
        create(1, 400, 10, 20, 60, "0") + reshape(500, 520) +
        b"".join(label(slider_window(n), t) + display(n) + label(slider_window(n), AGAIN)
                 for n in range(5)
                 for t in [NEAR, STACKED, LETTERS, FITS, OVER, LONG, HIGH,
                           BLANKS, EMPTY, NEAR]) +
        drag(0, 0, [100, 230, 260, 400]) + display(0) +
        press(1, 0, "knob", 0) + passive(1, "knob", 0) + display(1) +
        release(1, 0, "knob", 0) +
        reshape(69, 40) + display(0) + display(1) + reshape(1, 1) +
        display(0) + display(1) + reshape(500, 520) + display(0) +
        label(slider_window(0), NO_LABEL) + display(0) +
        label(slider_window(0), NO_LABEL) + label(top(0), NEAR) +
        label(NO_WINDOW[0], NEAR) + label(NO_WINDOW[1], NO_LABEL) +
        destroy(slider_window(2), now=False) + label(slider_window(2), NEAR) +
        loop_end() + label(slider_window(2), NEAR)),
    # Steps: dragged, paged with repeats, the wheel, the keys, set; too
    # short for them and grown back; taken away and given again. A
    # slider disabled during its drag and its paging, pressed, keyed and
    # enabled again. Holds: two buttons, another slider's press taking
    # over, the slider disabled or destroyed while held, callbacks that
    # disable, step or destroy their slider, the session's end.
    "steps-disabled-holds": (
        create(0, 10, 0, -10, 20, "0.5") + create(1, -1, 30, 20, -10, "0.25") +
        reshape(500, 520) + keys(top(0), 1, 1, 1, 1) +
        hold(slider_window(0)) + hold(slider_window(1)) +
        slider_keys(slider_window(0)) + slider_keys(slider_window(1)) +
        set_steps(slider_window(0), 10) +
        drag(0, 0, [100, 230, 260, 400, 470, 30]) +
        press(0, 0, "knob", 60) + advance(500) + advance(40) +
        release(0, 0, "knob", 0) +
        press(0, 0, "knob", -60) + release(0, 0, "knob", 0) +
        press(0, 3, "knob", 0) + release(0, 3, "knob", 0) +
        press(0, 4, "knob", 0) + release(0, 4, "knob", 0) +
        key(0, SPECIAL, UP, 30, 10) + key(0, SPECIAL, LEFT, 30, 10) +
        key(0, SPECIAL, PAGE_UP, 30, 10) + key(0, SPECIAL, PAGE_DOWN, 30, 10) +
        key(0, SPECIAL, END, 30, 10) + key(0, SPECIAL, HOME, 30, 10) +
        set_fraction(slider_window(0), "0.25") +
        set_steps(slider_window(0), 100) + drag(0, 0, [100, 103, 108]) +
        reshape(80, 520) + set_steps(slider_window(0), 20) + display(0) +
        key(0, SPECIAL, UP, 30, 10) + reshape(70, 520) + reshape(40, 520) +
        press(0, 0, "knob", 0) + release(0, 0, "knob", 0) +
        reshape(500, 520) + set_steps(slider_window(0), 431) +
        key(0, SPECIAL, UP, 30, 10) + set_steps(slider_window(0), 0) +
        key(0, SPECIAL, UP, 30, 10) + set_steps(slider_window(0), 2**31 - 1) +
        set_steps(slider_window(0), -1) + set_steps(top(0), 4) +
        set_steps(NO_WINDOW[1], 4) +
        press(1, 0, "knob", 0) + motion(1, "knob", 5) +
        enabled(slider_window(1), 0) + motion(1, "knob", 10) +
        release(1, 0, "knob", 10) + display(1) + passive(1, "knob", 0) +
        press(1, 0, "knob", 0) + press(1, 3, "knob", 0) +
        key(1, SPECIAL, HOME, 10, 10) + enabled(slider_window(1), 0) +
        enabled(slider_window(1), 5) + display(1) +
        press(1, 0, "knob", 60) + advance(500) + enabled(slider_window(1), 0) +
        advance(1000) + release(1, 0, "knob", 0) + enabled(slider_window(1), 1) +
        enabled(top(0), 0) + enabled(NO_WINDOW[0], 1) +
        press(0, 0, "knob", 0) + press(0, 1, "knob", 0) +
        release(0, 0, "knob", 0) + release(0, 1, "knob", 0) +
        press(0, 0, "knob", 60) + press(1, 2, "knob", 0) +
        release(1, 2, "knob", 0) +
        hold(slider_window(0), True, False) + press(0, 0, "knob", 0) +
        hold(slider_window(0)) + release(0, 0, "knob", 0) +
        hold(slider_window(1), False, True) + press(1, 0, "knob", 0) +
        release(1, 0, "knob", 0) + hold(top(0)) +
        act_more(DISABLE_OWN) + press(0, 0, "knob", 0) +
        enabled(slider_window(0), 1) + act_more(STEPS_OWN, steps=4) +
        press(0, 0, "knob", 60) + release(0, 0, "knob", 0) +
        act_more(DISABLE_WINDOW, slider_window(0)) + press(1, 0, "knob", 0) +
        release(1, 0, "knob", 0) + enabled(slider_window(0), 1) +
        act_more(HOLD_OFF_OWN) + press(1, 0, "knob", 0) +
        release(1, 0, "knob", 0) + hold(slider_window(1)) +
        press(1, 0, "knob", 0) + destroy(slider_window(1)) +
        create(1, -1, 30, 20, -10, "0.25") + hold(slider_window(2)) +
        act(DESTROY_OWN) + press(2, 0, "knob", 0) + loop_end() +
        create(0, 10, 40, -10, 20, "0.5") + hold(slider_window(3)) +
        press(3, 0, "knob", 0) + new_top(500, 520) + destroy(top(0)) +
        create(0, 10, 0, -10, 20, "0.5", parent=top(1)) + hold(slider_window(4)) +
        set_steps(slider_window(4), 7) + press(4, 0, "knob", 0) +
        session_end()),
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
