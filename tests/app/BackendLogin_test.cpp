// The game as the app boots it logs a returning player in to its embedded backend, and the
// won level's report reaches the backend through the core's hook.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "ScratchDir.h"
#include "app/Game.h"
#include "app/Options.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "core/TeamsLink.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "screens/NoticeLayer.h"
#include "teams/TeamManager.h"
#include "teams/UserConfigStore.h"

namespace {

// Boots the whole game on a folder of its own, since the save files and the embedded backend need
// a real data directory. The folder is declared before the engine, so it is destroyed after it.
struct BackendLoginTest : ::testing::Test {
    ScratchDir dir{"match3-login"};
    engine::Engine e;

    BackendLoginTest() {
        e.UseDataDir(dir);
        e.prefs.SetInt(screens::NoticeLayer::kAgreeKey, 1);
        RegisterGame(e);
        std::string error;
        EXPECT_TRUE(BootGame(e, error)) << error;
    }
    // Scenes go first, while the singletons they use still exist. The resets matter because
    // singletons and the core's hooks are process-wide and would reach the next test.
    ~BackendLoginTest() override {
        e.scenes.UnloadAll();
        StopGame();
        platform::Platform::ResetForTests();
        core::ResetSingletonsForTests();
        core::TeamsLink::UseStandIns();
    }

    // Steps the engine until the predicate holds, or returns false after ten seconds of real time.
    // The short sleep lets work outside the frame loop proceed.
    template <class Pred>
    bool RunUntil(Pred done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            e.Frame(engine::Engine::kStep);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

TEST_F(BackendLoginTest, AReturningPlayerAboveLevelTwentyLogsInAtStartAndReportsLevels) {
    // Set after the boot and before StartGame, so the start already sees a level above twenty.
    core::SaveManager::Instance().GetWalletData().curLevel = 25;
    StartGame(e, AppOptions{});
    teams::TeamManager& client = teams::TeamManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return !client.token.empty(); })) << "no login";
    EXPECT_EQ(teams::UserConfigStore::Instance().GetConfig().secret.size(), 64u);
    EXPECT_TRUE(std::filesystem::exists(dir / "UserConfig.save"));
    EXPECT_EQ(core::TeamsLink::UserGoogleId(), teams::TeamManager::GetDeviceId());

    core::TeamsLink::UpdateLevel(24);
    ASSERT_TRUE(RunUntil([&] { return client.Outstanding() == 0; }));
    // A failed ASSERT inside the callback leaves only the lambda; the flag then stays false and
    // the last wait fails the test.
    bool read = false;
    client.GetUserInfo(
        [&](const std::string& text) {
            auto answer = teams::ReadAnswer(text, "me");
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->data.value("level", 0), 24);
            read = true;
        },
        {});
    EXPECT_TRUE(RunUntil([&] { return read; }));
}

}  // namespace
