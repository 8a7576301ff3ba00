// The lose screen as the start of a retry, played headless: a booster chosen on it is
// brought into the level it reloads, spent from the save, and the retry takes one life.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PlayLevel.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace {

constexpr int kLevel = 9;  // past the slots' unlock, before the video retry, no tutorial

// Level 1's board as level kLevel with one move and a goal no game meets.
fs::path HopelessLevel(const fs::path& dir) {
    std::ifstream in(fs::path(MATCH3_RESOURCES_DIR) / "maps/map1.json");
    nlohmann::json level = nlohmann::json::parse(in);
    // With a single move, the test's one swap is enough to end the level.
    level["move"] = 1;
    level["targets"] = nlohmann::json::array({{{"type", 1}, {"num", 99}}});
    fs::create_directories(dir / "res/maps");
    std::ofstream(dir / "res/maps" / ("map" + std::to_string(kLevel) + ".json")) << level.dump();
    // The folder above "maps" is returned, since that is what the --resources argument takes.
    return dir / "res";
}

struct Saved {
    int rockets, lives;
};

// Loads the save through an engine of the test's own process. The values are copied out before the
// singletons are reset, so that the next load starts afresh.
Saved ReadSave(const fs::path& dataDir) {
    engine::Engine e;
    e.UseDataDir(dataDir);
    auto& save = core::SaveManager::Instance();
    save.Load();
    const Saved s{save.GetWalletData().tool_bring_1.num, save.GetWalletData().energy};
    core::ResetSingletonsForTests();
    return s;
}

bool WaitFor(Conversation& game, const std::string& path, int seconds) {
    // Four looks for each second, a quarter second of game time apart: 20 seconds give up to 80
    // looks.
    for (int s = 0; s < seconds * 4; ++s) {
        if (FindNode(game.Ask("tree")["nodes"], path)) return true;
        game.Ask("wait 0.25");
    }
    return false;
}

// Counts both rocket letters, so the result does not depend on which way a rocket lies.
int Rockets(Conversation& game) {
    int n = 0;
    for (const std::string& row : Board::From(game.Ask("board")).rows)
        for (char c : row)
            n += c == '-' || c == '|';
    return n;
}

const nlohmann::json kOk = {{"ok", true}};

TEST(LoseRetryE2E, ARocketChosenOnTheLoseScreenStandsOnTheRetriedBoardAndIsSpent) {
    const ScratchDir dir = ReturningPlayerDir(kLevel);
    {
        engine::Engine e;
        e.UseDataDir(dir);
        auto& save = core::SaveManager::Instance();
        save.Load();
        // Two in stock, so that spending one leaves 1, which differs from both an untouched stock
        // and an emptied one.
        save.GetWalletData().tool_bring_1.num = 2;
        save.WriteSave();
        core::ResetSingletonsForTests();
    }
    const fs::path res = HopelessLevel(dir);
    {
        // The inner block ends the conversation with the game before the save is read below.
        Conversation game("--headless --data-dir '" + dir.string() + "' --seed 3 --level " +
                          std::to_string(kLevel) + " --resources '" + res.string() +
                          "' --script -");
        game.Ask("wait 3");
        // Starting from none, a rocket found after the retry can be put down to the choice made on
        // the lose screen.
        ASSERT_EQ(Rockets(game), 0) << "a dealt board has no specials";
        const auto move = FindMove(Board::From(game.Ask("board")));
        ASSERT_TRUE(move);
        game.Ask(SwapStep(*move));
        ASSERT_TRUE(WaitFor(game, "Canvas/UIRoot/FuhuoLayer", 20));
        game.Ask("wait 1");
        ASSERT_EQ(game.Ask("click Canvas/UIRoot/FuhuoLayer/bg/m_closeBtn"), kOk);
        // Closing the offer to continue is what brings up the lose screen.
        ASSERT_TRUE(WaitFor(game, "Canvas/UIRoot/LoseLayer", 5));
        game.Ask("wait 1");
        // Taken before the play button is pressed, so the difference checked later is the price of
        // the retry alone.
        const int lives = game.Ask("state")["lives"].get<int>();

        ASSERT_EQ(game.Ask("click Canvas/UIRoot/LoseLayer/bg/tools/tool0"), kOk);
        ASSERT_EQ(game.Ask("click Canvas/UIRoot/LoseLayer/bg/playRow/playBtn"), kOk);
        game.Ask("wait 1");
        // Waits up to 5 more seconds (20 quarter-second steps) for the lose screen to go; the
        // checks on the state below decide whether the level really started again.
        for (int s = 0; s < 20 && FindNode(game.Ask("tree")["nodes"], "Canvas/UIRoot/LoseLayer");
             ++s)
            game.Ask("wait 0.25");
        game.Ask("wait 4");
        const nlohmann::json state = game.Ask("state");
        EXPECT_EQ(state["scene"], "GameScene");
        EXPECT_EQ(state["moves"], 1) << "the level started again";
        EXPECT_EQ(state["lives"], lives - 1);
        EXPECT_EQ(Rockets(game), 1) << "the chosen rocket on the board";
        // Gives the game time to write its save before it is closed, as the file is read next.
        game.Ask("wait 0.5");
    }
    const Saved saved = ReadSave(dir);
    EXPECT_EQ(saved.rockets, 1) << "spent from the save";
}

}  // namespace
