#include "level/WallMode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SpecialsTest.h"
#include "engine/ui/Text.h"
#include "level/Floor.h"
#include "level/LevelEndTest.h"

using namespace level;
using level::test::CallLog;
using level::test::Picture;
using specials::test::SpecialsTest;

namespace {

// Dragging the yellow at (2, 1) up lines up the three reds of the middle row: one stage's
// goal. Every piece is placed, so each stage starts on exactly this board.
constexpr const char* kStage = R"(
    G Y R G B
    R R Y B R
    B G B P G )";

struct WallTest : SpecialsTest {
    CallLog opened;
    WallTest() {
        level::test::ResetEndGlobals();
        ScreenServices::Install(std::make_shared<level::test::RecordingScreens>(opened));
    }
    ~WallTest() override {
        ScreenServices::Install(nullptr);
        level::test::ResetEndGlobals();
    }

    // A wall level: three reds a stage, and the marker giving the number of stages.
    static MapData WallLevel(int stages) {
        MapData level = LevelFromPicture(kStage);
        level.targets = {{1, 3}, {kWallMarkerGoal, stages}};
        // Fewer moves than pieces, so that the harvest turns every move left into a special.
        level.move = 8;
        return level;
    }
    // Plays the stage's match and runs until the change has begun (or the level is over).
    void FinishStage() {
        SwapTo(2, 1, 2, 2);
        RunUntil([this] { return ChangingStage(*gc) || gc->m_levelWon; }, 10);
    }
    // Runs the stage change to its end, checking that touch stays off all along.
    void RunStageChange() {
        bool touched = false;
        const double t = RunUntil(
            [&] {
                if (!ChangingStage(*gc)) return true;
                touched = touched || gc->m_touchEnble;
                return false;
            },
            10);
        ASSERT_GE(t, 2.0) << "the change slides the old board out and the new one in";
        EXPECT_FALSE(touched) << "touch came back before the new board stood";
        EXPECT_TRUE(gc->m_touchEnble);
    }
    bool Shown(const engine::NodeRef& n) const { return n && n->ActiveSelf(); }
    std::string WallText() const { return gc->m_wallText ? gc->m_wallText->text : ""; }
    // Nodes under the board's roots' parent: no holder of an old stage may stay.
    int OldStageHolders() const {
        const engine::Node* board = gc->m_elementRoot->Parent();
        int n = 0;
        for (size_t i = 0; i < board->ChildCount(); ++i) {
            const std::string& name = board->Child(i)->Name();
            if (name.size() > 3 && name.compare(name.size() - 3, 3, "Old") == 0 &&
                !board->Child(i)->IsDying())
                ++n;
        }
        return n;
    }
};

}  // namespace

TEST_F(WallTest, ThreeStagesArePlayedOnFreshBoardsWithTheMovesCarriedOverAndTheLastWins) {
    ASSERT_TRUE(Start(WallLevel(3)));
    EXPECT_TRUE(gc->m_isWallMode);
    EXPECT_EQ(gc->m_wallTarget, 3);
    EXPECT_EQ(WallText(), "3") << "the counter sums the stage's goals, not the marker";
    EXPECT_TRUE(Shown(gc->m_wallRoot));
    EXPECT_TRUE(Shown(gc->m_wallTop));
    EXPECT_FALSE(Shown(gc->m_targetBox[0])) << "the counter stands in for the goal bar";
    for (int stage = 1; stage <= 2; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        FinishStage();
        ASSERT_TRUE(ChangingStage(*gc));
        EXPECT_FALSE(gc->m_levelWon);
        EXPECT_EQ(gc->m_wallLeft, 0);
        const int moves = gc->m_moveNum;
        RunStageChange();
        EXPECT_EQ(gc->m_wallStage, stage + 1);
        EXPECT_EQ(gc->m_moveNum, moves);
        EXPECT_EQ(moves, 8 - stage);
        EXPECT_EQ(Rows(*gc), Picture(kStage));
        EXPECT_EQ(gc->m_targetCounts, (std::vector<int>{3, 0}));
        EXPECT_EQ(OldStageHolders(), 0);
        EXPECT_EQ(static_cast<int>(gc->m_elementRoot->ChildCount()), 15)
            << "only the new stage's pieces are left";
    }
    // The third stage is the last: the ordinary goal bar, no counter, no top bar.
    EXPECT_FALSE(gc->m_isWallMode);
    EXPECT_FALSE(Shown(gc->m_wallTop));
    EXPECT_FALSE(Shown(gc->m_wallRoot));
    EXPECT_TRUE(Shown(gc->m_targetBox[0]));
    EXPECT_FALSE(Shown(gc->m_targetBox[1])) << "the marker is no goal to show";
    FinishStage();
    EXPECT_TRUE(gc->m_levelWon);
    EXPECT_EQ(gc->m_wallStage, 3);
    EXPECT_GE(RunUntil([this] { return !opened.empty(); }, 30), 0);
    EXPECT_EQ(opened, CallLog{"OpenWinLayer2"});
}

