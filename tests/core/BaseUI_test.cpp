/*
 * Checks how a BaseUI screen appears and closes. Each test writes a small template, instantiates
 * it and moves game time through the 0.2 s pop-in or pop-out. A close takes one of three ways:
 * back to a living opener at once, through the panel's pop-out, or straight away when there is no
 * panel. A closed screen destroys its node, so the tests watch it through an engine::Ref, which
 * turns false, and do not touch the raw pointer afterwards.
 */
#include "core/BaseUI.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace core::test {
namespace {

// Counts its node's destruction.
struct DestroyCount : engine::Component {
    // Points at a counter outside the node, which can still be read after the node is gone. It
    // must be set before the destruction, as OnDestroy writes through it.
    int* count = nullptr;
    void OnDestroy() override { ++*count; }
};

struct BaseUITest : ScreenTest {
    // A 400 x 400 panel in the middle, its close button in the panel's top-right corner.
    void WriteScreen(const std::string& path, bool isPointer = true, bool withPanel = true) {
        nlohmann::json close = {{"name", "Close"},
                                {"pos", {150, 150}},
                                {"size", {60, 60}},
                                {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}};
        nlohmann::json bg = {{"name", "bg"},
                             {"size", {400, 400}},
                             {"components", {{{"type", "Image"}}}},
                             {"children", {close}}};
        nlohmann::json base = {{"type", "BaseUI"}, {"isPointer", isPointer}};
        // The path starts at the root, so it has to follow the button when there is no panel
        // around it.
        base["m_closeBtns"] = {withPanel ? "bg/Close" : "Close"};
        // The backdrop's alpha of 0x80 is 128/255, about 0.502, so a value below 0.5 later shows
        // that it has begun to fade.
        nlohmann::json root = {{"stretch", true},
                               {"components", {{{"type", "Image"}, {"color", "#00000080"}}, base}},
                               {"children", {withPanel ? bg : close}}};
        WriteTemplate(path, root);
    }
    BaseUI* Open(const std::string& path) {
        // Null when the template yields no node or the node has no BaseUI.
        engine::Node* n = Instantiate(path);
        return n ? n->GetComponent<BaseUI>() : nullptr;
    }
    void Tap(engine::Vec2 at) {
        engine.events.PointerDown(0, at);
        engine.events.PointerUp(0, at);
    }
    void CountDestruction(engine::Node* n) { n->AddComponent<DestroyCount>()->count = &destroyed; }
    int destroyed = 0;
};

TEST_F(BaseUITest, ThePanelPopsInAtTheScreensScale) {
    struct Case {
        int w, h;
        float scale;
    };
    for (Case c :
         {Case{1080, 1920, 1}, Case{1080, 2400, 0.8f}, Case{720, 1280, 1}, Case{1440, 2560, 1}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        engine.screen.SetSize(c.w, c.h);
        WriteScreen("UI/layer/Screen");
        BaseUI* ui = Open("UI/layer/Screen");
        ASSERT_NE(ui, nullptr);
        EXPECT_FLOAT_EQ(ui->scale, c.scale);
        EXPECT_TRUE(ui->bg->GetComponent<engine::CanvasGroup>()) << "added for the pop-out";
        // The panel starts at 0.9 of its scale, overshoots to 1.05 after 0.1 s and settles at 0.2
        // s. On the 1080 x 2400 screen that is 0.72, 0.84 and 0.8.
        EXPECT_NEAR(ui->bg->localScale.x, 0.9f * c.scale, 1e-5);
        Play(0.1);
        EXPECT_NEAR(ui->bg->localScale.y, 1.05f * c.scale, 1e-5);
        Play(0.1);
        EXPECT_NEAR(ui->bg->localScale.z, c.scale, 1e-5);
        ui->node().Destroy();
        Frames(1);
    }
}

TEST_F(BaseUITest, TapsCloseOnlyOutsideThePanelAndOnlyWhenAllowed) {
    struct Case {
        bool isPointer;
        engine::Vec2 at;
        bool closes;
    };
    // The panel reaches from -200 to 200 on both axes. The first point is therefore on the
    // backdrop, the second on bare panel, and the third on the button, which closes even when
    // backdrop taps do not.
    const engine::Vec2 outside{-300, 500}, panel{-150, -150}, closeButton{150, 150};
    for (Case c : {Case{true, outside, true}, Case{false, outside, false}, Case{true, panel, false},
                   Case{false, closeButton, true}}) {
        SCOPED_TRACE("isPointer " + std::to_string(c.isPointer) + " at " + std::to_string(c.at.x) +
                     "," + std::to_string(c.at.y));
        WriteScreen(c.isPointer ? "UI/layer/Tappable" : "UI/layer/Modal", c.isPointer);
        BaseUI* ui = Open(c.isPointer ? "UI/layer/Tappable" : "UI/layer/Modal");
        engine::Ref<BaseUI> ref(ui);
        // Lets the pop-in finish before the tap.
        Play(0.2);
        Tap(c.at);
        // The flag is set during the tap itself, while the node lives on until the pop-out ends.
        EXPECT_EQ(ui->isClosing, c.closes);
        Play(0.25);
        EXPECT_EQ(!ref, c.closes);
        if (ref) ref->node().Destroy();
        Frames(1);
    }
}

TEST_F(BaseUITest, TheCloseTakesAFifthOfASecondAndHappensOnce) {
    WriteClips({"button"});
    WriteScreen("UI/layer/Screen");
    BaseUI* ui = Open("UI/layer/Screen");
    engine::Ref<BaseUI> ref(ui);
    CountDestruction(&ui->node());
    Play(0.3);

    ASSERT_TRUE(engine.events.ClickNode(ui->bg->Find("Close")));
    auto* backdrop = ui->node().GetComponent<engine::Image>();
    auto* group = ui->bg->GetComponent<engine::CanvasGroup>();
    Play(0.1);
    // The pop-out first grows the panel to 1.05, halfway through its 0.2 s.
    EXPECT_NEAR(ui->bg->localScale.x, 1.05f, 1e-5);
    EXPECT_TRUE(engine.events.ClickNode(ui->bg->Find("Close"))) << "a second tap meanwhile";
    Tap({-300, 500});
    Play(0.05);
    EXPECT_TRUE(ref) << "still fading";
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(backdrop->Alpha(), 0.5f);
    // 0.1 + 0.05 + 0.05 s after the first click the screen is gone. Had the second click or the
    // tap restarted the close, it would still be here.
    Play(0.05);
    EXPECT_FALSE(ref);
    Play(0.5);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Played("button"), 1);
}

TEST_F(BaseUITest, ClosingHandsBackToTheOpenerAtOnce) {
    WriteScreen("UI/layer/Screen");
    BaseUI* opener = Open("UI/layer/Screen");
    Play(0.3);
    BaseUI* over = Open("UI/layer/Screen");
    // preObj names the screen to return to, which stays hidden while this one is open.
    over->preObj = &opener->node();
    opener->node().SetActive(false);
    engine::Ref<BaseUI> overRef(over);
    Play(0.3);

    over->OnCloseEvent();
    EXPECT_TRUE(opener->node().ActiveSelf());
    EXPECT_NEAR(opener->bg->localScale.x, 0.9f, 1e-5) << "the opener's pop-in starts";
    // The closing screen keeps its full size because it is removed by the next frame instead of
    // fading over the opener.
    EXPECT_NEAR(over->bg->localScale.x, 1, 1e-5) << "no pop-out";
    Frames(1);
    EXPECT_FALSE(overRef);
    Play(0.2);
    EXPECT_NEAR(opener->bg->localScale.x, 1, 1e-5);
}

TEST_F(BaseUITest, AnOpenerDestroyedMeanwhileIsNoOpener) {
    WriteScreen("UI/layer/Screen");
    BaseUI* opener = Open("UI/layer/Screen");
    BaseUI* over = Open("UI/layer/Screen");
    engine::Ref<BaseUI> overRef(over);
    over->preObj = &opener->node();
    opener->node().Destroy();
    Play(0.3);
    over->OnCloseEvent();
    Play(0.1);
    // With its opener gone the screen closes like one that never had any, and needs the full 0.2
    // s.
    EXPECT_TRUE(overRef) << "plays its pop-out";
    Play(0.15);
    EXPECT_FALSE(overRef);
}

TEST_F(BaseUITest, AScreenWithoutAPanelClosesAtOnce) {
    // Without a "bg" node there is nothing to animate, so one frame is enough for the screen to
    // go.
    WriteScreen("UI/layer/Bare", true, false);
    BaseUI* ui = Open("UI/layer/Bare");
    ASSERT_NE(ui, nullptr);
    engine::Ref<BaseUI> ref(ui);
    Play(0.3);
    ui->OnCloseEvent();
    Frames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace core::test
