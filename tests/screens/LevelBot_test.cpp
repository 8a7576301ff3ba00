#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "LevelBot.h"
#include "level/Cage.h"
#include "level/MoveTest.h"

namespace screens::test {
namespace {

// CI plays seeds 1 and 2 of every level; MATCH3_BOT_SEEDS=N plays seeds 1 to N (the full
// check is MATCH3_BOT_SEEDS=10).
int BotSeeds() {
    const char* v = std::getenv("MATCH3_BOT_SEEDS");
    const int n = v ? std::atoi(v) : 0;
    return n >= 1 ? n : 2;
}

struct LevelBot : LevelBotTest, ::testing::WithParamInterface<int> {};

TEST_P(LevelBot, EveryGameReachesTheWinOrTheLoseScreenWithoutATap) {
    const int level = GetParam();
    for (int seed = 1; seed <= BotSeeds(); ++seed) {
        const BotGame game = PlayLevel(level, static_cast<uint64_t>(seed));
        EXPECT_NE(game.end, GameEnd::Stalled)
            << "level " << level << " seed " << seed << " stalled after " << game.moves
            << " moves: " << game.detail;
        EXPECT_EQ(game.spent, "") << "level " << level << " seed " << seed
                                  << " left a spent special on a still board";
        engine.scenes.UnloadAll();
        core::ResetSingletonsForTests();
        level::test::ResetEndGlobals();
    }
}

// Won by a combination of two specials, its harvest used to stop on the cell a propeller's
// landing had cleared: the winning move's combination still held touch, and that landing falls
// only while touch is on. (Seed 16's last move is such a combination.)
TEST_F(LevelBotTest, AGameWonByACombinationHarvestsToItsWinScreen) {
    const BotGame game = PlayLevel(20, 16);
    EXPECT_EQ(game.end, GameEnd::Won) << game.detail;
}

// The bot may only choose what the game takes: a caged piece never moves (chosen again and again,
// it stalled cage levels before their first move), and a move into an empty cell does.
struct BotChoiceTest : level::test::MoveTest {};

TEST_F(BotChoiceTest, ASwapScoresOnlyWhenTheGameTakesIt) {
    ASSERT_TRUE(Start("R R G\nB Y R"));
    EXPECT_GT(ScoreSwap(*gc, 2, 0, level::SwipeDirection::Up), 0) << "red up makes three";
    gc->Cage_Arr[2][0] = gc->m_obstcaleRoot->CreateChild("cage")->AddComponent<level::Cage>();
    EXPECT_EQ(ScoreSwap(*gc, 2, 0, level::SwipeDirection::Up), 0) << "the red is caged";

    ASSERT_TRUE(Start("R R .\nB Y R"));
    EXPECT_GT(ScoreSwap(*gc, 2, 0, level::SwipeDirection::Up), 0) << "into the empty cell";
    EXPECT_EQ(Rows(*gc), level::test::Picture("R R .\nB Y R")) << "scored in place";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelBot, ::testing::Range(1, 81),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(SpawnerLevels, LevelBot, ::testing::Range(81, 96),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(BigObstacleLevels, LevelBot, ::testing::Range(96, 111),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(ActingObstacleLevels, LevelBot, ::testing::Range(111, 131),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace screens::test
