#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayLevel.h"

using namespace e2e;

namespace {

// The first board of a level in a fresh run.
std::vector<std::string> FirstBoard(const std::string& seedArgs, int level) {
    const auto dir = FreshDataDir();
    Conversation game("--headless --data-dir '" + dir.string() + "' " + seedArgs + " --level " +
                      std::to_string(level) + " --script -");
    game.Ask("wait 0.5");
    return Board::From(game.Ask("board")).rows;
}

// Level 2's board is level 1's 7 x 7 with a row on top: drawn alike, its bottom rows would be
// level 1's board.
std::vector<std::string> BottomRows(std::vector<std::string> rows, size_t n) {
    rows.erase(rows.begin(), rows.end() - static_cast<std::ptrdiff_t>(n));
    return rows;
}

}  // namespace

TEST(SeedE2E, ASeedReplaysItsBoardAndARunWithoutOneDealsItsOwn) {
    const auto seeded = FirstBoard("--seed 7", 1);
    ASSERT_EQ(seeded.size(), 7u);
    EXPECT_EQ(FirstBoard("--seed 7", 1), seeded);
    EXPECT_NE(FirstBoard("--seed 8", 1), seeded);
    // Unseeded runs: a new seed each time, not the same first board on every install.
    const auto first = FirstBoard("", 1);
    const auto second = FirstBoard("", 1);
    EXPECT_NE(first, second);
    EXPECT_NE(BottomRows(FirstBoard("", 2), 7), first);
}

TEST(SeedE2E, TheNextLevelOfARunDrawsItsOwnBoard) {
    const auto dir = FreshDataDir();
    std::vector<std::string> level1;
    auto won = WonGame(dir / "data", 1, &level1);
    ASSERT_TRUE(won) << "no seed tried wins level 1";
    Conversation& game = *won;
    // Through the win screen and the map to level 2, in the same run.
    // The continue button opens once the coins have counted up.
    bool continued = false;
    for (int s = 0; s < 30 && !continued; ++s) {
        game.Ask("wait 1");
        game.Ask("click Canvas/UIRoot/WinLayer2/bg/m_continueObj");
        game.Ask("wait 1");
        continued = game.Ask("state")["scene"] == "MainScene";
    }
    ASSERT_TRUE(continued) << "the win screen's continue";
    // The coins fly in and the map's input waits for them.
    game.Ask("wait 3");
    ASSERT_EQ(game.Ask("state")["scene"], "MainScene");
    ASSERT_EQ(game.Ask("click Canvas/Pages/Content/MainPage/StartRoot/StartBtn"),
              (nlohmann::json{{"ok", true}}));
    game.Ask("wait 0.5");
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/StartLayer/bg/play/playBtn"),
              (nlohmann::json{{"ok", true}}));
    game.Ask("wait 2");
    const nlohmann::json state = game.Ask("state");
    ASSERT_EQ(state["scene"], "GameScene");
    ASSERT_EQ(state["level"], 2);
    const auto level2 = Board::From(game.Ask("board")).rows;
    ASSERT_EQ(level2.size(), 8u);
    EXPECT_NE(BottomRows(level2, 7), level1);
}
