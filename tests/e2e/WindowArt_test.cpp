// The game's look in the window, as a player sees it at a 9:16 and a narrow 9:20 phone size:
// the start scene, the map, the level start screen with its guides and the gift's screen, a level
// at its start and in mid-cascade, the win, out-of-moves, continue, lose (also with booster
// slots), quit and reward-received screens, the shop, the test store's purchase dialog, the
// lives screens, the daily reward, the video ladder, the welcome gift, the rating, privacy
// and coming-soon dialogs, the weekly race's screens and the timed offers are screenshot
// under Xvfb and probed. No run may draw a sprite's initials or a missing sprite (the renderer
// counts both); on the board, every cell's four corners show the same tile colour and
// neighbouring cells differ (tiles aligned with the pieces), and a piece sits on every cell
// centre; the goal counts contrast with their badge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "PlayLevel.h"
#include "core/Date.h"
#include "core/RecordFile.h"
#include "Screenshot.h"
#include "core/Date.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace {

bool HaveXvfb() {
    return std::system("command -v Xvfb > /dev/null 2>&1") == 0;
}

struct Size {
    int w, h;
};
const Size kSizes[] = {{720, 1280}, {1080, 2400}};

std::string SizeName(Size s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

// A resource folder laid over the game's where level 1 has no tutorial steps, for the shots
// of the board itself.
fs::path NoTutorial(const fs::path& dir) {
    fs::create_directories(dir / "res/guide");
    std::ofstream(dir / "res/guide/level1.json") << R"({"level": 1, "stepList": []})";
    return dir / "res";
}

// The same with level 1's board and other goals and moves as level `number`, so the end screens
// of that level come after a move or two.
fs::path LevelOverride(const fs::path& dir, int moves, int redGoal, int number = 1) {
    std::ifstream in(fs::path(MATCH3_RESOURCES_DIR) / "maps/map1.json");
    nlohmann::json level = nlohmann::json::parse(in);
    level["move"] = moves;
    level["targets"] = nlohmann::json::array({{{"type", 1}, {"num", redGoal}}});
    fs::create_directories(dir / "res/maps");
    std::ofstream(dir / "res/maps" / ("map" + std::to_string(number) + ".json")) << level.dump();
    return NoTutorial(dir);
}

// A player at `level` whose last start was `days` ago: the welcome gift greets them.
ScratchDir AwayPlayerDir(int level, int days) {
    auto dir = ReturningPlayerDir(level);
    engine::Engine e;
    e.UseDataDir(dir);
    auto& save = core::SaveManager::Instance();
    save.Load();
    save.GetGameProgress().Last_Login_time = core::Date::Now().AddSeconds(-int64_t{days} * 86400);
    save.WriteSave();
    core::ResetSingletonsForTests();
    return dir;
}

// The game in a window under its own Xvfb screen, driven step by step.
class WindowGame {
public:
    WindowGame(Size size, const fs::path& dataDir, const std::string& args)
        : size_(size),
          game_("--window " + SizeName(size) + " --data-dir '" + dataDir.string() +
                    "' --seed 3 --script - " + args,
                UnderXvfb(SizeName(size) + "x24")) {}

    nlohmann::json Ask(const std::string& step) { return game_.Ask(step); }
    bool Shot(const fs::path& file) { return Ask("screenshot " + file.string()) == kOk; }

    // The window pixel of a cell's centre.
    std::optional<std::pair<float, float>> CellPixel(int x, int y) {
        nlohmann::json c = Ask("cell " + std::to_string(x) + " " + std::to_string(y));
        if (!c.contains("x")) return std::nullopt;
        const float k = static_cast<float>(size_.h) / 1280;
        return std::pair{size_.w / 2.f + c["x"].get<float>() * k,
                         size_.h / 2.f - c["y"].get<float>() * k};
    }

    // What the window drew in place of art: none of either.
    void ExpectNoPlaceholders(const std::string& where) {
        nlohmann::json d = Ask("drawn");
        EXPECT_EQ(d["labelled"], 0) << where << ": " << d.dump();
        EXPECT_EQ(d["missing"], 0) << where << ": " << d.dump();
    }

    bool WaitFor(const std::string& screen, int seconds) {
        for (int s = 0; s < seconds * 4; ++s) {
            if (Ask("tree").dump().find("\"" + screen + "\"") != std::string::npos) return true;
            Ask("wait 0.25");
        }
        return false;
    }

    void PlayOneMove() {
        auto move = FindMove(Board::From(Ask("board")));
        ASSERT_TRUE(move) << "no swap matches";
        Ask("swap " + std::to_string(move->x) + " " + std::to_string(move->y) + " " + move->dir);
    }

    static inline const nlohmann::json kOk = {{"ok", true}};

private:
    Size size_;
    Conversation game_;
};

// Checks the board of level 1 (7 x 7) in `shot`: the four points just inside each cell's
// corners show one tile colour, the next cell to the right another, and a piece covers the
// cell's centre.
void ExpectBoardAligned(WindowGame& game, const Picture& shot) {
    auto a = game.CellPixel(0, 0), b = game.CellPixel(1, 1);
    ASSERT_TRUE(a && b);
    const float pitchX = b->first - a->first, pitchY = a->second - b->second;  // y runs down
    ASSERT_GT(pitchX, 20);
    const float in = 0.44f;
    int aligned = 0, differing = 0, covered = 0;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            auto c = game.CellPixel(x, y);
            ASSERT_TRUE(c);
            std::vector<Rgb> corners;
            for (float dx : {-in, in})
                for (float dy : {-in, in})
                    corners.push_back(shot.At(static_cast<int>(c->first + dx * pitchX),
                                              static_cast<int>(c->second + dy * pitchY)));
            bool same = std::all_of(corners.begin(), corners.end(),
                                    [&](Rgb k) { return Distance(k, corners[0]) <= 6; });
            aligned += same;
            Rgb centre = shot.At(static_cast<int>(c->first), static_cast<int>(c->second));
            covered += Distance(centre, corners[0]) > 24;
            if (x < 6) {
                Rgb next = shot.At(static_cast<int>(c->first + (1 + in) * pitchX),
                                   static_cast<int>(c->second + in * pitchY));
                differing += Distance(next, corners[0]) > 6;
            }
        }
    EXPECT_EQ(aligned, 49) << "a cell whose corners show different tiles: the grid is offset";
    EXPECT_EQ(differing, 42) << "neighbouring cells share a shade";
    EXPECT_EQ(covered, 49) << "a cell centre shows the tile, not a piece";
}

