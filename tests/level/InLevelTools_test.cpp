/*
 * Plays the in-level tool bar on a small board: which tools are open, what their badges show, how
 * one is armed, spent, bought or used for free. The fixture puts counts into the save, starts a
 * level, then drives it with node clicks and events from the event centre. Two recorders take the
 * place of the tool effects and the booster screen, so a test reads what was asked of them from a
 * call log and a list of rows. The level works on its own copy of the counts, so the save has to
 * be filled before the start, or both have to be written.
 */
#include "level/InLevelTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MoveTest.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/ItemType.h"
#include "core/SaveManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/ScreenServices.h"

using namespace level;
using level::test::MoveTest;

namespace {

// The first line is the top row, while y counts from the bottom: cell 2,1 is the second B of the
// third line. No three equal letters lie in a line.
constexpr const char* kBoard = R"(
    G B R G
    R R Y B
    B G B Y
    Y P G R )";

// The tools' effects and the booster screen, as calls.
struct ToolRecorder : test::RecordingSpecials {
    using RecordingSpecials::RecordingSpecials;
    // Logs and leaves the board alone. Tool 0 on cell 2,1 without grass gives exactly
    // ApplyTool(0,2,1), the text the tests compare.
    void ApplyTool(GameControl&, int tool, int x, int y, bool hasGrass) override {
        log.push_back("ApplyTool(" + std::to_string(tool) + "," + std::to_string(x) + "," +
                      std::to_string(y) + (hasGrass ? ",grass)" : ")"));
    }
};

// Keeps the rows in the order they were asked for; an empty list proves that no booster screen was
// opened.
struct BoosterScreenRecorder : ScreenServices {
    std::vector<int> rows;
    void OpenBoosterLayer(int row) override { rows.push_back(row); }
};

// The tool recorder writes into the call log of MoveTest, so tool effects stand in sequence with
// the other recorded calls.
struct ToolsTest : MoveTest {
    std::shared_ptr<ToolRecorder> tools = std::make_shared<ToolRecorder>(calls);
    std::shared_ptr<BoosterScreenRecorder> screens = std::make_shared<BoosterScreenRecorder>();

    // Both recorders are in place before a test calls Start, so the level never meets other
    // services.
    ToolsTest() {
        GameControl::SetSpecialServices(tools);
        ScreenServices::Install(screens);
    }
    // The installed screens outlive the fixture unless taken out; a later test would then write
    // into this one's list.
    ~ToolsTest() override { ScreenServices::Install(nullptr); }

    // Goes from a tool index, 0 to 3, to its entry in the save. It returns a reference, so a write
    // through it changes the save itself.
    static core::Booster& Saved(int tool) {
        return core::SaveManager::Instance().GetBooster(
            static_cast<core::ItemType>(kTools[static_cast<size_t>(tool)].itemType));
    }
    // These counts in the save; by default on a fresh level past every unlock and tutorial.
    GameControl* StartWith(std::array<int, 4> counts, int level = 0) {
        // Must come before Start, which fills m_toolCounts and the badges from the save.
        for (int t = 0; t < 4; ++t)
            Saved(t).num = counts[static_cast<size_t>(t)];
        return Start(kBoard, level);
    }
    engine::Node* Button(int tool) const { return gc->m_toolBtns[static_cast<size_t>(tool)].Get(); }
    // A player's tap on the tool button, wherever it is shown.
    void Press(int tool) {
        // A failed ASSERT leaves only this helper, not the calling test, so tests check the
        // selection afterwards.
        ASSERT_TRUE(engine.events.ClickNode(Button(tool))) << "tool " << tool;
        // One step of engine time, so that work the click leaves to the next frame is done before
        // the test looks.
        engine.Frame(engine::Engine::kStep);
    }
    // Sends the event directly, without a touch on the board, with column and row as the floats of
    // a Vec3.
    void TapCell(int x, int y) {
        core::EventCenter::Instance().Dispatch(
            core::events::BoostClick,
            engine::Vec3(static_cast<float>(x), static_cast<float>(y), 0));
    }
    std::string CountText(int tool) const {
        return gc->m_toolNumTexts[static_cast<size_t>(tool)]->GetComponent<engine::Text>()->text;
    }
    // To be compared with m_addSps: entry 0 goes with a count above zero, entry 1 is the buy-more
    // sign.
    std::string Badge(int tool) const {
        return gc->m_toolNumBgs[static_cast<size_t>(tool)]->GetComponent<engine::Image>()->sprite;
    }
    // Arming has to change all three together. Which tool is armed stands apart from this, in
    // m_selectedTool, with -1 for none.
    bool Armed() const {
        return gc->ToolSwitch && gc->m_boardLayer->ActiveSelf() && gc->m_toolPanel->ActiveSelf();
    }
};

}  // namespace

