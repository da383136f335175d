// rig.h - GoogleTest conveniences over the recording double.

#ifndef RIG_H
#define RIG_H

#include <vexi/vexi.h>

#include "glut_double.h"
#include "tests/model.h"
#include "toolkit_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

// One logged call, or one expected. Colours are compared to float
// precision (tolerance > 0), everything else exactly.
struct Call {
    std::string name;
    std::vector<double> args;
    int window = 0;          // window current at the call; -1: any
    double tolerance = 0.0;  // relative, per argument
};

inline bool operator==(const Call &a, const Call &b)
{
    if (a.name != b.name || a.args.size() != b.args.size())
        return false;
    if (a.window >= 0 && b.window >= 0 && a.window != b.window)
        return false;
    double tolerance = a.tolerance > b.tolerance ? a.tolerance : b.tolerance;
    for (size_t i = 0; i < a.args.size(); i++) {
        double x = a.args[i], y = b.args[i];
        if (tolerance > 0.0 ? std::fabs(x - y) > tolerance * std::fabs(y)
                            : !(x == y))
            return false;
    }
    return true;
}

inline void PrintTo(const Call &c, std::ostream *os)
{
    *os << c.name << "(";
    for (size_t i = 0; i < c.args.size(); i++) {
        char buffer[40];
        snprintf(buffer, sizeof buffer, "%.9g", c.args[i]);
        *os << (i ? ", " : "") << buffer;
    }
    *os << ")";
    if (c.window >= 0)
        *os << " @" << c.window;
}

inline std::ostream &operator<<(std::ostream &os, const Call &c)
{
    PrintTo(c, &os);
    return os;
}

inline Call call(const char *name, std::vector<double> args, int window)
{
    Call c;
    c.name = name;
    c.args = std::move(args);
    c.window = window;
    return c;
}

// The log since the last fakeClearCalls. glutGetWindow is a pure query
// the toolkit may ask as often as it likes; it is left out unless asked.
inline std::vector<Call> logged(bool withGetWindow = false)
{
    std::vector<Call> out;
    for (int i = 0; i < fakeCallCount(); i++) {
        const FakeCall *f = fakeCall(i);
        if (!withGetWindow && std::string(f->name) == "glutGetWindow")
            continue;
        Call c;
        c.name = f->name;
        c.args.assign(f->args, f->args + f->argc);
        c.window = f->window;
        out.push_back(c);
    }
    return out;
}

// Only the logged calls of the given names, in order.
inline std::vector<Call> loggedNamed(const std::vector<std::string> &names)
{
    std::vector<Call> out;
    for (const Call &c : logged(true))
        for (const std::string &n : names)
            if (c.name == n)
                out.push_back(c);
    return out;
}

inline int countNamed(const std::string &name)
{
    return (int)loggedNamed({name}).size();
}

// The pixel system a slider sets in its own window for a w x h sub-window:
// GL units are pixels from the bottom-left corner, lines through pixel
// centres.
inline std::vector<Call> pixelSystem(double w, double h, int window)
{
    return {
        call("glViewport", {0, 0, w, h}, window),
        call("glMatrixMode", {GL_PROJECTION}, window),
        call("glLoadIdentity", {}, window),
        call("gluOrtho2D", {0, w, 0, h}, window),
        call("glMatrixMode", {GL_MODELVIEW}, window),
        call("glLoadIdentity", {}, window),
        call("glTranslatef", {0.375, 0.375, 0}, window),
    };
}

// What the toolkit asks before it makes a window of its own, with window
// current: every setting GLUT makes windows with.
inline std::vector<Call> settingsAsked(int window)
{
    std::vector<Call> out;
    for (double query : {GLUT_INIT_DISPLAY_MODE, GLUT_RENDERING_CONTEXT,
                         GLUT_DIRECT_RENDERING, GLUT_INIT_MAJOR_VERSION,
                         GLUT_INIT_MINOR_VERSION, GLUT_INIT_FLAGS,
                         GLUT_INIT_PROFILE})
        out.push_back(call("glutGet", {query}, window));
    return out;
}

// Redisplays posted for a window: glutPostRedisplay with it current or
// glutPostWindowRedisplay naming it.
inline int redisplaysOf(int window)
{
    int n = 0;
    for (const Call &c : loggedNamed({"glutPostRedisplay", "glutPostWindowRedisplay"}))
        if (c.name == "glutPostRedisplay" ? c.window == window
                                          : c.args[0] == window)
            n++;
    return n;
}

// Logged calls that act on a window: made with it current, or naming it
// (glutSetWindow, glutPostWindowRedisplay, glutDestroyWindow,
// glutCreateSubWindow's parent).
inline int callsOn(int window)
{
    int n = 0;
    for (const Call &c : logged()) {
        bool names = !c.args.empty() && c.args[0] == window &&
                     (c.name == "glutSetWindow" ||
                      c.name == "glutPostWindowRedisplay" ||
                      c.name == "glutDestroyWindow" ||
                      c.name == "glutCreateSubWindow");
        if (c.window == window || names)
            n++;
    }
    return n;
}

// The toolkit's line on standard error for a call on an id that names no
// window, or no slider.
inline std::string noWindowLine(const char *caller, int id)
{
    return std::string("vexi: ") + caller + "(" + std::to_string(id) +
           "): no such window\n";
}

inline std::string noSliderLine(const char *caller, int id)
{
    return std::string("vexi: ") + caller + "(" + std::to_string(id) +
           "): no such slider\n";
}

// A window's reshape callback as the README asks for: vexiReshape with the
// window current, as GLUT delivers it.
inline void reshapeFrom(int window, int width, int height)
{
    fakeSetWindowSize(window, width, height);
    fakeSetCurrentWindow(window);
    vexiReshape(width, height);
}

// ---- the client's update callback ----

struct Update {
    double fraction;
    int window;                 // current during the call
    unsigned long long time;    // fake ms
};

inline std::vector<Update> updates;

inline void recordUpdate(double fraction)
{
    updates.push_back({fraction, fakeCurrentWindow(), fakeNow()});
    fakeNote("update", 1, &fraction);
}

// The model's rules (tests/model.h) under the names the unit tests use:
// the fraction a knob at length tells, where p lies against a knob as
// drawn (-1 before, 0 on, +1 after; for the premises of tests that press
// or hover at a chosen place), the knob one page before (side -1) or after
// (+1) knob. For tests whose point is not the rule itself, which state it
// in numbers.
inline double fractionOf(int knob, int length)
{
    return model::knobFraction(knob, length);
}

inline int sideOfKnob(int p, int knob)
{
    return model::knobSide(p, knob);
}

using model::pagedKnob;

// Fresh double, empty registry, no updates; no fault may be left behind,
// nor a warning the test did not take with fakeTakeWarnings.
class Rig : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolkitReset();
        fakeReset();
        updates.clear();
    }
    void TearDown() override
    {
        EXPECT_EQ(fakeFaultCount(), 0) << "last fault: " << fakeLastFault();
        EXPECT_EQ(fakeWarningCount(), 0) << "glutSetWindow warned";
        EXPECT_TRUE(registryConsistent());
        toolkitReset();
        fakeReset();
    }
};

#endif
