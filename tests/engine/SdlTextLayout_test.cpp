/*
 * Checks where LayoutText puts coloured text runs in a rect, using made-up metrics in which width
 * depends only on byte count and font size. Runs go in and positioned pieces come out, each with
 * its text, colour, width and top left corner, in coordinates centred on the rect with y pointing
 * up. The tests cover line breaks, alignment, empty lines and wrapping; the wrap table joins
 * pieces back into lines with LinesOf, so it does not depend on how a line is split into runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl/TextLayout.h"

namespace engine {
namespace {

// Every byte is half a font size wide, so widths are easy to reckon.
struct HalfEm : TextMetrics {
    // Counts bytes, not characters: at font 20, "ab" is 20 wide and one three-byte ideograph is
    // 30.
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
    // The distance from one line's top to the next. The 200 by 100 rect has its upper left corner
    // at (-100, 50).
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
    // Each line is aligned across by its own width, while the block moves up or down as a whole.
    // With UpperRight the lines start at 100 - 40 = 60 and 100 - 20 = 80; with MiddleCenter the
    // two-line block has its top one line above the centre.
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
    // "b" is on the third line, two line heights down; the empty line and the one after the last
    // break give no piece.
    EXPECT_FLOAT_EQ(pieces[1].topLeft.y, 50 - 2 * 10 * kLineHeight);
    // A font size of zero gives no pieces.
    EXPECT_TRUE(LayoutText({{"abc", kWhite}}, 0, {100, 100}, Alignment::UpperLeft).empty());
}

struct WrapCase {
    const char* what;
    std::vector<TextRun> runs;
    float width;  // of the rect, 10 units a byte at font 20
    std::vector<std::string> lines;
    // Rows that leave this out get 100, and the width check below relies on that value to tell
    // which rows may wrap.
    float height = 100;
};

// The pieces' texts line by line, top to bottom.
std::vector<std::string> LinesOf(const std::vector<TextPiece>& pieces) {
    std::vector<std::string> lines;
    float y = 0;
    for (const TextPiece& p : pieces) {
        // Compares y exactly, so the pieces of one line must share the very same value. The empty
        // check is needed because the first line may itself sit at y 0.
        if (lines.empty() || p.topLeft.y != y) lines.emplace_back();
        lines.back() += p.text;
        y = p.topLeft.y;
    }
    return lines;
}

TEST(SdlTextLayout, ALineWiderThanTheRectWrapsAtSpacesThenBetweenCharacters) {
    const std::string han = "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c";  // 4 ideographs
    // A space is preferred to a cut inside a word even when more would fit: at 40, "hi a" is just
    // as wide as the rect, yet "hi" stands alone and "abcdefgh" starts on the next line. At 110,
    // "the quick b" fits, but the cut goes back to the space.
    const WrapCase cases[] = {
        {"fits: as it stands", {{"two words", kWhite}}, 90, {"two words"}},
        {"no width: never wrapped", {{"two words", kWhite}}, 0, {"two words"}},
        {"a box one line high: never wrapped", {{"two words", kWhite}}, 50, {"two words"}, 40},
        {"at the last space that fits", {{"the quick brown fox", kWhite}}, 110,
         {"the quick", "brown fox"}},
        {"spaces at the cut go", {{"aaaa    bbbb", kWhite}}, 60, {"aaaa", "bbbb"}},
        {"a word wider than the rect", {{"abcdefghij", kWhite}}, 40, {"abcd", "efgh", "ij"}},
        {"a long word after a short one", {{"hi abcdefgh", kWhite}}, 40, {"hi", "abcd", "efgh"}},
        {"at least a character a line", {{"abc", kWhite}}, 5, {"a", "b", "c"}},
        {"line breaks still break", {{"ab cd\nef gh", kWhite}}, 30, {"ab", "cd", "ef", "gh"}},
        // Three bytes an ideograph, so 30 units: two fit in 60, never a split character.
        {"ideographs break between them", {{han, kWhite}}, 60,
         {han.substr(0, 6), han.substr(6)}},
        {"beside ideographs", {{"ab" + han, kWhite}}, 70,
         {"ab" + han.substr(0, 3), han.substr(3, 6), han.substr(9)}},
        {"across colour runs", {{"red ", kRed}, {"white words", kWhite}}, 100,
         {"red white", "words"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto pieces =
            LayoutText(c.runs, 20, {c.width, c.height}, Alignment::UpperLeft, HalfEm{});
        EXPECT_EQ(LinesOf(pieces), c.lines);
        for (const TextPiece& p : pieces) {
            // Leaves out the rows that never wrap and pieces of one byte, since a lone character
            // may be wider than the rect, as "a" (10) is in a width of 5.
            if (c.width > 0 && c.height == 100 && p.text.size() > 1) {
                // The rect runs from -width / 2 to width / 2, so this is its right edge.
                EXPECT_LE(p.topLeft.x + p.width, c.width / 2 + 1e-3) << p.text;
            }
        }
    }
}

TEST(SdlTextLayout, AWrappedLineKeepsItsColoursAndIsAlignedAsABlock) {
    // "aa bb cc" is 80 wide, in a rect 60 wide: "aa bb" (50, red) then "cc" (20, white),
    // each line centred.
    auto pieces = LayoutText({{"aa bb", kRed}, {" cc", kWhite}}, 20, {60, 100},
                             Alignment::MiddleCenter, HalfEm{});
    // The space at the cut is dropped, so the second run shrinks from three bytes to two and
    // starts at -10, not -15.
    ASSERT_EQ(pieces.size(), 2u);
    const float line = 20 * kLineHeight;
    EXPECT_EQ(pieces[0].text, "aa bb");
    EXPECT_EQ(pieces[0].color, kRed);
    EXPECT_TRUE(Near(Vec3(pieces[0].topLeft), Vec3(-25, line)));
    EXPECT_EQ(pieces[1].text, "cc");
    EXPECT_EQ(pieces[1].color, kWhite);
    EXPECT_TRUE(Near(Vec3(pieces[1].topLeft), Vec3(-10, 0)));

    // A run cut by a wrap keeps its colour on both lines; the block sits on the bottom.
    pieces = LayoutText({{"xx ", kWhite}, {"yy zz", kRed}}, 20, {50, 100}, Alignment::LowerRight,
                        HalfEm{});
    // "xx yy" is 50 wide and just fits the rect, so the wrap falls inside the red run and gives
    // three pieces over two lines.
    ASSERT_EQ(LinesOf(pieces), (std::vector<std::string>{"xx yy", "zz"}));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].text, "yy");
    EXPECT_EQ(pieces[1].color, kRed);
    EXPECT_EQ(pieces[2].color, kRed);
    // Right aligned in a rect ending at 25: the first line starts at 25 - 50 = -25 and the second
    // at 25 - 20 = 5.
    EXPECT_TRUE(Near(Vec3(pieces[0].topLeft), Vec3(-25, -50 + 2 * line)));
    EXPECT_TRUE(Near(Vec3(pieces[2].topLeft), Vec3(5, -50 + line)));
}

}  // namespace
}  // namespace engine