// The levels sit around the unlocks: tool 0 is locked at 7 and open at 8, tool 1 turns at 13 and
// 14, tool 3 at 18 and 19. All counts are 2, so a hidden badge comes from the lock or the free
// offer and not from an empty stock.
TEST_F(ToolsTest, EachToolUnlocksAtItsLevel) {
    struct Case {
        int level;
        std::array<bool, 4> unlocked;
    };
    const Case cases[] = {
        {7, {false, false, false, false}}, {8, {true, false, false, false}},
        {13, {true, false, false, false}}, {14, {true, true, false, false}},
        {17, {true, true, true, false}},   {18, {true, true, true, false}},
        {19, {true, true, true, true}},    {40, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        ASSERT_TRUE(StartWith({2, 2, 2, 2}, c.level));
        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE("tool " + std::to_string(t));
            const bool on = c.unlocked[static_cast<size_t>(t)];
            EXPECT_EQ(ToolUnlocked(t, c.level), on);
            EXPECT_EQ(Button(t)->GetComponent<engine::Button>()->interactable, on);
            EXPECT_EQ(Button(t)->Find("suo")->ActiveSelf(), !on) << "the lock";
            EXPECT_EQ(gc->m_toolIcons[static_cast<size_t>(t)]->ActiveSelf(), on);
            // On its own level the tutorial offers the tool free, in place of its count.
            const bool offered = kTools[static_cast<size_t>(t)].unlockLevel == c.level;
            // At level 14 tool 1 shows the free sign without a count, while tool 0, open since 8,
            // shows its count.
            EXPECT_EQ(gc->m_toolNumBgs[static_cast<size_t>(t)]->ActiveSelf(), on && !offered);
            EXPECT_EQ(Button(t)->Find("freebg")->ActiveSelf(), offered);
            EXPECT_EQ(gc->m_toolFree[static_cast<size_t>(t)], offered);
        }
        // A locked button takes no press.
        if (!c.unlocked[0]) {
            // The click's result is left unchecked because the selection is what counts. Just the
            // level 7 case comes here.
            engine.events.ClickNode(Button(0));
            EXPECT_EQ(gc->m_selectedTool, -1);
        }
    }
}

TEST_F(ToolsTest, TheBadgesShowTheSavedCountsOrTheBuyMoreSign) {
    ASSERT_TRUE(StartWith({0, 3, 1, 0}));
    EXPECT_EQ(gc->m_toolCounts, (std::array<int, 4>{0, 3, 1, 0}));
    EXPECT_EQ(CountText(0), "");
    EXPECT_EQ(Badge(0), gc->m_addSps[1]);
    EXPECT_EQ(CountText(1), "3");
    EXPECT_EQ(Badge(1), gc->m_addSps[0]);
    // Coins spent elsewhere bring new counts; tools still at 0 keep the buy-more sign.
    Saved(3).num = 2;
    // The new count reaches the badges through this event: tool 3 goes from the buy-more sign to
    // 2, and tool 0 is still at 0.
    core::EventCenter::Instance().Dispatch(core::events::ChangeCoin);
    EXPECT_EQ(CountText(3), "2");
    EXPECT_EQ(Badge(3), gc->m_addSps[0]);
    EXPECT_EQ(Badge(0), gc->m_addSps[1]);
}

TEST_F(ToolsTest, APressArmsAToolAndAnySecondPressOrThePanelDisarmsIt) {
    ASSERT_TRUE(StartWith({2, 2, 2, 2}));
    engine::Node* bar = gc->m_toolBg.Get();
    // Taken before the first press, since arming moves the button to another parent and disarming
    // has to bring it back to this spot.
    const engine::Vec3 home = Button(1)->WorldPosition();

    Press(1);
    EXPECT_EQ(gc->m_selectedTool, 1);
    EXPECT_TRUE(Armed());
    EXPECT_EQ(Button(1)->Parent(), gc->m_toolPanel.Get()) << "drawn over the panel";
    EXPECT_NEAR(Button(1)->WorldPosition().x, home.x, 0.01) << "where it was";
    EXPECT_FALSE(gc->m_toolNumBgs[1]->ActiveSelf());
    // Entry 1 is the background of an armed button, entry 0 that of a resting one.
    EXPECT_EQ(Button(1)->GetComponent<engine::Image>()->sprite, gc->m_toolBgSps[1]);

    // The glove armed, the cannon pressed: the glove goes and nothing is armed.
    Press(2);
    EXPECT_EQ(gc->m_selectedTool, -1);
    EXPECT_FALSE(gc->ToolSwitch);
    EXPECT_FALSE(gc->m_boardLayer->ActiveSelf());
    EXPECT_FALSE(gc->m_toolPanel->ActiveSelf());
    EXPECT_EQ(Button(1)->Parent(), bar);
    // The right parent is not enough: a button appended as the last child would have lost slot 1
    // in the bar.
    EXPECT_EQ(Button(1)->SiblingIndex(), 1) << "back in its place in the bar";
    EXPECT_NEAR(Button(1)->WorldPosition().x, home.x, 0.01);
    EXPECT_TRUE(gc->m_toolNumBgs[1]->ActiveSelf());
    EXPECT_EQ(Button(1)->GetComponent<engine::Image>()->sprite, gc->m_toolBgSps[0]);

    // A tap on the panel closes it.
    Press(0);
    ASSERT_TRUE(Armed());
    ASSERT_TRUE(engine.events.ClickNode(gc->m_toolPanel.Get()));
    EXPECT_EQ(gc->m_selectedTool, -1);
    EXPECT_FALSE(gc->m_toolPanel->ActiveSelf());
    // With position 0, rfind can match only at the start, so this asks whether the last call
    // begins with ApplyTool. The empty check guards back().
    EXPECT_TRUE(calls.empty() || calls.back().rfind("ApplyTool", 0) != 0) << "nothing applied";
}

