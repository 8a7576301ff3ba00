/*
 * Checks which piece the spawner puts into an emptied cell and in what state the piece waits
 * there. The tests build one-row boards with chosen setup rules, goals and creators, then empty
 * and refill cells by calling SpawnNewElement directly, without running frames in between. Each
 * new piece is turned into a short name, so an expected result is a list of names where the order
 * is fixed and a set where the draw is random. The spawner reads the goals, the board and
 * GameControl's counters, so what was spawned before affects what comes next.
 */
#include "level/PieceSpawner.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "MoveTest.h"
#include "engine/ui/CanvasGroup.h"
#include "level/BoardLegend.h"
#include "level/CurtainWindow.h"

using namespace level;
using level::test::MoveTest;

namespace {

// What a piece is: a legend letter for plain and special pieces, a name for the others.
std::string What(const Element* p) {
    if (!p) return "none";
    // Kinds of 0 and below are written as their one legend letter, as in a board picture; the
    // others are looked up by kind and type together, since for example kind 2 is a vase with type
    // 1 and a shell with type 3.
    if (p->m_kind <= 0) return std::string(1, PieceChar(p->m_kind, p->m_type, p->m_specialType));
    static const std::map<std::pair<int, int>, std::string> kNames = {
        {{1, 10}, "egg"},     {{1, 17}, "coin"},      {{2, 1}, "vase"},
        {{2, 3}, "shell"},    {{3, 1}, "chick"},      {{3, 2}, "monster"},
        {{4, 0}, "pig"},      {{5, 0}, "ring box"},   {{6, 0}, "flower pot"},
        {{7, 0}, "rock"},     {{8, 0}, "oven"},       {{9, 0}, "props bag"},
        {{10, 0}, "lantern"}, {{11, 0}, "pizza box"}, {{12, 1}, "honey bottle"},
    };
    auto it = kNames.find({p->m_kind, p->m_type});
    // A pair missing from the table still yields a readable name, such as "kind 13", so a failed
    // comparison shows what was spawned.
    std::string name = it == kNames.end() ? "kind " + std::to_string(p->m_kind) : it->second;
    // The level is part of the name, so "pig 1" and "pig 3" compare as different. The shell has
    // the vase's kind and therefore gets a level too: "shell 2".
    if (p->m_kind == ElementKind::vase || p->m_kind == ElementKind::pig)
        name += " " + std::to_string(p->m_level);
    if (p->m_kind == ElementKind::bowtie) name += p->m_closing ? " closed" : " open";
    return name;
}

struct SpawnTest : MoveTest {
    // A one-row board: every cell is a spawn cell. New pieces other than the setup's are
    // yellow; a yellow goal stands for one that the spawns do not depend on.
    GameControl* StartRow(int width, std::vector<ObjElement> setup, std::vector<Target> goals,
                          std::vector<Creator> creators = {{2, 1}}) {
        // The picture is one line of dots, so a width of 6 gives "......" and the only row is y =
        // 0.
        MapData d = LevelFromPicture(std::string(static_cast<size_t>(width), '.'));
        d.objSetup = std::move(setup);
        d.targets = std::move(goals);
        d.creators = std::move(creators);
        return Start(d);
    }
    // The piece that enters (x, 0) once it is emptied.
    std::string Respawn(int x) {
        // The old piece has to leave both the scene and the board array first, because
        // SpawnNewElement does nothing on a cell that still holds a piece.
        if (Element* p = At(x, 0)) {
            p->node().Destroy();
            gc->Element_Arr[x][0] = {};
        }
        SpawnNewElement(*gc, x, 0);
        return What(At(x, 0));
    }
    // Refills the same cell n times and keeps the order, which shows when a limited rule runs out.
    std::vector<std::string> Respawns(int x, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i)
            out.push_back(Respawn(x));
        return out;
    }
    // Drops order and repeats, for random draws where only the variety matters.
    std::set<std::string> Kinds(int x, int n) {
        auto all = Respawns(x, n);
        return {all.begin(), all.end()};
    }
};

// A setup rule for cell (0, 0): the last two fields are the cell, and the number is passed as text
// because an empty one is a case of its own.
ObjElement Rule(int kind, const char* number) {
    return {kind, 0, 0, number, 0, 0};
}

using Names = std::vector<std::string>;

}  // namespace

TEST(PieceSpawner, DigitLists) {
    // Only the last four digits count, and zeros are dropped: 98765 loses its 9 and gives 8, 7, 6,
    // 5, while 1024 gives 1, 2, 4. 10000 has just zeros left and gives an empty list, as do 0 and
    // negative numbers.
    const std::pair<int, std::vector<int>> cases[] = {
        {135, {1, 3, 5}},      {1024, {1, 2, 4}}, {105, {1, 5}}, {9, {9}},
        {98765, {8, 7, 6, 5}}, {10000, {}},       {0, {}},       {-4, {}},
    };
    for (const auto& [n, digits] : cases)
        EXPECT_EQ(DigitList(n), digits) << n;
}

