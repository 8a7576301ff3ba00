/*
 * Runs the UI tween shortcuts on real components and reads the animated field back halfway and
 * after the end. The fixture supplies a loaded scene with one node, and its Run advances the
 * engine in steps of 0.01 s, so tweens progress by simulated time. The last test destroys a
 * component under a running tween.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

using namespace engine;

namespace {

struct UiTweenTest : ::testing::Test {
    Engine engine;
    Node* n = nullptr;
    void SetUp() override {
        engine.scenes.Register("Main", [](Scene&) {});
        engine.scenes.Load("Main");
        n = engine.scenes.Active()->CreateNode("n");
    }
    void Run(double s) { engine.Run(s, 0.01f); }
};

}  // namespace

TEST_F(UiTweenTest, ShortcutsMoveTheirValueWithTheDefaultEase) {
    auto* img = n->AddComponent<Image>();
    auto* txt = n->AddComponent<Text>();
    auto* group = n->AddComponent<CanvasGroup>();
    // Only the fill case changes this field, so setting it once before the loop is enough.
    img->fillAmount = 0;
    struct Case {
        const char* name;
        std::function<Tween()> make;
        std::function<float()> value;
        float from, to;
    } cases[] = {
        {"image fade", [&] { return tween::Fade(img, 0, 1); }, [&] { return img->color.a; }, 1, 0},
        {"text fade", [&] { return tween::Fade(txt, 0.5f, 1); }, [&] { return txt->color.a; }, 1,
         0.5f},
        {"group fade", [&] { return tween::Fade(group, 0, 1); }, [&] { return group->alpha; }, 1,
         0},
        {"fill", [&] { return tween::FillAmount(img, 1, 1); }, [&] { return img->fillAmount; }, 0,
         1},
        {"colour",
         [&] {
             return tween::Color(img, {0, 0, 0, 1}, 1);
         },
         [&] { return img->color.r; }, 1, 0},
    };
    for (auto& c : cases) {
        // Three cases share this colour: the image fade leaves alpha at 0, and the colour case has
        // to start from white.
        img->color = Color::White();
        Tween t = c.make();
        Run(0.5);
        // 1 - (1 - 0.5)^2 = 0.75, so the text fade from 1 to 0.5 stands near 0.625. The tolerance
        // covers a step or two of 0.01 s.
        EXPECT_NEAR(c.value(), Lerp(c.from, c.to, 0.75f), 0.02f) << c.name;  // OutQuad at 0.5
        Run(0.6);
        EXPECT_FLOAT_EQ(c.value(), c.to) << c.name;
        EXPECT_TRUE(t.IsComplete()) << c.name;
    }
}

TEST_F(UiTweenTest, ATweenDiesWithItsComponent) {
    auto* img = n->AddComponent<Image>();
    bool completed = false;
    Tween t = tween::Fade(img, 0, 1).OnComplete([&] { completed = true; });
    Run(0.2);
    img->Destroy();
    // Goes past the tween's 1 s end, when OnComplete would have run had the image lived.
    Run(1.0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}
