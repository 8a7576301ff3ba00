/*
 * Checks how the special pieces brought into a level at its start are counted, rolled, placed on
 * the board and charged to the save. A test sets the flags in GameGlobals or the win count in the
 * save first and then calls Start, because the frames that follow act on them. Watch or RunUntil
 * steps the engine, and the fixture's counters read the result off the live board. Expected times
 * are sums of the waits in engine time, compared with a tolerance of a frame or a few.
 */
#include "specials/BringIns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SpecialsTest.h"
#include "core/GameGlobals.h"
#include "core/ItemType.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"

using namespace level;
using core::GameGlobals;
using core::ItemType;
using specials::test::SpecialsTest;

namespace {

// Five columns of two colours in a checker: no match, moves to make, twenty plain pieces.
constexpr const char* kChecker = R"(
    R Y R Y R
    Y R Y R Y
    R Y R Y R
    Y R Y R Y )";

// One frame and a little: waits end on the first frame at or after their time.
constexpr double kFrame = 1.0 / 60 + 1e-3;

struct BringInTest : SpecialsTest {
    // The flags belong to no object and outlive a test, so they are reset on both sides of it; a
    // booster left chosen would otherwise enter the next test's level.
    BringInTest() { GameGlobals::ResetLevelFlags(); }
    ~BringInTest() override { GameGlobals::ResetLevelFlags(); }

    core::SaveManager& Save() { return core::SaveManager::Instance(); }

    // The specials on the board, by type.
    std::map<ClearType, int> Specials() const {
        // Types with no piece on the board have no entry, so a whole map can be compared with an
        // expected one. Empty cells give a null element and are passed over.
        std::map<ClearType, int> n;
        for (int x = 0; x < gc->Row_InMap; ++x)
            for (int y = 0; y < gc->Col_InMap; ++y)
                if (const Element* p = At(x, y); p && p->m_specialType != No_Clear)
                    ++n[p->m_specialType];
        return n;
    }
    int SpecialCount() const {
        int n = 0;
        for (auto [type, count] : Specials())
            n += count;
        return n;
    }
    // Looks only at direct children of the action root, so an effect counts from the frame its
    // node is added there until it is removed.
    int Effects(const char* name) const {
        int n = 0;
        for (size_t i = 0; i < gc->m_actionRoot->ChildCount(); ++i)
            if (gc->m_actionRoot->Child(i)->Name() == name) ++n;
        return n;
    }
    // Sums what is left over all goals. With TwoColourGoals it starts at 60, and each turned piece
    // takes one off.
    int GoalUnitsLeft() const {
        int n = 0;
        for (int c : gc->m_targetCounts)
            n += c;
        return n;
    }
    static MapData TwoColourGoals(const char* picture) {
        MapData level = LevelFromPicture(picture);
        // Thirty units for each goal is far more than a few turned pieces can use up, so the level
        // does not end while a test is watching.
        level.targets = {{1, 30}, {2, 30}};
        return level;
    }

    // Runs frames for `seconds` and notes when each event first held, in seconds from `start`.
    using Events = std::map<std::string, std::function<bool()>>;
    // Each condition is asked after every frame until it first holds and then no more, so a noted
    // time can be up to a frame late. An event that never happened has no entry: callers must
    // check the size of the result before reading it with [], which would add a time of 0.
    std::map<std::string, double> Watch(double start, const Events& events, double seconds) {
        std::map<std::string, double> at;
        for (double t = 0; t < seconds; t += engine::Engine::kStep) {
            engine.Frame(engine::Engine::kStep);
            for (const auto& [name, happened] : events)
                if (!at.count(name) && happened()) at[name] = engine.time.Now() - start;
        }
        return at;
    }
};

