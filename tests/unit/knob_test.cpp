// The slider record's knob geometry and the registry lookup.

#include "rig.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include <climits>
#include <cmath>
#include <limits>

namespace {

VEXIslider record(int length, int knob)
{
    VEXIslider s = {};
    s.length = length;
    s.knob = knob;
    return s;
}

// The knob's geometry is the point of this file's tables: each row states
// the track's numbers.

// ---- clamp ----

struct ClampCase {
    int length;
    int knob;
    int want;
};

void PrintTo(const ClampCase &c, std::ostream *os)
{
    *os << "length " << c.length << ", knob " << c.knob;
}

class Clamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(Clamp, PutsTheKnobWhereTheTrackAllows)
{
    VEXIslider s = record(GetParam().length, GetParam().knob);
    _vexiConstrainKnob(&s);
    EXPECT_EQ(s.knob, GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Track, Clamp, ::testing::Values(
    ClampCase{100, 10, 23},     // below the start
    ClampCase{100, 80, 74},     // past the end, length - 26
    ClampCase{100, 50, 50},     // inside, untouched
    ClampCase{100, 23, 23},     // first position
    ClampCase{100, 74, 74},     // last position
    ClampCase{49, 10, 23},      // single position: everything to 23
    ClampCase{49, 23, 23},
    ClampCase{49, 60, 23},
    ClampCase{40, 20, 14},      // empty track: above length - 26 goes there
    ClampCase{40, 10, 23},      // ... any other knob to 23
    ClampCase{40, 23, 14},      // not idempotent: 23 flips to 14
    ClampCase{40, 14, 23},      // ... and 14 back to 23
    ClampCase{INT_MAX, INT_MAX, INT_MAX - 26}));  // no wrap near the top

// ---- fraction ----

struct FractionCase {
    int length;
    int knob;
    double want;
};

void PrintTo(const FractionCase &c, std::ostream *os)
{
    *os << "length " << c.length << ", knob " << c.knob;
}

class Fraction : public ::testing::TestWithParam<FractionCase> {};

TEST_P(Fraction, IsAPlaceInTheTrack)
{
    VEXIslider s = record(GetParam().length, GetParam().knob);
    double f = _vexiKnobPercent(&s);
    ASSERT_FALSE(std::isnan(f));
    EXPECT_EQ(f, GetParam().want);
    // +0, not -0: a client printing it must not see "-0.000000".
    EXPECT_FALSE(std::signbit(f)) << f;
}

INSTANTIATE_TEST_SUITE_P(Track, Fraction, ::testing::Values(
    FractionCase{100, 23, 0.0},   // start
    FractionCase{100, 74, 1.0},   // end, exactly
    FractionCase{100, 48, 25.0 / 51.0},          // inside
    FractionCase{480, 238, 215.0 / 431.0},       // a client's halfway knob
    FractionCase{49, 23, 0.0},    // no travel: 0, not 0/0
    FractionCase{40, 14, 0.0},    // negative travel: 0, not 1
    FractionCase{40, 23, 0.0},    // ... and not -0
    FractionCase{0, 23, 0.0},     // zero length
    FractionCase{-5, 23, 0.0},    // negative length
    FractionCase{INT_MIN, 23, 0.0},  // length - 49 would wrap in int
    FractionCase{INT_MAX, INT_MAX - 26, 1.0}));  // no wrap at the top

// ---- position ----

struct PositionCase {
    int length;
    double percent;
    int want;     // _vexiKnobPosition
    int clamped;  // after _vexiConstrainKnob
};

void PrintTo(const PositionCase &c, std::ostream *os)
{
    *os << "length " << c.length << ", percent " << c.percent;
}

class Position : public ::testing::TestWithParam<PositionCase> {};

TEST_P(Position, TruncatesAndSaturates)
{
    VEXIslider s = record(GetParam().length, 0);
    s.knob = _vexiKnobPosition(&s, GetParam().percent);
    EXPECT_EQ(s.knob, GetParam().want);
    _vexiConstrainKnob(&s);
    EXPECT_EQ(s.knob, GetParam().clamped);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// At length 50 the travel is 1, so the sum is percent + 23 and the
// conversion's edges can be hit exactly.
INSTANTIATE_TEST_SUITE_P(Track, Position, ::testing::Values(
    PositionCase{100, 0.0, 23, 23},        // start
    PositionCase{100, 1.0, 74, 74},        // end, exactly length - 26
    PositionCase{100, 0.5, 48, 48},        // 48.5 truncated, not rounded
    PositionCase{100, -0.1, 17, 23},       // 17.9 truncated, then lifted
    PositionCase{100, 1.2, 84, 74},        // 84.2 truncated, then lowered
    PositionCase{480, 0.5, 238, 238},      // 238.5
    PositionCase{50, -23.5, 0, 23},        // -0.5 truncates toward zero
    PositionCase{50, -23.9, 0, 23},        // -0.9 too
    PositionCase{50, -24.5, -1, 23},       // -1.5 to -1, not -2
    PositionCase{49, 0.0, 23, 23},         // no travel
    PositionCase{49, kNaN, INT_MIN, 23},   // 0/0 fed back
    PositionCase{100, kNaN, INT_MIN, 23},  // not a number, any length
    PositionCase{50, 2147483624.0, INT_MAX, 24},       // 2^31 - 1: fits
    PositionCase{50, 2147483624.5, INT_MAX, 24},       // truncates to it
    PositionCase{50, 2147483625.0, INT_MAX, 24},       // 2^31: top of track
    PositionCase{100, 1e300, INT_MAX, 74},             // far above
    PositionCase{100, kInf, INT_MAX, 74},              // infinite
    PositionCase{50, -2147483671.0, INT_MIN, 23},      // -2^31: fits
    PositionCase{50, -2147483671.5, INT_MIN, 23},      // just below
    PositionCase{50, -2147483672.0, INT_MIN, 23},      // -2^31 - 1
    PositionCase{100, -kInf, INT_MIN, 23},             // minus infinite
    PositionCase{INT_MAX, 1.0, INT_MAX - 26, INT_MAX - 26}));  // longest

// ---- round trip ----

// Knob to fraction and back at the same length gives the same knob or the
// one below, never one above: every knob of every track up to 1200 px,
// and a sample of long ones.
TEST(RoundTrip, GivesTheSameKnobOrOneBelow)
{
    auto sweep = [&](int length, int step) {
        for (long long k = 23; k <= (long long)length - 26; k += step) {
            VEXIslider s = record(length, (int)k);
            double f = _vexiKnobPercent(&s);
            int back = _vexiKnobPosition(&s, f);
            _vexiConstrainKnob(&s);
            ASSERT_EQ(s.knob, k);  // the clamp leaves track positions alone
            ASSERT_TRUE(back == k || back == k - 1)
                << "length " << length << " knob " << k << " came back as "
                << back;
        }
    };
    for (int length = 49; length <= 1200; length++)
        sweep(length, 1);
    for (int length : {32767, 1000003, 2147483647})
        sweep(length, length / 997 + 1);
}

// ---- a pixel's fraction set back ----

// Every length and pixel: pixel_sweep_test.cpp.

struct BetweenCase {
    const char *name;
    int length;
    double fraction;
    int pixel;  // _vexiPixelOf
};

void PrintTo(const BetweenCase &c, std::ostream *os)
{
    *os << c.name;
}

class Between : public ::testing::TestWithParam<BetweenCase> {};

// A fraction between two pixels' fractions is no pixel's: it goes where
// creation puts it. With no travel no fraction is a pixel's.
TEST_P(Between, IsNoPixelsFraction)
{
    VEXIslider s = record(GetParam().length, 0);
    EXPECT_EQ(_vexiPixelOf(&s, GetParam().fraction), GetParam().pixel);
}

INSTANTIATE_TEST_SUITE_P(Fractions, Between, ::testing::Values(
    BetweenCase{"Half", 480, 0.5, -1},  // halfway between two pixels
    BetweenCase{"APixelsFraction", 480, 216.0 / 431.0, 239},
    BetweenCase{"JustAboveAPixelsFraction", 480, std::nextafter(216.0 / 431.0, 1.0), -1},
    BetweenCase{"JustBelowAPixelsFraction", 480, std::nextafter(216.0 / 431.0, 0.0), -1},
    BetweenCase{"Start", 480, 0.0, 23},
    BetweenCase{"End", 480, 1.0, 454},
    BetweenCase{"NoTravelAtTheLongest", 49, 0.0, -1},
    BetweenCase{"NoTravelShorter", 20, 1.0, -1},
    // a tenth of 0.5 as a float from a longer slider: 1/3 on 349 px
    // (travel 300) is pixel 123
    BetweenCase{"AThirdOfALongerTravel", 349, 1.0 / 3.0, 123},
    BetweenCase{"AThirdOfALongerTravelAsAFloat", 349, (double)(float)(1.0 / 3.0), 123}),
    [](const auto &info) { return std::string(info.param.name); });

// The program of the issue: it keeps its value in a GLfloat and sets the
// knob from it after every update. A 40 px drag moves the knob 40 px, and
// every update on the way tells the knob's own fraction.
GLfloat keptValue = 0.0f;
int keptSlider = 0;

void keepAsFloat(double fraction)
{
    recordUpdate(fraction);
    keptValue = (GLfloat)fraction;
    vexiSetFraction(keptSlider, keptValue);
}

class FloatKept : public Rig {};

TEST_F(FloatKept, ADragKeepsEveryPixel)
{
    int parent = fakeCreateWindow(700, 100);
    for (int length : {480, 640, 611}) {
        keptSlider = vexiHorizontalSlider(parent, 0, 0, length, 20, 0.25, keepAsFloat);
        VEXIslider *s = sliderOf(keptSlider);
        int start = s->knob;
        ASSERT_TRUE(fakeDeliverMouse(keptSlider, GLUT_LEFT_BUTTON, GLUT_DOWN, start, 10));
        int lost = 0;
        for (int i = 1; i <= 40; i++) {
            ASSERT_TRUE(fakeDeliverMotion(keptSlider, start + i, 10));
            EXPECT_EQ(s->knob, start + i) << "length " << length;
            EXPECT_EQ(updates.back().fraction, fractionOf(start + i, length));
            // The premise: the float would lose a pixel to truncation.
            lost += _vexiKnobPosition(s, keptValue) < s->knob;
        }
        ASSERT_TRUE(fakeDeliverMouse(keptSlider, GLUT_LEFT_BUTTON, GLUT_UP, start + 40, 10));
        EXPECT_EQ(s->knob, start + 40);
        EXPECT_GT(lost, 0) << "length " << length;
        // A press on the knob tells the value set, and moves nothing.
        updates.clear();
        ASSERT_TRUE(fakeDeliverMouse(keptSlider, GLUT_LEFT_BUTTON, GLUT_DOWN, start + 40, 10));
        ASSERT_EQ(updates.size(), 1u);
        EXPECT_EQ(updates[0].fraction, (double)keptValue);
        EXPECT_EQ(s->knob, start + 40);
        ASSERT_TRUE(fakeDeliverMouse(keptSlider, GLUT_LEFT_BUTTON, GLUT_UP, start + 40, 10));
        EXPECT_EQ(vexiGetFraction(keptSlider), (double)keptValue);
        updates.clear();
    }
}

// ---- lookup ----

class Lookup : public Rig {};

TEST_F(Lookup, FindsTheSliderOfTheCurrentWindow)
{
    int parent = fakeCreateWindow(500, 520);
    int a = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.0, recordUpdate);
    int b = vexiHorizontalSlider(parent, 10, 20, -10, 20, 0.0, recordUpdate);
    fakeSetCurrentWindow(a);
    testing::internal::CaptureStdout();
    EXPECT_EQ(_vexiCurrentSlider(), sliderOf(a));
    fakeSetCurrentWindow(b);
    EXPECT_EQ(_vexiCurrentSlider(), sliderOf(b));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(Lookup, PrintsOneLinePerFailedLookup)
{
    int parent = fakeCreateWindow(500, 520);
    vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.0, recordUpdate);
    fakeSetCurrentWindow(parent);
    testing::internal::CaptureStdout();
    EXPECT_EQ(_vexiCurrentSlider(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "vexi: _vexiCurrentSlider() failed!\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(_vexiCurrentSlider(), nullptr);
    EXPECT_EQ(_vexiCurrentSlider(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "vexi: _vexiCurrentSlider() failed!\n"
              "vexi: _vexiCurrentSlider() failed!\n");
}

TEST_F(Lookup, FailsOnAnEmptyRegistry)
{
    fakeCreateWindow(500, 520);
    testing::internal::CaptureStdout();
    EXPECT_EQ(_vexiCurrentSlider(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "vexi: _vexiCurrentSlider() failed!\n");
}

// The line leaves at once also when standard output is a pipe, where the
// C library buffers whole blocks: a byte written to the pipe right after
// the call arrives behind the whole line.
TEST_F(Lookup, DiagnosticIsNotLeftInTheBuffer)
{
    fakeCreateWindow(500, 520);
    int fds[2];
#ifdef _WIN32
    ASSERT_EQ(_pipe(fds, 4096, _O_BINARY), 0);
#else
    ASSERT_EQ(pipe(fds), 0);
#endif
    fflush(stdout);
    int saved = dup(1);
    dup2(fds[1], 1);
    setvbuf(stdout, NULL, _IOFBF, BUFSIZ);
    _vexiCurrentSlider();
    ASSERT_EQ(write(fds[1], "#", 1), 1);
    char buffer[128];
    int n = (int)read(fds[0], buffer, sizeof buffer);
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
    setvbuf(stdout, NULL, _IOLBF, BUFSIZ);
    close(fds[1]);
    close(fds[0]);
    ASSERT_GT(n, 0);
    EXPECT_EQ(std::string(buffer, (size_t)n),
              "vexi: _vexiCurrentSlider() failed!\n#")
        << "the line was left in the buffer, behind the byte written after it";
}

// A callback arriving for a window without a slider says so once and then
// neither draws nor touches any slider.
struct StrayCase {
    const char *name;
    void (*deliver)(void);
};

void PrintTo(const StrayCase &c, std::ostream *os)
{
    *os << c.name;
}

class StrayCallback : public Rig,
                      public ::testing::WithParamInterface<StrayCase> {};

TEST_P(StrayCallback, PrintsTheDiagnosticOnceAndDoesNothingElse)
{
    int parent = fakeCreateWindow(500, 520);
    int window = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.5, recordUpdate);
    vexiReshape(500, 520);
    VEXIslider before = *sliderOf(window);
    fakeSetCurrentWindow(parent);
    fakeClearCalls();
    testing::internal::CaptureStdout();
    GetParam().deliver();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "vexi: _vexiCurrentSlider() failed!\n");
    EXPECT_EQ(logged(), std::vector<Call>{});
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(sliderOf(window)->knob, before.knob);
    EXPECT_EQ(sliderOf(window)->lit, before.lit);
    EXPECT_EQ(fakePendingTimers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, StrayCallback, ::testing::Values(
    StrayCase{"Display", [] { _vexiDisplay(); }},  // draws nothing
    // a press on the trough would page and arm a timer
    StrayCase{"Press", [] { _vexiMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 100, 10); }},
    // a release would unlight
    StrayCase{"Release", [] { _vexiMouse(GLUT_LEFT_BUTTON, GLUT_UP, 100, 10); }},
    StrayCase{"Wheel", [] { _vexiMouse(3, GLUT_DOWN, 100, 10); }},  // pages nothing
    StrayCase{"Passive", [] { _vexiPassive(100, 10); }},  // lights nothing
    StrayCase{"Leave", [] { _vexiEntry(GLUT_LEFT); }}),   // unlights nothing
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