TEST_F(WallTest, AStageChangeTakesEveryOldViewOnceAndKeepsWhatThePlayerCarries) {
    MapData level = WallLevel(2);
    level.objFloor.push_back({2, 0, 2, "", 4, 0});
    ASSERT_TRUE(Start(level));
    engine::Ref<Floor> oldFloor(gc->Floor_Arr[4][0].Get());
    ASSERT_TRUE(oldFloor);
    FinishStage();
    ASSERT_TRUE(ChangingStage(*gc));
    // A 2 x 2 piece stands on four cells of the old board.
    engine::Ref<Element> big(gc->NewPieceView(3, 1));
    big->InitType(3, 1, 4);
    for (int x = 3; x <= 4; ++x)
        for (int y = 1; y <= 2; ++y) {
            if (Element* p = At(x, y)) p->node().Destroy();
            gc->Element_Arr[x][y] = big.Get();
        }
    gc->m_toolCounts = {1, 2, 3, 4};
    const std::vector<int> showList = gc->m_showList;
    gc->m_chickMax = 2;
    gc->m_magicBoxLimit = 3;
    gc->GrassBg_Arr[0][0] = true;
    gc->HitState_Arr[1][1] = GameControl::_Prepare_To_Clear_;
    RunStageChange();
    EXPECT_FALSE(big.Alive());
    EXPECT_FALSE(oldFloor.Alive());
    ASSERT_TRUE(gc->Floor_Arr[4][0]);
    EXPECT_EQ(gc->Floor_Arr[4][0]->m_level, 2) << "a fresh floor from the file";
    EXPECT_EQ(Rows(*gc), Picture(kStage));
    EXPECT_EQ(gc->m_toolCounts, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(gc->m_showList, showList);
    EXPECT_EQ(gc->m_chickMax, 0);
    EXPECT_EQ(gc->m_magicBoxLimit, 0);
    EXPECT_FALSE(gc->GrassBg_Arr[0][0]);
    EXPECT_EQ(gc->HitState_Arr[1][1], GameControl::_Available_);
    EXPECT_FALSE(Logged("rror"));
}

TEST_F(WallTest, TheMarkerCountsTheStagesAndOneOrLessIsASingleStage) {
    for (int stages : {0, 1}) {
        SCOPED_TRACE(stages);
        ASSERT_TRUE(Start(WallLevel(stages)));
        EXPECT_EQ(gc->m_wallTarget, 1);
        EXPECT_FALSE(gc->m_isWallMode);
        EXPECT_FALSE(Shown(gc->m_wallRoot));
        EXPECT_TRUE(Shown(gc->m_targetBox[0]));
        FinishStage();
        EXPECT_TRUE(gc->m_levelWon) << "the marker's count is no goal left";
        opened.clear();
        ASSERT_GE(RunUntil([this] { return !opened.empty(); }, 30), 0);
    }
}

TEST_F(WallTest, AStageMetWithTheLastMoveStartsTheNextOneOutOfMoves) {
    MapData level = WallLevel(2);
    level.move = 1;
    ASSERT_TRUE(Start(level));
    FinishStage();
    ASSERT_TRUE(ChangingStage(*gc));
    RunUntil([this] { return !ChangingStage(*gc); }, 10);
    EXPECT_EQ(gc->m_wallStage, 2);
    EXPECT_EQ(gc->m_moveNum, 0);
    EXPECT_FALSE(gc->m_levelWon);
    EXPECT_TRUE(gc->m_outOfMovesShown) << "the new stage goes to the continue screen";
}
