/*
 * Takes single pieces from a 3 x 3 board and drives them directly through changes of type, falls,
 * removal and the press light. SetUp starts the board before each test, and Piece fetches an
 * element by its cell. A fall is prepared by filling arrayOfPoint and started by Move. Falls and
 * fades need engine time, so the tests run the engine for set spans and look at the piece between
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LevelTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "level/Element.h"

using namespace level;
using level::test::LevelTest;

namespace {

struct ElementTest : LevelTest {
    GameControl* gc = nullptr;
    void SetUp() override {
        UseLevel(1, LevelFromPicture("? ? ?\n? ? ?\n? ? ?"));
        gc = Play(1);
        ASSERT_TRUE(gc);
    }
    Element* Piece(int x, int y) { return gc->Element_Arr[x][y].Get(); }
    // Counts the direct children of the picture named FirePoint; each comparison adds 0 or 1.
    size_t FirePoints(Element* e) {
        size_t n = 0;
        engine::Node& tex = e->GetTexture()->node();
        for (size_t i = 0; i < tex.ChildCount(); ++i)
            n += tex.Child(i)->Name() == "FirePoint";
        return n;
    }
};

}  // namespace

TEST_F(ElementTest, SetUpAndSpecialChange) {
    Element* e = Piece(1, 1);
    // The number passed in is not the one stored: 6 becomes m_type 10 here, and 7 becomes 17
    // below.
    e->InitType(1, 1, 6);
    EXPECT_EQ(e->m_kind, ElementKind::egg);
    EXPECT_EQ(e->m_type, 10);
    EXPECT_EQ(e->GetTexture()->sprite, "element/Dogclaw");

    e->InitRandom(1, 1, 7);
    EXPECT_EQ(e->m_type, 17);

    e->SetSpecial(Area_Clear);
    EXPECT_EQ(e->m_kind, ElementKind::special);
    // Turning special wipes the former type, 17, to -1.
    EXPECT_EQ(e->m_type, -1);
    EXPECT_EQ(e->GetTexture()->sprite, "element/tnt");
    EXPECT_EQ(FirePoints(e), 1u);
    e->SetSpecial(Area_Clear);
    EXPECT_EQ(FirePoints(e), 2u);

    e->SetCombine(2, 3);
    // The first combine target stands; the second call does not replace (2, 3).
    e->SetCombine(4, 5);
    EXPECT_EQ(e->m_combineVec, engine::Vec2(2, 3));
}

TEST_F(ElementTest, MovePlaysThePathAndLandsOnTheCell) {
    Element* e = Piece(0, 2);
    // With no path, Move takes no time and does not mark the piece as falling.
    EXPECT_EQ(e->Move(), 0.f);
    EXPECT_FALSE(e->m_falling);

    engine::Vec3 start = e->node().localPosition;
    // The piece is hidden and transparent beforehand, so the checks after the fall show that the
    // fall itself brings it back.
    e->node().SetActive(false);
    e->GetNode()->GetComponent<engine::CanvasGroup>()->alpha = 0;
    e->arrayOfPoint = {{0, 0}, {0, -2}};
    const float t = e->Move();
    // The wait takes 0.1 s and the two-cell fall 0.285 s, 0.385 s together.
    EXPECT_NEAR(t, 0.1f + 0.285f, 1e-5f);
    // Move takes the path over at once, so arrayOfPoint is free for new steps while the piece is
    // still falling.
    EXPECT_TRUE(e->arrayOfPoint.empty());
    EXPECT_TRUE(e->m_falling);
    engine.Run(t + 0.05);
    EXPECT_FALSE(e->m_falling);
    EXPECT_TRUE(e->node().ActiveSelf());
    EXPECT_FLOAT_EQ(e->GetNode()->GetComponent<engine::CanvasGroup>()->alpha, 1);
    // Position and scale are compared only 0.4 s later, when the piece has come to rest. Two cells
    // of 80 units make the drop of 160.
    engine.Run(0.4);
    EXPECT_TRUE(engine::Near(e->node().localPosition, start + engine::Vec3{0, -160, 0}));
    EXPECT_TRUE(engine::Near(e->node().localScale, engine::Vec3::One()));
}

TEST_F(ElementTest, RemoveDestroysOnceAndStopsTheFall) {
    Element* e = Piece(1, 0);
    e->arrayOfPoint = {{0, -3}};
    e->Move();
    // The reference turns false once the node is destroyed, which a plain pointer could not show.
    engine::NodeRef node(e->GetNode());
    e->Remove();
    e->Remove();
    // Three cells take about 0.357 s, so at 0.3 s the piece is gone in mid-fall. The last run
    // passes the time at which it would have landed.
    engine.Run(0.3);
    EXPECT_FALSE(node);
    EXPECT_FALSE(gc->Element_Arr[1][0]);
    engine.Run(1);
}

TEST_F(ElementTest, PressLight) {
    Element* e = Piece(2, 2);
    // Hiding a light that was never shown does not create one.
    e->HidePressLight();
    EXPECT_FALSE(e->m_lightImage);
    e->ShowPressLight();
    ASSERT_TRUE(e->m_lightImage);
    EXPECT_EQ(e->m_lightImage->sprite, e->GetTexture()->sprite);
    engine.Run(0.2);
    e->HidePressLight();
    EXPECT_FALSE(e->m_lightImage->node().ActiveSelf());
    // Made once: a later press fades the same light in.
    engine::Image* light = e->m_lightImage.Get();
    e->ShowPressLight();
    EXPECT_EQ(e->m_lightImage.Get(), light);
    EXPECT_TRUE(light->node().ActiveSelf());
    engine.Run(0.1);
    EXPECT_NEAR(light->color.a, 0.6f, 1e-3f);
}

TEST_F(ElementTest, ThePressLightIsACopyOfThePictureDrawnWithTheLightMaterial) {
    Element* e = Piece(1, 2);
    e->ShowPressLight();
    engine::Image* light = e->m_lightImage.Get();
    ASSERT_TRUE(light);
    const engine::Node& node = light->node();
    EXPECT_EQ(node.Name(), "Light");
    // As a child of the picture with the same size, no offset and scale 1, the light covers the
    // picture exactly and moves with it.
    EXPECT_EQ(node.Parent(), e->GetTexture()->GetNode());
    EXPECT_EQ(node.size, e->GetTexture()->node().size);
    EXPECT_TRUE(engine::Near(node.localPosition, engine::Vec3{}));
    EXPECT_TRUE(engine::Near(node.localScale, engine::Vec3::One()));
    EXPECT_TRUE(light->preserveAspect);
    EXPECT_FALSE(light->raycastTarget) << "the piece under it takes the touch";
    EXPECT_EQ(light->blend, engine::Blend::Additive);
}

TEST_F(ElementTest, ABrokenLightMaterialIsLoggedAndTheLightBlendsNormally) {
    const std::filesystem::path res = dir / "res";
    std::filesystem::create_directories(res);
    std::ofstream(res / "LightMaterial.json") << R"({"blend": "glow"})";
    // The folder is added before the first press, because that press makes the light and reads its
    // material.
    engine.Resources().AddDir(res);
    Element* e = Piece(0, 0);
    e->ShowPressLight();
    ASSERT_TRUE(e->m_lightImage);
    EXPECT_EQ(e->m_lightImage->blend, engine::Blend::Normal);
    EXPECT_TRUE(Logged("LightMaterial: \"blend\" is not"));
}
