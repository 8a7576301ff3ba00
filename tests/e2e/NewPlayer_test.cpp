// A brand-new player's road through the real headless program, launch after launch on one
// data folder: the privacy notice of the first start, the tutorial of level 1 won, the map and
// the level start screen, level 2 run out of moves with a continue bought for coins, a level
// lost with the continue declined, the shop paying one pack in the test store's dialog and
// cancelling another, then, some levels on, the daily reward and the season pass filled by a won
// level, a team founded and joined by a second player on one backend, and the level editor
// making a level and playing it. After each step: the scene, the screens open, the coins, lives
// and level in the save, and no error line in the launch's log.

#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "NewPlayer.h"
#include "server/BackendServer.h"

using namespace e2e;
namespace fs = std::filesystem;
using nlohmann::json;
using Names = std::vector<std::string>;

namespace {

constexpr int kContinuePrice = 900;
constexpr const char* kStartBtn = "Canvas/Pages/Content/MainPage/StartRoot/StartBtn";
// From the free-coins level on, the start screen's play button shares its row with a video's.
constexpr int kFreeCoinLevel = 12;
std::string PlayButton(int level) {
    return level < kFreeCoinLevel ? "Canvas/UIRoot/StartLayer/bg/play/playBtn"
                                  : "Canvas/UIRoot/StartLayer/bg/play2/playBtn2";
}
constexpr const char* kTeamPage = "Canvas/Pages/Content/TeamPage/TeamPage";

// The win screen's continue shows once the coins have counted up; it leads to the map.
bool WinToMap(Launch& game) {
    if (!game.WaitForScreen("WinLayer2", 40)) return false;
    for (int s = 0; s < 30; ++s) {
        game.Ask("wait 1");
        game.Ask("click Canvas/UIRoot/WinLayer2/bg/m_continueObj");
        if (game.WaitForScene("MainScene", 2)) break;
    }
    game.Ask("wait 5");  // the return sequence: coins fly in, input comes back
    return game.State()["scene"] == "MainScene";
}

// The map's play button, the level start screen and its play: one life, the level opens.
void PlayFromMap(Launch& game, int level) {
    ASSERT_EQ(game.Screens(), Names{}) << "the map is clear before the play button";
    const Saved before = game.Wallet();
    ASSERT_EQ(game.Ask(std::string("click ") + kStartBtn), kOk);
    ASSERT_TRUE(game.WaitForScreen("StartLayer", 2));
    EXPECT_EQ(game.Wallet().lives, before.lives) << "opening the start screen spends nothing";
    ASSERT_EQ(game.Ask("click " + PlayButton(level)), kOk) << game.LogTail();
    ASSERT_TRUE(game.WaitForScene("GameScene", 5));
    game.Ask("wait 2");
    const json state = game.State();
    ASSERT_EQ(state["level"], level);
    const Saved now = game.Wallet();
    EXPECT_EQ(now.lives, before.lives - 1) << "playing spends a life";
    EXPECT_EQ(now.coins, before.coins);
}

// Out of moves, the continue is declined: the lose screen, then the map; nothing more spent.
void DeclineAndGoHome(Launch& game) {
    ASSERT_TRUE(game.WaitForScreen("FuhuoLayer", 20)) << "the continue screen";
    game.Ask("wait 1");
    const Saved before = game.Wallet();
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/FuhuoLayer/bg/m_closeBtn"), kOk);
    ASSERT_TRUE(game.WaitForScreen("LoseLayer", 5)) << "the lose screen";
    game.Ask("wait 1");
    EXPECT_EQ(game.Screens(), Names{"LoseLayer"}) << "in place of the continue screen";
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/LoseLayer/bg/closeBtn"), kOk);
    ASSERT_TRUE(game.WaitForScene("MainScene", 5));
    game.Ask("wait 3");
    const Saved after = game.Wallet();
    EXPECT_EQ(after.coins, before.coins) << "a declined continue costs nothing";
    EXPECT_EQ(after.lives, before.lives) << "giving up takes no second life";
    EXPECT_EQ(after.level, before.level) << "a lost level is played again";
    EXPECT_EQ(game.Screens(), Names{});
}

constexpr int kEventLevel = 41;
constexpr int kTeamPrice = 100;

// The season pass's points (earned and in the pass) and the collection event's score.
struct Progress {
    int passPoints = 0, passExp = 0, book = 0;
};
Progress ReadProgress(const fs::path& dataDir) {
    Progress p;
    EditSave(dataDir, [&](core::SaveManager& save) {
        const auto& g = save.GetGloryData();
        p.passPoints = g.getExp + g.passExp;
        p.passExp = g.passExp;
        p.book = save.GetBookData().score;
    });
    return p;
}

// Taps the screen on top until the map is clear (a screen that takes no tap yet is waited for),
// at most `seconds` of game time; answers the screens tapped, in order.
Names TapThrough(Launch& game, double seconds) {
    Names tapped;
    for (double t = 0; t < seconds; t += 1) {
        const Names open = game.Screens();
        if (open.empty()) break;
        game.Ask("wait 0.5");
        if (game.Ask("click " + game.PathOf(open.front())) == kOk) tapped.push_back(open.front());
        game.Ask("wait 0.5");
    }
    return tapped;
}

// The backend both players' games reach, in this process.
struct Backend {
    ScratchDir dir{"match3-e2e-backend"};
    std::unique_ptr<server::BackendServer> server;
    std::string url;

