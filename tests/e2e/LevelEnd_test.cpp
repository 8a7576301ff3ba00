/*
 * Checks what follows a level's end and what a level opened straight from the command line has
 * ready. The first test plays level 1 out and accepts either result, then waits for the screen
 * that belongs to it and, after a win, goes on to the map. The second runs a short script and
 * reads the analytics log the program leaves in its data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "PlayLevel.h"

using namespace e2e;

namespace {

bool HasScreen(Conversation& game, const char* name) {
    const nlohmann::json tree = game.Ask("tree");
    return FindNode(tree["nodes"], std::string("Canvas/UIRoot/") + name) != nullptr;
}

}  // namespace

TEST(LevelEndE2E, TheFirstLevelPlayedToItsEndOpensTheWinOrTheContinueScreen) {
    const auto dir = FreshDataDir();
    Conversation game("--headless --data-dir '" + dir.string() + "' --seed 3 --level 1 --script -");
    ASSERT_EQ(game.Ask("wait 0.5"), (nlohmann::json{{"ok", true}}));
    nlohmann::json state = game.Ask("state");
    // Read before play starts, so the reward can be measured against it later.
    const int coins = state["coins"].get<int>();
    state = PlayFirstMatches(game);
    const bool won = state["won"].get<bool>();
    ASSERT_TRUE(won || state["lost"].get<bool>()) << state.dump();
    const char* screen = won ? "WinLayer2" : "FuhuoLayer";
    SCOPED_TRACE(screen);
    bool open = false;
    // Looks once per second of game time, up to 30 times, and stops as soon as the screen is
    // there.
    for (int s = 0; s < 30 && !open; ++s) {
        game.Ask("wait 1");
        open = HasScreen(game, screen);
    }
    ASSERT_TRUE(open);
    if (!won) return;

    // The win paid at least the level's reward, and the screen's continue leads to the map.
    game.Ask("wait 3");
    state = game.Ask("state");
    EXPECT_GE(state["coins"].get<int>(), coins + 10);
    EXPECT_EQ(state["moves"], 0);
    // The continue button opens once the coins have counted up.
    game.Ask("wait 2");
    EXPECT_EQ(game.Ask("click Canvas/UIRoot/WinLayer2/bg/m_continueObj"),
              (nlohmann::json{{"ok", true}}));
    game.Ask("wait 1");
    EXPECT_EQ(game.Ask("state")["scene"], "MainScene");
}

TEST(LevelEndE2E, ALevelOpenedFromTheCommandLineHasTheRewardedAdItsVideoContinueShows) {
    const auto dir = FreshDataDir();
    // The folder is passed in so that it outlives the run and its log can be read afterwards.
    const auto run = RunHeadless("wait 1.5\n", "--level 2", dir);
    ASSERT_EQ(run.exitCode, 0);
    bool loaded = false;
    std::ifstream log(dir / "analytics.jsonl");
    for (std::string line; std::getline(log, line);) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        // The name is tested first, so "data" is looked into only on "adv_cache" lines. One
        // finished rewarded ad is enough, whatever the other lines say.
        if (j.value("name", "") == "adv_cache" && j["data"].value("adv_type", "") == "reward_adv")
            loaded = loaded || j["data"].value("is_adv_cache_finish", 0) == 1;
    }
    EXPECT_TRUE(loaded) << "the ad SDK starts without the start scene too";
    std::filesystem::remove_all(dir);
}
