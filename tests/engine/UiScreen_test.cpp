/*
 * Checks the arithmetic between device pixels and a canvas 1280 units high, whose width follows
 * the screen's shape. A Screen is built from a pixel size, and its panel factor, canvas size and
 * two point conversions must agree with that size. A size it refuses must leave the old one whole.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/Log.h"
#include "engine/ui/Screen.h"

using namespace engine;

TEST(UiScreen, NarrowScaleShrinksPanelsOnlyOnScreensNarrowerThanNineBySixteen) {
    struct Case {
        int w, h;
        float narrow, canvasWidth;
    } cases[] = {
        {720, 1280, 1.f, 720.f},   {1080, 1920, 1.f, 720.f},  // exactly 9:16
        {1080, 2400, 0.8f, 576.f}, {1080, 2340, 1080.f * 1280 / (2340 * 720), 1280.f * 1080 / 2340},
        {1536, 2048, 1.f, 960.f},  // a tablet: wider than 9:16
    };
    for (auto& c : cases) {
        Screen s(c.w, c.h);
        // At 1080 x 2400 the factor is (1080 / 2400) * (1280 / 720) = 0.8. The tablet's shape
        // would give 1.33, but the factor stops at 1.
        EXPECT_NEAR(s.NarrowScale(), c.narrow, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(s.CanvasSize().x, c.canvasWidth, 1e-3) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.CanvasSize().y, 1280);
    }
}

TEST(UiScreen, PixelsFromTheTopLeftMapToCanvasUnitsFromTheCentreWithYUp) {
    Screen s(1080, 2400);  // 576 x 1280 units
    struct Case {
        Vec2 pixel, canvas;
    } cases[] = {
        {{0, 0}, {-288, 640}},
        {{1080, 2400}, {288, -640}},
        {{540, 1200}, {0, 0}},
        {{810, 600}, {144, 320}},
    };
    for (auto& c : cases) {
        // One unit is 2400 / 1280 = 1.875 pixels here, so pixel (810, 600), 270 right of the
        // centre and 600 above it, becomes (144, 320).
        Vec2 got = s.PixelToCanvas(c.pixel);
        EXPECT_NEAR(got.x, c.canvas.x, 1e-3) << c.pixel.x << "," << c.pixel.y;
        EXPECT_NEAR(got.y, c.canvas.y, 1e-3) << c.pixel.x << "," << c.pixel.y;
        Vec2 back = s.CanvasToPixel(c.canvas);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-3);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-3);
    }
}

TEST(UiScreen, ASizeWithoutPixelsIsRefusedAndThePreviousOneKept) {
    Screen s(1080, 1920);
    test::LogCapture log;
    s.SetSize(0, 1920);
    s.SetSize(1080, -5);
    // One line for each refused call, zero and negative alike.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(log.Has("Screen: refused size 0 x 1920, kept 1080 x 1920"));
    EXPECT_EQ(s.Width(), 1080);
    EXPECT_EQ(s.Height(), 1920);
    EXPECT_FLOAT_EQ(s.NarrowScale(), 1);
}