TEST_F(SpawnTest, SetupKindsBringTheirItemWhileTheCountAndTheGoalAllowIt) {
    struct Case {
        const char* name;
        ObjElement setup;
        std::vector<Target> goals;
        Names spawns;  // one after another, each into the emptied cell
    };
    // Two limits are told apart here. With the number "3" and a goal of 9, the eggs stop after
    // three because of the rule's own count; with a goal for something else, no egg comes at all.
    // An empty number and "0" both mean no count.
    const Case cases[] = {
        {"coins without limit", Rule(1, ""), {{2, 5}}, {"coin", "coin", "coin"}},
        {"three eggs, then the generator",
         Rule(2, "3"),
         {{10, 9}},
         {"egg", "egg", "egg", "Y", "Y"}},
        {"a number of 0 in the file never runs out",
         Rule(3, "0"),
         {{16, 9}},
         {"vase 2", "vase 2", "vase 2", "vase 2"}},
        {"no goal, no egg", Rule(2, "3"), {{2, 5}}, {"Y", "Y"}},
        {"a ring box", Rule(5, "1"), {{22, 3}}, {"ring box", "Y"}},
        {"pigs of level 1", Rule(6, ""), {{21, 3}}, {"pig 1", "pig 1"}},
        {"pigs of level 3", Rule(17, ""), {{21, 3}}, {"pig 3"}},
        {"a rock", Rule(8, ""), {{28, 3}}, {"rock"}},
        {"a flower pot", Rule(9, ""), {{23, 3}}, {"flower pot"}},
        {"an open oven", Rule(10, ""), {{34, 3}}, {"oven open"}},
        {"a closed oven", Rule(11, ""), {{34, 3}}, {"oven closed"}},
        {"props bags need no goal", Rule(12, ""), {{2, 5}}, {"props bag", "props bag"}},
        {"a lantern", Rule(13, ""), {{36, 3}}, {"lantern"}},
        {"a pizza box", Rule(14, ""), {{43, 3}}, {"pizza box"}},
        {"a honey bottle", Rule(16, ""), {{45, 3}}, {"honey bottle"}},
        {"no shells while no window wants one", Rule(15, ""), {{2, 5}}, {"Y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case also renews the rule's remaining count, which the previous
        // case may have used up.
        ASSERT_TRUE(StartRow(1, {c.setup}, c.goals));
        EXPECT_EQ(Respawns(0, static_cast<int>(c.spawns.size())), c.spawns);
    }

    // Shells are capped by what the curtain windows still want.
    ASSERT_TRUE(StartRow(2, {Rule(15, ""), {15, 0, 0, "", 1, 0}}, {{2, 5}}));
    // Both cells carry the shell rule, the second through the extra setup entry at (1, 0). The
    // yellow piece there is thus due to the window's want of 1 being met, not to a missing rule.
    auto* window = gc->m_obstcaleRoot->CreateChild("Window")->AddComponent<CurtainWindow>();
    window->m_targetType = 50;
    window->m_curNum = 1;
    gc->m_windowList[1] = window;
    EXPECT_EQ(Respawn(0), "shell 2");
    EXPECT_EQ(Respawn(1), "Y") << "one shell on the board is all the window wants";
}

TEST_F(SpawnTest, RestrictedColoursAndSpecialsDrawFromTheCellsDigits) {
    struct Case {
        const char* name;
        ObjElement setup;
        std::set<std::string> kinds;  // every kind seen over many spawns
    };
    // For these rules the number is a list of digits to draw from, not a count: 105 offers 1 and
    // 5, hence red and pink. The digits 6 and 9 bring an item instead of a colour, and with no
    // usable digit the colour rule falls back to pink.
    const Case cases[] = {
        {"colours 1 and 5 of 105", Rule(4, "105"), {"R", "P"}},
        {"9 is a pig", Rule(4, "9"), {"pig 1"}},
        {"6 is a paw", Rule(4, "6"), {"egg"}},
        {"no number: pink", Rule(4, ""), {"P"}},
        {"a number of 0: pink", Rule(4, "0"), {"P"}},
        {"specials of 12: both rockets", Rule(7, "12"), {"-", "|"}},
        {"55: always propellers", Rule(7, "55"), {"F"}},
        {"no number: any special but the propeller", Rule(7, "0"), {"-", "|", "T", "L"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartRow(1, {c.setup}, {{2, 5}}));
        // Sixty draws give each allowed kind ample chance to appear, and the set must match
        // exactly, so a kind that is missing fails as well as one that should not come. Play seeds
        // the engine's random the same way for each start.
        EXPECT_EQ(Kinds(0, 60), c.kinds);
    }
}

TEST_F(SpawnTest, GoalItemsFromTheCreatorsAreCappedByTheBoard) {
    // Mostly ring boxes, some blue.
    const std::vector<Creator> creators = {{8, 5}, {3, 1}};
    // The second number of a creator is its weight, so ring boxes at 5 against blue at 1 would
    // dominate if they were allowed. Six blues in a row show that the goal blocks them.
    ASSERT_TRUE(StartRow(6, {}, {{3, 5}}, creators));
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(Respawn(x), "B") << "without a ring-box goal the draw falls back to a colour";

    ASSERT_TRUE(StartRow(6, {}, {{22, 2}}, creators));
    int rings = 0;
    for (int x = 0; x < 6; ++x) {
        const std::string what = Respawn(x);
        EXPECT_TRUE(what == "ring box" || what == "B") << what;
        rings += what == "ring box";
    }
    // An upper bound, because the draw may also pick blue; the count by kind below must still
    // agree with the number of boxes seen.
    EXPECT_LE(rings, 2) << "no more on the board than the goal still needs";
    EXPECT_EQ(GetElementCountByBroad(*gc, ElementKind::pearl, 0), rings);
    // Target 22 still needs its full 2, as spawning collects nothing; a target that is not among
    // the goals gives 0.
    EXPECT_EQ(GetCountByTarget(*gc, 22), 2);
    EXPECT_EQ(GetCountByTarget(*gc, 10), 0);
}

TEST_F(SpawnTest, EveryDrawEndsWithAPlainPieceWhenNothingElseMay) {
    struct Case {
        const char* name;
        std::vector<Creator> creators;
    };
    const Case cases[] = {
        {"no creators", {}},
        {"creators of weight 0", {{1, 0}, {2, 0}}},
        {"only goal items the goals do not want", {{6, 1}, {8, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartRow(1, {}, {{2, 5}}, c.creators));
        std::set<std::string> kinds = Kinds(0, 40);
        // The search is for the whole name, so a longer one such as "ring box" is not found and
        // fails.
        for (const std::string& k : kinds)
            EXPECT_NE(std::string("RYBGP").find(k), std::string::npos) << k;
        // More than one kind in forty draws shows that the fallback is a draw among colours and
        // not one fixed piece.
        EXPECT_GT(kinds.size(), 1u) << "any colour";
    }
}

TEST_F(SpawnTest, TheHarvestBringsPlainPiecesOfAnyColourEvenOnSetupCells) {
    ASSERT_TRUE(StartRow(1, {Rule(1, "")}, {{2, 5}}));
    // Set after the start, on a cell whose coin rule has no limit: while the level is being played
    // this rule brings a coin each time, so plain pieces here prove that the won state comes
    // before the setup.
    gc->m_levelWon = true;
    std::set<std::string> kinds = Kinds(0, 60);
    EXPECT_EQ(kinds, (std::set<std::string>{"R", "Y", "B", "G", "P"}));
}

TEST_F(SpawnTest, ChicksComeBackWhileTheBoardHasFewerThanPlacedAndOwed) {
    ASSERT_TRUE(StartRow(8, {}, {{18, 4}}));
    // The smaller number decides: with 2 placed and 4 owed, the board is filled up to 2 chicks and
    // the other six cells get something else.
    gc->m_chickMax = 2;
    gc->m_chickLeft = 4;
    int chicks = 0;
    for (int x = 0; x < 8; ++x)
        chicks += Respawn(x) == "chick";
    EXPECT_EQ(chicks, 2);
    EXPECT_EQ(gc->m_chickOnBoard, 2);

    ASSERT_TRUE(StartRow(8, {}, {{31, 1}}));
    gc->m_chickMax = 1;
    gc->m_chickLeft = 1;
    std::set<std::string> kinds;
    for (int x = 0; x < 8; ++x)
        kinds.insert(Respawn(x));
    EXPECT_EQ(kinds, (std::set<std::string>{"monster", "Y"})) << "a monster goal brings monsters";
}

TEST_F(SpawnTest, ANewPieceWaitsHiddenAboveItsCellBehindTheColumnsEarlierOnes) {
    ASSERT_TRUE(StartRow(2, {}, {{2, 5}}));
    // Stands for two pieces already waiting above this column, so the new one is third in line.
    gc->m_columnSpawnCounts[1] = 2;
    SpawnNewElement(*gc, 1, 0);
    Element* p = At(1, 0);
    ASSERT_TRUE(p);
    // The piece belongs to its target cell (1, 0) from the start, while its node stands one cell
    // higher, at (1, 1), above the board's only row.
    EXPECT_EQ(p->m_row, 1);
    EXPECT_EQ(p->m_col, 0);
    EXPECT_TRUE(engine::Near(p->node().localPosition, gc->GetPoint(1, 1)));
    EXPECT_FALSE(p->node().ActiveSelf());
    EXPECT_EQ(p->node().GetComponent<engine::CanvasGroup>()->alpha, 0);
    // One zero step for each of the two earlier pieces keeps it in place, then (0, -1) takes it
    // down into its cell. The column count goes from 2 to 3 for the next one.
    EXPECT_EQ(p->arrayOfPoint, (std::vector<engine::Vec2>{{0, 0}, {0, 0}, {0, -1}}));
    EXPECT_EQ(gc->m_columnSpawnCounts[1], 3);

    SpawnNewElement(*gc, 1, 0);
    EXPECT_EQ(At(1, 0), p) << "a cell with a piece gets none";
}
