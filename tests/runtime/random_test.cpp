/*
 * Pins the values rnd yields after resetRandom, including the deck IDs derived from them. Also
 * checks that the values stay within [0, 1) and that a reset replays the same sequence.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include "platform/convert.h"

namespace platform {
namespace {

TEST(RuntimeRandom, NeverSeededSequence) {
    resetRandom();
    const float expected[] = {0.7055475f, 0.5334240f, 0.5795186f, 0.2895625f, 0.3019480f};
    for (float e : expected) EXPECT_NEAR(rnd(), e, 5e-8);

    // How a new deck's ID is made from the sequence.
    resetRandom();
    const int32_t ids[] = {705547511, 533424019, 579518616, 289562463, 301948011};
    // Each ID is the value scaled by 999999999 and rounded half to even by toInt32. The float's
    // exact bits decide the last digits, so the IDs are listed here.
    for (int32_t id : ids) EXPECT_EQ(toInt32(double(rnd()) * 999999999.0), id);
}

TEST(RuntimeRandom, ResetRestartsAndValuesStayBelowOne) {
    resetRandom();
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) {
        const float r = rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        first.push_back(r);
    }
    resetRandom();
    // Exact equality is required, not closeness.
    for (float r : first) ASSERT_EQ(rnd(), r);
}

}  // namespace
}  // namespace platform
