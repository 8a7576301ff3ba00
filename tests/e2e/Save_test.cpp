/*
 * Writes a wallet through the save manager in this process, then runs the game on the same folder
 * and compares its state answer.
 */
#include <gtest/gtest.h>

#include "Headless.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "engine/Engine.h"

TEST(SaveE2E, TheStateLineReportsCoinsAndLivesFromTheSave) {
    auto dir = FreshDataDir();
    {
        engine::Engine e;
        e.UseDataDir(dir);
        auto& save = core::SaveManager::Instance();
        save.Load();
        // Added to a new save's 1000 coins, hence the 1234 below.
        save.AddCoin(234);
        save.GetWalletData().energy = 3;
        ASSERT_TRUE(save.WriteSave());
        core::ResetSingletonsForTests();
    }
    auto run = RunHeadless("state\n", "", dir);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 1u);
    EXPECT_EQ(run.answers[0]["coins"], 1234);
    EXPECT_EQ(run.answers[0]["lives"], 3);
}