TEST_F(BringInTest, CountOneForEachBoosterAndTheStreaksBoxes) {
    struct Case {
        std::array<bool, 3> chosen;
        bool video;
        int winCount;
        int count;
    };
    // A chosen booster counts one, the video one, and a streak of n wins n + 1, but a streak of 0
    // nothing. The last row is 3 + 1 + 4 = 8.
    const Case cases[] = {
        {{false, false, false}, false, 0, 0}, {{true, false, true}, false, 0, 2},
        {{false, false, false}, true, 0, 1},  {{false, false, false}, false, 1, 2},
        {{false, false, false}, false, 2, 3}, {{false, false, false}, false, 3, 4},
        {{true, true, true}, true, 3, 8},
    };
    for (const Case& c : cases) {
        GameGlobals::BroughtBoosters = c.chosen;
        GameGlobals::BoosterByVideo = c.video;
        Save().GetSingleData().winCount = c.winCount;
        EXPECT_EQ(specials::CountBringIns(), c.count) << c.winCount;
    }
    EXPECT_TRUE(specials::StreakGifts(0).empty());
    EXPECT_EQ(specials::StreakGifts(1), (std::vector<ClearType>{Row_Clear, Fly_Clear}));
    EXPECT_EQ(specials::StreakGifts(3),
              (std::vector<ClearType>{Row_Clear, Fly_Clear, Area_Clear, Color_Clear}));
}

TEST(BringInRules, TheVideoRollIsSixSevenOrEightEachAsLikelyAndPicksItsSpecial) {
    std::map<int, int> seen;
    // The seeds are fixed, so every run sees the same rolls. Of 300, about 100 should fall on each
    // value, and the bound of 70 leaves room for chance.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random random(seed);
        ++seen[specials::RollVideoBooster(random)];
    }
    // Asked before the loop below, whose seen[roll] would add a missing roll and hide its absence.
    ASSERT_EQ(seen.size(), 3u);
    for (int roll : {6, 7, 8})
        EXPECT_GT(seen[roll], 70) << roll;

    // 5 and 9 lie just outside the range of the roll and must give no special.
    const std::pair<int, ClearType> table[] = {
        {5, No_Clear}, {6, Color_Clear}, {7, Row_Clear}, {8, Area_Clear}, {9, No_Clear}};
    for (auto [roll, type] : table)
        EXPECT_EQ(specials::VideoBoosterSpecial(roll), type) << roll;
}

TEST_F(BringInTest, OnlyFreePlainPiecesAreCandidatesBottomRowFirst) {
    MapData level = LevelFromPicture(R"(
        R Y B G
        - k R T
        Y B G R )");
    level.objRubber = {{0, 0, 0, "", 1, 0},
                       {2, 0, 0, "", 3, 0}};  // rubber on (1, 0), roof on (3, 0)
    ASSERT_TRUE(Start(level));
    // Set on the running board, after Start. The first index is the column and the second the
    // height from the bottom, so this takes the Y of the top row out.
    gc->Window_Arr[1][2] = 1;
    std::vector<std::pair<int, int>> cells;
    for (const auto& piece : specials::InitBoxList(*gc))
        cells.emplace_back(piece->m_row, piece->m_col);
    // Pairs are (column, height), row by row from the bottom and left to right. The bottom row
    // loses columns 1 and 3 to the rubber and the roof, the middle row keeps only its R at (2, 1),
    // and the top row loses (1, 2) to the window.
    EXPECT_EQ(cells,
              (std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {2, 1}, {0, 2}, {2, 2}, {3, 2}}));

    specials::BoxList list = specials::InitBoxList(*gc);
    size_t taken = 0;
    // Each call takes the piece it returns out of the list, and an empty list gives null, which
    // ends the loop.
    while (specials::GetBoxByList(list))
        ++taken;
    EXPECT_EQ(taken, 6u);
    EXPECT_TRUE(list.empty());
}