// The goal count's digits against their badge: the badge is the darkest colour of the goal
// bar's right half, the digits the lightest pixels inside the badge.
void ExpectGoalDigitsContrast(const Picture& shot) {
    const int x0 = shot.W() / 2, x1 = shot.W(), y0 = 0, y1 = shot.H() * 160 / 1280;
    Rgb darkest{255, 255, 255};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (RelativeLuminance(shot.At(x, y)) < RelativeLuminance(darkest))
                darkest = shot.At(x, y);
    int lx = x1, ly = y1, hx = x0, hy = y0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Distance(shot.At(x, y), darkest) <= 8) {
                lx = std::min(lx, x), ly = std::min(ly, y), hx = std::max(hx, x),
                hy = std::max(hy, y);
            }
    ASSERT_GT(hx - lx, shot.W() / 20) << "no badge under the goal count";
    ASSERT_GT(hy - ly, shot.H() / 80);
    Rgb lightest = darkest;
    int bright = 0;
    for (int y = ly; y <= hy; ++y)
        for (int x = lx; x <= hx; ++x) {
            Rgb c = shot.At(x, y);
            if (RelativeLuminance(c) > RelativeLuminance(lightest)) lightest = c;
            bright += Contrast(c, darkest) >= 7;
        }
    EXPECT_GE(Contrast(lightest, darkest), 7) << "digits must stand out from their badge";
    // Digits, not only the badge's rim: a good part of the badge is lit.
    EXPECT_GE(bright, (hx - lx) * (hy - ly) / 12);
}

class WindowArtE2E : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
        shots_.emplace("match3-shots");
    }
    void TearDown() override {
        // MATCH3_KEEP_SHOTS=DIR keeps every shot there for a look, named by shot and size.
        if (const char* keep = std::getenv("MATCH3_KEEP_SHOTS"); keep && shots_) {
            std::error_code ec;
            for (const auto& f : fs::directory_iterator(shots_->path, ec))
                if (f.path().extension() == ".png")
                    fs::copy_file(f.path(),
                                  fs::path(keep) / (f.path().stem().string() + "_" +
                                                    SizeName(GetParam()) + ".png"),
                                  fs::copy_options::overwrite_existing, ec);
        }
        // Kept for a look when a probe fails.
        if (HasFailure() && shots_) {
            const fs::path kept = fs::temp_directory_path() / "match3-failed-shots";
            std::error_code ec;
            fs::remove_all(kept, ec);
            fs::rename(shots_->path, kept, ec);
        }
    }
    fs::path Shot(const std::string& name) const { return shots_->path / (name + ".png"); }
    std::optional<ScratchDir> shots_;
};

TEST_P(WindowArtE2E, TheStartSceneAndTheMapShowArtAndNoPlaceholders) {
    {
        const ScratchDir fresh = FreshDataDir();
        WindowGame game(GetParam(), fresh, "");
        game.Ask("wait 0.6");
        ASSERT_TRUE(game.Shot(Shot("start")));
        game.ExpectNoPlaceholders("start scene");
    }
    const ScratchDir returning = ReturningPlayerDir();
    WindowGame game(GetParam(), returning, "");
    game.Ask("wait 3.5");
    ASSERT_EQ(game.Ask("state")["scene"], "MainScene");
    ASSERT_TRUE(game.Shot(Shot("map")));
    game.ExpectNoPlaceholders("map");
    Picture start(Shot("start")), map(Shot("map"));
    ASSERT_TRUE(start.Ok() && map.Ok());
    EXPECT_EQ(start.W(), GetParam().w);
    EXPECT_GE(start.DistinctColours(), 200u) << "drawn art, not flat shapes";
    EXPECT_GE(map.DistinctColours(), 200u);
}

