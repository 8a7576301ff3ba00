/*
 * Checks how colour tags are parsed into runs and how Text measures and fades the result.
 * ParseRichText takes a string and a base colour and returns stretches of one colour, while Text
 * measures the string without its tags. The Text objects here belong to no node, so no engine or
 * scene is set up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

using namespace engine;

namespace {

constexpr Color kBase = Color::White();
constexpr Color kRed = Color::Rgb(255, 0, 0);

struct Case {
    const char* text;
    // Both text and colour have to match; an empty list means no run at all, not an empty one.
    std::vector<TextRun> want;
};

template <size_t N>
void CheckAll(const Case (&cases)[N]) {
    for (auto& c : cases)
        EXPECT_EQ(ParseRichText(c.text, kBase), c.want) << c.text;
}

}  // namespace

TEST(UiRichText, ColourTagsSplitTheTextIntoRuns) {
    const Case cases[] = {
        {"plain", {{"plain", kBase}}},
        {"", {}},
        {"a <color=#FF0000>b</color> c", {{"a ", kBase}, {"b", kRed}, {" c", kBase}}},
        {"<color=#00ff0080>half</color>", {{"half", Color::Rgb(0, 255, 0, 128)}}},
        {"<color=yellow>warn</color>", {{"warn", Color::Rgb(255, 255, 0)}}},
        {"<color=red>a<color=#0000FF>b</color>c</color>",
         {{"a", kRed}, {"b", Color::Rgb(0, 0, 255)}, {"c", kRed}}},
        // Adjacent runs of one colour are one run.
        {"<color=red>1</color><color=#FF0000>2</color>", {{"12", kRed}}},
    };
    // An inner tag hides the outer colour until it closes, so c is red again. The 80 that ends an
    // eight-digit colour is hexadecimal for an alpha of 128.
    CheckAll(cases);
}

TEST(UiRichText, MalformedTagsShowAsPlainText) {
    const Case cases[] = {
        {"<color=#12>x</color>", {{"<color=#12>x</color>", kBase}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase}}},
        {"<color=nocolour>x</color>", {{"<color=nocolour>x</color>", kBase}}},
        {"<color=red>unclosed", {{"<color=red>unclosed", kBase}}},
        {"stray</color>", {{"stray</color>", kBase}}},
        {"<color=red", {{"<color=red", kBase}}},
        {"<b>bold</b>", {{"<b>bold</b>", kBase}}},
        {"a <color=red>b</color></color>", {{"a ", kBase}, {"b", kRed}, {"</color>", kBase}}},
    };
    // A bad tag is kept whole, along with its closing tag. An opening tag needs a closing one to
    // count, and a closer left over after a valid pair is shown as text.
    CheckAll(cases);
}

TEST(UiText, PreferredWidthMeasuresTheLongestLineWithoutTags) {
    struct WidthCase {
        const char* text;
        float want;  // at font size 20: 11 a narrow character, 20 a wide one
    } cases[] = {
        {"abcd", 44},
        {"<color=red>abcd</color>", 44},
        {"ab\nabcdef\nabc", 66},
        {"\xe5\x85\xb3\xe5\x8d\xa1", 40},  // two CJK characters
        {"a\xe5\x85\xb3", 31},
        {"\xff\xfe", 22},  // malformed bytes count as one character each
        {"\xe5\x85", 22},  // a truncated sequence too
        {"", 0},
    };
    Text t;
    // Makes a narrow character 0.55 x 20 = 11 units wide.
    t.fontSize = 20;
    for (auto& c : cases) {
        t.text = c.text;
        EXPECT_NEAR(t.PreferredWidth(), c.want, 1e-3) << c.text;
    }
}

TEST(UiText, AnInstalledMeasurerReplacesTheApproximation) {
    struct Fixed : TextMetrics {
        // Counts bytes, so ab gives 14 and a tag left in the string would give more.
        float LineWidth(std::string_view s, float) const override { return 7.f * s.size(); }
    } fixed;
    Text t;
    t.text = "<color=red>ab</color>";
    TextMetrics::SetCurrent(&fixed);
    EXPECT_FLOAT_EQ(t.PreferredWidth(), 14);
    // The measurer is a local, so it has to be uninstalled before the test returns. The check
    // above is an EXPECT, which carries on to this line even when it fails.
    TextMetrics::SetCurrent(nullptr);
    EXPECT_FLOAT_EQ(t.PreferredWidth(), 2 * 0.55f * t.fontSize);
}

TEST(UiText, TheLabelsAlphaFadesTaggedRunsAndPlainTextTurnsTagsOff) {
    Text t;
    t.text = "a<color=#FF000080>b</color>";
    t.color = {0, 0, 1, 0.5f};
    const auto& runs = t.Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
    EXPECT_EQ(runs[0].color.b, 1);
    // The tag's alpha of 128 / 255 is multiplied by the label's 0.5, about 0.251.
    EXPECT_NEAR(runs[1].color.a, 0.5f * 128 / 255, 1e-5);
    t.richText = false;
    ASSERT_EQ(t.Runs().size(), 1u);
    EXPECT_EQ(t.Runs()[0].text, t.text);
}
