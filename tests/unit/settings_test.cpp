// The settings GLUT makes windows with: a slider's window, and the window
// with which the toolkit tries an id, are made with the toolkit's own
// whatever the program set, and the program's are put back exactly.

#include "rig.h"

#include <string>
#include <vector>

// Found by the argument's namespace, the global one, as GoogleTest needs.
static bool operator==(const FakeSettings &a, const FakeSettings &b)
{
    return a.mode == b.mode && a.context == b.context && a.direct == b.direct &&
           a.major == b.major && a.minor == b.minor && a.flags == b.flags &&
           a.profile == b.profile;
}

static void PrintTo(const FakeSettings &s, std::ostream *os)
{
    *os << "mode " << s.mode << ", context " << s.context << ", direct "
        << s.direct << ", version " << s.major << "." << s.minor << ", flags "
        << s.flags << ", profile " << s.profile;
}

namespace {

// Double-buffered RGBA and nothing else, a context of its own, direct
// where it can be, version 1.0 with no flags or profile: fixed-function
// drawing works in it.
const FakeSettings kOwn = {GLUT_RGBA | GLUT_DOUBLE, GLUT_CREATE_NEW_CONTEXT,
                           GLUT_TRY_DIRECT_CONTEXT, 1, 0, 0, 0};

// The program's settings, given as a program gives them.
void give(const FakeSettings &s)
{
    glutInitDisplayMode((unsigned)s.mode);
    glutSetOption(GLUT_RENDERING_CONTEXT, s.context);
    glutSetOption(GLUT_DIRECT_RENDERING, s.direct);
    glutInitContextVersion(s.major, s.minor);
    glutInitContextFlags(s.flags);
    glutInitContextProfile(s.profile);
}

// The calls that give GLUT the settings want where they differ from now,
// in the toolkit's order, with window current.
std::vector<Call> settingsGiven(const FakeSettings &want, const FakeSettings &now,
                                int window)
{
    std::vector<Call> out;
    if (want.mode != now.mode)
        out.push_back(call("glutInitDisplayMode", {(double)want.mode}, window));
    if (want.context != now.context)
        out.push_back(call("glutSetOption",
                           {GLUT_RENDERING_CONTEXT, (double)want.context}, window));
    if (want.direct != now.direct)
        out.push_back(call("glutSetOption",
                           {GLUT_DIRECT_RENDERING, (double)want.direct}, window));
    if (want.major != now.major || want.minor != now.minor)
        out.push_back(call("glutInitContextVersion",
                           {(double)want.major, (double)want.minor}, window));
    if (want.flags != now.flags)
        out.push_back(call("glutInitContextFlags", {(double)want.flags}, window));
    if (want.profile != now.profile)
        out.push_back(call("glutInitContextProfile", {(double)want.profile}, window));
    return out;
}

struct SettingsCase {
    const char *name;
    FakeSettings program;
};

void PrintTo(const SettingsCase &c, std::ostream *os)
{
    *os << c.name;
}

class Settings : public Rig, public ::testing::WithParamInterface<SettingsCase> {};

// A slider made on the current window, and one on a window the toolkit
// tries first with a 1 x 1 sub-window: every window the toolkit makes has
// its own settings; around each, the settings are asked, the differing
// ones given and then given back; afterwards GLUT has the program's, and
// the program's next window is made with them.
TEST_P(Settings, AreTheToolkitsOwnAndTheProgramsAfter)
{
    const FakeSettings &program = GetParam().program;
    int parent = fakeCreateWindow(500, 520);
    int other = fakeCreateWindow(300, 200);
    give(program);
    fakeSetCurrentWindow(parent);
    fakeClearCalls();
    int first = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.5, recordUpdate);
    ASSERT_NE(first, 0);
    std::vector<Call> want = {
        call("glutGet", {GLUT_WINDOW_WIDTH}, parent),
        call("glutGet", {GLUT_WINDOW_HEIGHT}, parent),
        call("glutGet", {GLUT_WINDOW_PARENT}, parent),
        call("glutDeviceGet", {GLUT_DEVICE_IGNORE_KEY_REPEAT}, parent),
    };
    for (const std::vector<Call> &part :
         {settingsAsked(parent), settingsGiven(kOwn, program, parent),
          std::vector<Call>{call("glutCreateSubWindow", {(double)parent, 10, 0, 480, 20},
                                 parent)},
          settingsGiven(program, kOwn, first)})
        want.insert(want.end(), part.begin(), part.end());
    std::vector<Call> seen = logged();
    ASSERT_GE(seen.size(), want.size());
    EXPECT_EQ(std::vector<Call>(seen.begin(), seen.begin() + (long)want.size()), want);
    EXPECT_EQ(fakeSettings(), program);

    fakeSetCurrentWindow(parent);
    int second = vexiVerticalSlider(other, -1, 0, 20, -10, 0.5, recordUpdate);
    ASSERT_EQ(second, first + 2);  // after the 1 x 1 window that tried other
    ASSERT_TRUE(fakeWasDestroyed(first + 1) || fakeWindow(first + 1)->dying);
    EXPECT_EQ(fakeSettings(), program);

    for (int id = first; id <= second; id++) {
        // the try is destroyed at once, until the loop's end still there
        const FakeWindow *w = fakeWindow(id);
        ASSERT_NE(w, nullptr) << id;
        EXPECT_EQ(w->made, kOwn) << "window " << id;
    }
    int next = fakeCreateWindow(100, 100);
    EXPECT_EQ(fakeWindow(next)->made, program);
    EXPECT_EQ(fakeWindow(parent)->made, fakeWindow(other)->made);
}

