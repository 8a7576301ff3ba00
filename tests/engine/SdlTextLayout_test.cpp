#include <gtest/gtest.h>

#include "engine/sdl/TextLayout.h"

namespace engine {
namespace {

// Every byte is half a font size wide, so widths are easy to reckon.
struct HalfEm : TextMetrics {
    float LineWidth(std::string_view utf8, float fontSize) const override {
        return static_cast<float>(utf8.size()) * fontSize * 0.5f;
    }
};

const Color kRed{1, 0, 0, 1};
const Color kWhite = Color::White();

TEST(SdlTextLayout, RunsKeepTheirColoursAndLineBreaksStartNewLines) {
    // "ab" red, then "c" and "de" white on the next line: font 20, so 10 units a byte.
    auto pieces = LayoutText({{"ab", kRed}, {"c\nde", kWhite}}, 20, {200, 100},
                             Alignment::UpperLeft, HalfEm{});
    ASSERT_EQ(pieces.size(), 3u);
    const float line = 20 * kLineHeight;
    EXPECT_EQ(pieces[0].text, "ab");
    EXPECT_EQ(pieces[0].color, kRed);
    EXPECT_TRUE(Near(Vec3(pieces[0].topLeft), Vec3(-100, 50)));
    EXPECT_EQ(pieces[1].text, "c");
    EXPECT_EQ(pieces[1].color, kWhite);
    EXPECT_TRUE(Near(Vec3(pieces[1].topLeft), Vec3(-80, 50))) << "after the red run";
    EXPECT_EQ(pieces[2].text, "de");
    EXPECT_TRUE(Near(Vec3(pieces[2].topLeft), Vec3(-100, 50 - line)));
    EXPECT_FLOAT_EQ(pieces[2].width, 20);
}

struct AlignCase {
    Alignment alignment;
    Vec2 firstTopLeft;  // of "abcd" (40 wide) above "ef" (20 wide)
    Vec2 secondTopLeft;
};

TEST(SdlTextLayout, TheBlockIsAlignedInTheRectLineByLine) {
    const float line = 20 * kLineHeight;
    const AlignCase cases[] = {
        {Alignment::UpperLeft, {-100, 50}, {-100, 50 - line}},
        {Alignment::UpperRight, {60, 50}, {80, 50 - line}},
        {Alignment::MiddleCenter, {-20, line}, {-10, 0}},
        {Alignment::LowerCenter, {-20, -50 + 2 * line}, {-10, -50 + line}},
        {Alignment::LowerRight, {60, -50 + 2 * line}, {80, -50 + line}},
    };
    for (const auto& c : cases) {
        auto pieces = LayoutText({{"abcd\nef", kWhite}}, 20, {200, 100}, c.alignment, HalfEm{});
        ASSERT_EQ(pieces.size(), 2u);
        SCOPED_TRACE(static_cast<int>(c.alignment));
        EXPECT_TRUE(Near(Vec3(pieces[0].topLeft), Vec3(c.firstTopLeft)));
        EXPECT_TRUE(Near(Vec3(pieces[1].topLeft), Vec3(c.secondTopLeft)));
    }
}

TEST(SdlTextLayout, EmptyLinesTakeTheirPlaceAndDrawNothing) {
    auto pieces =
        LayoutText({{"a\n\nb\n", kWhite}}, 10, {100, 100}, Alignment::UpperLeft, HalfEm{});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FLOAT_EQ(pieces[1].topLeft.y, 50 - 2 * 10 * kLineHeight);
    EXPECT_TRUE(LayoutText({{"abc", kWhite}}, 0, {100, 100}, Alignment::UpperLeft).empty());
}

}  // namespace
}  // namespace engine
