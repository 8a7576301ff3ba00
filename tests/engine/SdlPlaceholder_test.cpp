/*
 * Tests outlines, colours and texture sizes for placeholder sprites. Each shape's outline is
 * sampled into a 32 by 32 mask with a point-in-polygon test, and the masks are compared pairwise
 * so that no two shapes look alike. The size tests sweep PlaceholderSide and ArtSide over
 * fractional pixel sizes, collecting the sides in a set to bound both the oversize and the number
 * of distinct results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/sdl/PlaceholderArt.h"

namespace engine {
namespace {

// Even-odd test: a ray towards larger x flips the answer at each edge it crosses. The two y
// comparisons differ only when the edge spans p.y, so a horizontal edge is skipped before the
// division by b.y - a.y.
bool Inside(const std::vector<Vec2>& poly, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// Which cells of a 32 x 32 grid over the box the shape covers.
std::vector<bool> Mask(SpriteShape s) {
    // Samples are taken at cell centres, at 1, 3 and so on to 63, in a box of 64 by 64.
    auto poly = ShapeOutline(s, 64, 64);
    std::vector<bool> m;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            m.push_back(Inside(poly, {x * 2.f + 1, y * 2.f + 1}));
    return m;
}

TEST(SdlPlaceholder, EveryShapeHasItsOwnSilhouetteInsideItsBox) {
    const SpriteShape shapes[] = {SpriteShape::Rect,    SpriteShape::RoundRect, SpriteShape::Circle,
                                  SpriteShape::Diamond, SpriteShape::Triangle,  SpriteShape::Star,
                                  SpriteShape::Hexagon, SpriteShape::Heart};
    std::vector<std::vector<bool>> masks;
    for (SpriteShape s : shapes) {
        // A box that is not square shows up a mix of width and height.
        for (Vec2 p : ShapeOutline(s, 64, 48)) {
            EXPECT_GE(p.x, -0.01f);
            EXPECT_LE(p.x, 64.01f);
            EXPECT_GE(p.y, -0.01f);
            EXPECT_LE(p.y, 48.01f);
        }
        masks.push_back(Mask(s));
    }
    // Two shapes differ in at least 4% of the box (a square and a rounded one, the closest).
    for (size_t i = 0; i < masks.size(); ++i)
        for (size_t j = i + 1; j < masks.size(); ++j) {
            int differ = 0;
            for (size_t k = 0; k < masks[i].size(); ++k)
                differ += masks[i][k] != masks[j][k];
            // Integer division makes the limit 40 of the 1024 cells.
            EXPECT_GE(differ, 32 * 32 / 25) << "shapes " << i << " and " << j;
        }
}

TEST(SdlPlaceholder, LabelsStayReadableOnLightAndDarkBodies) {
    const Color light = Color::Rgb(0xFD, 0xD8, 0x35), dark = Color::Rgb(0x8E, 0x24, 0xAA);
    EXPECT_LT(Luminance(PlaceholderColorsFor(light).label), 0.3f);
    EXPECT_EQ(PlaceholderColorsFor(dark).label, Color::White());
    EXPECT_LT(Luminance(PlaceholderColorsFor(dark).rim), Luminance(dark));
}

TEST(SdlPlaceholder, ATweenedSizeReusesAFewTextureSizes) {
    std::set<int> sides;
    int last = 0;
    for (float px = 1; px <= 600; px += 0.5f) {
        int side = PlaceholderSide(px);
        EXPECT_GE(side, static_cast<int>(std::ceil(px - 1e-3f))) << "never drawn from smaller";
        // At 100 px the side may be 100 to 111; below about 14.5 px the limit is a flat 17.
        EXPECT_LE(side, std::max(16.f, px * 1.1f) + 1) << "never much larger than shown";
        EXPECT_GE(side, last);
        last = side;
        sides.insert(side);
    }
    EXPECT_LE(sides.size(), 16u + 8 * 6u) << "whole pixels to 16, then eight steps an octave";
    EXPECT_EQ(PlaceholderSide(0), 2);
    // Ordered comparisons with NAN are false, so a plain range check can let it through; it must
    // land on the same floor as zero.
    EXPECT_EQ(PlaceholderSide(NAN), 2);
    EXPECT_EQ(PlaceholderSide(1e9f), kMaxPlaceholderSide);
}

TEST(SdlPlaceholder, DrawingsAreRasterisedAtMost19PercentLargerThanShownInAFewSizes) {
    std::set<int> sides;
    for (float px = 1; px <= 1500; px += 0.25f) {
        int side = ArtSide(px);
        EXPECT_GE(side, static_cast<int>(std::ceil(px - 1e-3f))) << px;
        EXPECT_LE(side, std::max(16.f, px * 1.19f) + 1) << px;
        sides.insert(side);
    }
    // A scale tween from nothing to a 140 px piece at most rasterises this many sizes.
    EXPECT_LE(std::count_if(sides.begin(), sides.end(), [](int s) { return s <= 140; }), 16 + 13);
    EXPECT_EQ(ArtSide(NAN), 2);
    EXPECT_EQ(ArtSide(1e9f), kMaxArtSide);
}

}  // namespace
}  // namespace engine
