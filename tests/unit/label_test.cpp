// vexiSetLabel: the text a slider keeps and the frames it asks for (how
// the label looks is drawing_test.cpp's); both new calls on ids that are
// no slider.

#include "rig.h"

#include <climits>
#include <string>
#include <tuple>

namespace {

class Label : public Rig {
protected:
    int parent = 0, other = 0;
    int window = 0;
    VEXIslider *s = nullptr;

    void SetUp() override
    {
        Rig::SetUp();
        parent = fakeCreateWindow(500, 520);
        window = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.5, recordUpdate);
        other = fakeCreateWindow(300, 200);
        s = sliderOf(window);
        fakeClearCalls();
    }
    // Sets the label with other current; the frames it asked for.
    int set(const char *text)
    {
        fakeSetCurrentWindow(other);
        fakeClearCalls();
        EXPECT_EQ(vexiSetLabel(window, text), 1);
        EXPECT_EQ(fakeCurrentWindow(), other);
        for (const Call &c : logged(true))
            EXPECT_EQ(c.name, "glutPostWindowRedisplay") << "vexiSetLabel called " << c;
        return redisplaysOf(window);
    }
};

// A new text asks for one frame, the same text for none; NULL and ""
// remove the label, once.
TEST_F(Label, ANewTextAsksForOneFrame)
{
    EXPECT_STREQ(s->label, "");
    EXPECT_EQ(set("near 13.50"), 1);
    EXPECT_STREQ(s->label, "near 13.50");
    EXPECT_EQ(set("near 13.50"), 0);
    EXPECT_EQ(set("near 13.5"), 1) << "shorter";
    EXPECT_EQ(set("near 13.50"), 1) << "longer";
    EXPECT_EQ(set("near 13.60"), 1) << "one byte";
    EXPECT_EQ(set(""), 1);
    EXPECT_STREQ(s->label, "");
    EXPECT_EQ(set(""), 0);
    EXPECT_EQ(set(NULL), 0);
    EXPECT_EQ(set("x"), 1);
    EXPECT_EQ(set(NULL), 1);
    EXPECT_STREQ(s->label, "");
    EXPECT_TRUE(updates.empty());
}

// The text is copied: the caller's buffer may change or go.
TEST_F(Label, IsCopied)
{
    char buffer[16] = "0.25";
    set(buffer);
    buffer[0] = '9';
    EXPECT_STREQ(s->label, "0.25");
    EXPECT_EQ(set(buffer), 1);
    EXPECT_STREQ(s->label, "9.25");
}

// Up to 63 bytes are kept; a longer text whose first 63 bytes are those
// kept is the same text.
TEST_F(Label, KeepsTheBytesItHasRoomFor)
{
    const std::string b63(63, 'b');
    EXPECT_EQ(set(b63.c_str()), 1);
    EXPECT_EQ(std::string(s->label), b63);
    EXPECT_EQ(set((b63 + "c").c_str()), 0);
    EXPECT_EQ(set(std::string(200, 'b').c_str()), 0);
    EXPECT_EQ(std::string(s->label), b63);
    EXPECT_EQ(set(std::string(62, 'b').c_str()), 1);
    EXPECT_EQ(std::string(s->label), std::string(62, 'b'));
    EXPECT_EQ(set((std::string(62, 'b') + "cd").c_str()), 1);
    EXPECT_EQ(std::string(s->label), std::string(62, 'b') + "c");
    // bytes beyond ASCII are kept as they are
    EXPECT_EQ(set("\xb5 = 0.5 \xe9"), 1);
    EXPECT_STREQ(s->label, "\xb5 = 0.5 \xe9");
}

// Each slider its own label; layouts, drags and keys leave it alone.
TEST_F(Label, BelongsToItsSlider)
{
    int second = vexiVerticalSlider(parent, -1, 30, 20, -10, 0.5, recordUpdate);
    set("one");
    EXPECT_EQ(vexiSetLabel(second, "two"), 1);
    EXPECT_STREQ(s->label, "one");
    EXPECT_STREQ(sliderOf(second)->label, "two");
    fakeSetWindowSize(parent, 300, 300);
    fakeSetCurrentWindow(parent);
    vexiReshape(300, 300);
    vexiSliderKeys(window, 1);
    fakeDeliverSpecial(window, GLUT_KEY_END, 5, 10);
    fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, 5, 10);
    EXPECT_STREQ(s->label, "one");
    EXPECT_STREQ(sliderOf(second)->label, "two");
}

// Set from update, as a program shows the value: the frame of the move
// and the label's, no other call.
TEST_F(Label, SetFromUpdate)
{
    static int labelled = 0;
    labelled = window;
    s->update = [](double fraction) {
        char text[16];
        snprintf(text, sizeof text, "%.2f", fraction);
        vexiSetLabel(labelled, text);
    };
    vexiSliderKeys(window, 1);
    fakeClearCalls();
    ASSERT_TRUE(fakeDeliverSpecial(window, GLUT_KEY_HOME, 470, 10));
    EXPECT_STREQ(s->label, "0.00");
    EXPECT_EQ(redisplaysOf(window), 2);  // the knob's and the label's
    ASSERT_TRUE(fakeDeliverSpecial(window, GLUT_KEY_RIGHT, 470, 10));
    EXPECT_STREQ(s->label, "0.00");  // 1 / 431
    EXPECT_EQ(fakeCurrentWindow(), parent);
}

// vexiSliderKeys and vexiSetLabel on an id that is no slider: 0, one line,
// no GLUT call, no slider changed.
class NoSuchSlider : public Rig,
                     public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(NoSuchSlider, OneLineAndZero)
{
    int p = fakeCreateWindow(500, 520);
    int gone = vexiHorizontalSlider(p, 0, 0, 480, 20, 0.5, recordUpdate);
    int kept = vexiHorizontalSlider(p, 0, 30, 480, 20, 0.5, recordUpdate);
    glutDestroyWindow(gone);
    fakeEndLoopIteration();
    int ids[] = {0, -1, p, gone, INT_MAX, INT_MIN, 99};
    int id = ids[std::get<0>(GetParam())];
    bool label = std::get<1>(GetParam());
    fakeSetCurrentWindow(p);
    fakeClearCalls();
    testing::internal::CaptureStderr();
    EXPECT_EQ(label ? vexiSetLabel(id, "text") : vexiSliderKeys(id, 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              noSliderLine(label ? "vexiSetLabel" : "vexiSliderKeys", id));
    EXPECT_TRUE(logged(true).empty());
    EXPECT_EQ(fakeCurrentWindow(), p);
    EXPECT_STREQ(sliderOf(kept)->label, "");
    EXPECT_EQ(sliderOf(kept)->keys, 0);
}

const char *const kIdNames[] = {"Zero",   "MinusOne", "Parent", "Destroyed",
                                "IntMax", "IntMin",   "NeverMade"};

INSTANTIATE_TEST_SUITE_P(
    Ids, NoSuchSlider, ::testing::Combine(::testing::Range(0, 7), ::testing::Bool()),
    [](const auto &info) {
        return std::string(kIdNames[std::get<0>(info.param)]) +
               (std::get<1>(info.param) ? "_SetLabel" : "_SliderKeys");
    });

}  // namespace
