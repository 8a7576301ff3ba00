// The map carries the lives widget, so lives refill and unlimited lives close in the game
// itself, not only where a test runs the clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/Game.h"
#include "core/LifeMgr.h"
#include "core/LivesClock.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "platform/Platform.h"

namespace {

// Runs the game against a pinned calendar and checks that lives are counted while the map scene is
// open. The constructor empties a scratch directory and fixes the date before the game is
// registered; the test then writes the save, loads the map and moves time with Wait. The
// destructor unloads the scenes before it resets the singletons they use.
struct MapLivesTest : ::testing::Test {
    std::filesystem::path dir;
    engine::Engine e;

    MapLivesTest() {
        dir = std::filesystem::temp_directory_path() /
              ("match3-maplives-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        e.UseDataDir(dir);
        e.calendar.SetFixedNow(std::chrono::sys_days{std::chrono::year{2026} / 3 / 10});
        RegisterGame(e);
    }
    ~MapLivesTest() override {
        e.scenes.UnloadAll();
        platform::Platform::ResetForTests();
        core::ResetSingletonsForTests();
        core::LifeMgr::Max_Life = 5;
        // The error_code overload reports a failed removal instead of throwing, and an exception
        // leaving a destructor would end the whole run.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Calendar and game time together, one second at a time.
    void Wait(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            e.calendar.Advance(std::chrono::seconds(1));
            // Slightly more than a second, so whatever ticks once per game second ticks at least
            // once in each pass.
            e.Run(1.05);
        }
    }
    core::SaveManager& Save() { return core::SaveManager::Instance(); }
};

TEST_F(MapLivesTest, OnTheMapALifeComesBackAndUnlimitedLivesClose) {
    Save().GetWalletData().energy = 2;
    // Leaves a life due in 2 seconds, while unlimited lives last 4. After Wait(3) the life is due
    // but held back, with energy still 2; the fourth second closes unlimited lives and energy
    // becomes 3.
    Save().GetSingleData().lastTime = core::Date::Now().AddSeconds(-(core::kSecondsPerLife - 2));
    core::LivesManager::Instance().AddUnlimitedLives(4);
    e.scenes.Load("MainScene");
    e.Frame(engine::Engine::kStep);
    ASSERT_NE(e.scenes.Active()->Root()->GetComponentInChildren<core::LifeMgr>(), nullptr);

    Wait(3);
    EXPECT_EQ(Save().GetWalletData().energy, 2) << "no life counted back while unlimited";
    EXPECT_TRUE(Save().GetSingleData().unlimitOpen);
    Wait(1);
    EXPECT_FALSE(Save().GetSingleData().unlimitOpen);
    EXPECT_EQ(Save().GetWalletData().energy, 3) << "the life due comes with the close";
}

}  // namespace
