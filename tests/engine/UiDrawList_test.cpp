/*
 * Builds small node trees and checks the flat list BuildDrawList makes from them: item order,
 * alpha inherited from canvas groups, and the transform and fill of images. The fixture opens one
 * scene with a 720 x 1280 canvas; a test adds nodes to it, builds into the shared items vector and
 * compares the items or the short names Sprites() gives them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct UiDrawListTest : ::testing::Test {
    Engine engine;
    Node* canvas = nullptr;
    std::vector<DrawItem> items;
    void SetUp() override {
        engine.scenes.Register("Main", [](Scene&) {});
        engine.scenes.Load("Main");
        canvas = engine.scenes.Active()->CreateNode("Canvas");
        canvas->size = {720, 1280};
    }
    Image* ImageOn(Node* n, const char* sprite) {
        auto* img = n->AddComponent<Image>();
        img->sprite = sprite;
        return img;
    }
    // Turns the items into strings so that one comparison covers both order and kind. A text gives
    // just its first run, so it needs at least one.
    std::vector<std::string> Sprites() {
        std::vector<std::string> out;
        for (auto& d : items) {
            switch (d.kind) {
                case DrawItem::Kind::Image:
                    out.push_back(d.sprite);
                    break;
                case DrawItem::Kind::Text:
                    out.push_back("text:" + d.runs[0].text);
                    break;
                case DrawItem::Kind::PushClip:
                    out.push_back("push");
                    break;
                case DrawItem::Kind::PopClip:
                    out.push_back("pop");
                    break;
            }
        }
        return out;
    }
};

}  // namespace

TEST_F(UiDrawListTest, ItemsComeInDrawOrderWithTheOpenSceneUnderThePersistentOne) {
    ImageOn(canvas, "bg");
    Node* panel = canvas->CreateChild("Panel");
    ImageOn(panel, "panel");
    panel->CreateChild("Label")->AddComponent<Text>()->text = "<color=red>Lv</color>";
    Node* hidden = canvas->CreateChild("Hidden");
    ImageOn(hidden, "hidden");
    hidden->SetActive(false);
    ImageOn(canvas->CreateChild("Off"), "off")->SetEnabled(false);
    Node* mask = canvas->CreateChild("Mask");
    mask->AddComponent<RectMask>();
    ImageOn(mask->CreateChild("Item"), "item");
    // The persistent scene is drawn last, so this covers the open scene although it is not under
    // the canvas.
    ImageOn(engine.scenes.Persistent().CreateNode("Toast"), "toast");

    BuildDrawList(engine.scenes, items);
    EXPECT_EQ(Sprites(),
              (std::vector<std::string>{"bg", "panel", "text:Lv", "push", "item", "pop", "toast"}));
    EXPECT_EQ(items[2].runs[0].color, Color::Rgb(255, 0, 0));
}

TEST_F(UiDrawListTest, CanvasGroupAlphasMultiplyIntoEveryColourBelowThem) {
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Node* panel = canvas->CreateChild("Panel");
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* img = ImageOn(panel, "panel");
    img->color.a = 0.8f;
    Text* label = panel->CreateChild("Label")->AddComponent<Text>();
    label->text = "a<color=#00FF00>b</color>";
    Node* side = canvas->CreateChild("Side");
    ImageOn(side, "side");
    auto* off = side->AddComponent<CanvasGroup>();
    off->alpha = 0;
    off->SetEnabled(false);  // a disabled group does not count

    BuildDrawList(engine.scenes, items);
    ASSERT_EQ(items.size(), 3u);
    // 0.5 from the canvas, 0.5 from the panel and the image's own 0.8 give 0.2. The groups scale
    // alpha alone, so red stays 1.
    EXPECT_NEAR(items[0].color.a, 0.2f, 1e-6);
    EXPECT_EQ(items[0].color.r, 1);
    ASSERT_EQ(items[1].runs.size(), 2u);
    // The plain and the tagged run sit under the same two groups, so both get 0.5 x 0.5.
    EXPECT_NEAR(items[1].runs[0].color.a, 0.25f, 1e-6);
    EXPECT_NEAR(items[1].runs[1].color.a, 0.25f, 1e-6);
    EXPECT_NEAR(items[2].color.a, 0.5f, 1e-6);
}

TEST_F(UiDrawListTest, ImagesCarryTheirWorldTransformAndFill) {
    Node* bar = canvas->CreateChild("Bar");
    bar->localPosition = {100, 50, 0};
    bar->localScale = {2, 1, 1};
    bar->size = {300, 40};
    bar->anchor = {0, 1};  // from the canvas's top-left corner
    Image* img = ImageOn(bar, "bar");
    img->fillAmount = 1.5f;
    img->fillMethod = FillMethod::Radial360;
    img->fillOrigin = 2;
    img->grey = true;

    BuildDrawList({engine.scenes.Active()->Root()}, items);
    ASSERT_EQ(items.size(), 1u);
    const DrawItem& d = items[0];
    Affine want = bar->WorldMatrix();
    EXPECT_EQ(d.world.Apply({10, 10}), want.Apply({10, 10}));
    // The canvas's top-left corner is (-360, 640) from its centre; adding the local position (100,
    // 50) gives (-260, 690). The bar's own scale does not move its origin.
    EXPECT_EQ(d.world.Apply({0, 0}), Vec2(-260, 690));
    EXPECT_EQ(d.size, Vec2(300, 40));
    // The 1.5 set above is clamped to a full bar.
    EXPECT_FLOAT_EQ(d.fillAmount, 1);
    EXPECT_EQ(d.fillMethod, FillMethod::Radial360);
    EXPECT_EQ(d.fillOrigin, 2);
    EXPECT_TRUE(d.grey);

    // A subtree root draws with its parents' transform and groups.
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // Building replaces the earlier items, so there is one again, now faded by the canvas's group
    // although the canvas is not in the list of roots.
    BuildDrawList({bar}, items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].world.Apply({0, 0}), Vec2(-260, 690));
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
}
