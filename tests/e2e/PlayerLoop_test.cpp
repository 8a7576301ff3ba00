// The loop a new player lives in, played headless as a player would: the first start plays
// level 1 with its tutorial to a win, the win screen leads to the map and its coin flight, the
// play button and the level start screen spend a life on level 2, which runs out of moves, a
// continue is bought for coins, the level is given up and the lose screen goes back to the
// map. The save's coins and lives are read after every step.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PlayLevel.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace {

constexpr int kContinuePrice = 900;

// A resource folder laid over the game's in which level 2 is level 1's board with one move and
// a red goal no game meets, so that it runs out of moves after every move played.
fs::path HopelessLevel2(const fs::path& dir) {
    std::ifstream in(fs::path(MATCH3_RESOURCES_DIR) / "maps/map1.json");
    nlohmann::json level = nlohmann::json::parse(in);
    level["move"] = 1;
    level["targets"] = nlohmann::json::array({{{"type", 1}, {"num", 99}}});
    fs::create_directories(dir / "res/maps");
    std::ofstream(dir / "res/maps/map2.json") << level.dump();
    return dir / "res";
}

bool HasScreen(Conversation& game, const std::string& path) {
    return FindNode(game.Ask("tree")["nodes"], path) != nullptr;
}

// Waits up to `seconds` for the node at `path` to exist.
bool WaitForNode(Conversation& game, const std::string& path, int seconds) {
    for (int s = 0; s < seconds * 4; ++s) {
        if (HasScreen(game, path)) return true;
        game.Ask("wait 0.25");
    }
    return false;
}

bool WaitForScene(Conversation& game, const std::string& scene, int seconds) {
    for (int s = 0; s < seconds * 4; ++s) {
        if (game.Ask("state")["scene"] == scene) return true;
        game.Ask("wait 0.25");
    }
    return false;
}

// Plays the first matching swap of the board, once the board is still.
void PlayOneMove(Conversation& game) {
    for (int i = 0; i < 20; ++i) {
        const auto move = FindMove(Board::From(game.Ask("board")));
        if (move && game.Ask(SwapStep(*move)).value("taken", false)) return;
        game.Ask("wait 0.5");
    }
}

// The coins of the map's reward flight on their way to the counter.
int FlyingCoins(Conversation& game) {
    const nlohmann::json tree = game.Ask("tree");
    const nlohmann::json* root = FindNode(tree["nodes"], "Canvas/UIRoot");
    int n = 0;
    if (root && root->contains("children"))
        for (const auto& node : (*root)["children"])
            n += node.value("name", "") == "coin";
    return n;
}

bool InputBlocked(Conversation& game) {
    const nlohmann::json tree = game.Ask("tree");
    const nlohmann::json* panel = FindNode(tree["nodes"], "Canvas/TouchPanel");
    return panel && panel->value("active", true);
}

struct Wallet {
    int coins, lives;
};

// The wallet as the running game holds it; the same as the save file holds it once the
// save's gathered write (0.1 s) has gone out.
Wallet Read(Conversation& game, const fs::path& dataDir) {
    const nlohmann::json state = game.Ask("state");
    const Wallet held{state["coins"].get<int>(), state["lives"].get<int>()};
    game.Ask("wait 0.2");
    engine::Engine e;
    e.UseDataDir(dataDir);
    auto& save = core::SaveManager::Instance();
    save.Load();
    const Wallet saved{save.GetWalletData().coin, save.GetWalletData().energy};
    core::ResetSingletonsForTests();
    EXPECT_EQ(saved.coins, held.coins) << "coins in the save";
    EXPECT_EQ(saved.lives, held.lives) << "lives in the save";
    return held;
}

const nlohmann::json kOk = {{"ok", true}};

}  // namespace