const int kDefaultMode = GLUT_RGBA | GLUT_SINGLE | GLUT_DEPTH;  // freeglut's

INSTANTIATE_TEST_SUITE_P(Programs, Settings, ::testing::Values(
    // the programs' own: nothing is given
    SettingsCase{"Double", kOwn},
    SettingsCase{"FreeglutsDefaults", {kDefaultMode, GLUT_CREATE_NEW_CONTEXT,
                                       GLUT_TRY_DIRECT_CONTEXT, 1, 0, 0, 0}},
    SettingsCase{"Single", {GLUT_RGBA | GLUT_SINGLE, GLUT_CREATE_NEW_CONTEXT,
                            GLUT_TRY_DIRECT_CONTEXT, 1, 0, 0, 0}},
    // what "rgba double depth stencil samples alpha" becomes too
    SettingsCase{"DepthStencilMultisampleAlpha",
                 {GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL | GLUT_MULTISAMPLE |
                      GLUT_ALPHA,
                  GLUT_CREATE_NEW_CONTEXT, GLUT_TRY_DIRECT_CONTEXT, 1, 0, 0, 0}},
    SettingsCase{"AccumulationAndAux",
                 {GLUT_DOUBLE | GLUT_ACCUM | GLUT_AUX, GLUT_CREATE_NEW_CONTEXT,
                  GLUT_TRY_DIRECT_CONTEXT, 1, 0, 0, 0}},
    SettingsCase{"ColourIndex", {GLUT_INDEX | GLUT_DOUBLE, GLUT_CREATE_NEW_CONTEXT,
                                 GLUT_TRY_DIRECT_CONTEXT, 1, 0, 0, 0}},
    SettingsCase{"SharedContext", {GLUT_DOUBLE, GLUT_USE_CURRENT_CONTEXT,
                                   GLUT_TRY_DIRECT_CONTEXT, 1, 0, 0, 0}},
    SettingsCase{"ForcedIndirect", {GLUT_DOUBLE, GLUT_CREATE_NEW_CONTEXT,
                                    GLUT_FORCE_INDIRECT_CONTEXT, 1, 0, 0, 0}},
    SettingsCase{"ForcedDirect", {GLUT_DOUBLE, GLUT_CREATE_NEW_CONTEXT,
                                  GLUT_FORCE_DIRECT_CONTEXT, 1, 0, 0, 0}},
    SettingsCase{"Core33", {GLUT_DOUBLE, GLUT_CREATE_NEW_CONTEXT,
                            GLUT_TRY_DIRECT_CONTEXT, 3, 3, 0, GLUT_CORE_PROFILE}},
    SettingsCase{"Compatibility33",
                 {GLUT_DOUBLE, GLUT_CREATE_NEW_CONTEXT, GLUT_TRY_DIRECT_CONTEXT, 3, 3,
                  0, GLUT_COMPATIBILITY_PROFILE}},
    SettingsCase{"MinorOnly", {GLUT_DOUBLE, GLUT_CREATE_NEW_CONTEXT,
                               GLUT_TRY_DIRECT_CONTEXT, 1, 5, 0, 0}},
    SettingsCase{"ForwardCompatibleDebug46",
                 {GLUT_DOUBLE, GLUT_CREATE_NEW_CONTEXT, GLUT_TRY_DIRECT_CONTEXT, 4, 6,
                  GLUT_FORWARD_COMPATIBLE | GLUT_DEBUG, GLUT_CORE_PROFILE}},
    SettingsCase{"Everything",
                 {GLUT_SINGLE | GLUT_DEPTH | GLUT_STENCIL | GLUT_MULTISAMPLE |
                      GLUT_ACCUM | GLUT_ALPHA | GLUT_STEREO | GLUT_SRGB,
                  GLUT_USE_CURRENT_CONTEXT, GLUT_FORCE_INDIRECT_CONTEXT, 4, 6,
                  GLUT_DEBUG, GLUT_CORE_PROFILE}}),
    [](const auto &info) { return std::string(info.param.name); });

// vexiKeyboardFuncs tries a window it cannot vouch for with a window of
// the toolkit's own too.
TEST_F(Rig, KeyboardFuncsTriesWithTheToolkitsOwnSettings)
{
    int window = fakeCreateWindow(500, 520);
    int other = fakeCreateWindow(300, 200);
    FakeSettings program = {GLUT_DOUBLE | GLUT_DEPTH | GLUT_MULTISAMPLE,
                            GLUT_USE_CURRENT_CONTEXT, GLUT_TRY_DIRECT_CONTEXT,
                            3, 3, 0, GLUT_CORE_PROFILE};
    give(program);
    ASSERT_EQ(fakeCurrentWindow(), other);
    EXPECT_EQ(vexiKeyboardFuncs(window, nullptr, nullptr, nullptr, nullptr), 1);
    const FakeWindow *tried = fakeWindow(other + 1);
    ASSERT_NE(tried, nullptr);
    EXPECT_TRUE(tried->dying);
    EXPECT_EQ(tried->made, kOwn);
    EXPECT_EQ(fakeSettings(), program);
    EXPECT_EQ(fakeCurrentWindow(), other);
}

}  // namespace
