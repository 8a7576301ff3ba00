#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/SdlTextMetrics.h"
#include "engine/sdl/TextCache.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// "加速" (speed up) between Latin text, as the debug speed label and tool texts have it.
const std::string kCjk = "\xE5\x8A\xA0\xE9\x80\x9F";
const std::string kMixed = "Lv " + kCjk + " 3x";

// Columns of a surface holding any ink, for telling where each run was drawn.
std::vector<bool> InkedColumns(SDL_Surface* s) {
    std::vector<bool> inked(static_cast<size_t>(s->w), false);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 px = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
            Uint8 r, g, b, a;
            SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
            if (a > 64) inked[static_cast<size_t>(x)] = true;
        }
    SDL_UnlockSurface(s);
    return inked;
}

bool AnyInk(const std::vector<bool>& inked, int from, int to) {
    for (int x = std::max(from, 0); x < std::min(to, static_cast<int>(inked.size())); ++x)
        if (inked[static_cast<size_t>(x)]) return true;
    return false;
}

TEST(SdlTextFallback, ChineseIsMeasuredAndDrawnByTheFallbackFont) {
    TextCache text(nullptr, kGameFontFile);
    ASSERT_TRUE(text.Ok());
    ASSERT_TRUE(text.HasFallback()) << "install fonts-wqy-microhei";

    // The mixed line is cut into three runs, only the Chinese one from the fallback.
    auto runs = text.Runs(kMixed);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FALSE(runs[0].fallback);
    EXPECT_TRUE(runs[1].fallback);
    EXPECT_EQ(kMixed.substr(runs[1].begin, runs[1].end - runs[1].begin), kCjk);
    EXPECT_FALSE(runs[2].fallback);
    EXPECT_EQ(runs[2].end, kMixed.size());

    // Full-width ideographs: about one font size each, as the headless estimate has it.
    float ems = text.WidthInEms(kCjk);
    EXPECT_NEAR(ems, 2 * TextMetrics::kWideAdvance, 0.2f);
    EXPECT_NEAR(text.WidthInEms(kMixed),
                text.WidthInEms("Lv ") + ems + text.WidthInEms(" 3x"), 0.01f);
    EXPECT_NEAR(static_cast<float>(text.Width(kCjk, 40)), ems * 40, 3);

    // The drawn line is as wide as measured, on the game font's line box, with ink in the
    // Latin, the Chinese and the trailing Latin stretch.
    const int px = 40;
    SDL_Surface* s = text.RenderSurface(kMixed, px, {255, 255, 255, 255});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, text.Width(kMixed, px));
    int cjkFrom = text.Width("Lv ", px), cjkTo = cjkFrom + text.Width(kCjk, px);
    auto inked = InkedColumns(s);
    EXPECT_TRUE(AnyInk(inked, 0, cjkFrom));
    EXPECT_TRUE(AnyInk(inked, cjkFrom, cjkTo));
    EXPECT_TRUE(AnyInk(inked, cjkTo, s->w));
    // Each ideograph has ink in both of its halves (a missing-glyph box is narrower).
    int half = (cjkTo - cjkFrom) / 4;
    for (int q = 0; q < 4; ++q)
        EXPECT_TRUE(AnyInk(inked, cjkFrom + q * half, cjkFrom + (q + 1) * half)) << q;
    SDL_FreeSurface(s);
}

TEST(SdlTextFallback, AMixedLineLaysOutLeftToRightWithoutOverlap) {
    TextCache text(nullptr, kGameFontFile);
    ASSERT_TRUE(text.HasFallback());
    SdlTextMetrics metrics(text);
    const Color white = Color::White(), gold{1, 0.8f, 0, 1};
    auto pieces = LayoutText({{"Speed ", white}, {kCjk, gold}, {" 3 " + kCjk + "x", white}}, 30,
                             {400, 60}, Alignment::MiddleLeft, metrics);
    ASSERT_EQ(pieces.size(), 3u);
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_GT(pieces[i].width, 0) << i;
        EXPECT_FLOAT_EQ(pieces[i].topLeft.y, pieces[0].topLeft.y) << i;
        if (i > 0) {
            EXPECT_NEAR(pieces[i].topLeft.x, pieces[i - 1].topLeft.x + pieces[i - 1].width,
                        0.01f)
                << i;
        }
    }
    EXPECT_NEAR(pieces[1].width, 30 * text.WidthInEms(kCjk), 0.01f);
    // The textures drawn for each piece fit the widths laid out for them (to a pixel).
    for (const TextPiece& p : pieces) {
        int w = text.Width(p.text, 30);
        EXPECT_NEAR(static_cast<float>(w), p.width, 2) << p.text;
    }
}

TEST(SdlTextFallback, WithoutTheFallbackFileTheLineStaysOneRunAndIsLogged) {
    std::vector<std::string> warnings;
    SetLogSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning) warnings.emplace_back(m);
    });
    TextCache text(nullptr, kGameFontFile, "/nonexistent/fallback.ttc");
    SetLogSink(nullptr);
    ASSERT_TRUE(text.Ok());
    EXPECT_FALSE(text.HasFallback());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("/nonexistent/fallback.ttc"), std::string::npos);
    auto runs = text.Runs(kMixed);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FALSE(runs[0].fallback);
    // Still measured and drawn (as boxes), nothing lost.
    EXPECT_GT(text.WidthInEms(kMixed), text.WidthInEms("Lv  3x"));
    SDL_Surface* s = text.RenderSurface(kMixed, 20, {255, 255, 255, 255});
    ASSERT_NE(s, nullptr);
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace engine
