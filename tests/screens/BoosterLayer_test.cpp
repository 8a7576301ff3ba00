/*
 * Presses a level's tool button while its booster count is zero and checks the purchase screen
 * that opens. OpenForTheHammer sets coins and count in the save singleton, starts the level,
 * clicks the button and lets 0.4 seconds run; three tests go on from the screen it returns, and
 * the last opens the screen directly by row number. The save records are shared with the game, so
 * a purchase can be checked both there and in the level's own counters.
 */
#include "screens/BoosterLayer.h"

#include <gtest/gtest.h>

#include "ScreensTest.h"
#include "core/ItemType.h"
#include "core/SaveManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace screens::test;
using screens::BoosterLayer;

namespace {

constexpr const char* kBoard = R"(
    G B R G
    R R Y B
    B G B Y )";

constexpr int kLevel = 20;  // every tool unlocked, past the tutorials

struct BoosterLayerTest : ScreensTest {
    core::Booster& Hammer() {
        return core::SaveManager::Instance().GetBooster(core::ItemType::Hammer);
    }
    // The level with no hammer left; its button pressed opens the booster screen.
    BoosterLayer* OpenForTheHammer(int coins) {
        core::SaveManager::Instance().GetWalletData().coin = coins;
        Hammer().num = 0;
        if (!Start(kBoard, kLevel)) return nullptr;
        Click(gc->m_toolBtns[0].Get());
        engine.Run(0.4);
        return ScreenOf<BoosterLayer>("BoosterLayer");
    }
};

}  // namespace

TEST_F(BoosterLayerTest, AToolWithNoneLeftOpensItsRowWithTheCoinBarSlidingIn) {
    auto* screen = OpenForTheHammer(1000);
    ASSERT_TRUE(screen);
    // The level numbers its tool buttons on its own: button 0 was pressed, and it leads to row 3
    // of the screen's table.
    EXPECT_EQ(screen->toolIndex, 3);
    EXPECT_EQ(screen->m_titleText->text, "Hammer");
    EXPECT_EQ(screen->m_priceText->text, "900");
    EXPECT_FALSE(screen->m_detailText->text.empty());
    EXPECT_EQ(screen->m_iconImage->sprite, "Reward/tool4");
    EXPECT_NEAR(screen->m_coinBg->node().localPosition.x, BoosterLayer::kCoinBarX, 0.5);
    EXPECT_TRUE(Logged("init tool index 3"));
    EXPECT_EQ(gc->m_selectedTool, -1) << "nothing armed while the screen is open";
    EXPECT_EQ(errors, 0);
}

TEST_F(BoosterLayerTest, ABoughtToolIsArmedAtOnce) {
    auto* screen = OpenForTheHammer(1000);
    ASSERT_TRUE(screen);
    Click(screen->m_buyBtn->GetNode());
    engine.Run(0.1);
    EXPECT_FALSE(Screen("BoosterLayer")) << "gone at once";
    // The pack costs 900, so 1000 coins leave 100.
    EXPECT_EQ(core::SaveManager::Instance().GetWalletData().coin, 100);
    EXPECT_EQ(Hammer().num, 3) << "three in a pack";
    EXPECT_EQ(gc->m_toolCounts[0], 3);
    EXPECT_EQ(gc->m_toolNumTexts[0]->GetComponent<engine::Text>()->text, "3");
    EXPECT_EQ(gc->m_toolNumBgs[0]->GetComponent<engine::Image>()->sprite, gc->m_addSps[0]);
    // The armed tool is given as the level's button index 0, not as the screen's row 3.
    EXPECT_EQ(gc->m_selectedTool, 0);
    EXPECT_TRUE(gc->ToolSwitch);
    EXPECT_TRUE(gc->m_toolPanel->ActiveSelf());
    EXPECT_EQ(errors, 0);
}

TEST_F(BoosterLayerTest, TooFewCoinsOpenTheShopOverTheScreenAndBuyNothing) {
    // One coin short of the 900 the pack costs, the closest amount that must still be refused.
    auto* screen = OpenForTheHammer(899);
    ASSERT_TRUE(screen);
    Click(screen->m_buyBtn->GetNode());
    engine.Run(0.3);
    engine::Node* shop = Screen("ShopLayer");
    ASSERT_TRUE(shop);
    EXPECT_TRUE(Logged("no enough coin 899"));
    EXPECT_FALSE(screen->node().ActiveSelf()) << "hidden under the shop";
    EXPECT_EQ(core::SaveManager::Instance().GetWalletData().coin, 899);
    EXPECT_EQ(Hammer().num, 0);
    EXPECT_EQ(gc->m_selectedTool, -1);

    Click(shop->Find("bg/m_closeBtn"));
    engine.Run(0.3);
    EXPECT_FALSE(Screen("ShopLayer"));
    // The same pointer as before shows that the shop only hid the screen and did not replace it.
    ASSERT_EQ(ScreenOf<BoosterLayer>("BoosterLayer"), screen);
    EXPECT_TRUE(screen->node().ActiveSelf()) << "back once the shop closes";

    // Its close button leaves the level as it was.
    Click(screen->m_closeBtn->GetNode());
    engine.Run(0.5);
    EXPECT_FALSE(Screen("BoosterLayer"));
    EXPECT_EQ(gc->m_selectedTool, -1);
    EXPECT_EQ(errors, 0);
}

TEST_F(BoosterLayerTest, ARowTheTableDoesNotHaveSellsNothing) {
    core::SaveManager::Instance().GetWalletData().coin = 5000;
    ASSERT_TRUE(Start(kBoard, kLevel));
    // Goes past the tool buttons, since none of them is needed to ask for row 9.
    level::ScreenServices::Current().OpenBoosterLayer(9);
    auto* screen = ScreenOf<BoosterLayer>("BoosterLayer");
    ASSERT_TRUE(screen);
    // Drops the errors counted while the screen opened on a row that is not there.
    errors = 0;
    screen->OnBuyClick();
    EXPECT_EQ(core::SaveManager::Instance().GetWalletData().coin, 5000);
    EXPECT_TRUE(Screen("BoosterLayer"));
}