// A player at level 45: both side columns carry buttons, and on the narrow screen the pages and
// the tab bar shrink to its width while the counters stay whole.
TEST_P(WindowArtE2E, TheMapFitsItsPagesColumnsCountersAndTabsToTheWindow) {
    const ScratchDir returning = ReturningPlayerDir(45);
    WindowGame game(GetParam(), returning, "");
    game.Ask("wait 3.5");
    ASSERT_EQ(game.Ask("state")["scene"], "MainScene");
    // The login pop-ups first (the season pass starts, the daily reward), then the map alone.
    ASSERT_TRUE(game.Shot(Shot("map_popup")));
    game.Ask("click Canvas/UIRoot2/GloryStart/bg/CloseBtn");
    game.Ask("wait 0.5");
    game.Ask("click Canvas/UIRoot/DailyLayer/bg/CloseBtn");
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("map45")));
    game.ExpectNoPlaceholders("map at level 45");
    Picture map(Shot("map45"));
    ASSERT_TRUE(map.Ok());

    const Size size = GetParam();
    const float k = static_cast<float>(size.h) / 1280;
    const float canvasW = 1280.f * size.w / size.h;
    const float pageScale = std::min(1.f, canvasW / 720);
    auto pixel = [&](float x, float y) {
        return map.At(static_cast<int>(size.w / 2.f + x * k),
                      static_cast<int>(size.h / 2.f - y * k));
    };
    auto green = [](Rgb c) { return c.g > c.r + 40 && c.g > c.b + 40; };
    auto barBlue = [](Rgb c) { return c.b > c.r + 60 && c.b > c.g + 20; };
    auto sky = [](Rgb c) { return c.b > 200 && c.g > 200 && c.r > 150; };
    // The play button, left of its label, on the scaled page.
    EXPECT_TRUE(green(pixel(-150 * pageScale, -300 * pageScale)));
    // The counters are whole inside the window: their ends drawn (heart, plus), sky beyond.
    for (float side : {-1.f, 1.f}) {
        EXPECT_FALSE(sky(pixel(side * 258, 640 - 62))) << "a counter's outer end, side " << side;
        EXPECT_TRUE(sky(pixel(side * 275, 640 - 62))) << "beyond a counter, side " << side;
        // The side columns' first buttons beside the level path, left of their icons.
        EXPECT_TRUE(barBlue(pixel((side * 290 - 50) * pageScale, (120 + 215) * pageScale)))
            << "column, side " << side;
        // The tab bar spans the window's bottom edge and fits its width.
        EXPECT_TRUE(barBlue(pixel(side * (canvasW / 2 - 12), -640 + 74))) << "side " << side;
    }
}

TEST_P(WindowArtE2E, TheLevelStartScreenShowsItsGoalsAndBoostersWithArtAndNoPlaceholders) {
    const ScratchDir returning = ReturningPlayerDir(7);
    WindowGame game(GetParam(), returning, "");
    game.Ask("wait 3.5");
    ASSERT_EQ(game.Ask("click Canvas/Pages/Content/MainPage/StartRoot/StartBtn"), WindowGame::kOk);
    ASSERT_TRUE(game.WaitFor("StartLayer", 5));
    game.Ask("wait 0.5");
    // Level 7's boosters come with a guide that holds the bar above its mask.
    ASSERT_TRUE(game.Shot(Shot("start_guide")));
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/tools/tool0"), WindowGame::kOk);
    game.Ask("wait 0.3");
    ASSERT_TRUE(game.Shot(Shot("start_layer")));
    game.ExpectNoPlaceholders("level start screen");
}

// The win-streak level's first start screen: the gift button with its guide, the gift's screen,
// and the double-reward badge of a running period.
TEST_P(WindowArtE2E, TheWinStreakLevelsStartScreenShowsTheGiftButtonAndTheDoubleRewardBadge) {
    const ScratchDir returning = ReturningPlayerDir(32);
    {
        engine::Engine e;
        e.UseDataDir(returning);
        auto& save = core::SaveManager::Instance();
        save.Load();
        core::Booster& doubled = save.GetWalletData().tool_double_reward;
        doubled.isUnlimit = true;
        doubled.unlimitTime = core::Date::Now();
        doubled.continueCount = 2 * 3600 + 600;
        save.WriteSave();
        core::ResetSingletonsForTests();
    }
    WindowGame game(GetParam(), returning, "");
    game.Ask("wait 3.5");
    // Past level 20 the map opens with the daily reward.
    ASSERT_TRUE(game.WaitFor("DailyLayer", 2));
    game.Ask("click Canvas/UIRoot/DailyLayer/bg/CloseBtn");
    game.Ask("wait 0.5");
    ASSERT_EQ(game.Ask("click Canvas/Pages/Content/MainPage/StartRoot/StartBtn"), WindowGame::kOk);
    ASSERT_TRUE(game.WaitFor("StartLayer", 5));
    game.Ask("wait 0.6");
    ASSERT_TRUE(game.Shot(Shot("start_gift_guide")));
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/StartLayer/bg/GuideMaskPanel/m_maskRoot/GuideCeil"),
              WindowGame::kOk);
    ASSERT_TRUE(game.WaitFor("MerrowGiftLayer", 2));
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("gift")));
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/MerrowGiftLayer/bg/OkBtn"), WindowGame::kOk);
    game.Ask("wait 0.6");
    ASSERT_TRUE(game.Shot(Shot("start_gift")));
    game.ExpectNoPlaceholders("win-streak start screen and gift screen");
}

TEST_P(WindowArtE2E, TheTutorialDarkensTheBoardButTheCellsItShows) {
    const ScratchDir dir = FreshDataDir();
    WindowGame game(GetParam(), dir, "--level 1");
    game.Ask("wait 3");
    ASSERT_TRUE(game.Shot(Shot("tutorial")));
    game.ExpectNoPlaceholders("tutorial overlay");
    Picture shot(Shot("tutorial"));
    ASSERT_TRUE(shot.Ok());
    // A corner of a cell the first step shows against the same corner of a covered one, in
    // the same row of tiles and checker colour.
    auto Corner = [&](int x, int y) {
        auto c = game.CellPixel(x, y), d = game.CellPixel(x + 1, y + 1);
        const float inX = 0.4f * (d->first - c->first), inY = 0.4f * (c->second - d->second);
        return shot.At(static_cast<int>(c->first - inX), static_cast<int>(c->second + inY));
    };
    auto Bright = [](Rgb k) { return k.r + k.g + k.b; };
    EXPECT_GT(Bright(Corner(2, 4)), Bright(Corner(4, 4)) + 150) << "the hole over (2, 4)";
    EXPECT_GT(Bright(Corner(1, 4)), Bright(Corner(5, 4)) + 150) << "the hole over (1, 4)";
}

