#include <gtest/gtest.h>

#include "engine/sdl/Viewport.h"

namespace engine {
namespace {

struct FitCase {
    int w, h;
    Viewport expected;
};

TEST(SdlViewport, PortraitWindowsUseEveryPixelAndOthersGetBars) {
    const FitCase cases[] = {
        {720, 1280, {0, 0, 720, 1280}},    // the reference phone
        {1080, 2400, {0, 0, 1080, 2400}},  // a narrow phone: the canvas gets narrower instead
        {768, 1024, {0, 0, 768, 1024}},    // 3:4, the widest covered
        {1280, 720, {370, 0, 540, 720}},   // landscape: bars left and right
        {500, 2000, {0, 416, 500, 1167}},  // taller than 9:21: bars above and below
        {0, 0, {0, 0, 1, 1}},              // a minimised window never gives a zero size
    };
    for (const auto& c : cases) {
        Viewport v = FitViewport(c.w, c.h);
        EXPECT_EQ(v.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(v.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(v.w, c.expected.w) << c.w << "x" << c.h;
        EXPECT_EQ(v.h, c.expected.h) << c.w << "x" << c.h;
    }
}

TEST(SdlViewport, WindowPixelsBecomeCanvasUnitsInsideTheBars) {
    // A landscape window: the canvas is 540 x 720 pixels from x = 370, 1280 units high.
    Viewport v = FitViewport(1280, 720);
    const float k = 1280.f / 720.f;
    EXPECT_TRUE(Near(Vec3(WindowToCanvas(v, {640, 360})), Vec3(0, 0)));
    EXPECT_TRUE(Near(Vec3(WindowToCanvas(v, {370, 0})), Vec3(-270 * k, 640)));
    EXPECT_TRUE(Near(Vec3(WindowToCanvas(v, {910, 720})), Vec3(270 * k, -640)));
    // A press on a bar lies outside the canvas, so it hits nothing.
    EXPECT_LT(WindowToCanvas(v, {100, 360}).x, -270 * k);
    for (Vec2 p : {Vec2{0, 0}, Vec2{371.5f, 12}, Vec2{1279, 719}})
        EXPECT_TRUE(Near(Vec3(CanvasToWindow(v, WindowToCanvas(v, p))), Vec3(p)));
}

TEST(SdlViewport, TouchesAreFractionsOfTheWindow) {
    Viewport v = FitViewport(1080, 2400);
    EXPECT_TRUE(Near(Vec3(TouchToCanvas(v, 1080, 2400, {0.5f, 0.5f})), Vec3(0, 0)));
    EXPECT_TRUE(Near(Vec3(TouchToCanvas(v, 1080, 2400, {0, 0})), Vec3(-288, 640)));
    EXPECT_TRUE(Near(Vec3(TouchToCanvas(v, 1080, 2400, {1, 0.75f})), Vec3(288, -320)));
}

TEST(SdlViewport, OversizedWindowsShrinkToTheDisplayKeepingTheirAspect) {
    int w = 720, h = 1280;
    FitWindowSize(w, h, 1920, 1040);
    EXPECT_EQ(h, 1040);
    EXPECT_EQ(w, 585);
    w = 1080;
    h = 2400;
    FitWindowSize(w, h, 3000, 3000);
    EXPECT_EQ(w, 1080) << "a window that fits is left alone";
    EXPECT_EQ(h, 2400);
}

}  // namespace
}  // namespace engine
