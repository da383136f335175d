// one_slider.h - a fixture of one slider, driven by the user's events, for
// the tests of keys, steps, disabled sliders and holds.

#ifndef ONE_SLIDER_H
#define ONE_SLIDER_H

#include "rig.h"

#include <string>
#include <vector>

// A slider `length` px long and 20 thick at x 0, y 0 in a 500 x 520
// parent, at fraction 0, the program's keyboard callbacks on the parent
// (they count what reaches them). Positions along the axis (p) are the
// slider's own bottom-up pixels; the helpers give GLUT the pointer's
// place, in the middle across.
class OneSlider : public Rig {
protected:
    bool vertical = false;
    int parent = 0;
    int window = 0;
    VEXIslider *s = nullptr;
    int programKeys = 0;  // keys the program's callbacks got

    void make(bool vert, int length)
    {
        vertical = vert;
        parent = fakeCreateWindow(500, 520);
        window = vertical
            ? vexiVerticalSlider(parent, 0, 0, 20, length, 0.0, recordUpdate)
            : vexiHorizontalSlider(parent, 0, 0, length, 20, 0.0, recordUpdate);
        counter = &programKeys;
        ASSERT_EQ(vexiKeyboardFuncs(parent, countKey, countSpecial, countKey, countSpecial),
                  1);
        s = sliderOf(window);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->length, length);
        fakeClearCalls();
    }
    // As if the user had put the knob there: the fraction told is its.
    void putKnob(int knob)
    {
        s->knob = knob;
        _vexiTake(s);
        updates.clear();
        fakeClearCalls();
    }
    int gx(int p) const { return vertical ? 10 : p; }
    int gy(int p) const { return vertical ? s->h - p : 10; }

    void press(int p, int button = GLUT_LEFT_BUTTON)
    {
        ASSERT_TRUE(fakeDeliverMouse(window, button, GLUT_DOWN, gx(p), gy(p)));
    }
    void release(int p, int button = GLUT_LEFT_BUTTON)
    {
        ASSERT_TRUE(fakeDeliverMouse(window, button, GLUT_UP, gx(p), gy(p)));
    }
    // A wheel notch, up (toward 1) or down, with the pointer at p.
    void notch(int p, bool up)
    {
        int button = up ? _vexiWheelUp : _vexiWheelDown;
        press(p, button);
        release(p, button);
    }
    void motion(int p) { ASSERT_TRUE(fakeDeliverMotion(window, gx(p), gy(p))); }
    void passive(int p) { ASSERT_TRUE(fakeDeliverPassive(window, gx(p), gy(p))); }
    void special(int key, int p)
    {
        ASSERT_TRUE(fakeDeliverSpecial(window, key, gx(p), gy(p)));
        ASSERT_TRUE(fakeDeliverSpecialUp(window, key, gx(p), gy(p)));
    }

    // The fraction of every update so far.
    std::vector<double> told() const
    {
        std::vector<double> out;
        for (const Update &u : updates)
            out.push_back(u.fraction);
        return out;
    }

private:
    static inline int *counter = nullptr;
    static void countKey(unsigned char, int, int) { ++*counter; }
    static void countSpecial(int, int, int) { ++*counter; }
};

#endif
