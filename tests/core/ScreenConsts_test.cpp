#include "core/ScreenConsts.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(ScreenConstsTest, OnlyScreensNarrowerThanNineBySixteenAreScaled) {
    struct Case {
        float w, h, scale;
        bool narrow;
    };
    for (const Case& c : {Case{720, 1280, 1.0f, false}, Case{720, 1440, 1280.0f / 1440.0f, true},
                          Case{1080, 1920, 1.0f, false}, Case{800, 1280, 1.0f / 0.9f, false}}) {
        EXPECT_FLOAT_EQ(ScreenConsts::FitScale(c.w, c.h), c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(ScreenConsts::IsNarrow(c.w, c.h), c.narrow) << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace core