TEST_P(WindowArtE2E, ALevelAtItsStartAndInMidCascadeKeepsTheBoardAlignedAndTheCountsReadable) {
    const ScratchDir dir = FreshDataDir();
    WindowGame game(GetParam(), dir, "--level 1 --resources '" + NoTutorial(dir).string() + "'");
    game.Ask("wait 3");
    ASSERT_TRUE(game.Shot(Shot("level")));
    {
        Picture level(Shot("level"));
        ASSERT_TRUE(level.Ok());
        ExpectBoardAligned(game, level);
        ExpectGoalDigitsContrast(level);
    }
    game.PlayOneMove();
    game.Ask("wait 0.3");
    ASSERT_TRUE(game.Shot(Shot("cascade")));
    game.ExpectNoPlaceholders("level and cascade");
    Picture cascade(Shot("cascade"));
    ASSERT_TRUE(cascade.Ok());
    ExpectGoalDigitsContrast(cascade);
}

// A level of big obstacles and missiles: a book cabinet, a chick house and two missiles drawn
// in their own art, level 110.
TEST_P(WindowArtE2E, ALevelOfBigObstaclesAndMissilesShowsTheirArt) {
    const ScratchDir dir = FreshDataDir();
    WindowGame game(GetParam(), dir, "--level 110 --resources '" + NoTutorial(dir).string() + "'");
    game.Ask("wait 3");
    ASSERT_TRUE(game.Shot(Shot("big_obstacles")));
    game.ExpectNoPlaceholders("level of big obstacles");
    Picture shot(Shot("big_obstacles"));
    ASSERT_TRUE(shot.Ok());
    ExpectGoalDigitsContrast(shot);
}

// Levels of the board's small obstacles at their start: vases, bears, shells, crates, cages.
// A stand-in rule paints one flat shape, so an obstacle's cell holding few colours means its
// drawing is missing.
TEST_P(WindowArtE2E, LevelsOfSmallObstaclesShowTheirDrawings) {
    struct Case {
        int level;
        const char* list;  // the file's list the first obstacle is read from
    };
    for (const Case& c : {Case{21, "objBoxes"}, Case{23, "objBoxes"}, Case{26, "objBoxes"},
                          Case{62, "objObstacles"}, Case{73, "objCage"}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        std::ifstream in(fs::path(MATCH3_RESOURCES_DIR) /
                         ("maps/map" + std::to_string(c.level) + ".json"));
        const nlohmann::json first = nlohmann::json::parse(in)[c.list].at(0);
        const ScratchDir dir = FreshDataDir();
        WindowGame game(GetParam(), dir,
                        "--level " + std::to_string(c.level) + " --resources '" +
                            NoTutorial(dir).string() + "'");
        game.Ask("wait 3");
        const std::string name = "obstacles_" + std::to_string(c.level);
        ASSERT_TRUE(game.Shot(Shot(name)));
        game.ExpectNoPlaceholders(name);
        auto centre = game.CellPixel(first["x"].get<int>(), first["y"].get<int>());
        ASSERT_TRUE(centre);
        Picture shot(Shot(name));
        ASSERT_TRUE(shot.Ok());
        // The middle of the cell, inside any obstacle's outline: one colour under a stand-in.
        const int half = static_cast<int>(22.f * GetParam().h / 1280);
        std::set<int> colours;
        for (int y = -half; y <= half; ++y)
            for (int x = -half; x <= half; ++x) {
                Rgb p = shot.At(static_cast<int>(centre->first) + x,
                                static_cast<int>(centre->second) + y);
                colours.insert(p.r << 16 | p.g << 8 | p.b);
            }
        EXPECT_GE(colours.size(), 20u) << "a flat stand-in, not a drawing";
    }
}

TEST_P(WindowArtE2E, TheWinScreenShowsArtAndNoPlaceholders) {
    // A level with all of it: the coins, the double-coin offer, the continue and the streak.
    const int number = 32;
    const ScratchDir dir = FreshDataDir();
    WindowGame game(GetParam(), dir,
                    "--level " + std::to_string(number) + " --resources '" +
                        LevelOverride(dir, 5, 3, number).string() + "'");
    game.Ask("wait 3");
    for (int i = 0; i < 5 && !game.Ask("state")["won"].get<bool>(); ++i) {
        game.PlayOneMove();
        game.Ask("wait 2");
    }
    // The skip panel ends the harvest at once.
    game.Ask("wait 1");
    game.Ask("click Canvas/TouchPanel");
    ASSERT_TRUE(game.WaitFor("WinLayer2", 40));
    game.Ask("wait 5");
    ASSERT_TRUE(game.Shot(Shot("win")));
    game.ExpectNoPlaceholders("harvest and win screen");
    Picture shot(Shot("win"));
    ASSERT_TRUE(shot.Ok());
    EXPECT_GE(shot.DistinctColours(), 200u);
    // The panel itself once the interstitial has gone.
    game.Ask("wait 5");
    ASSERT_TRUE(game.Shot(Shot("win_panel")));
    game.ExpectNoPlaceholders("win screen");
}

TEST_P(WindowArtE2E, TheContinueAndLoseScreensShowArtAndNoPlaceholders) {
    const ScratchDir dir = FreshDataDir();
    WindowGame game(GetParam(), dir,
                    "--level 1 --resources '" + LevelOverride(dir, 1, 99).string() + "'");
    game.Ask("wait 3");
    game.PlayOneMove();
    ASSERT_TRUE(game.WaitFor("OutOfMove", 20));
    game.Ask("wait 0.6");
    ASSERT_TRUE(game.Shot(Shot("outofmoves")));
    ASSERT_TRUE(game.WaitFor("FuhuoLayer", 20));
    game.Ask("wait 1");
    ASSERT_TRUE(game.Shot(Shot("continue")));
    EXPECT_EQ(game.Ask("click Canvas/UIRoot/FuhuoLayer/bg/m_closeBtn"), WindowGame::kOk);
    ASSERT_TRUE(game.WaitFor("LoseLayer", 10));
    game.Ask("wait 1");
    ASSERT_TRUE(game.Shot(Shot("lose")));
    game.ExpectNoPlaceholders("continue and lose screens");
}

// The lose screen from the video retry's level on, with booster slots to choose for the retry:
// one with a count, one unlimited with its timer, one empty.
TEST_P(WindowArtE2E, TheLoseScreenShowsItsBoosterSlotsAndBothRetries) {
    const int number = 12;
    const ScratchDir dir = ReturningPlayerDir(number);
    {
        engine::Engine e;
        e.UseDataDir(dir);
        auto& save = core::SaveManager::Instance();
        save.Load();
        auto& wallet = save.GetWalletData();
        wallet.tool_bring_1.num = 2;
        wallet.tool_bring_2.isUnlimit = true;
        wallet.tool_bring_2.unlimitTime = core::Date::Now();
        wallet.tool_bring_2.continueCount = 1800;
        save.WriteSave();
        core::ResetSingletonsForTests();
    }
    WindowGame game(GetParam(), dir,
                    "--level " + std::to_string(number) + " --resources '" +
                        LevelOverride(dir, 1, 99, number).string() + "'");
    game.Ask("wait 3");
    game.PlayOneMove();
    ASSERT_TRUE(game.WaitFor("FuhuoLayer", 20));
    game.Ask("wait 1");
    EXPECT_EQ(game.Ask("click Canvas/UIRoot/FuhuoLayer/bg/m_closeBtn"), WindowGame::kOk);
    ASSERT_TRUE(game.WaitFor("LoseLayer", 10));
    game.Ask("wait 1");
    EXPECT_EQ(game.Ask("click Canvas/UIRoot/LoseLayer/bg/tools/tool0"), WindowGame::kOk);
    game.Ask("wait 0.3");
    ASSERT_TRUE(game.Shot(Shot("lose_slots")));
    game.ExpectNoPlaceholders("lose screen with booster slots");
}

TEST_P(WindowArtE2E, TheQuitAndRewardReceivedScreensShowArtAndNoPlaceholders) {
    const ScratchDir dir = FreshDataDir();
    WindowGame game(GetParam(), dir, "--level 1");
    game.Ask("wait 3");
    ASSERT_EQ(game.Ask("open UI/layer/QuitLayer"), WindowGame::kOk);
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("quit")));
    // A new player has nothing to lose: the first quit gives the level up.
    EXPECT_EQ(game.Ask("click Canvas/UIRoot/QuitLayer/bg/m_quitBtn"), WindowGame::kOk);
    ASSERT_TRUE(game.WaitFor("LoseLayer", 5));
    ASSERT_EQ(game.Ask("open UI/layer/PurchaseComplete"), WindowGame::kOk);
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("reward")));
    game.ExpectNoPlaceholders("quit and reward-received screens");
    for (const char* name : {"quit", "reward"}) {
        Picture shot(Shot(name));
        ASSERT_TRUE(shot.Ok()) << name;
        EXPECT_EQ(shot.W(), GetParam().w);
    }
}