    Backend() {
        server::BackendOptions options;
        options.dbPath = (dir / "backend.db").string();
        server = std::make_unique<server::BackendServer>(options);
        if (!server->Start(0)) return;
        url =
            "http://127.0.0.1:" + std::to_string(server->Port()) + server::BackendServer::kBasePath;
    }

    // The members' names of the team called `name`, asked by an onlooker.
    std::vector<std::string> Members(const std::string& name) {
        httplib::Client http("127.0.0.1", server->Port());
        const std::string base = server::BackendServer::kBasePath;
        auto login = http.Post(base + "/app/google/login", json{{"googleId", "onlooker"}}.dump(),
                               "application/json");
        if (!login) return {};
        const httplib::Headers token{
            {"token", json::parse(login->body, nullptr, false)["data"].value("token", "")}};
        auto teams = http.Get(base + "/app/team/list?pageNo=0&limit=50&keyWord=" + name, token);
        if (!teams) return {};
        const json list = json::parse(teams->body, nullptr, false)["data"]["list"];
        if (!list.is_array() || list.size() != 1) return {};
        auto members = http.Get(
            base + "/app/user/teams/list?teamId=" + std::to_string(list[0].value("id", 0)), token);
        std::vector<std::string> names;
        if (!members) return names;
        const json answer = json::parse(members->body, nullptr, false);
        if (answer.contains("data") && answer["data"].contains("list"))
            for (const json& m : answer["data"]["list"])
                names.push_back(m.value("name", ""));
        return names;
    }
};

class NewPlayerE2E : public ::testing::Test {
protected:
    ScratchDir root{"match3-e2e-newplayer"};
    fs::path data = root / "player";
    Backend backend;
    int launches = 0;

    void SetUp() override { ASSERT_FALSE(backend.url.empty()) << "the backend did not start"; }

    // The player's phone: this backend and a device id of its own, the only settings stored
    // before the first start.
    void Phone(const fs::path& dir, const std::string& device) {
        SetPref(dir, "backend_url", backend.url);
        SetPref(dir, "device_id", device);
    }

    std::unique_ptr<Launch> Start(const fs::path& dir, const std::string& args) {
        return std::make_unique<Launch>(dir,
                                        root / ("launch" + std::to_string(++launches) + ".log"),
                                        "--headless --seed " + std::to_string(seed) + " " + args);
    }
    std::unique_ptr<Launch> Start(const std::string& args = "") { return Start(data, args); }

