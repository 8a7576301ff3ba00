#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"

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

TEST(UiTextLayout, RunsKeepTheirColoursAndLineBreaksStartNewLines) {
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

TEST(UiTextLayout, TheBlockIsAlignedInTheRectLineByLine) {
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

TEST(UiTextLayout, EmptyLinesTakeTheirPlaceAndDrawNothing) {
    auto pieces =
        LayoutText({{"a\n\nb\n", kWhite}}, 10, {100, 100}, Alignment::UpperLeft, HalfEm{});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FLOAT_EQ(pieces[1].topLeft.y, 50 - 2 * 10 * kLineHeight);
    EXPECT_TRUE(LayoutText({{"abc", kWhite}}, 0, {100, 100}, Alignment::UpperLeft).empty());
}

struct WrapCase {
    const char* what;
    std::vector<TextRun> runs;
    float width;  // of the rect, 10 units a byte at font 20
    std::vector<std::string> lines;
    float height = 100;
};

// The pieces' texts line by line, top to bottom.
std::vector<std::string> LinesOf(const std::vector<TextPiece>& pieces) {
    std::vector<std::string> lines;
    float y = 0;
    for (const TextPiece& p : pieces) {
        if (lines.empty() || p.topLeft.y != y) lines.emplace_back();
        lines.back() += p.text;
        y = p.topLeft.y;
    }
    return lines;
}

TEST(UiTextLayout, ALineWiderThanTheRectWrapsAtSpacesThenBetweenCharacters) {
    const std::string han = "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c";  // 4 ideographs
    const WrapCase cases[] = {
        {"fits: as it stands", {{"two words", kWhite}}, 90, {"two words"}},
        {"no width: never wrapped", {{"two words", kWhite}}, 0, {"two words"}},
        {"a box one line high: never wrapped", {{"two words", kWhite}}, 90, {"two words"}, 40},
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
            if (c.width > 0 && c.height == 100 && p.text.size() > 1) {
                EXPECT_LE(p.topLeft.x + p.width, c.width / 2 + 1e-3) << p.text;
            }
        }
    }
}

TEST(UiTextLayout, AWrappedLineKeepsItsColoursAndIsAlignedAsABlock) {
    // "aa bb cc" is 80 wide, in a rect 60 wide: "aa bb" (50, red) then "cc" (20, white),
    // each line centred.
    auto pieces = LayoutText({{"aa bb", kRed}, {" cc", kWhite}}, 20, {60, 100},
                             Alignment::MiddleCenter, HalfEm{});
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
    ASSERT_EQ(LinesOf(pieces), (std::vector<std::string>{"xx yy", "zz"}));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].text, "yy");
    EXPECT_EQ(pieces[1].color, kRed);
    EXPECT_EQ(pieces[2].color, kRed);
    EXPECT_TRUE(Near(Vec3(pieces[0].topLeft), Vec3(-25, -50 + 2 * line)));
    EXPECT_TRUE(Near(Vec3(pieces[2].topLeft), Vec3(5, -50 + line)));
}

struct FitCase {
    const char* what;
    std::string text;
    float width;     // at font 20, 10 units a byte; the ellipsis is 3 bytes, 18 units at 12
    float fontSize;  // as drawn
    std::string shown;
};