// The shop as the map's page and as a pop-up (its first rows, then all of them), the test
// store's purchase dialog over it, and the more-lives and full-lives screens.
TEST_P(WindowArtE2E, TheShopThePurchaseDialogAndTheLivesScreensShowArtAndNoPlaceholders) {
    const ScratchDir returning = ReturningPlayerDir(45);
    WindowGame game(GetParam(), returning, "");
    game.Ask("wait 3.5");
    ASSERT_EQ(game.Ask("state")["scene"], "MainScene");
    game.Ask("click Canvas/UIRoot2/GloryStart/bg/CloseBtn");
    game.Ask("wait 0.5");
    game.Ask("click Canvas/UIRoot/DailyLayer/bg/CloseBtn");
    game.Ask("wait 0.5");
    ASSERT_EQ(game.Ask("click Canvas/BottomPanel/Tab0"), WindowGame::kOk);
    game.Ask("wait 1");
    ASSERT_TRUE(game.Shot(Shot("shop_page")));
    ASSERT_EQ(game.Ask("click Canvas/TopPanel/coinBar"), WindowGame::kOk);
    ASSERT_TRUE(game.WaitFor("ShopLayer", 5));
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("shop_popup")));
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/ShopLayer/bg/scroll/Content/MoreRow/moreBtn"),
              WindowGame::kOk);
    game.Ask("wait 0.3");
    ASSERT_TRUE(game.Shot(Shot("shop_more")));
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/ShopLayer/bg/scroll/Content/PassRow/passBtn"),
              WindowGame::kOk);
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("shop_pass")));
    game.Ask("click Canvas/UIRoot2/BuyPassLayer/bg/CloseBtn");
    game.Ask("wait 0.5");
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/ShopLayer/bg/scroll/Content/coins_1000/buyBtn"),
              WindowGame::kOk);
    game.Ask("wait 0.3");
    ASSERT_TRUE(game.Shot(Shot("store_dialog")));
    ASSERT_EQ(game.Ask("click TestStoreCanvas/TestPurchase/bg/CancelBtn"), WindowGame::kOk);
    game.Ask("wait 0.3");
    ASSERT_TRUE(game.Shot(Shot("store_cancelled")));
    game.Ask("click Canvas/UIRoot/ShopLayer/bg/m_closeBtn");
    game.Ask("wait 2");  // the toast goes
    ASSERT_EQ(game.Ask("open UI/layer/MoreLives"), WindowGame::kOk);
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("more_lives")));
    game.Ask("click Canvas/UIRoot/MoreLives/bg/CloseBtn");
    game.Ask("wait 0.5");
    ASSERT_EQ(game.Ask("click Canvas/TopPanel/lifeBar"), WindowGame::kOk);
    ASSERT_TRUE(game.WaitFor("FullLives", 5));
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("full_lives")));
    game.ExpectNoPlaceholders("shop, purchase dialog and lives screens");
    for (const char* name :
         {"shop_page", "shop_popup", "shop_more", "store_dialog", "more_lives", "full_lives"}) {
        Picture shot(Shot(name));
        ASSERT_TRUE(shot.Ok()) << name;
        EXPECT_GE(shot.DistinctColours(), 100u) << name;
    }
}