TEST_F(ToolsTest, ToolsWaitWhileTheBoardIsBusyTouchIsOffOrTheLevelIsWon) {
    ASSERT_TRUE(StartWith({2, 2, 2, 2}));
    struct Case {
        const char* name;
        bool touch, busy, won;
    };
    for (const Case& c : {Case{"touch off", false, false, false}, Case{"busy", true, true, false},
                          Case{"won", true, false, true}}) {
        SCOPED_TRACE(c.name);
        // All three flags are written in each case, so nothing carries over, and in each case one
        // condition alone holds the tool back.
        gc->m_touchEnble = c.touch;
        gc->m_boardBusy = c.busy;
        gc->m_isWin = c.won;
        // Called directly, past the button, so that the refusal has to come from UseTool itself.
        gc->UseTool(0);
        EXPECT_EQ(gc->m_selectedTool, -1);
        EXPECT_TRUE(screens->rows.empty());
    }
}

TEST_F(ToolsTest, ATapSpendsTheArmedToolAndHandsItsCellToTheEffects) {
    // Tool 0 has a single use, so one tap covers both the spending and the change to the buy-more
    // sign.
    ASSERT_TRUE(StartWith({1, 2, 2, 2}));
    Press(0);
    // Drops the calls made so far, so the log can be compared as a whole.
    calls.clear();
    TapCell(2, 1);
    EXPECT_EQ(calls, (test::CallLog{"ApplyTool(0,2,1)"}));
    EXPECT_EQ(Saved(0).num, 0);
    EXPECT_EQ(gc->m_toolCounts[0], 0);
    EXPECT_EQ(CountText(0), "") << "none left";
    EXPECT_EQ(Badge(0), gc->m_addSps[1]);
    EXPECT_FALSE(gc->ToolSwitch) << "the panel closes at once";
    EXPECT_FALSE(gc->m_toolPanel->ActiveSelf());
    // The tap leaves the board locked, and the recorder does nothing to unlock it; hence the two
    // flags are reset by hand before the next press.
    EXPECT_FALSE(gc->m_touchEnble);
    EXPECT_TRUE(gc->m_boardBusy);
    EXPECT_TRUE(core::SaveManager::Instance().SavePending());

    // With none left the next press opens the booster screen on the hammer's row.
    gc->m_touchEnble = true;
    gc->m_boardBusy = false;
    Press(0);
    EXPECT_EQ(screens->rows, (std::vector<int>{3}));
    EXPECT_EQ(gc->m_selectedTool, -1);
}

TEST_F(ToolsTest, AToolBoughtOnTheBoosterScreenIsArmedAtOnce) {
    ASSERT_TRUE(StartWith({0, 0, 2, 0}));
    Press(1);
    ASSERT_EQ(screens->rows, (std::vector<int>{4}));
    // What the booster screen does on a purchase.
    Saved(1).num += 3;
    // The row the press asked for comes back as the event's value and selects tool 1. By then the
    // save holds 0 + 3 = 3.
    core::EventCenter::Instance().Dispatch(core::events::BuyToolAction, 4);
    core::EventCenter::Instance().Dispatch(core::events::ChangeCoin);
    EXPECT_EQ(gc->m_selectedTool, 1);
    EXPECT_TRUE(Armed());
    EXPECT_EQ(CountText(1), "3");
    EXPECT_EQ(Badge(1), gc->m_addSps[0]);

    // A pre-level booster bought, or a row no tool has, arms nothing.
    Press(1);
    // The press disarmed tool 1, so a selection found in the loop could only come from the event.
    ASSERT_EQ(gc->m_selectedTool, -1);
    // Rows 0 and 2 lie below the hammer's row 3; 7 and -5 belong to no tool and must not be used
    // as an index.
    for (int row : {0, 2, 7, -5}) {
        core::EventCenter::Instance().Dispatch(core::events::BuyToolAction, row);
        EXPECT_EQ(gc->m_selectedTool, -1) << row;
    }
}