TEST(UiTextLayout, ALineFitsItsWidthByShrinkingThenByACutWithAnEllipsis) {
    const std::string e(kEllipsis);
    const std::string han = "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96";  // 3 ideographs, 9 bytes
    const FitCase cases[] = {
        {"fits: as it stands", "abcde", 50, 20, "abcde"},
        {"a unit over still fits", "abcde", 49.5f, 20, "abcde"},
        {"no width: as it stands", "abcdefgh", 0, 20, "abcdefgh"},
        {"shrinks to the width", "abcdefgh", 60, 15, "abcdefgh"},
        {"down to the floor", "abcdefghij", 60, 12, "abcdefghij"},
        {"then cut after what leaves room", "abcdefghijkl", 60, 12, "abcdefg" + e},
        {"spaces before the cut go", "abcd   efghijk", 60, 12, "abcd" + e},
        // 6 units a byte at 12: 42 units for the ellipsis and what is before it. Never half of
        // an ideograph's three bytes.
        {"on a character boundary", "ab" + han + han, 60, 12, "ab" + han.substr(0, 3) + e},
        {"no room for a character", "abcdefghijkl", 20, 12, e},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LineFit fit = FitLine(c.text, 20, c.width, HalfEm{});
        EXPECT_FLOAT_EQ(fit.fontSize, c.fontSize);
        EXPECT_EQ(c.text.substr(0, fit.bytes) + (fit.cut ? e : ""), c.shown);

        // A label in a box one line high is drawn so, within its box.
        auto pieces = LayoutText({{c.text, kWhite}}, 20, {c.width, 30}, Alignment::MiddleLeft,
                                 HalfEm{});
        EXPECT_EQ(LinesOf(pieces), std::vector<std::string>{c.shown});
        for (const TextPiece& p : pieces) {
            EXPECT_FLOAT_EQ(p.fontSize, c.fontSize);
            if (c.width > 0) {
                EXPECT_LE(p.topLeft.x + p.width, c.width / 2 + 1 + 1e-3);
            }
        }
    }
}

TEST(UiTextLayout, AShrunkLabelShrinksEveryRunAndLineAlikeAndCutsInTheColourItEndsIn) {
    // "ab\nabcdefghijkl" in 60 units: the long line takes the floor and is cut, the short one
    // keeps its place beside it at the same size; the ellipsis is red like "efg".
    auto pieces = LayoutText({{"ab\nabcd", kWhite}, {"efghijkl", kRed}}, 20, {60, 30},
                             Alignment::UpperLeft, HalfEm{});
    const std::string e(kEllipsis);
    ASSERT_EQ(LinesOf(pieces), (std::vector<std::string>{"ab", "abcdefg" + e}));
    for (const TextPiece& p : pieces) EXPECT_FLOAT_EQ(p.fontSize, 12) << p.text;
    EXPECT_EQ(pieces.back().text, e);
    EXPECT_EQ(pieces.back().color, kRed);
    EXPECT_FLOAT_EQ(pieces[1].topLeft.y - pieces[2].topLeft.y, 0) << "one line, two runs";
    EXPECT_FLOAT_EQ(pieces[0].topLeft.y - pieces[1].topLeft.y, 12 * kLineHeight);
}

TEST(UiTextLayout, TheLineCountIsTheNumberOfLinesDrawnInATallBox) {
    const struct {
        std::vector<TextRun> runs;
        float width;
        int lines;
    } cases[] = {
        {{}, 100, 1},
        {{{"fits", kWhite}}, 100, 1},
        {{{"the quick brown fox", kWhite}}, 110, 2},
        {{{"aa bb", kRed}, {" cc\ndd", kWhite}}, 60, 3},
        {{{"abcdefghij", kWhite}}, 40, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineCount(c.runs, 20, c.width, HalfEm{}), c.lines);
        auto pieces = LayoutText(c.runs, 20, {c.width, 20 * kLineHeight * c.lines + 1},
                                 Alignment::UpperLeft, HalfEm{});
        if (!pieces.empty()) {
            EXPECT_EQ(static_cast<int>(LinesOf(pieces).size()), c.lines);
        }
    }
}

TEST(UiTextLayout, TheTailThatFitsStartsOnACharacterBoundary) {
    const std::string han = "\xe4\xbd\xa0\xe5\xa5\xbd";  // 2 ideographs, 30 units each
    EXPECT_EQ(TailThatFits("abcde", 20, 50, HalfEm{}), 0u);
    EXPECT_EQ(TailThatFits("abcdefgh", 20, 0, HalfEm{}), 0u) << "no width";
    EXPECT_EQ(TailThatFits("abcdefgh", 20, 50, HalfEm{}), 3u);
    EXPECT_EQ(TailThatFits("a" + han, 20, 50, HalfEm{}), 4u) << "the last ideograph";
    EXPECT_EQ(TailThatFits(han, 20, 10, HalfEm{}), 3u) << "the last character shows anyway";
}

}  // namespace
}  // namespace engine