// A player back after 40 days at level 45: the welcome gift, then (after the season pass's start)
// the daily ladder with a day's bubble, then the video ladder with a chest's bubble.
TEST_P(WindowArtE2E, TheWelcomeGiftDailyRewardAndVideoLadderShowArtAndNoPlaceholders) {
    const ScratchDir away = AwayPlayerDir(45, 40);
    WindowGame game(GetParam(), away, "");
    ASSERT_TRUE(game.WaitFor("WelcomeGift", 8));
    game.Ask("wait 3");
    ASSERT_TRUE(game.Shot(Shot("welcome")));
    EXPECT_EQ(game.Ask("click Canvas/UIRoot/WelcomeGift/bg/btn_claim"), WindowGame::kOk);
    game.Ask("wait 0.5");
    game.Ask("click Canvas/UIRoot2/GloryStart/bg/CloseBtn");
    ASSERT_TRUE(game.WaitFor("DailyLayer", 3));
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("daily")));
    EXPECT_EQ(game.Ask("click Canvas/UIRoot/DailyLayer/bg/ladder/content/day2"), WindowGame::kOk);
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("daily_bubble")));
    // Today's claim, its reward screen, and the ladder again from the map's daily button.
    EXPECT_EQ(game.Ask("click Canvas/UIRoot/DailyLayer/bg/claimBtn"), WindowGame::kOk);
    ASSERT_TRUE(game.WaitFor("PurchaseComplete", 3));
    game.Ask("wait 0.5");
    EXPECT_EQ(game.Ask("click Canvas/UIRoot/PurchaseComplete/bg/m_continueBtn"), WindowGame::kOk);
    game.Ask("wait 2.5");
    EXPECT_EQ(game.Ask("click Canvas/Pages/Content/MainPage/LeftPanel/DailyBtn"), WindowGame::kOk);
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("daily_claimed")));
    game.Ask("click Canvas/UIRoot/DailyLayer/bg/CloseBtn");
    game.Ask("wait 0.5");
    EXPECT_EQ(game.Ask("click Canvas/Pages/Content/MainPage/LeftPanel/FreeCoinBtn"),
              WindowGame::kOk);
    ASSERT_TRUE(game.WaitFor("VideoLayer", 3));
    game.Ask("wait 0.5");
    EXPECT_EQ(game.Ask("click Canvas/UIRoot/VideoLayer/bg/chest2"), WindowGame::kOk);
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("video")));
    // The day's first video, then the ladder again: one step of the bar, the first chest open.
    EXPECT_EQ(game.Ask("click Canvas/UIRoot/VideoLayer/bg/m_freeBtn"), WindowGame::kOk);
    game.Ask("wait 10");
    EXPECT_EQ(game.Ask("click Canvas/Pages/Content/MainPage/LeftPanel/FreeCoinBtn"),
              WindowGame::kOk);
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("video_after")));
    game.ExpectNoPlaceholders("welcome gift, daily reward and video ladder");
    for (const char* name :
         {"welcome", "daily", "daily_bubble", "daily_claimed", "video", "video_after"}) {
        Picture shot(Shot(name));
        ASSERT_TRUE(shot.Ok()) << name;
        EXPECT_GE(shot.DistinctColours(), 200u) << name;
    }
}

// A first launch: the privacy notice over the loading bar, then in the first level the rating
// prompt and the coming-soon notice as the map opens them.
TEST_P(WindowArtE2E, TheRatePrivacyAndComingSoonDialogsShowArtAndNoPlaceholders) {
    const ScratchDir first = FirstLaunchDataDir();
    WindowGame game(GetParam(), first, "");
    game.Ask("wait 1");
    ASSERT_TRUE(game.Shot(Shot("notice")));
    EXPECT_EQ(game.Ask("click Canvas/NoticeLayer/bg/okBtn"), WindowGame::kOk);
    game.Ask("wait 3");
    ASSERT_EQ(game.Ask("state")["scene"], "GameScene");
    ASSERT_EQ(game.Ask("open UI/layer/RateLayer"), WindowGame::kOk);
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("rate")));
    EXPECT_EQ(game.Ask("click Canvas/UIRoot/RateLayer/bg/m_closeBtn"), WindowGame::kOk);
    ASSERT_EQ(game.Ask("open UI/layer/ComingSoon"), WindowGame::kOk);
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("comingsoon")));
    game.ExpectNoPlaceholders("rate, privacy and coming-soon dialogs");
}

