#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "PlayLevel.h"
#include "core/ItemType.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace {

// A player on level 20, where every tool is unlocked and no tutorial offers one: one glove,
// cannon and dice, no hammer, and the coins for a pack of hammers.
ScratchDir ToolPlayerDir() {
    auto dir = FreshDataDir();
    engine::Engine e;
    e.UseDataDir(dir);
    auto& save = core::SaveManager::Instance();
    save.Load();
    save.GetWalletData().curLevel = 20;
    save.GetWalletData().coin = 1000;
    for (auto kind : {core::ItemType::Glove, core::ItemType::Cannon, core::ItemType::Dice})
        save.GetBooster(kind).num = 1;
    save.WriteSave();
    core::ResetSingletonsForTests();
    return dir;
}

// The hammers the save in `dir` holds.
int SavedHammers(const fs::path& dir) {
    engine::Engine e;
    e.UseDataDir(dir);
    auto& save = core::SaveManager::Instance();
    save.Load();
    const int n = save.GetBooster(core::ItemType::Hammer).num;
    core::ResetSingletonsForTests();
    return n;
}

// The first cell from the bottom left that holds a plain piece.
std::pair<int, int> PlainCell(const Board& b) {
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x)
            if (Plain(b.At(x, y))) return {x, y};
    return {-1, -1};
}

std::string Tap(std::pair<int, int> cell) {
    return "tap " + std::to_string(cell.first) + " " + std::to_string(cell.second);
}

}  // namespace

TEST(ToolsE2E, EachToolIsUsedOnceInALevelAndTheHammerIsBoughtOnTheWay) {
    const auto dir = ToolPlayerDir();
    Conversation game("--headless --data-dir '" + dir.string() +
                      "' --seed 5 --level 20 --script -");
    const nlohmann::json ok = {{"ok", true}};
    ASSERT_EQ(game.Ask("wait 1"), ok);
    nlohmann::json state = game.Ask("state");
    ASSERT_EQ(state["level"], 20);
    EXPECT_EQ(state["tools"], nlohmann::json::array({0, 1, 1, 1}));
    EXPECT_EQ(state["tool"], -1);
    const int moves = state["moves"];

    // No hammer left: its button opens the booster screen, whose purchase arms it.
    ASSERT_EQ(game.Ask("tool 0"), ok);
    ASSERT_EQ(game.Ask("wait 0.5"), ok);
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/BoosterLayer/bg/m_buyBtn"), ok);
    state = game.Ask("state");
    EXPECT_EQ(state["coins"], 100);
    EXPECT_EQ(state["tool"], 0);
    EXPECT_EQ(state["tools"][0], 3);

    struct Use {
        int tool;
        const char* apply;  // empty: tap a plain cell
    };
    for (const Use& use : {Use{0, ""}, Use{1, ""}, Use{2, ""},
                           Use{3, "click Canvas/UIRoot3/m_toolPanel/title/shuffleBtn"}}) {
        SCOPED_TRACE("tool " + std::to_string(use.tool));
        if (use.tool != 0) {
            ASSERT_EQ(game.Ask("tool " + std::to_string(use.tool)), ok);
            ASSERT_EQ(game.Ask("state")["tool"], use.tool) << "armed";
        }
        const Board board = Board::From(game.Ask("board"));
        const auto cell = PlainCell(board);
        ASSERT_GE(cell.first, 0);
        ASSERT_EQ(game.Ask(*use.apply ? std::string(use.apply) : Tap(cell)), ok);
        state = game.Ask("state");
        EXPECT_EQ(state["tool"], -1) << "spent and put away";
        ASSERT_EQ(game.Ask("wait 4"), ok);
    }
    state = game.Ask("state");
    EXPECT_EQ(state["tools"], nlohmann::json::array({2, 0, 0, 0}));
    EXPECT_EQ(state["moves"], moves) << "tools cost no move";
    EXPECT_FALSE(state["won"].get<bool>() || state["lost"].get<bool>());
    // Touch came back after the last one: the dice, none left, opens the booster screen.
    EXPECT_EQ(game.Ask("tool 3"), ok);
    ASSERT_EQ(game.Ask("wait 0.5"), ok);
    EXPECT_TRUE(game.Ask("tree").dump().find("BoosterLayer") != std::string::npos);
}

// Level 8's tutorial offers the hammer free: pressed where the offer lifted it and used on the
// cell the next step marks, it leaves the player's one hammer in the save.
TEST(ToolsE2E, TheFreeHammerOfLevelEightLeavesTheSavedCountAsItWas) {
    const auto dir = FreshDataDir();
    {
        engine::Engine e;
        e.UseDataDir(dir);
        auto& save = core::SaveManager::Instance();
        save.Load();
        save.GetWalletData().curLevel = 8;
        save.GetBooster(core::ItemType::Hammer).num = 1;
        save.WriteSave();
        core::ResetSingletonsForTests();
    }
    {
        Conversation game("--headless --data-dir '" + dir.string() +
                          "' --seed 5 --level 8 --script -");
        const nlohmann::json ok = {{"ok", true}};
        ASSERT_EQ(game.Ask("wait 1"), ok);
        nlohmann::json state = game.Ask("state");
        ASSERT_EQ(state["level"], 8);
        EXPECT_EQ(state["tools"][0], 1);
        ASSERT_TRUE(state.contains("guide")) << state.dump();
        EXPECT_EQ(state["guide"], nlohmann::json::parse(R"({"cells":[],"tap":false,"tool":true})"));
        EXPECT_TRUE(game.Ask("tool 1")["error"].is_string()) << "the glove is locked on level 8";

        ASSERT_EQ(game.Ask("tool 0"), ok);
        state = game.Ask("state");
        EXPECT_EQ(state["tool"], 0) << "armed";
        ASSERT_TRUE(state.contains("guide")) << state.dump();
        EXPECT_EQ(state["guide"]["cells"], nlohmann::json::parse("[[4,4]]"));
        const int moves = state["moves"];

        ASSERT_EQ(game.Ask("tap 4 4"), ok);
        state = game.Ask("state");
        EXPECT_EQ(state["tool"], -1) << "used and put away";
        EXPECT_FALSE(state.contains("guide")) << "the tutorial has no step left";
        EXPECT_EQ(state["tools"][0], 1);
        ASSERT_EQ(game.Ask("wait 4"), ok);
        EXPECT_EQ(game.Ask("state")["moves"], moves) << "a tool costs no move";

        // The next press arms the player's own hammer, which is spent as usual.
        ASSERT_EQ(game.Ask("tool 0"), ok);
        EXPECT_EQ(game.Ask("state")["tool"], 0);
        ASSERT_EQ(game.Ask("tool 0"), ok);
        EXPECT_EQ(game.Ask("state")["tool"], -1) << "a second press disarms";
    }
    EXPECT_EQ(SavedHammers(dir.string()), 1) << "the free use neither spent nor credited one";
}
