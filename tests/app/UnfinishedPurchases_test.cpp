// A purchase the store confirmed but the game never granted (the app ended in between) is
// granted on the next entry to the real map, through the reward-received screen, exactly once.
#include <gtest/gtest.h>

#include <chrono>

#include "ScratchDir.h"
#include "app/Game.h"
#include "core/GameGlobals.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "platform/Store.h"
#include "platform/StoreStandIn.h"

namespace {

using namespace std::chrono;
using core::GameGlobals;

struct UnfinishedPurchasesTest : ::testing::Test {
    ScratchDir dir{"match3-unfinished"};
    engine::Engine e;

    UnfinishedPurchasesTest() {
        e.UseDataDir(dir);
        e.calendar.SetUtcOffset(seconds(0));
        e.calendar.SetFixedNow(sys_days{year{2026} / 3 / 2} + hours(12));
        RegisterGame(e);
        std::string error;
        EXPECT_TRUE(BootGame(e, error)) << error;
        GameGlobals::FirstEnterMain = false;
    }
    ~UnfinishedPurchasesTest() override {
        e.scenes.UnloadAll();
        platform::Platform::ResetForTests();
        core::ResetSingletonsForTests();
        GameGlobals::ResetLevelFlags();
        GameGlobals::FirstEnterMain = true;
    }

    // The app ends and starts again: nothing kept in memory, the files stay.
    void Restart() {
        e.scenes.UnloadAll();
        core::ResetSingletonsForTests();
        platform::Store::UseStandIn();
    }
    int Rewards() {
        engine::Node* root = GameGlobals::UIRoot.Get();
        int n = 0;
        for (size_t i = 0; root && i < root->ChildCount(); ++i)
            n += root->Child(i)->Name() == "PurchaseComplete";
        return n;
    }
};

TEST_F(UnfinishedPurchasesTest, TheNextStartGrantsAPaidPurchaseOnceOnTheMap) {
    auto& save = core::SaveManager::Instance();
    save.GetWalletData().curLevel = 5;
    save.GetWalletData().coin = 100;
    save.WriteSave();
    e.prefs.SetString(platform::StoreStandIn::kAnswerKey, "confirm");
    bool answered = false;
    // Paid, and the app ends before the answer reaches the shop's grant.
    platform::Store::Current().Buy("coins_5000", "$7.99",
                                   [&](const platform::PurchaseAnswer&) { answered = true; });
    e.Run(0.1);
    ASSERT_TRUE(answered);
    ASSERT_EQ(platform::Store::Current().Unfinished().size(), 1u);
    EXPECT_EQ(core::SaveManager::Instance().GetWalletData().coin, 100) << "nothing granted yet";

    Restart();
    e.scenes.Load("MainScene");
    e.Run(1);
    EXPECT_EQ(Rewards(), 1) << "the reward-received screen shows what was bought";
    EXPECT_EQ(core::SaveManager::Instance().GetWalletData().coin, 5100);
    EXPECT_TRUE(platform::Store::Current().Unfinished().empty());

    // The next start, and another map entry: nothing again.
    Restart();
    e.scenes.Load("MainScene");
    e.Run(1);
    EXPECT_EQ(Rewards(), 0);
    EXPECT_EQ(core::SaveManager::Instance().GetWalletData().coin, 5100);
}

}  // namespace