// The events' screens over the map: the collection event's round start pop-up and step list,
// a chest before and after its opening, the apple chests and the win-streak gift.
TEST_P(WindowArtE2E, TheEventScreensShowArtAndNoPlaceholders) {
    const ScratchDir returning = ReturningPlayerDir(45);
    WindowGame game(GetParam(), returning, "");
    game.Ask("wait 3.5");
    ASSERT_EQ(game.Ask("state")["scene"], "MainScene");
    game.Ask("click Canvas/UIRoot2/GloryStart/bg/CloseBtn");
    game.Ask("wait 0.5");
    game.Ask("click Canvas/UIRoot/DailyLayer/bg/CloseBtn");
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("book_panel")));
    const std::pair<const char*, const char*> screens[] = {
        {"UI/book/BookTreasure1", "book_start"},
        {"UI/book/BookTreasure2", "book_list"},
        {"UI/pack/CarnieReward", "carnie"},
        {"UI/merowgift/MerrowGiftLayer", "streak_gift"},
        {"UI/boxreward/boxreward1", "chest"},
    };
    for (const auto& [path, name] : screens) {
        ASSERT_EQ(game.Ask(std::string("open ") + path), WindowGame::kOk) << path;
        game.Ask("wait 0.6");
        ASSERT_TRUE(game.Shot(Shot(name)));
        game.ExpectNoPlaceholders(name);
        game.Ask("click Canvas/UIRoot/" + std::string(path).substr(std::string(path).rfind('/') + 1) +
                 "/bg/CloseBtn");
        game.Ask("wait 0.5");
    }
    for (const char* name : {"book_start", "book_panel", "book_list", "carnie", "streak_gift"}) {
        Picture shot(Shot(name));
        ASSERT_TRUE(shot.Ok()) << name;
        EXPECT_GE(shot.DistinctColours(), 200u) << name;
    }
}

// A player at level 80 past the login's pop-ups, with a race joined 50 minutes ago against
// four opponents, one of them with a logo the game does not know.
ScratchDir RacingPlayerDir(int startLevel = 76) {
    ScratchDir dir = ReturningPlayerDir(80);
    engine::Engine e;
    e.UseDataDir(dir);
    nlohmann::ordered_json race = {{"isAppear", true}, {"isOpen", true}, {"isStart", false},
                                   {"startLevel", startLevel}, {"currLevel", startLevel}};
    nlohmann::json users = nlohmann::json::array();
    const char* names[] = {"Mia42", "Leo17", "Ava88", "Finn30"};
    const char* logos[] = {"teamlogo_pattern_sun02", "", "teamlogo_board_golden", "nope"};
    const int paces[] = {300, 900, 450, 2000};
    for (int i = 0; i < 4; ++i)
        users.push_back({{"id", 100 + i}, {"name", names[i]}, {"level", 70 + i * 10},
                         {"startLevel", 70 + i * 10}, {"teamName", i == 1 ? "" : "Sun Club"},
                         {"teamImage", logos[i]}, {"sepTime", paces[i]}, {"completedTime", 0}});
    race["userLists"] = users;
    // Joined this week: on a race day, a race file of another week is reset at the map.
    race["start_day"] = core::UiTools::WeekKey(core::Date::Now());
    race["joinRaceTime"] = core::Date::Now().WholeSeconds() - 3000;
    core::WriteRecordJson("/BalloonRaceConfig.save", race);
    return dir;
}

// Opens each screen over the map, shoots it and closes it again.
void ShootScreens(WindowGame& game, const std::vector<std::pair<std::string, std::string>>& screens,
                  const std::function<fs::path(const std::string&)>& shot) {
    game.Ask("wait 3.5");
    game.Ask("click Canvas/UIRoot2/GloryStart/bg/CloseBtn");
    game.Ask("wait 0.5");
    for (const char* queued : {"DailyLayer", "CirclePack", "GrandpaPack", "RemoveAds"}) {
        game.Ask(std::string("click Canvas/UIRoot/") + queued + "/bg/CloseBtn");
        game.Ask("wait 0.3");
    }
    for (const auto& [path, name] : screens) {
        ASSERT_EQ(game.Ask("open " + path), WindowGame::kOk) << path;
        game.Ask("wait 0.8");
        ASSERT_TRUE(game.Shot(shot(name)));
        game.ExpectNoPlaceholders(name);
        game.Ask("click Canvas/UIRoot/" + path.substr(path.rfind('/') + 1) + "/bg/CloseBtn");
        game.Ask("wait 0.3");
    }
}

TEST_P(WindowArtE2E, TheRaceScreensShowArtAndNoPlaceholders) {
    const ScratchDir racing = RacingPlayerDir();
    WindowGame game(GetParam(), racing, "");
    ShootScreens(game,
                 {{"UI/balloonrace/BalloonRace", "race"},
                  {"UI/balloonrace/BalloonRaceStartLayer", "race_join"}},
                 [this](const std::string& name) { return Shot(name); });
    // The level start screen's standings, here on the map.
    ASSERT_EQ(game.Ask("open UI/balloonrace/BeginLevel"), WindowGame::kOk);
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("race_standings")));
    game.ExpectNoPlaceholders("race_standings");
}

// A player leading the race sees first place's box on the badge; a claimed chain card's goods
// rise from it, and the next card's lock opens.
TEST_P(WindowArtE2E, TheRacesFirstPlaceBoxAndTheChainOffersClaimShowArtAndNoPlaceholders) {
    const ScratchDir leading = RacingPlayerDir(66);
    WindowGame game(GetParam(), leading, "");
    ShootScreens(game, {{"UI/balloonrace/BalloonRace", "race_first_box"}},
                 [this](const std::string& name) { return Shot(name); });
    ASSERT_EQ(game.Ask("open UI/pack/CirclePack"), WindowGame::kOk);
    game.Ask("wait 0.8");
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/CirclePack/bg/cards/CircleFrame/free"), WindowGame::kOk);
    game.Ask("wait 0.4");
    ASSERT_TRUE(game.Shot(Shot("chain_claim")));
    game.ExpectNoPlaceholders("chain_claim");
    game.Ask("wait 0.8");
    ASSERT_TRUE(game.Shot(Shot("chain_unlock")));
    game.ExpectNoPlaceholders("chain_unlock");
}

