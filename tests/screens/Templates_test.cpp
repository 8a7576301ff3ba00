/*
 * Opens a list of screen, widget and effect templates one after another on a running level and
 * checks that nothing logs an error. Each is placed under the UI root, run briefly and destroyed
 * before the next, and a screen with an opening animation must also have its panel set.
 */
#include <gtest/gtest.h>

#include "ScreensTest.h"
#include "core/BaseUI.h"

using namespace screens::test;

TEST_F(ScreensTest, TheEndOfLevelTemplatesOpenWithoutAnError) {
    // Any small board will do; the level supplies the UI root and the action root the templates
    // are placed under.
    ASSERT_TRUE(Start("R G B\nG B R"));
    const char* paths[] = {
        "UI/layer/OutOfMove",        "UI/layer/FuhuoLayer",   "UI/layer/LoseLayer",
        "UI/layer/WinLayer2",        "UI/layer/ShopLayer",    "game_prefabs/logoAnim",
        "game_prefabs/FireWork",     "game_prefabs/Add5Step", "game_prefabs/Add3Step",
        "game_prefabs/dronekPrefab", "target/Image",          "UI/layer/StartLayer",
        "UI/layer/MoreLives",        "UI/layer/ComingSoon",   "UI/layer/BoosterLayer",
        "UI/layer/QuitLayer",        "UI/widgets/LifeBar",    "UI/widgets/SettingCtrl",
        "UI/widgets/SettingPage",
        // the free rewards and the small dialogs of the map
        "UI/layer/DailyLayer", "UI/layer/VideoLayer", "UI/layer/WelcomeGift", "UI/layer/RateLayer",
        "UI/layer/NoticeLayer", "UI/glorypass/showBoxes", "UI/glorypass/showBoxes2",
        "UI/boxreward/boxAnim00", "Reward/rewardItem"};
    core::GameGlobals::WelcomeBackTier = 0;  // without a tier the welcome gift closes at once
    for (const char* path : paths) {
        engine::Node* n = engine.Resources().Instantiate(path, core::GameGlobals::UIRoot.Get());
        ASSERT_TRUE(n) << path;
        // Runs a few frames, so that errors from start-up code are counted too, not just those
        // from loading.
        engine.Run(0.1);
        if (auto* screen = n->GetComponent<core::BaseUI>(); screen && screen->enableUiAni) {
            EXPECT_TRUE(screen->bg) << path << ": a screen needs its panel";
        }
        n->Destroy();
        // One frame lets the destroyed template go before the next is opened.
        engine.Frame(engine::Engine::kStep);
    }
    // Back to -1, no tier, for the tests that follow.
    core::GameGlobals::WelcomeBackTier = -1;
    EXPECT_TRUE(
        engine.Resources().InstantiateFromBundle("effect", "Trail_3", gc->m_actionRoot.Get()));
    EXPECT_EQ(errors, 0);
}