    int seed = 3;
};

TEST_F(NewPlayerE2E, FromTheFirstStartToATeamAndALevelOfTheirOwn) {
    // The first start: the privacy notice holds the game until it is agreed to, then level 1
    // opens with its tutorial, which the first matching swaps win on most seeds. Level 2 is the
    // first that those swaps do not win in its moves; take the first seed that plays so.
    std::unique_ptr<Launch> game;
    Saved start;
    bool outOfMoves = false;
    for (seed = 3; seed < 13 && !outOfMoves; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        fs::remove_all(data);
        Phone(data, "newplayer-phone");
        game = Start();
        game->Ask("wait 0.5");
        ASSERT_TRUE(game->Has("Canvas/NoticeLayer")) << "a first start shows the notice";
        EXPECT_EQ(game->State()["scene"], "StartScene");
        ASSERT_EQ(game->Ask("click Canvas/NoticeLayer/bg/okBtn"), kOk);
        game->Ask("wait 3");
        json state = game->State();
        ASSERT_EQ(state["scene"], "GameScene") << "a new player's first start plays level 1";
        ASSERT_EQ(state["level"], 1);
        ASSERT_TRUE(state.contains("guide")) << "level 1 opens with its tutorial";
        start = game->Wallet();
        EXPECT_EQ(start.coins, 1000);
        EXPECT_EQ(start.lives, 5);
        EXPECT_EQ(start.level, 1);
        if (!PlayFirstMatches(game->Talk()).value("won", false)) continue;

        // The win pays its coins, the moves left turned into coins too, before its screen.
        ASSERT_TRUE(game->WaitForScreen("WinLayer2", 40)) << "the win screen";
        const Saved won = game->Wallet();
        EXPECT_GT(won.coins, start.coins);
        EXPECT_EQ(won.lives, start.lives) << "level 1 of the first start spends no life";
        EXPECT_EQ(won.level, 2);
        ASSERT_TRUE(WinToMap(*game)) << "the win screen leads to the map";
        EXPECT_EQ(game->Wallet().coins, won.coins) << "the flight only shows the coins";

        PlayFromMap(*game, 2);
        outOfMoves = PlayFirstMatches(game->Talk()).value("lost", false);
    }
    ASSERT_TRUE(outOfMoves) << "no seed tried wins level 1 and runs out of moves on level 2";
    --seed;
    game->ExpectNoErrors("the first start");

    // A continue bought with coins: five more moves on the same board.
    ASSERT_TRUE(game->WaitForScreen("FuhuoLayer", 20)) << "the continue screen";
    game->Ask("wait 1");
    const Saved beforeContinue = game->Wallet();
    ASSERT_GE(beforeContinue.coins, kContinuePrice);
    ASSERT_EQ(game->Ask("click Canvas/UIRoot/FuhuoLayer/bg/m_pane11/playRow/m_playBtn"), kOk);
    game->Ask("wait 1");
    json state = game->State();
    EXPECT_FALSE(game->ScreenOpen("FuhuoLayer"));
    EXPECT_EQ(state["moves"], 5);
    EXPECT_FALSE(state["lost"].get<bool>());
    const Saved afterContinue = game->Wallet();
    EXPECT_EQ(afterContinue.coins, beforeContinue.coins - kContinuePrice);
    EXPECT_EQ(afterContinue.lives, beforeContinue.lives);

    // Played on: a win goes to the map and the next level is lost; either way a continue is
    // then declined and the lose screen leads home.
    state = PlayFirstMatches(game->Talk());
    int lostLevel = 2;
    if (state.value("won", false)) {
        EXPECT_EQ(game->Wallet().level, 3);
        ASSERT_TRUE(WinToMap(*game));
        PlayFromMap(*game, 3);
        state = PlayFirstMatches(game->Talk());
        lostLevel = 3;
    }
    ASSERT_TRUE(state.value("lost", false)) << state;
    DeclineAndGoHome(*game);
    const Saved home = game->Wallet();
    EXPECT_EQ(home.level, lostLevel);
    game->ExpectNoErrors("levels 1 to " + std::to_string(lostLevel));
    game.reset();

    // The next launch opens the map; the shop pays a pack through the test store's dialog, and
    // a purchase cancelled in the dialog grants nothing.
    SetPref(data, "test_store_answer", "dialog");
    game = Start();
    game->Ask("wait 3.5");
    ASSERT_EQ(game->State()["scene"], "MainScene");
    EXPECT_EQ(game->Screens(), Names{}) << "nothing greets a player this early";
    EXPECT_EQ(game->Wallet().coins, home.coins);
    ASSERT_EQ(game->Ask("click Canvas/TopPanel/coinBar"), kOk);
    game->Ask("wait 0.5");
    ASSERT_EQ(game->Screens(), Names{"ShopLayer"});
    ASSERT_EQ(game->Ask("click Canvas/UIRoot/ShopLayer/bg/scroll/Content/coins_1000/buyBtn"), kOk);
    game->Ask("wait 0.3");
    EXPECT_EQ(game->Screens(), (Names{"ShopLayer", "TestPurchase"})) << "the store asks first";
    EXPECT_EQ(game->Wallet().coins, home.coins) << "nothing granted before the store confirms";
    ASSERT_EQ(game->Ask("click TestStoreCanvas/TestPurchase/bg/ConfirmBtn"), kOk);
    game->Ask("wait 0.3");
    EXPECT_EQ(game->Screens(), Names{"PurchaseComplete"});
    ASSERT_EQ(game->Ask("click Canvas/UIRoot/PurchaseComplete/bg/m_continueBtn"), kOk);
    game->Ask("wait 3");
    const Saved paid = game->Wallet();
    EXPECT_EQ(paid.coins, home.coins + 1000);
    EXPECT_EQ(game->Screens(), Names{});

    ASSERT_EQ(game->Ask("click Canvas/TopPanel/coinBar"), kOk);
    game->Ask("wait 0.5");
    ASSERT_EQ(game->Ask("click Canvas/UIRoot/ShopLayer/bg/scroll/Content/coins_12000/buyBtn"), kOk);
    game->Ask("wait 0.3");
    ASSERT_EQ(game->Ask("click TestStoreCanvas/TestPurchase/bg/CancelBtn"), kOk);
    game->Ask("wait 0.3");
    EXPECT_EQ(game->Screens(), (Names{"ShopLayer", "GuidePanel"}))
        << "a cancelled purchase leaves the shop open, with a toast that says so";
    game->Ask("wait 3");
    EXPECT_EQ(game->Wallet().coins, paid.coins) << "and grants nothing";
    ASSERT_EQ(game->Ask("click Canvas/UIRoot/ShopLayer/bg/m_closeBtn"), kOk);
    game->Ask("wait 0.5");
    EXPECT_EQ(game->Screens(), Names{});
    game->ExpectNoErrors("the shop");
    game.reset();

    // Some levels on (the save moved to level 41 in place of forty levels' play), the login's
    // pop-ups come one at a time: the season pass starts, the collection event starts, and the
    // daily reward is due, claimed through the reward-received screen.
    EditSave(data, [](core::SaveManager& save) { save.GetWalletData().curLevel = kEventLevel; });
    const fs::path easy = EasyLevel(root / "easy", kEventLevel);
    game = Start("--resources '" + easy.string() + "'");
    game->Ask("wait 3.5");
    const Saved before = game->Wallet();
    EXPECT_EQ(before.level, kEventLevel);
    EXPECT_EQ(game->Screens(), Names{"GloryStart"});
    ASSERT_EQ(game->Press("GloryStart", "bg/OkBtn"), kOk);
    game->Ask("wait 1");
    EXPECT_EQ(game->Screens(), Names{"GloryPass"}) << "the pass starts on its own screen";
    ASSERT_EQ(game->Press("GloryPass", "bg/CloseBtn"), kOk);
    game->Ask("wait 1");
    EXPECT_EQ(game->Screens(), Names{"BookTreasure1"}) << "the collection event's round starts";
    ASSERT_EQ(game->Press("BookTreasure1", "bg/CloseBtn"), kOk);
    game->Ask("wait 1");
    EXPECT_EQ(game->Screens(), Names{"DailyLayer"});
    ASSERT_EQ(game->Press("DailyLayer", "bg/claimBtn"), kOk);
    game->Ask("wait 1");
    EXPECT_EQ(game->Screens(), Names{"PurchaseComplete"});
    const Saved daily = game->Wallet();
    EXPECT_GT(daily.coins, before.coins) << "the day's coins are granted and saved at once";
    ASSERT_EQ(game->Press("PurchaseComplete", "bg/m_continueBtn"), kOk);
    game->Ask("wait 4");  // the coins fly to their counter
    EXPECT_EQ(game->Screens(), Names{});
    EXPECT_EQ(game->Wallet().coins, daily.coins);
    game->ExpectNoErrors("the login's pop-ups");

    // A won level fills the season pass and the collection event on the way back to the map.
    PlayFromMap(*game, kEventLevel);
    ASSERT_TRUE(PlayFirstMatches(game->Talk()).value("won", false));
    ASSERT_TRUE(game->WaitForScreen("WinLayer2", 40));
    const Progress won = ReadProgress(data);
    EXPECT_GT(won.passPoints, 0) << "the win earns pass points in the season's first run";
    EXPECT_GT(won.book, 0) << "and the collection event's points";
    ASSERT_TRUE(WinToMap(*game));
    game->Ask("wait 3");
    const Progress back = ReadProgress(data);
    EXPECT_EQ(back.passExp, won.passPoints) << "the map rolls the points into the pass";
    EXPECT_EQ(back.book, won.book);
    EXPECT_EQ(game->Wallet().level, kEventLevel + 1);
    // The points pass the event's first steps: each step's reward, its flight and the chest
    // show one after another, each closed by a tap, and the map is clear again.
    const Saved beforeSteps = game->Wallet();
    const Names seen = TapThrough(*game, 40);
    EXPECT_FALSE(seen.empty()) << "the collection event's step rewards";
    EXPECT_EQ(seen.front(), "BookReward");
    EXPECT_EQ(game->Screens(), Names{});
    EXPECT_GE(game->Wallet().coins, beforeSteps.coins);
    game->ExpectNoErrors("the event level");
    game.reset();

    // A team: the player founds one, a second player on another phone finds it and joins, and
    // the player's next launch shows it with both of them.
    const std::string page = kTeamPage;
    game = Start();
    game->Ask("wait 3.5");
    EXPECT_EQ(game->Screens(), Names{}) << "the day's pop-ups were seen";
    const Saved beforeTeam = game->Wallet();
    for (const std::string& step :
         {std::string("click Canvas/BottomPanel/Tab3"), std::string("net"), std::string("wait 1"),
          std::string("net"), "type " + page + "/CreatePanel/m_nameInput Owl Squad",
          "click " + page + "/CreatePanel/m_createBtn", std::string("net"), std::string("wait 1"),
          std::string("net")})
        EXPECT_EQ(game->Ask(step), kOk) << step << game->LogTail();
    EXPECT_TRUE(game->Has(page + "/Views/Myteam")) << "the team's own view";
    EXPECT_EQ(game->Wallet().coins, beforeTeam.coins - kTeamPrice);
    game->ExpectNoErrors("founding a team");
    game.reset();
    ASSERT_EQ(backend.Members("Owl%20Squad").size(), 1u);

    const fs::path friendData = root / "friend";
    {
        ScratchDir made = ReturningPlayerDir(35);
        fs::copy(made.path, friendData, fs::copy_options::recursive);
    }
    Phone(friendData, "friend-phone");
    auto mate = Start(friendData, "");
    mate->Ask("wait 3.5");
    if (mate->ScreenOpen("DailyLayer")) mate->Press("DailyLayer", "bg/CloseBtn");
    mate->Ask("wait 0.5");
    for (const std::string& step :
         {std::string("click Canvas/BottomPanel/Tab3"), std::string("net"), std::string("wait 1"),
          std::string("net"), "click " + page + "/TopBar/m_searchBtn", std::string("wait 0.5"),
          "type " + page + "/SearchPanel/m_nameInput owl",
          "click " + page + "/SearchPanel/m_searchBtn", std::string("net"), std::string("wait 1"),
          std::string("net"), "click " + page + "/SearchPanel/list/content/TeamListItem/m_viewBtn",
          std::string("net"), std::string("wait 1"), std::string("net"),
          std::string("click Canvas/UIRoot2/TeamInfo/infoBg/m_JoinBtn"), std::string("net"),
          std::string("wait 1"), std::string("net")})
        EXPECT_EQ(mate->Ask(step), kOk) << step << mate->LogTail();
    EXPECT_TRUE(mate->Has(page + "/Views/Myteam")) << "the second player is in";
    mate->ExpectNoErrors("the second player joining");
    mate.reset();
    EXPECT_EQ(backend.Members("Owl%20Squad").size(), 2u);

    game = Start();
    game->Ask("wait 3.5");
    for (const char* step : {"click Canvas/BottomPanel/Tab3", "net", "wait 1", "net"})
        EXPECT_EQ(game->Ask(step), kOk) << step;
    ASSERT_EQ(game->Ask("click " + page + "/Views/Myteam/banner/m_infoBtn"), kOk);
    game->Ask("net");
    game->Ask("wait 1");
    const json tree = game->Ask("tree");
    const json* members = FindNode(tree["nodes"], "Canvas/UIRoot2/TeamInfo/infoBg/list/content");
    ASSERT_NE(members, nullptr);
    EXPECT_EQ((*members)["children"].size(), 2u) << "the team's info lists both players";
    game->ExpectNoErrors("the team with two players");
    game.reset();

    // The level editor on the same data folder: a board is ready to draw on, a small level is
    // made, saved and played from the editor.
    game = Start("--editor");
    game->Ask("wait 0.3");
    json ed = game->Ask("editor state");
    EXPECT_TRUE(ed.value("active", false)) << "the editor opens on a board, not an empty canvas";
    EXPECT_EQ(ed["w"], 9);
    EXPECT_EQ(ed["h"], 11);
    auto edit = [&](const std::string& step) {
        const json answer = game->Ask("editor " + step);
        EXPECT_TRUE(answer.value("ok", false)) << step << ": " << answer.dump();
        return answer;
    };
    edit("activate 6 7");
    game->Ask("wait 0.1");  // the grid's cells are built on the next frame
    edit("layer 2");        // obstacles: a box of level 1
    EXPECT_EQ(game->Ask("click Canvas/Board/gameRoot/gezi_2_3"), kOk);
    game->Ask("wait 0.1");
    for (const char* step : {"goal 1 6 1", "creator 1 10", "creator 2 10", "creator 3 10",
                             "creator 4 10", "moves 12", "number 77"})
        edit(step);
    EXPECT_EQ(edit("state")["objects"]["obstacle"], 1);
    EXPECT_EQ(edit("save")["dialog"], "保存关卡 77");
    EXPECT_EQ(edit("yes")["dialog"], "关卡已保存 77");
    edit("no");
    EXPECT_TRUE(fs::exists(data / "editor/maps/map77.json"));
    edit("test");
    game->Ask("wait 2");
    state = game->State();
    EXPECT_EQ(state["scene"], "GameScene");
    EXPECT_EQ(state["level"], 77);
    EXPECT_EQ(state["moves"], 12);
    const Board board = Board::From(game->Ask("board"));
    EXPECT_EQ(board.w, 6);
    EXPECT_EQ(board.h, 7);
    const auto move = FindMove(board);
    ASSERT_TRUE(move);
    EXPECT_TRUE(game->Ask(SwapStep(*move)).value("taken", false));
    game->Ask("wait 3");
    EXPECT_EQ(game->State()["moves"], 11);
    game->ExpectNoErrors("the editor");
}

}  // namespace