TEST_P(WindowArtE2E, TheTimedOffersShowArtAndNoPlaceholders) {
    const ScratchDir returning = ReturningPlayerDir(80);
    WindowGame game(GetParam(), returning, "");
    ShootScreens(game,
                 {{"UI/pack/CirclePack", "chain_offer"},
                  {"UI/pack/GrandpaPack", "ladder_pack"},
                  {"UI/pack/RemoveAds", "remove_ads"},
                  {"UI/pack/TeamPack", "team_packs"}},
                 [this](const std::string& name) { return Shot(name); });
}

// The season pass: its start pop-up opens the pass; its help page and the gold pass's offer over
// it; the finish pop-up, the purchase's confirmation and unlock animation, the piggy bank; and
// the map's circle once the pass is closed.
TEST_P(WindowArtE2E, TheSeasonPassItsPopUpsAndTheMapCircleShowArtAndNoPlaceholders) {
    const ScratchDir returning = ReturningPlayerDir(45);
    WindowGame game(GetParam(), returning, "");
    game.Ask("wait 3.5");
    ASSERT_EQ(game.Ask("state")["scene"], "MainScene");
    ASSERT_TRUE(game.WaitFor("GloryStart", 3));
    game.Ask("wait 0.5");
    ASSERT_TRUE(game.Shot(Shot("pass_start")));
    ASSERT_EQ(game.Ask("click Canvas/UIRoot2/GloryStart/bg/OkBtn"), WindowGame::kOk);
    ASSERT_TRUE(game.WaitFor("GloryPass", 3));
    game.Ask("wait 1.5");
    ASSERT_TRUE(game.Shot(Shot("pass")));
    game.ExpectNoPlaceholders("the pass screen");
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/GloryPass/bg/InfoBtn"), WindowGame::kOk);
    game.Ask("wait 2.3");
    ASSERT_TRUE(game.Shot(Shot("pass_guide")));
    game.ExpectNoPlaceholders("the pass's help page");
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/GloryGuide/bg"), WindowGame::kOk);
    ASSERT_TRUE(game.WaitFor("GloryPass", 3));
    game.Ask("wait 0.6");
    ASSERT_EQ(game.Ask("click Canvas/UIRoot/GloryPass/bg/GoldBtn"), WindowGame::kOk);
    game.Ask("wait 0.6");
    ASSERT_TRUE(game.Shot(Shot("pass_offer")));
    game.Ask("click Canvas/UIRoot/BuyPassLayer/bg/CloseBtn");
    game.Ask("wait 0.6");
    game.Ask("click Canvas/UIRoot/GloryPass/bg/CloseBtn");
    game.Ask("wait 0.6");
    game.Ask("click Canvas/UIRoot/DailyLayer/bg/CloseBtn");
    game.Ask("wait 0.6");
    ASSERT_TRUE(game.Shot(Shot("map_circle")));
    const std::tuple<const char*, const char*, const char*> screens[] = {
        {"UI/glorypass/GloryFinish", "pass_finish", "GloryFinish/bg/CloseBtn"},
        {"UI/glorypass/BuyPassCompleted", "pass_bought", "BuyPassCompleted/bg/OkBtn"},
        {"UI/glorypass/PigReward", "piggy", "PigReward"},
    };
    for (const auto& [path, name, close] : screens) {
        ASSERT_EQ(game.Ask(std::string("open ") + path), WindowGame::kOk) << path;
        game.Ask("wait 0.8");
        ASSERT_TRUE(game.Shot(Shot(name)));
        game.ExpectNoPlaceholders(name);
        game.Ask(std::string("click Canvas/UIRoot/") + close);
        game.Ask("wait 0.5");
        if (std::string(name) == "pass_bought") {
            // Its button leaves the unlock animation in its place.
            game.Ask("wait 1.2");
            ASSERT_TRUE(game.Shot(Shot("pass_unlock")));
            game.ExpectNoPlaceholders("the gold pass's unlock");
            ASSERT_EQ(game.Ask("click Canvas/UIRoot/BuyPassReward"), WindowGame::kOk);
            game.Ask("wait 1.5");
        }
    }
    // A season under way: the map's circle two thirds full.
    const ScratchDir running = FreshDataDir();
    {
        engine::Engine e;
        e.UseDataDir(running);
        auto& save = core::SaveManager::Instance();
        save.Load();
        save.GetWalletData().curLevel = 45;
        save.GetBookData().isOpen = true;
        auto& glory = save.GetGloryData();
        const engine::DateTime today = core::Date::Now().ToLocal();
        glory.startMonth = today.month;
        glory.startYear = today.year;
        glory.isStart = true;
        glory.passExp = 2;
        save.WriteSave();
        core::ResetSingletonsForTests();
    }
    WindowGame again(GetParam(), running, "");
    again.Ask("wait 3.5");
    again.Ask("click Canvas/UIRoot/DailyLayer/bg/CloseBtn");
    again.Ask("wait 0.6");
    ASSERT_TRUE(again.Shot(Shot("map_circle_running")));
    again.ExpectNoPlaceholders("the map with the season's circle");
    for (const char* name : {"pass_start", "pass", "pass_offer", "map_circle", "map_circle_running"}) {
        Picture shot(Shot(name));
        ASSERT_TRUE(shot.Ok()) << name;
        EXPECT_GE(shot.DistinctColours(), 100u) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, WindowArtE2E, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