TEST(PlayerLoopE2E, ANewPlayerWinsLevel1LosesLevel2WithAContinueBoughtAndIsBackOnTheMap) {
    const ScratchDir dir = FreshDataDir();
    const fs::path resources = HopelessLevel2(dir);
    const fs::path data = dir / "data";
    // The first matching swaps win level 1 on most seeds; take the first that does.
    std::unique_ptr<Conversation> won;
    Wallet start{};
    for (int seed = 3; seed < 13 && !won; ++seed) {
        fs::remove_all(data);
        auto game = std::make_unique<Conversation>(
            "--headless --data-dir '" + data.string() + "' --seed " + std::to_string(seed) +
            " --resources '" + resources.string() + "' --script -");
        game->Ask("wait 0.5");
        ASSERT_EQ(game->Ask("click Canvas/NoticeLayer/bg/okBtn"), kOk)
            << "a first start asks for the privacy notice to be accepted";
        game->Ask("wait 3");
        const nlohmann::json first = game->Ask("state");
        ASSERT_EQ(first["scene"], "GameScene") << "a new player's first start plays level 1";
        ASSERT_EQ(first["level"], 1);
        ASSERT_TRUE(first.contains("guide")) << "level 1 opens with its tutorial";
        start = Read(*game, data);
        if (PlayFirstMatches(*game).value("won", false)) won = std::move(game);
    }
    ASSERT_TRUE(won) << "no seed tried wins level 1";
    Conversation& game = *won;
    EXPECT_EQ(start.lives, 5) << "a new player starts with full lives";
    EXPECT_EQ(start.coins, 1000);

    // The win pays the level's coins into the save before the screen counts them up.
    ASSERT_TRUE(WaitForNode(game, "Canvas/UIRoot/WinLayer2", 40));
    const Wallet afterWin = Read(game, data);
    EXPECT_GT(afterWin.coins, start.coins);
    EXPECT_EQ(afterWin.lives, start.lives) << "level 1 of the first start spends no life";

    // The continue opens once the coins have counted up, and leads to the map.
    bool onMap = false;
    for (int s = 0; s < 30 && !onMap; ++s) {
        game.Ask("wait 1");
        game.Ask("click Canvas/UIRoot/WinLayer2/bg/m_continueObj");
        onMap = WaitForScene(game, "MainScene", 2);
    }
    ASSERT_TRUE(onMap) << "the win screen's continue";
    // The coins fly into the counter behind the input blocker: they were granted already, the
    // flight only shows them. It starts once the loading overlay has gone.
    bool flying = false;
    for (int i = 0; i < 30 && !flying; ++i) {
        flying = FlyingCoins(game) > 0;
        if (!flying) game.Ask("wait 0.1");
    }
    EXPECT_TRUE(flying) << "coins fly into the counter";
    EXPECT_TRUE(InputBlocked(game));
    EXPECT_EQ(Read(game, data).coins, afterWin.coins);
    game.Ask("wait 4");
    EXPECT_EQ(FlyingCoins(game), 0);
    EXPECT_FALSE(InputBlocked(game)) << "the return sequence hands input back";
    const Wallet onMapAfterWin = Read(game, data);
    EXPECT_EQ(onMapAfterWin.coins, afterWin.coins);
    EXPECT_EQ(onMapAfterWin.lives, start.lives);

    // The play button opens the level start screen for level 2; its play spends one life.
    ASSERT_EQ(game.Ask("click Canvas/Pages/Content/MainPage/StartRoot/StartBtn"), kOk);
    ASSERT_TRUE(WaitForNode(game, "Canvas/UIRoot/StartLayer", 2));
    EXPECT_EQ(Read(game, data).lives, start.lives) << "opening the start screen spends nothing";
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/StartLayer/bg/play/playBtn"), kOk);
    ASSERT_TRUE(WaitForScene(game, "GameScene", 5));
    game.Ask("wait 2");
    nlohmann::json state = game.Ask("state");
    ASSERT_EQ(state["level"], 2);
    EXPECT_EQ(state["lives"], start.lives - 1);
    EXPECT_EQ(state["coins"], afterWin.coins);

    // Its one move runs out, and a continue is bought with coins: five more moves.
    PlayOneMove(game);
    ASSERT_TRUE(WaitForNode(game, "Canvas/UIRoot/FuhuoLayer", 20)) << "the continue screen";
    game.Ask("wait 1");
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/FuhuoLayer/bg/m_pane11/playRow/m_playBtn"), kOk);
    game.Ask("wait 1");
    state = game.Ask("state");
    EXPECT_FALSE(HasScreen(game, "Canvas/UIRoot/FuhuoLayer"));
    EXPECT_EQ(state["coins"], afterWin.coins - kContinuePrice);
    EXPECT_EQ(state["lives"], start.lives - 1);
    EXPECT_EQ(state["moves"], 5);
    EXPECT_FALSE(state["lost"].get<bool>());

    // Played out, the continue screen comes again; with no streak at stake a close gives up.
    for (int i = 0; i < 5 && !HasScreen(game, "Canvas/UIRoot/FuhuoLayer"); ++i) {
        PlayOneMove(game);
        game.Ask("wait 3");
    }
    ASSERT_TRUE(WaitForNode(game, "Canvas/UIRoot/FuhuoLayer", 20)) << "out of moves again";
    game.Ask("wait 1");
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/FuhuoLayer/bg/m_closeBtn"), kOk);
    ASSERT_TRUE(WaitForNode(game, "Canvas/UIRoot/LoseLayer", 5)) << "the lose screen";
    const Wallet afterLoss = Read(game, data);
    EXPECT_EQ(afterLoss.coins, afterWin.coins - kContinuePrice);
    EXPECT_EQ(afterLoss.lives, start.lives - 1) << "giving up takes no second life";

    // Back to the map: nothing more is spent or given.
    game.Ask("wait 1");
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/LoseLayer/bg/closeBtn"), kOk);
    ASSERT_TRUE(WaitForScene(game, "MainScene", 5));
    game.Ask("wait 2");
    const Wallet back = Read(game, data);
    EXPECT_EQ(back.coins, afterLoss.coins);
    EXPECT_EQ(back.lives, afterLoss.lives);
    EXPECT_EQ(game.Ask("state")["scene"], "MainScene");
}