// Rocket and light ball chosen: each effect shows as its kind's turn comes, each piece turns
// 0.35 s after its effect, and touch comes back only once the last one has turned, not 0.2 s
// after the light ball's effect. The rocket's unlimited period spares its count.
TEST_F(BringInTest, ChosenBoostersArePlacedInOrderAndTouchWaitsForTheLast) {
    // Two of each, so that a booster charged by mistake shows as 1 in the counts at the end.
    Save().AddBooster(ItemType::Rocket, 2);
    Save().AddBooster(ItemType::TNT, 2);
    Save().AddBooster(ItemType::Lightball, 2);
    Save().AddUnlimitedBooster(ItemType::Rocket, 600);
    // The order is rocket, TNT, light ball.
    GameGlobals::BroughtBoosters = {true, false, true};
    ASSERT_TRUE(Start(TwoColourGoals(kChecker)));
    const double start = engine.time.Now();
    const size_t logsBefore = logs.size();
    EXPECT_FALSE(gc->m_touchEnble) << "touch goes at once";
    // "effects gone" also asks for the turned piece, because there is no effect before the light
    // ball's turn either and the event would hold on the first frame.
    auto at = Watch(start,
                    {{"rocket effect", [&] { return Effects("hengshuHeti") > 0; }},
                     {"light ball effect", [&] { return Effects("colorAnim") > 0; }},
                     {"rocket", [&] { return Specials()[Row_Clear] == 1; }},
                     {"light ball", [&] { return Specials()[Color_Clear] == 1; }},
                     {"touch", [&] { return gc->m_touchEnble; }},
                     {"effects gone",
                      [&] { return Specials()[Color_Clear] == 1 && Effects("colorAnim") == 0; }}},
                    2);
    ASSERT_EQ(at.size(), 6u);
    // Traced from the start: the rocket's effect at 0.3 s and its piece at 0.65, the light ball's
    // effect at 0.45 and its piece at 0.8. Touch must come at 0.8, not at 0.45 + 0.2 = 0.65.
    EXPECT_NEAR(at["rocket effect"], 0.3, kFrame);
    EXPECT_NEAR(at["light ball effect"], 0.45, kFrame);
    EXPECT_NEAR(at["rocket"] - at["rocket effect"], 0.35, kFrame);
    EXPECT_NEAR(at["light ball"] - at["light ball effect"], 0.35, kFrame);
    EXPECT_GE(at["touch"], at["light ball"]);
    EXPECT_NEAR(at["touch"], at["light ball"], kFrame) << "the frame that sees it turned";
    EXPECT_NEAR(at["effects gone"] - at["light ball"], 0.3, 2 * kFrame);

    EXPECT_EQ(SpecialCount(), 2) << "no TNT";
    EXPECT_EQ(GoalUnitsLeft(), 60 - 2) << "each turned piece counts as one of its colour";
    EXPECT_EQ(GameGlobals::BroughtBoosters, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(Save().GetBooster(ItemType::Rocket).num, 2) << "unlimited";
    EXPECT_EQ(Save().GetBooster(ItemType::TNT).num, 2);
    EXPECT_EQ(Save().GetBooster(ItemType::Lightball).num, 1);
    // Counts only the lines logged after Start returned, so saves made while setting up do not
    // matter.
    EXPECT_EQ(std::count(logs.begin() + static_cast<std::ptrdiff_t>(logsBefore), logs.end(),
                         "goto SaveGameData!"),
              1)
        << "one save for both";
    EXPECT_EQ(gc->bringCount, 0);
    EXPECT_FALSE(gc->m_boardBusy);
}

TEST_F(BringInTest, AStreakOfThreeSendsFourBoxesOneAfterAnother) {
    Save().GetSingleData().winCount = 3;
    ASSERT_TRUE(Start(TwoColourGoals(kChecker)));
    const double start = engine.time.Now();
    engine::Node* root = GameGlobals::UIRoot.Get();
    ASSERT_TRUE(root);
    // References rather than plain pointers, since the window is destroyed while it is watched.
    // The flag `opened` tells a window that has gone from one that has not come yet.
    engine::NodeRef window, cover;
    bool opened = false;
    const ClearType order[] = {Row_Clear, Fly_Clear, Area_Clear, Color_Clear};
    Events events{
        {"window",
         [&] {
             if (engine::Node* w = opened ? nullptr : root->Find("win_lv_3")) {
                 window = w;
                 cover = w->Find("panel/boxes/cover");
                 opened = true;
             }
             return opened;
         }},
        {"window gone", [&] { return opened && !window.Alive(); }},
        {"cover hidden", [&] { return cover && !cover->ActiveSelf(); }},
        {"touch", [&] { return gc->m_touchEnble; }},
    };
    // The type is captured by value, because Watch calls these after the loop variable has ended.
    for (ClearType type : order)
        events["box " + std::to_string(type)] = [this, type] { return Specials()[type] == 1; };
    auto at = Watch(start, events, 5);
    ASSERT_EQ(at.size(), 8u);
    // Traced: the window at 0.8 s, the first box at 0.8 + 2.1 = 2.9 and the others at 3.0, 3.1 and
    // 3.2, the window gone at 2.9 + 0.9 = 3.8 and touch at 4.0, all within the 5 s watched.
    EXPECT_NEAR(at["window"], 0.8, 2 * kFrame);
    const double first = at["box " + std::to_string(Row_Clear)];
    EXPECT_NEAR(first - at["window"], 1 + 0.4 + 0.7, 3 * kFrame);
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(at["box " + std::to_string(order[i])] - first, 0.1 * i, kFrame)
            << "box " << i + 1;
    EXPECT_NEAR(at["cover hidden"], first, kFrame);
    EXPECT_NEAR(at["window gone"] - at["cover hidden"], 0.4 + 0.5, 2 * kFrame);
    EXPECT_NEAR(at["touch"] - at["window gone"], 0.2, kFrame);
    EXPECT_EQ(SpecialCount(), 4);
    EXPECT_EQ(GoalUnitsLeft(), 60 - 4);
    EXPECT_EQ(Save().GetSingleData().winCount, 3) << "the streak is not spent here";
}

// Four plain pieces and four boxes: no room. Nothing is placed and touch comes back; the next
// move fills the empty cells, and its settled board places the gifts before touch returns.
TEST_F(BringInTest, AFullBoardPlacesNothingAndTriesAgainAfterTheNextMove) {
    Save().GetSingleData().winCount = 3;
    ASSERT_TRUE(Start(TwoColourGoals(R"(
        . . . .
        . . . .
        R R Y R )")));
    ASSERT_GE(RunUntil([this] { return gc->m_touchEnble; }, 1), 0);
    EXPECT_EQ(SpecialCount(), 0);
    // The count stays at four while nothing is placed, and this is what the next settled board
    // works from. As many plain pieces as gifts is still too few.
    EXPECT_EQ(gc->bringCount, 4);
    EXPECT_TRUE(Logged("bring-ins wait for room: 4 to place, 4 plain pieces"));
    EXPECT_FALSE(GameGlobals::UIRoot->Find("win_lv_3"));

    const int moves = gc->m_moveNum;
    // Swapping the last two pieces turns R R Y R into R R R Y, a match, so the move is valid and
    // costs one.
    SwapTo(2, 0, 3, 0);
    EXPECT_EQ(gc->m_moveNum, moves - 1);
    bool placedWithTouchOff = false;
    ASSERT_GE(RunUntil(
                  [&] {
                      // Noted frame by frame, because once the board is still touch is on again
                      // and the order can no longer be seen.
                      if (SpecialCount() == 4 && !gc->m_touchEnble) placedWithTouchOff = true;
                      return Still();
                  },
                  10),
              0);
    EXPECT_TRUE(placedWithTouchOff);
    EXPECT_EQ(Specials(), (std::map<ClearType, int>{
                              {Row_Clear, 1}, {Area_Clear, 1}, {Color_Clear, 1}, {Fly_Clear, 1}}));
    EXPECT_EQ(gc->bringCount, 0);
}

// The roll ends on the picture of what it places; the window stays for roll x 0.12 + 0.4 s.
// The video's booster is not taken from the save.
TEST_F(BringInTest, TheVideoBoosterRollsAndPlacesWhatItEndedOn) {
    const std::map<std::string, ClearType> byPicture{
        {"Reward/tool1", Row_Clear}, {"Reward/tool2", Area_Clear}, {"Reward/tool3", Color_Clear}};
    // The reverse of VideoBoosterSpecial, used to get the roll back from the piece that was
    // placed.
    const std::map<ClearType, int> rollOf{{Color_Clear, 6}, {Row_Clear, 7}, {Area_Clear, 8}};
    std::map<ClearType, int> placedOver;
    Save().AddBooster(ItemType::Rocket, 1);
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        // Set anew for each seed, since placing the booster clears it.
        GameGlobals::BoosterByVideo = true;
        ASSERT_TRUE(Start(TwoColourGoals(kChecker)));
        // Seeded after Start, so that numbers drawn while the board is set up do not shift the
        // roll.
        engine.random.Seed(seed);
        engine::NodeRef window;
        std::string shown;
        double opened = -1, closed = -1;
        ASSERT_GE(RunUntil(
                      [&] {
                          if (opened < 0)
                              if (engine::Node* w = GameGlobals::UIRoot->Find("adsBg")) {
                                  window = w;
                                  opened = engine.time.Now();
                              }
                          // The picture is read again on each check while the window lives, so
                          // `shown` ends as the last one seen. Once the reference is dead, the
                          // first such check gives the closing time.
                          if (window)
                              shown = window->Find("icon")->GetComponent<engine::Image>()->sprite;
                          else if (opened >= 0 && closed < 0)
                              closed = engine.time.Now();
                          return SpecialCount() == 1;
                      },
                      3),
                  0);
        ASSERT_TRUE(byPicture.count(shown)) << shown;
        const ClearType placed = Specials().begin()->first;
        EXPECT_EQ(placed, byPicture.at(shown));
        // A roll of 6 keeps the window for 1.12 s, 7 for 1.24 s and 8 for 1.36 s.
        EXPECT_NEAR(closed - opened, rollOf.at(placed) * 0.12 + 0.4, 2 * kFrame);
        EXPECT_FALSE(GameGlobals::BoosterByVideo);
        EXPECT_EQ(Save().GetBooster(ItemType::Rocket).num, 1);
        ++placedOver[placed];
        // Lets the board come to rest before the next seed starts a new level.
        RunUntilStill(2);
    }
    EXPECT_GE(placedOver.size(), 2u) << "the roll follows the generator";
}

// A piece that goes before its delayed step (a blast, the level's end) is neither turned nor
// counted, and touch still comes back.
TEST_F(BringInTest, APieceDestroyedBeforeItsTurnIsLeftAlone) {
    GameGlobals::BroughtBoosters = {false, true, false};
    ASSERT_TRUE(Start(TwoColourGoals(kChecker)));
    ASSERT_GE(RunUntil([this] { return Effects("BoomHeti") > 0; }, 1), 0);
    // The effect stands exactly on the cell of its chosen piece, so comparing positions finds that
    // piece. The position is copied, as the effect's node may go later.
    const engine::Vec3 at = gc->m_actionRoot->Find("BoomHeti")->localPosition;
    int destroyed = 0;
    for (int x = 0; x < gc->Row_InMap; ++x)
        for (int y = 0; y < gc->Col_InMap; ++y)
            if (gc->GetPoint(x, y).x == at.x && gc->GetPoint(x, y).y == at.y) {
                // This falls between the effect and the turn, which comes 0.35 s after it.
                At(x, y)->GetNode()->Destroy();
                ++destroyed;
            }
    ASSERT_EQ(destroyed, 1);
    ASSERT_GE(RunUntil([this] { return gc->m_touchEnble; }, 1), 0);
    EXPECT_EQ(SpecialCount(), 0);
    // Destroying the node directly is no match, so the goals must still stand at their full 60.
    EXPECT_EQ(GoalUnitsLeft(), 60);
    EXPECT_TRUE(Logged("bring-in: its piece is gone, nothing placed"));
    EXPECT_FALSE(gc->m_boardBusy);
}

}  // namespace