TEST_F(ToolsTest, AFreeUseNeitherSpendsNorCreditsATool) {
    struct Case {
        const char* name;
        int saved;
        bool unlimited;
    };
    // With one owned, a spent use would show as 0; with none owned, a credited one would show as
    // 1.
    for (const Case& c : {Case{"one owned", 1, false}, Case{"none owned", 0, false},
                          Case{"in an unlimited period", 2, true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartWith({c.saved, 1, 1, 1}));
        // A reference into the save: the period set here after the start is what the tool code
        // finds, and the count checked later is the save's own.
        core::Booster& hammer = Saved(0);
        hammer.isUnlimit = c.unlimited;
        hammer.unlimitTime = core::Date::Now();
        hammer.continueCount = c.unlimited ? 3600 : 0;
        // What the tutorial's free-tool step sets up: the tool marked free, one cell to tap.
        gc->m_toolFree[0] = true;
        Button(0)->Find("freebg")->SetActive(true);
        gc->m_toolNumBgs[0]->SetActive(false);
        gc->GuideSwitch = true;
        // While GuideSwitch is on, a tap counts only on a cell marked here, indexed by column and
        // then row.
        gc->Guide_Arr[1][2] = 1;

        Press(0);
        ASSERT_EQ(gc->m_selectedTool, 0);
        EXPECT_TRUE(screens->rows.empty()) << "a free tool opens no booster screen";
        calls.clear();
        TapCell(0, 0);
        // The refused tap must also leave the tool armed, or the tap on 1,2 would have nothing to
        // apply.
        EXPECT_TRUE(calls.empty()) << "a cell the tutorial did not mark is ignored";
        TapCell(1, 2);
        EXPECT_EQ(calls, (test::CallLog{"ApplyTool(0,1,2)"}));
        EXPECT_EQ(hammer.num, c.saved) << "the save's count is as before";
        EXPECT_EQ(gc->m_toolCounts[0], c.saved);
        EXPECT_FALSE(gc->m_toolFree[0]);
        EXPECT_FALSE(gc->GuideSwitch);
        EXPECT_FALSE(Button(0)->Find("freebg")->ActiveSelf());
        EXPECT_TRUE(gc->m_toolNumBgs[0]->ActiveSelf());
        // The save outlives the case, and StartWith writes num alone, so an unlimited period could
        // reach later starts.
        hammer = core::Booster{};
    }
}

TEST_F(ToolsTest, ATapOffTheBoardOrWithoutACellIsRefused) {
    ASSERT_TRUE(Start(R"(
        G B R
        R # Y
        B G B )"));
    core::SaveManager::Instance().GetBooster(core::ItemType::Hammer).num = 2;
    // The level has already started, so its own copy of the count is set along with the save.
    gc->m_toolCounts[0] = 2;
    Press(0);
    calls.clear();
    auto& events = core::EventCenter::Instance();
    // In turn a hole, one past the last column, one before the first, far above the board, and
    // NaN. NaN fails each ordered comparison, so a check of the form x < 0 || x >= width would let
    // it through.
    for (engine::Vec3 p : {engine::Vec3(1, 1, 0), engine::Vec3(3, 0, 0), engine::Vec3(-1, 0, 0),
                           engine::Vec3(0, 1e9f, 0), engine::Vec3(NAN, 0, 0)})
        events.Dispatch(core::events::BoostClick, p);
    // A payload of another type has to be turned away like a bad cell, with the tool still armed.
    events.Dispatch(core::events::BoostClick, std::string("not a cell"));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(gc->m_selectedTool, 0) << "still armed";
    EXPECT_EQ(gc->m_toolCounts[0], 2);
    EXPECT_TRUE(Logged("refused cell 1,1"));
}

TEST_F(ToolsTest, TheSetUpStartsTheBringInsWhenNoTutorialStepShows) {
    // Level 30 lies above 19, by which all four tools are open, so none of them is offered free
    // here.
    UseLevel(30, LevelFromPicture(kBoard));
    gc = Play(30);
    ASSERT_TRUE(gc);
    // Counted rather than searched for, so that a second start of the bring-ins fails as well.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "BringInBoosters"), 1);
}
