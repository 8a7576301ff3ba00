/*
 * Checks the special pieces of the board: what each is built as, what it shows, and how it reacts
 * to hits, taps, events and the end of a move. Boards come from a text picture, top row first with
 * y counted from the bottom, or from file entries laid in one row. A piece is boiled down to one
 * line of text, so that the board build and the spawner can be compared with each other. The
 * behaviour tests then change a level or send an event, let engine time run and look at the flags,
 * sprites and positions.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "MoveTest.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "engine/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "level/Cage.h"
#include "level/ChickElement.h"
#include "level/FlowerPot.h"
#include "level/JellyDuck.h"
#include "level/KindMoves.h"
#include "level/LanternElement.h"
#include "level/LevelFile.h"
#include "level/MonsterElment.h"
#include "level/OvenElement.h"
#include "level/PieceSpawner.h"
#include "level/PizzaBox.h"
#include "level/PropsBag.h"
#include "level/RingBox.h"

using namespace level;
using level::test::MoveTest;
using level::test::Picture;

namespace {

// The class a piece was made as.
std::string ClassOf(const Element* p) {
    // Asks for the real class, so an object of none of these answers piece. The first hit wins: a
    // class derived from another one listed here would have to be asked for before its base.
    if (dynamic_cast<const ChickElement*>(p)) return "chick";
    if (dynamic_cast<const MonsterElment*>(p)) return "monster";
    if (dynamic_cast<const RingBox*>(p)) return "ring box";
    if (dynamic_cast<const FlowerPot*>(p)) return "flower pot";
    if (dynamic_cast<const OvenElement*>(p)) return "oven";
    if (dynamic_cast<const PropsBag*>(p)) return "props bag";
    if (dynamic_cast<const LanternElement*>(p)) return "lantern";
    if (dynamic_cast<const PizzaBox*>(p)) return "pizza box";
    if (dynamic_cast<const JellyDuck*>(p)) return "jelly duck";
    return "piece";
}

std::string Sprite(const Element* p) {
    // Copes with a missing piece or texture, so that a wrong board ends in a text mismatch and not
    // in a null access.
    return p && p->m_texture ? p->m_texture->sprite : "";
}

// Everything a kind's set-up decides, in one comparable line.
std::string Describe(const Element* p) {
    // An empty cell gets a text as well, so it fails the comparison with a readable message.
    if (!p) return "none";
    return ClassOf(p) + " kind " + std::to_string(p->m_kind) + " type " +
           std::to_string(p->m_type) + " level " + std::to_string(p->m_level) + " " + Sprite(p) +
           (p->m_closing ? " closed" : "");
}

struct KindsTest : MoveTest {
    // A one-row board with the entries placed from the left.
    GameControl* StartWith(std::vector<ObjElement> entries, std::vector<Target> goals = {{1, 9}}) {
        // One dot for each entry makes the board exactly as wide as the list.
        MapData d = LevelFromPicture(std::string(entries.size(), '.'));
        d.objBoxes.clear();
        for (size_t i = 0; i < entries.size(); ++i) {
            // The column follows from the place in the list and overwrites what the entry held;
            // the row stays as given.
            entries[i].x = static_cast<int>(i);
            d.objBoxes.push_back(entries[i]);
        }
        d.targets = std::move(goals);
        return Start(d);
    }
};

}  // namespace

TEST_F(KindsTest, TheBoardBuildMakesEveryKindWithItsOwnSetUp) {
    struct Case {
        ObjElement entry;
        const char* made;
    };
    // An entry reads kind, type, level and content. The results show where set-up overrules the
    // file: kind 2 with type 5 and level 4 becomes type 3 at level 2, and kind 9 takes its type 35
    // from the content text.
    const Case cases[] = {
        {{1, 0, 1}, "piece kind 1 type 10 level 1 element/Dogclaw"},
        {{2, 1, 3}, "piece kind 2 type 1 level 3 element/Amphora3"},
        {{2, 5, 4}, "piece kind 2 type 3 level 2 element/Shell2"},
        {{3, 1, 0}, "chick kind 3 type 1 level 0 chick/Idle"},
        {{3, 2, 0}, "monster kind 3 type 2 level 0 monster/idle"},
        {{4, 0, 1}, "piece kind 4 type 0 level 1 element/bear1"},
        {{4, 0, 3}, "piece kind 4 type 0 level 3 element/bear3"},
        // The file's type does not reach the kinds that keep theirs: the spawner's caps count
        // them as type 0.
        {{5, 7, 0}, "ring box kind 5 type 0 level 3 ringbox/idle"},
        {{6, 7, 0}, "flower pot kind 6 type 0 level 2 flowerpot/idle"},
        {{7, 4, 0}, "piece kind 7 type 0 level 2 element/rock_1"},
        {{8, 0, 1}, "oven kind 8 type 0 level 1 oven/open"},
        {{8, 0, 2}, "oven kind 8 type 0 level 1 oven/close closed"},
        {{9, 0, 0, "35"}, "props bag kind 9 type 35 level 3 propsbag/idle"},
        {{10, 0, 1}, "lantern kind 10 type 0 level 2 lantern/idle_blue"},
        {{11, 0, 0}, "pizza box kind 11 type 0 level 4 pizzabox/idle"},
        {{12, 0, 0}, "piece kind 12 type 1 level 2 element/BottleHoneyLevel2"},
    };
    std::vector<ObjElement> entries;
    for (const Case& c : cases)
        entries.push_back(c.entry);
    // Nine cells a row: two boards.
    for (size_t first = 0; first < entries.size(); first += 9) {
        // The last board takes what is left: 16 entries give boards of 9 and 7.
        const size_t n = std::min<size_t>(9, entries.size() - first);
        ASSERT_TRUE(StartWith({entries.begin() + first, entries.begin() + first + n}));
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(Describe(At(static_cast<int>(i), 0)), cases[first + i].made);
    }
}

TEST_F(KindsTest, PicturesSizesAndOffsetsOfTheStillKinds) {
    ASSERT_TRUE(
        StartWith({{1, 0, 1}, {2, 1, 2}, {2, 3, 2}, {4, 0, 1}, {4, 0, 2}, {7, 0, 0}, {12, 0, 0}}));
    // The size is taken from the picture's node, not from the piece's own node.
    const auto size = [this](int x) { return At(x, 0)->m_texture->node().size; };
    EXPECT_EQ(size(0), engine::Vec2(84, 84));
    EXPECT_EQ(size(1), engine::Vec2(80, 80));
    EXPECT_FLOAT_EQ(At(1, 0)->m_texture->node().localPosition.y, -3) << "a vase sits lower";
    EXPECT_EQ(size(2), engine.Sprites().Get("element/Shell2").size) << "a shell's own size";
    EXPECT_EQ(size(3), engine::Vec2(82, 82));
    EXPECT_EQ(size(4), engine::Vec2(78, 78));
    EXPECT_EQ(size(5), engine::Vec2(80, 80));
    EXPECT_EQ(size(6), engine::Vec2(78, 78));

    // What they show once the clear pass lowered their level.
    At(1, 0)->m_level = 1;
    // DoVase just draws the level it finds, which is why the level is lowered by hand first; it
    // serves vases and shells alike.
    At(1, 0)->DoVase();
    EXPECT_EQ(Sprite(At(1, 0)), "element/Amphora1");
    At(2, 0)->m_level = 1;
    At(2, 0)->DoVase();
    EXPECT_EQ(Sprite(At(2, 0)), "element/Shell1");
    At(4, 0)->m_level = 1;
    At(4, 0)->DoPig();
    EXPECT_EQ(Sprite(At(4, 0)), "element/bear1");
    // The size follows the level too: the level 2 bear is 78 wide and takes the 82 of level 1.
    EXPECT_EQ(size(4), engine::Vec2(82, 82));
    // The rock and the honey bottle are called with their level as made. The rock's pictures count
    // up, from rock_1 to rock_2, while the bottle's go down.
    At(5, 0)->DoRock();
    EXPECT_EQ(Sprite(At(5, 0)), "element/rock_2");
    At(6, 0)->DoHoneyBottle();
    EXPECT_EQ(Sprite(At(6, 0)), "element/BottleHoneyLevel1");
    // The wobble swings the picture and brings it back.
    engine.Run(0.3);
    // At 0.3 the rock is still tilted; at 0.7 in all it must be upright again, or repeated hits
    // would leave it askew.
    EXPECT_NE(At(5, 0)->m_texture->node().localRotation.z, 0);
    engine.Run(0.4);
    EXPECT_NEAR(At(5, 0)->m_texture->node().localRotation.z, 0, 1e-3);
}

TEST_F(KindsTest, TheSpawnerMakesTheSameObjectsAsTheBoardBuild) {
    // Setup kind, the file entry that stands for the same item, and the goal that lets it in.
    struct Case {
        int setupKind;
        ObjElement entry;
        int goal;
    };
    // Setup kinds and file kinds are numbered apart: setup 9 is file kind 6, setup 12 is kind 9,
    // and setups 10 and 11 are both kind 8, open and closed. A goal of 0 means that the item needs
    // none.
    const std::vector<std::vector<Case>> boards = {
        {{5, {5, 0, 0}, 22}, {9, {6, 0, 0}, 23}, {10, {8, 0, 1}, 34}, {11, {8, 0, 2}, 34}},
        {{12, {9, 0, 0}, 0}, {13, {10, 0, 2}, 36}, {14, {11, 0, 0}, 43}, {3, {2, 1, 2}, 16}},
        {{16, {12, 0, 0}, 45}, {17, {4, 0, 3}, 21}, {6, {4, 0, 1}, 21}},
    };
    for (const auto& cases : boards) {
        std::vector<ObjElement> entries;
        std::vector<Target> goals;
        for (const Case& c : cases) {
            entries.push_back(c.entry);
            if (c.goal != 0) goals.push_back({c.goal, 9});
        }
        if (goals.empty()) goals = {{1, 9}};
        // The file's pieces on row 0, the spawn cells on row 1.
        MapData d = LevelFromPicture(std::string(cases.size(), '.') + "\n" +
                                     std::string(cases.size(), '.'));
        d.objBoxes.clear();
        for (size_t i = 0; i < cases.size(); ++i) {
            ObjElement e = cases[i].entry;
            e.x = static_cast<int>(i);
            d.objBoxes.push_back(e);
            // Names what the spawner is to make in column i of row 1, right above the piece the
            // file places in row 0.
            d.objSetup.push_back({cases[i].setupKind, 0, 0, "", static_cast<int>(i), 1});
        }
        d.targets = goals;
        ASSERT_TRUE(Start(d));
        for (size_t i = 0; i < cases.size(); ++i) {
            const int x = static_cast<int>(i);
            At(x, 1)->node().Destroy();  // the initial fill's
            // The cell is emptied by hand, so the spawner meets a free cell and not a reference to
            // the piece just destroyed.
            gc->Element_Arr[x][1] = {};
            SpawnNewElement(*gc, x, 1);
            // Compared with the neighbour below instead of a fixed text, so the two ways of making
            // a piece cannot drift apart unnoticed.
            EXPECT_EQ(Describe(At(x, 1)), Describe(At(x, 0)))
                << "setup kind " << cases[i].setupKind;
        }
    }
}

TEST_F(KindsTest, EveryKindAndLevelLooksApartAndNoneIsDrawnFromItsInitials) {
    const std::vector<std::string> looks = {
        "element/Dogclaw",
        "element/Item_coin",
        "element/Amphora1",
        "element/Amphora2",
        "element/Amphora3",
        "element/Carrot1",
        "element/Carrot2",
        "element/Carrot3",
        "element/Shell1",
        "element/Shell2",
        "element/bear1",
        "element/bear2",
        "element/bear3",
        "element/rock_1",
        "element/rock_2",
        "element/BottleHoneyLevel2",
        "element/BottleHoneyLevel1",
        "element/item_chick",
        "chick/Idle",
        "monster/idle",
        "ringbox/idle",
        "ringbox/lev1_2",
        "ringbox/lev2_2",
        "flowerpot/idle",
        "flowerpot/Grow",
        "oven/open",
        "oven/close",
        "propsbag/idle",
        "propsbag/open1",
        "propsbag/open2",
        "lantern/idle_blue",
        "lantern/idle_yellow",
        "pizzabox/idle",
        "pizzabox/pizza2",
        "pizzabox/pizza3",
        "pizzabox/pizza4",
        "element/JellyDuck0",
        "element/JellyDuck1",
        "element/JellyDuck2",
        "element/JellyDuck3",
        "element/JellyDuck4",
        "element/JellyDuck5",
        "element/piece_1",
        "element/piece_2",
        "element/piece_3",
        "element/piece_4",
        "element/piece_5",
    };
    engine::SpriteAtlas noRules;  // what a name without a rule would get
    std::set<std::tuple<int, uint32_t, std::string>> seen;
    for (const std::string& name : looks) {
        const engine::SpriteInfo& info = engine.Sprites().Get(name);
        if (info.HasArt()) continue;  // a drawing of its own tells it apart
        const engine::SpriteInfo& bare = noRules.Get(name);
        // The label or the colour has to differ from the fallback; a different shape alone does
        // not count as a rule.
        EXPECT_TRUE(info.label != bare.label || info.color != bare.color) << name << " has no rule";
        const engine::Color c = info.color;
        // Packs the four channels into one number with red on top: opaque red becomes ff0000ff in
        // hex. The casts cut fractions, so two nearly equal colours can fall on one value and
        // count as the same look.
        const uint32_t rgba =
            static_cast<uint32_t>(c.r * 255) << 24 | static_cast<uint32_t>(c.g * 255) << 16 |
            static_cast<uint32_t>(c.b * 255) << 8 | static_cast<uint32_t>(c.a * 255);
        // Shape, colour and label are judged together: two looks may share two of them. insert
        // reports false for a combination already seen.
        EXPECT_TRUE(seen.insert({static_cast<int>(info.shape), rgba, info.label}).second)
            << name << " looks like another kind or level";
    }
    // Animated kinds name every clip they play in their template.
    ASSERT_TRUE(StartWith({{5, 0, 0}, {6, 0, 0}, {8, 0, 1}, {9, 0, 0}, {10, 0, 0}, {11, 0, 0}}));
    // The start of the level is the whole check: these six kinds are set up, and the log must not
    // name a clip as unknown.
    EXPECT_FALSE(Logged("unknown clip"));
}

TEST_F(KindsTest, PicturesNameEveryKindByItsLetter) {
    const char* board = R"(
        k $ v e c m u i
        w j o q n z h R
        d d . . . . . .
        d d . . . . . . )";
    ASSERT_TRUE(Start(board));
    // Rows writes the live board back as letters, so a kind that was read or built wrongly shows
    // up as a different letter.
    EXPECT_EQ(Rows(*gc), Picture(board));
    EXPECT_EQ(ClassOf(At(0, 1)), "jelly duck");
    EXPECT_EQ(At(0, 1), At(1, 0)) << "one duck on its four cells";
    // Three letters do not make a duck: it needs its full block of two by two cells.
    EXPECT_THROW(LevelFromPicture("d d\nd ."), std::invalid_argument);
}

TEST_F(KindsTest, AClosedOvenOpensAndAnOpenOneClosesOncePerMoveAndStaysOpenOnTheLast) {
    ASSERT_TRUE(StartWith({{8, 0, 1}, {8, 0, 2}}));
    auto* open = dynamic_cast<OvenElement*>(At(0, 0));
    auto* closed = dynamic_cast<OvenElement*>(At(1, 0));
    ASSERT_TRUE(open && closed);
    auto& events = core::EventCenter::Instance();
    // This event toggles both ovens. The one sent 0.1 later is ignored, and the one 0.25 after the
    // first counts again, so a repeat within one move does no harm.
    events.Dispatch(core::events::ChangeOvenOpenState);
    engine.Run(0.1);
    events.Dispatch(core::events::ChangeOvenOpenState);
    EXPECT_TRUE(open->m_closing) << "two events 0.1 s apart toggle once";
    EXPECT_FALSE(closed->m_closing);
    EXPECT_EQ(Sprite(open), "oven/close");
    EXPECT_EQ(Sprite(closed), "oven/open");
    engine.Run(0.15);
    events.Dispatch(core::events::ChangeOvenOpenState);
    EXPECT_FALSE(open->m_closing) << "the next move toggles again";
    EXPECT_TRUE(closed->m_closing);

    engine.Run(0.25);
    // With one move left, the toggle goes one way. Here the first oven is open and the second
    // closed, and both must end open.
    gc->m_moveNum = 1;
    events.Dispatch(core::events::ChangeOvenOpenState);
    EXPECT_FALSE(open->m_closing) << "an open oven stays open for the last move";
    EXPECT_FALSE(closed->m_closing) << "and a closed one opens";

    // A destroyed oven no longer listens.
    const size_t before = events.ListenerCount(core::events::ChangeOvenOpenState);
    open->node().Destroy();
    // A frame of zero length gives the destruction its turn without moving any timers.
    engine.Frame(0);
    EXPECT_EQ(events.ListenerCount(core::events::ChangeOvenOpenState), before - 1);
}

TEST_F(KindsTest, ALanternLitInOneMoveGoesDarkAfterTheNextMoveWithoutAHit) {
    ASSERT_TRUE(StartWith({{10, 0, 1}}));
    auto* lantern = dynamic_cast<LanternElement*>(At(0, 0));
    ASSERT_TRUE(lantern);
    EXPECT_EQ(lantern->m_level, 2) << "made dark whatever the file's level";
    // A hit, as the clear pass gives it.
    lantern->m_level = 1;
    // Marks a hit in this move. The first ResetLatern uses up the mark and leaves level 1; the
    // second finds none and goes back to level 2, which is dark.
    lantern->m_can = true;
    lantern->DoLatern();
    EXPECT_EQ(Sprite(lantern), "lantern/idle_yellow");
    gc->ResetLatern();  // the end of the move that lit it
    EXPECT_EQ(lantern->m_level, 1);
    EXPECT_FALSE(lantern->m_can);
    gc->ResetLatern();  // the end of the next move, without a hit
    EXPECT_EQ(lantern->m_level, 2);
    EXPECT_EQ(Sprite(lantern), "lantern/idle_blue");
}

TEST_F(KindsTest, AMonsterJumpsOneCellUpWhenItsColumnIsSettled) {
    struct Case {
        const char* name;
        const char* board;
        int y;  // the monster's row
        std::function<void(GameControl&)> setUp;
        bool jumps;
    };
    // Row 0 is the last line of a picture: in the board of four lines the monster stands at y 2
    // and the gap at 0, two cells down, and still it must not jump.
    const Case cases[] = {
        {"under a plain piece", "R\nm\nG", 1, {}, true},
        {"under another monster", "m\nm\nG", 1, {}, false},
        {"under a chick", "c\nm\nG", 1, {}, false},
        {"over an empty cell further down", "R\nm\nG\n.", 2, {}, false},
        {"at the top", "m\nR\nG", 2, {}, false},
        {"over an empty cell", "R\nm\n.", 1, {}, false},
        {"over a merging piece", "R\nm\nG", 1,
         [](GameControl& g) { g.Element_Arr[0][0]->m_combining = true; }, false},
        {"under a caged piece", "R\nm\nG", 1,
         [](GameControl& g) {
             // The cage goes on 0,2, the cell above the monster: a caged piece cannot be swapped
             // down.
             g.Cage_Arr[0][2] = g.m_obstcaleRoot->CreateChild("cage")->AddComponent<Cage>();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(c.board));
        if (c.setUp) c.setUp(*gc);
        const int y = c.y;
        Element* monster = At(0, y);
        ASSERT_EQ(ClassOf(monster), "monster");
        // In the top row there is no cell above to ask for, so the lookup is skipped.
        Element* above = y + 1 < gc->Col_InMap ? At(0, y + 1) : nullptr;
        gc->MonsterJump();
        if (!c.jumps) {
            EXPECT_EQ(At(0, y), monster);
            continue;
        }
        // The jump is a swap. The array and both m_col values change at once, and the pictures
        // travel afterwards, so the board is already right while the monster is in the air.
        EXPECT_EQ(At(0, y + 1), monster);
        EXPECT_EQ(At(0, y), above);
        EXPECT_EQ(monster->m_col, y + 1);
        EXPECT_EQ(above->m_col, y);
        EXPECT_TRUE(monster->m_jumping);
        // Marks the target cell while the jump runs; a mark left at 1 would make the cell look
        // busy after the landing.
        EXPECT_EQ(gc->Jump_Arr[0][y + 1], 1);
        engine.Run(0.25);
        EXPECT_FALSE(monster->m_jumping);
        EXPECT_EQ(gc->Jump_Arr[0][y + 1], 0);
        EXPECT_TRUE(engine::Near(monster->node().localPosition, gc->GetPoint(0, y + 1)));
        EXPECT_TRUE(engine::Near(above->node().localPosition, gc->GetPoint(0, y)));
    }
}

// On boards with gaps the pieces are often still falling at the end of the move: the jump stops
// their falls, and they must not stay falling (out of every match, the monster out of its exit).
TEST_F(KindsTest, AMonsterJumpingInMidFallLeavesNoPieceFalling) {
    ASSERT_TRUE(Start("R\nm\nG"));
    Element* monster = At(0, 1);
    Element* above = At(0, 2);
    for (Element* p : {monster, above}) {
        // A path made by hand, three steps straight down, gets both pieces falling although no
        // cell below them is empty.
        p->arrayOfPoint = {{0, -1}, {0, -1}, {0, -1}};
        p->Move();
        ASSERT_TRUE(p->m_falling);
    }
    gc->MonsterJump();
    ASSERT_EQ(At(0, 2), monster);
    // Far longer than the 0.25 within which a jump is over, so a flag still set here would not
    // clear by itself.
    engine.Run(1);
    EXPECT_FALSE(monster->m_falling);
    EXPECT_FALSE(above->m_falling);
    EXPECT_FALSE(monster->m_jumping);
    EXPECT_TRUE(engine::Near(monster->node().localPosition, gc->GetPoint(0, 2)));
    EXPECT_TRUE(engine::Near(above->node().localPosition, gc->GetPoint(0, 1)));
}

TEST_F(KindsTest, KindPiecesNextToAMatchAreHitExceptTheToughOnesAndTheWalkers) {
    ASSERT_TRUE(Start(R"(
        . u .
        v Y c
        . j . )"));
    // The match is marked by hand, so MatchObstacle can be tested without a real run of three.
    At(1, 1)->m_matching = true;  // the yellow is part of a match
    gc->MatchObstacle();
    EXPECT_TRUE(At(0, 1)->m_matching) << "a vase";
    EXPECT_TRUE(At(1, 2)->m_matching) << "a bear of level 1";
    EXPECT_FALSE(At(2, 1)->m_matching) << "a chick only leaves through an exit";
    EXPECT_FALSE(At(1, 0)->m_matching) << "a rock of level 2 cracks only under effects";
    // The rock that the match left alone is hit directly now, so what spared it was the source of
    // the hit and not its state.
    gc->HitObstacleAt(1, 0, 0);
    EXPECT_TRUE(At(1, 0)->m_matching) << "an effect's hit";
}

TEST_F(KindsTest, TheJellyDuckFillsItsFourCellsWobblesWithEachLevelAndBouncesWhenTapped) {
    MapData d = LevelFromPicture(R"(
        d d d d
        d d d d
        . . . . )");
    // The first duck fills columns 0 and 1, the second columns 2 and 3, both in rows 1 and 2; row
    // 0 stays free of them.
    ASSERT_TRUE(Start(d));
    auto* first = dynamic_cast<JellyDuck*>(At(0, 2));
    auto* second = dynamic_cast<JellyDuck*>(At(2, 2));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->m_type, 0);
    EXPECT_EQ(second->m_type, 1) << "numbered in placing order";
    EXPECT_TRUE(Logged("big duck init 2 2 tt= 1"));
    // The four cells hold the same pointer, so whichever cell is asked leads to the one duck with
    // its one level.
    for (auto [x, y] : {std::pair{0, 2}, {1, 2}, {0, 1}, {1, 1}})
        EXPECT_EQ(At(x, y), first);
    EXPECT_EQ(first->m_level, 5);
    EXPECT_EQ(Sprite(first), "element/JellyDuck5");
    EXPECT_EQ(first->node().Parent(), gc->m_obstcaleRoot.Get());

    first->m_level = 3;
    first->SetLevel();
    EXPECT_EQ(Sprite(first), "element/JellyDuck3");
    // Below level 0 there is no picture to change to, so SetLevel has to keep the one of level 3.
    first->m_level = -1;
    first->SetLevel();
    EXPECT_EQ(Sprite(first), "element/JellyDuck3") << "nothing below level 0";

    engine::PointerEvent tap;
    engine::Node* picture = first->m_texture->GetNode();
    first->OnPointerClick(tap);
    EXPECT_TRUE(first->m_bouncing);
    engine.Run(0.15);
    // Taken in the middle of the bounce, to show that the picture really changed its scale. The
    // second tap must not stretch the bounce, which has to be over 0.5 after the first.
    const engine::Vec3 squashed = picture->localScale;
    first->OnPointerClick(tap);  // ignored while it bounces
    engine.Run(0.35);
    EXPECT_FALSE(first->m_bouncing);
    EXPECT_NE(squashed.x, 1);
    EXPECT_TRUE(engine::Near(picture->localScale, engine::Vec3::One()));
}

TEST(KindsFile, APropsBagMustNameASpecialPiece) {
    struct Case {
        const char* content;
        bool sound;
    };
    // The content decides, whatever the type and level of the entry say: both are 0 in all nine
    // cases.
    const Case cases[] = {{"", true},   {"0", true},   {"4", true},   {"35", true}, {"1234", true},
                          {"6", false}, {"10", false}, {"37", false}, {"-2", false}};
    for (const Case& c : cases) {
        MapData d = LevelFromPicture("R G B");
        d.objBoxes.push_back({9, 0, 0, c.content, 1, 0});
        // CheckMapData answers with the fault as text, and a sound map gives none.
        const std::string fault = CheckMapData(d);
        EXPECT_EQ(fault.empty(), c.sound) << c.content << ": " << fault;
        if (!c.sound) {
            // The wording is checked too, so a map refused for some other reason does not pass for
            // a bad bag.
            EXPECT_NE(fault.find("names no special piece"), std::string::npos) << fault;
        }
    }
}
