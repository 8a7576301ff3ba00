/*
 * Checks the triangles that FillTriangles returns for a partly shown unit square, given an amount,
 * a fill method and an origin. Area and Bounds reduce a triangle list to two figures: the area
 * says how much is shown and the box says where. A table pins both for single fills, a sweep
 * follows the radial area as the amount rises, and a last test wants no triangles at zero or
 * below.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/FillGeometry.h"

namespace engine {
namespace {

// Adds up the absolute area of each triple, so winding does not matter but an overlap counts
// twice. Writing the limit as i + 2 < size keeps an empty list from wrapping the unsigned count.
float Area(const std::vector<Vec2>& t) {
    float a = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        a += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) -
                       (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) /
             2;
    return a;
}

struct Box {
    float x0, y0, x1, y1;
};

// An empty list leaves the inverted start box, 1e9 to -1e9, which matches no expected box.
Box Bounds(const std::vector<Vec2>& t) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 p : t)
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return b;
}

struct FillCase {
    float amount;
    FillMethod method;
    // Horizontal counts from the left at 0 and the right at 1, Vertical from the bottom and the
    // top; Radial360 takes 0 to 3 as bottom, right, top and left.
    int origin;
    float area;
    Box bounds;  // of the visible part, in the unit square
};

TEST(SdlFillGeometry, TheVisiblePartStartsAtTheOrigin) {
    using F = FillMethod;
    const FillCase cases[] = {
        {1, F::Horizontal, 0, 1, {0, 0, 1, 1}},
        {0.3f, F::Horizontal, 0, 0.3f, {0, 0, 0.3f, 1}},
        {0.3f, F::Horizontal, 1, 0.3f, {0.7f, 0, 1, 1}},
        {0.25f, F::Vertical, 0, 0.25f, {0, 0, 1, 0.25f}},
        {0.25f, F::Vertical, 1, 0.25f, {0, 0.75f, 1, 1}},
        {2.5f, F::Vertical, 0, 1, {0, 0, 1, 1}},  // clamped
        // Clockwise from the bottom: a quarter is the bottom-left quadrant.
        {0.25f, F::Radial360, 0, 0.25f, {0, 0, 0.5f, 0.5f}},
        {0.125f, F::Radial360, 0, 0.125f, {0, 0, 0.5f, 0.5f}},
        // From the right, a quarter reaches down to the bottom.
        {0.25f, F::Radial360, 1, 0.25f, {0.5f, 0, 1, 0.5f}},
        {0.25f, F::Radial360, 2, 0.25f, {0.5f, 0.5f, 1, 1}},
        {0.25f, F::Radial360, 3, 0.25f, {0, 0.5f, 0.5f, 1}},
        {0.5f, F::Radial360, 0, 0.5f, {0, 0, 0.5f, 1}},
        {1, F::Radial360, 0, 1, {0, 0, 1, 1}},
        {0.25f, F::Radial360, 9, 0.25f, {0, 0, 0.5f, 0.5f}},  // a bad origin counts as 0
    };
    for (const auto& c : cases) {
        auto tris = FillTriangles(c.amount, c.method, c.origin);
        SCOPED_TRACE(::testing::Message() << "amount " << c.amount << " method "
                                          << static_cast<int>(c.method) << " origin " << c.origin);
        ASSERT_EQ(tris.size() % 3, 0u);
        EXPECT_NEAR(Area(tris), c.area, 1e-4f);
        Box b = Bounds(tris);
        EXPECT_NEAR(b.x0, c.bounds.x0, 1e-4f);
        EXPECT_NEAR(b.y0, c.bounds.y0, 1e-4f);
        EXPECT_NEAR(b.x1, c.bounds.x1, 1e-4f);
        EXPECT_NEAR(b.y1, c.bounds.y1, 1e-4f);
    }
}

TEST(SdlFillGeometry, ARadialFillGrowsByAngleWithoutGaps) {
    // Between corners the area is not linear in the amount, but it only ever grows.
    float last = 0;
    for (int i = 1; i <= 100; ++i) {
        float a = Area(FillTriangles(i / 100.f, FillMethod::Radial360, 2));
        EXPECT_GE(a, last - 1e-5f) << i;
        last = a;
    }
    EXPECT_NEAR(last, 1, 1e-4f);
}

TEST(SdlFillGeometry, NothingShowsAtZero) {
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
        EXPECT_TRUE(FillTriangles(0, m, 0).empty());
        EXPECT_TRUE(FillTriangles(-1, m, 0).empty());
    }
}

}  // namespace
}  // namespace engine
