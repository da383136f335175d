// A fraction the toolkit told, set back, at every length and pixel. This
// file is compiled optimised in every unit binary (the sweep takes
// seconds so, and several times as long unoptimised), so the quick loop
// and the sanitized binary run it whole.

#include "rig.h"

namespace {

/* The fraction the toolkit tells for every knob of every length up to X's
   limit, 32767 (the 535 million of them, in shards that run side by side),
   and that fraction rounded to a float, as a program that keeps its value
   in a GLfloat sets it back: each names the pixel it was told from, though
   truncation alone puts many on the pixel before. */
const int kPixelShards = 4;

class PixelOf : public ::testing::TestWithParam<int> {};

TEST_P(PixelOf, EveryToldFractionAndItsFloatNameTheirPixel)
{
    long long wrong = 0, truncatedBelow = 0;
    for (int length = 50 + GetParam(); length <= 32767; length += kPixelShards) {
        VEXIslider s = {};
        s.length = length;
        for (int knob = 23; knob <= length - 26; knob++) {
            s.knob = knob;
            double told = _vexiKnobPercent(&s);
            float kept = (float)told;
            int fromTold = _vexiPixelOf(&s, told);
            int fromFloat = _vexiPixelOf(&s, (double)kept);
            truncatedBelow += _vexiKnobPosition(&s, (double)kept) < knob;
            if ((fromTold != knob || fromFloat != knob) && wrong++ < 5)
                ADD_FAILURE() << "length " << length << " knob " << knob
                              << ": the fraction told names " << fromTold
                              << ", its float " << fromFloat;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The premise: a float loses its pixel to truncation somewhere in
    // every shard.
    EXPECT_GT(truncatedBelow, 0);
}

INSTANTIATE_TEST_SUITE_P(AllLengths, PixelOf, ::testing::Range(0, kPixelShards));

}  // namespace
