#include <gtest/gtest.h>

#include "ScreensTest.h"
#include "core/BaseUI.h"

using namespace screens::test;

TEST_F(ScreensTest, TheEndOfLevelTemplatesOpenWithoutAnError) {
    ASSERT_TRUE(Start("R G B\nG B R"));
    const char* paths[] = {
        "UI/layer/OutOfMove",        "UI/layer/FuhuoLayer",   "UI/layer/LoseLayer",
        "UI/layer/WinLayer2",        "UI/layer/ShopLayer",    "game_prefabs/logoAnim",
        "game_prefabs/FireWork",     "game_prefabs/Add5Step", "game_prefabs/Add3Step",
        "game_prefabs/dronekPrefab", "target/Image",          "UI/layer/StartLayer",
        "UI/layer/MoreLives",        "UI/layer/ComingSoon",   "UI/layer/BoosterLayer",
        "UI/layer/QuitLayer",        "UI/widgets/LifeBar",    "UI/widgets/SettingCtrl",
        "UI/widgets/SettingPage"};
    for (const char* path : paths) {
        engine::Node* n = engine.Resources().Instantiate(path, core::GameGlobals::UIRoot.Get());
        ASSERT_TRUE(n) << path;
        engine.Run(0.1);
        if (auto* screen = n->GetComponent<core::BaseUI>(); screen && screen->enableUiAni) {
            EXPECT_TRUE(screen->bg) << path << ": a screen needs its panel";
        }
        n->Destroy();
        engine.Frame(engine::Engine::kStep);
    }
    EXPECT_TRUE(
        engine.Resources().InstantiateFromBundle("effect", "Trail_3", gc->m_actionRoot.Get()));
    EXPECT_EQ(errors, 0);
}
