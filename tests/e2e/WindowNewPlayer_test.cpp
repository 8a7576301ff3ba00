// A new player's first road in the window under Xvfb, one data folder: the privacy notice, the
// tutorial of level 1 and its win, the map, the level start screen, a level out of moves, the
// continue screen declined and the lose screen, then the shop with the test store's dialog
// cancelled, and the level editor as it opens. Each screen is screenshot (kept in
// MATCH3_KEEP_SHOTS) and drawn with no missing sprite and no placeholder label; the narrow phone
// size takes the first start's key screens. Level 1 asks for fewer reds and level 2 has one move,
// so that the window draws few moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "NewPlayer.h"

using namespace e2e;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Size {
    int w, h;
    bool full;  // the whole road, or the first start's key screens
};

std::string SizeName(Size s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

// Level 1 with its board and tutorial and a goal of `reds`; level 2 with one move and a goal no
// move meets.
fs::path ShortLevels(const fs::path& dir, int reds) {
    std::ifstream in(fs::path(MATCH3_RESOURCES_DIR) / "maps/map1.json");
    const json level1 = json::parse(in);
    fs::create_directories(dir / "maps");
    json first = level1;
    first["targets"] = json::array({{{"type", 1}, {"num", reds}}});
    std::ofstream(dir / "maps/map1.json") << first.dump();
    json second = level1;
    second["move"] = 1;
    second["targets"] = json::array({{{"type", 1}, {"num", 99}}});
    std::ofstream(dir / "maps/map2.json") << second.dump();
    return dir;
}

class WindowNewPlayerE2E : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        if (std::system("command -v Xvfb > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "Xvfb is not installed";
        const char* keep = std::getenv("MATCH3_KEEP_SHOTS");
        shots = keep ? fs::path(keep) : root.path;
        fs::create_directories(shots);
    }

    std::unique_ptr<Launch> Start(const std::string& args) {
        const Size s = GetParam();
        return std::make_unique<Launch>(
            data, root / ("window" + std::to_string(++launches) + ".log"),
            "--window " + SizeName(s) + " --seed 3 --resources '" + resources.string() + "' " +
                args,
            UnderXvfb(SizeName(s) + "x24"));
    }

    // A screenshot of what the player sees now, with nothing drawn in place of art.
    void Shot(Launch& game, const std::string& name) {
        const fs::path file = shots / ("newplayer-" + name + "-" + SizeName(GetParam()) + ".png");
        EXPECT_EQ(game.Ask("screenshot " + file.string()), kOk) << name;
        const json drawn = game.Ask("drawn");
        EXPECT_EQ(drawn["labelled"], 0) << name << ": " << drawn.dump();
        EXPECT_EQ(drawn["missing"], 0) << name << ": " << drawn.dump();
    }

    ScratchDir root{"match3-e2e-window-newplayer"};
    fs::path data = root / "player";
    fs::path resources = ShortLevels(root / "res", 3);
    fs::path shots;
    int launches = 0;
};

TEST_P(WindowNewPlayerE2E, TheFirstRoadShowsEveryScreenWithArt) {
    const bool full = GetParam().full;
    auto game = Start("");
    game->Ask("wait 0.5");
    ASSERT_TRUE(game->Has("Canvas/NoticeLayer")) << "a first start shows the notice";
    Shot(*game, "notice");
    ASSERT_EQ(game->Ask("click Canvas/NoticeLayer/bg/okBtn"), kOk);
    game->Ask("wait 3");
    json state = game->State();
    ASSERT_EQ(state["level"], 1);
    ASSERT_TRUE(state.contains("guide"));
    Shot(*game, "tutorial");

    state = PlayFirstMatches(game->Talk());
    ASSERT_TRUE(state.value("won", false)) << state;
    ASSERT_TRUE(game->WaitForScreen("WinLayer2", 40));
    game->Ask("wait 1");
    Shot(*game, "win");
    // The continue shows once the coins have counted up.
    const std::string next = "Canvas/UIRoot/WinLayer2/bg/m_continueObj";
    bool shown = false;
    for (int i = 0; i < 60 && !shown; ++i) {
        const json tree = game->Ask("tree");
        const json* button = FindNode(tree["nodes"], next);
        shown = button && button->value("active", true);
        if (!shown) game->Ask("wait 0.5");
    }
    ASSERT_TRUE(shown) << "the win screen's continue";
    game->Ask("wait 1");
    Shot(*game, "win-continue");
    ASSERT_EQ(game->Ask("click " + next), kOk);
    ASSERT_TRUE(game->WaitForScene("MainScene", 5)) << "the continue leads to the map";
    game->Ask("wait 5");
    EXPECT_EQ(game->Screens(), std::vector<std::string>{});
    Shot(*game, "map");
    ASSERT_EQ(game->Ask("click Canvas/Pages/Content/MainPage/StartRoot/StartBtn"), kOk);
    ASSERT_TRUE(game->WaitForScreen("StartLayer", 2));
    game->Ask("wait 1");
    Shot(*game, "start");
    if (!full) {
        game->ExpectNoErrors("the first start");
        return;
    }

    ASSERT_EQ(game->Ask("click Canvas/UIRoot/StartLayer/bg/play/playBtn"), kOk);
    ASSERT_TRUE(game->WaitForScene("GameScene", 5));
    game->Ask("wait 2");
    Shot(*game, "level2");
    const auto move = FindMove(Board::From(game->Ask("board")));
    ASSERT_TRUE(move);
    game->Ask(SwapStep(*move));
    ASSERT_TRUE(game->WaitForScreen("OutOfMove", 10));
    Shot(*game, "outofmoves");
    ASSERT_TRUE(game->WaitForScreen("FuhuoLayer", 10));
    game->Ask("wait 1");
    Shot(*game, "continue");
    ASSERT_EQ(game->Ask("click Canvas/UIRoot/FuhuoLayer/bg/m_closeBtn"), kOk);
    ASSERT_TRUE(game->WaitForScreen("LoseLayer", 5));
    game->Ask("wait 1");
    Shot(*game, "lose");
    ASSERT_EQ(game->Ask("click Canvas/UIRoot/LoseLayer/bg/closeBtn"), kOk);
    ASSERT_TRUE(game->WaitForScene("MainScene", 5));
    game->Ask("wait 3");

    ASSERT_EQ(game->Ask("click Canvas/TopPanel/coinBar"), kOk);
    game->Ask("wait 0.5");
    Shot(*game, "shop");
    ASSERT_EQ(game->Ask("click Canvas/UIRoot/ShopLayer/bg/scroll/Content/coins_1000/buyBtn"), kOk);
    game->Ask("wait 0.3");
    ASSERT_TRUE(game->ScreenOpen("TestPurchase")) << "the window's store asks in its dialog";
    Shot(*game, "store");
    ASSERT_EQ(game->Ask("click TestStoreCanvas/TestPurchase/bg/CancelBtn"), kOk);
    game->Ask("wait 0.3");
    Shot(*game, "cancelled");
    game->ExpectNoErrors("the first road");
    game.reset();

    game = Start("--editor");
    game->Ask("wait 0.5");
    Shot(*game, "editor");
    game->ExpectNoErrors("the editor");
}

// Some levels on: the login's pop-ups of the season pass, the collection event and the daily
// reward, then a won level whose points pass the event's first steps.
class WindowLaterRoadE2E : public WindowNewPlayerE2E {};

TEST_P(WindowLaterRoadE2E, TheEventsAndTheDailyRewardShowWithArt) {
    SetPref(data, "agree_privacy", 1);
    EditSave(data, [](core::SaveManager& save) { save.GetWalletData().curLevel = 41; });
    EasyLevel(resources, 41);
    auto game = Start("");
    game->Ask("wait 3.5");
    // Each pop-up in turn, shot and closed by the button a player presses.
    const std::pair<const char*, const char*> popups[] = {{"GloryStart", "bg/OkBtn"},
                                                          {"GloryPass", "bg/CloseBtn"},
                                                          {"BookTreasure1", "bg/CloseBtn"},
                                                          {"DailyLayer", "bg/claimBtn"},
                                                          {"PurchaseComplete", "bg/m_continueBtn"}};
    for (const auto& [screen, button] : popups) {
        ASSERT_TRUE(game->WaitForScreen(screen, 3)) << screen;
        game->Ask("wait 0.5");
        Shot(*game, screen);
        ASSERT_EQ(game->Press(screen, button), kOk) << screen << game->LogTail();
        game->Ask("wait 0.5");
    }
    game->Ask("wait 4");
    ASSERT_EQ(game->Screens(), std::vector<std::string>{});

    ASSERT_EQ(game->Ask("click Canvas/Pages/Content/MainPage/StartRoot/StartBtn"), kOk);
    ASSERT_TRUE(game->WaitForScreen("StartLayer", 2));
    ASSERT_EQ(game->Ask("click Canvas/UIRoot/StartLayer/bg/play2/playBtn2"), kOk);
    ASSERT_TRUE(game->WaitForScene("GameScene", 5));
    game->Ask("wait 2");
    ASSERT_TRUE(PlayFirstMatches(game->Talk()).value("won", false));
    const std::string next = "Canvas/UIRoot/WinLayer2/bg/m_continueObj";
    bool onMap = false;
    for (int s = 0; s < 30 && !onMap; ++s) {
        game->Ask("wait 1");
        game->Ask("click " + next);
        onMap = game->WaitForScene("MainScene", 2);
    }
    ASSERT_TRUE(onMap);
    // The way back: coins fly, the pass's circle fills, the event's step rewards follow.
    std::vector<std::string> shown;
    for (int i = 0; i < 60; ++i) {
        game->Ask("wait 0.5");
        const auto open = game->Screens();
        const bool stepped = std::find(shown.begin(), shown.end(), "BookReward") != shown.end();
        if (open.empty()) {
            if (stepped) break;
            continue;
        }
        const std::string top = open.front();
        if (std::find(shown.begin(), shown.end(), top) == shown.end()) {
            shown.push_back(top);
            Shot(*game, "back-" + top);
        }
        game->Ask("click " + game->PathOf(top));
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "BookReward"), shown.end())
        << "the collection event's step reward";
    EXPECT_EQ(game->Screens(), std::vector<std::string>{});
    Shot(*game, "map-later");
    game->ExpectNoErrors("the later road");
}

INSTANTIATE_TEST_SUITE_P(Phone, WindowLaterRoadE2E, ::testing::Values(Size{720, 1280, true}),
                         [](const auto& info) { return SizeName(info.param); });

INSTANTIATE_TEST_SUITE_P(Sizes, WindowNewPlayerE2E,
                         ::testing::Values(Size{720, 1280, true}, Size{1080, 2400, false}),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
