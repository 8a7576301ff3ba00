#include "core/ScreenConsts.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// Common screens and the scale, worked out by hand, that fits the 720 x 1280 canvas to each.
TEST(ScreenConstsTest, OnlyScreensNarrowerThanNineBySixteenAreScaled) {
    struct Case {
        float w, h, scale;
        bool narrow;
    };
    const Case cases[] = {
        {720, 1280, 1.0f, false},       {1080, 1920, 1.0f, false},
        {720, 1440, 0.888889f, true},   {1080, 2400, 0.8f, true},
        {1536, 2048, 1.333333f, false}, {800, 1280, 1.111111f, false},
        {1170, 2532, 0.821485f, true},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ScreenConsts::FitScale(c.w, c.h), c.scale, 1e-5) << c.w << "x" << c.h;
        EXPECT_EQ(ScreenConsts::IsNarrow(c.w, c.h), c.narrow) << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace core
