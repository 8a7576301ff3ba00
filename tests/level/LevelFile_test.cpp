/*
 * Tests the reading of level files, from JSON text to a MapData, and the store that caches the
 * result. ReadMapData returns nothing for a file it refuses and puts the reason in a text, which
 * the tests check along with the refusal. Most start from a small sound file, change a few fields
 * and pass it on as text, so a refusal can be traced to that change. The rest cover the window
 * text, the difficulty rule and the store's reads and errors.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/Log.h"
#include "level/BoardPicture.h"
#include "level/LevelDataStore.h"
#include "level/LevelFile.h"

using namespace level;

using nlohmann::json;

namespace {

// A sound 3 x 2 level file to break one field at a time.
json SoundFile() {
    // Small enough to count by hand: 6 board codes and, as groundData has one more column and row,
    // 4 x 3 = 12 ground codes. Cases below rely on its single goal and on its creator at index 4
    // being the one of colour 5.
    MapData d = LevelFromPicture(R"(
        ? ? ?
        ? ? ? )");
    return json::parse(ToJson(d).dump());
}

// The object lists share this shape, but the numbers mean different things in each: level is a
// box's level, yet a missile's direction. The text is the argument, such as a ruler's length, a
// missile's count or the digits of a spawn rule. Cells count y from the bottom, so y 1 is the top
// row of the 3 x 2 board.
json Obj(int kind, int type, int level, std::string text, int x, int y) {
    return json{{"kind", kind},      {"type", type}, {"level", level},
                {"specified", text}, {"x", x},       {"y", y}};
}

}  // namespace

TEST(LevelFile, MissingKeysTakeTheirDefaults) {
    // The arrays are written at the size the defaults ask for: 9 x 9 = 81 board codes and 10 x 10
    // = 100 ground codes.
    json file = {{"targets", {{{"type", 1}, {"num", 5}}}},
                 {"creators", {{{"k", 1}, {"v", 1}}}},
                 {"boradData", std::vector<int>(81, 0)},
                 {"groundData", std::vector<int>(100, 11)}};
    std::string fault;
    auto d = ReadMapData(file.dump(), fault);
    ASSERT_TRUE(d) << fault;
    EXPECT_EQ(d->width, 9);
    EXPECT_EQ(d->height, 9);
    EXPECT_EQ(d->move, 20);
    EXPECT_EQ(d->difficulty, 0);
    EXPECT_TRUE(d->objBoxes.empty());
    EXPECT_TRUE(d->objSetup.empty());
}

TEST(LevelFile, BoardCodesAreReadFromTheTopRow) {
    json file = SoundFile();
    // Index i is the cell x = i % width, y = height - 1 - i / width. So index 0 is (0, 1) and
    // index 5 is (2, 0).
    file["boradData"] = {-2, 0, 0, 0, 0, -1};
    std::string fault;
    auto d = ReadMapData(file.dump(), fault);
    ASSERT_TRUE(d) << fault;
    EXPECT_EQ(d->BoardCodeAt(0, 1), kCellSpawn);
    EXPECT_EQ(d->BoardCodeAt(2, 0), kCellGap);
    EXPECT_EQ(d->BoardCodeAt(1, 1), kCellOrdinary);
}

// Each case pairs a change with a part of the message it must bring. The order of the checks
// matters: a width of 10 also makes both arrays too short, but the message has to name the width,
// so the size must be checked before the arrays.
TEST(LevelFile, BrokenFilesAreRefusedWithTheirFault) {
    struct Case {
        const char* fault;  // a part of the message
        std::function<void(json&)> breakIt;
    };
    const Case cases[] = {
        {"width 10 is outside 1 to 9", [](json& f) { f["width"] = 10; }},
        {"width 0 is outside", [](json& f) { f["width"] = 0; }},
        {"height 12 is outside 1 to 11", [](json& f) { f["height"] = 12; }},
        {"width is not an integer", [](json& f) { f["width"] = "3"; }},
        {"move 0 is below 1", [](json& f) { f["move"] = 0; }},
        {"difficulty 3", [](json& f) { f["difficulty"] = 3; }},
        {"boradData holds 5 codes, not 6", [](json& f) { f["boradData"].erase(0); }},
        {"boradData[2]: code 4", [](json& f) { f["boradData"][2] = 4; }},
        {"boradData is missing", [](json& f) { f.erase("boradData"); }},
        {"groundData holds 11 codes, not 12", [](json& f) { f["groundData"].erase(0); }},
        {"groundData[0]: code -5", [](json& f) { f["groundData"][0] = -5; }},
        {"groundData is missing", [](json& f) { f.erase("groundData"); }},
        {"targets holds 5 goals",
         [](json& f) {
             for (int i = 0; i < 4; ++i)
                 f["targets"].push_back({{"type", 2}, {"num", 1}});
         }},
        {"targets holds 0 goals", [](json& f) { f["targets"] = json::array(); }},
        {"targets[0]: type 54", [](json& f) { f["targets"][0]["type"] = 54; }},
        {"creators[0]: v -1", [](json& f) { f["creators"][0]["v"] = -1; }},
        {"objBoxes[0]: cell (3, 0) is outside the 3 x 2 board",
         [](json& f) { f["objBoxes"] = {Obj(0, 1, 0, "", 3, 0)}; }},
        {"objTp[0]: cell (0, -1)", [](json& f) { f["objTp"] = {Obj(2, 2, 0, "", 0, -1)}; }},
        {"plain piece type 0 is outside 1 to 5",
         [](json& f) { f["objBoxes"] = {Obj(0, 0, 0, "", 0, 0)}; }},
        {"special piece level 5", [](json& f) { f["objBoxes"] = {Obj(0, 6, 5, "", 0, 0)}; }},
        {"bag content \"two\" is not an integer",
         [](json& f) { f["objBoxes"] = {Obj(9, 0, 0, "two", 0, 0)}; }},
        {"spawn count \"1.5\" is not an integer",
         [](json& f) { f["objSetup"] = {Obj(1, 0, 0, "1.5", 0, 1)}; }},
        {"spawn colour 7 in 137 is not one the generator makes",
         [](json& f) { f["objSetup"] = {Obj(4, 0, 0, "137", 0, 1)}; }},
        {"spawn special 6 in 26 is not one the generator makes",
         [](json& f) { f["objSetup"] = {Obj(7, 0, 0, "26", 0, 1)}; }},
        {"spawn digits 20000 name nothing",
         [](json& f) { f["objSetup"] = {Obj(4, 0, 0, "20000", 0, 1)}; }},
        {"specified is not a text",
         [](json& f) {
             f["objSetup"] = {Obj(1, 0, 0, "", 0, 1)};
             f["objSetup"][0]["specified"] = 3;
         }},
        {"ruler covers cells (0, 0) to (3, 0)",
         [](json& f) { f["objObstacles"] = {Obj(3, 2, 1, "4", 0, 0)}; }},
        {"ruler length \"x\"", [](json& f) { f["objObstacles"] = {Obj(8, 3, 1, "x", 0, 0)}; }},
        {"missile covers cells (0, 2)",
         [](json& f) { f["objObstacles"] = {Obj(7, 1, 1, "3", 0, 1)}; }},
        {"missile colour 6", [](json& f) { f["objObstacles"] = {Obj(7, 6, 1, "", 0, 0)}; }},
        {"missile direction 0 is outside 1 to 4",
         [](json& f) { f["objObstacles"] = {Obj(7, 2, 0, "3", 0, 0)}; }},
        {"missile direction 5 is outside 1 to 4",
         [](json& f) { f["objObstacles"] = {Obj(7, 2, 5, "3", 0, 0)}; }},
        {"missile count 0 is outside 1 to 99",
         [](json& f) { f["objObstacles"] = {Obj(7, 2, 4, "0", 0, 0)}; }},
        {"missile count 100 is outside 1 to 99",
         [](json& f) { f["objObstacles"] = {Obj(7, 2, 4, "100", 0, 0)}; }},
        {"missile count \"many\" is not an integer",
         [](json& f) { f["objObstacles"] = {Obj(7, 2, 4, "many", 0, 0)}; }},
        {"objBigObstacles[1] covers cell (1, 0), which objBigObstacles[0] covers already",
         [](json& f) {
             // A big obstacle covers x to x + 1 and y - 1 to y. The first one takes (0, 0) to (1,
             // 1), so the two meet in column 1, and the message names the lower of the shared
             // cells.
             f["objBigObstacles"] = {Obj(0, 0, 0, "", 0, 1), Obj(5, 0, 0, "", 1, 1)};
         }},
        {"objObstacles[1] covers cell (2, 0), which objObstacles[0] covers already",
         [](json& f) {
             f["objObstacles"] = {Obj(7, 3, 1, "4", 2, 0), Obj(0, 1, 1, "", 2, 0)};
         }},
        {"objObstacles[0] covers cell (1, 1), which objBigObstacles[0] covers already",
         [](json& f) {
             f["objBigObstacles"] = {Obj(2, 0, 0, "", 0, 1)};
             f["objObstacles"] = {Obj(7, 1, 4, "5", 1, 1)};
         }},
        {"objObstacles[0] covers cell (0, 0), which objBigObstacles[0] covers already",
         [](json& f) {
             f["objBigObstacles"] = {Obj(4, 0, 0, "", 0, 1)};
             // The block reaches down from the cell it is placed on, so from (0, 1) it covers (0,
             // 0) too.
             f["objObstacles"] = {Obj(0, 1, 1, "", 0, 0)};
         }},
        {"big obstacle kind 3 covers cell (1, 1), outside play (board code -1)",
         [](json& f) {
             // Index 1 is cell (1, 1), the upper right cell of a block placed at (0, 1).
             f["boradData"][1] = -1;
             f["objBigObstacles"] = {Obj(3, 0, 0, "", 0, 1)};
         }},
        {"big obstacle kind 6 covers",
         [](json& f) { f["objBigObstacles"] = {Obj(6, 0, 0, "", 0, 1)}; }},
        {"big obstacle kind 0 covers cells (2, 0) to (3, 1)",
         [](json& f) { f["objBigObstacles"] = {Obj(0, 0, 0, "", 2, 1)}; }},
        {"objObstacles[0]: obstacle kind 15 is unknown",
         [](json& f) { f["objObstacles"] = {Obj(15, 1, 1, "", 0, 0)}; }},
        {"objObstacles[1]: box type 7 is outside 1 to 6",
         [](json& f) {
             // The first box is sound, so the message has to carry the index of the entry at fault
             // and not simply 0.
             f["objObstacles"] = {Obj(0, 1, 1, "", 0, 0), Obj(0, 7, 1, "", 1, 0)};
         }},
        {"box level 0 is outside 1 to 5",
         [](json& f) { f["objObstacles"] = {Obj(0, 3, 0, "", 0, 0)}; }},
        {"stone level 6 is outside 1 to 5",
         [](json& f) { f["objObstacles"] = {Obj(2, 0, 6, "", 0, 0)}; }},
        {"macaroon track piece 0 is outside 1 to 4",
         [](json& f) { f["objObstacles"] = {Obj(14, 1, 0, "", 0, 0)}; }},
        {"objBigObstacles[0]: big obstacle kind 99 is unknown",
         [](json& f) { f["objBigObstacles"] = {Obj(99, 0, 0, "", 2, 1)}; }},
        {"objCage[0]: cage level 3 is outside 1 to 2",
         [](json& f) { f["objCage"] = {Obj(0, 0, 3, "", 0, 0)}; }},
        {"objCage[0]: macaroon direction 5 is outside 1 to 4",
         [](json& f) { f["objCage"] = {Obj(1, 0, 5, "", 0, 0)}; }},
        {"objCage[0]: cage kind 2 is unknown",
         [](json& f) { f["objCage"] = {Obj(2, 0, 1, "", 0, 0)}; }},
        {"window \"RED:x:2:2\": count",
         [](json& f) { f["objRubber"] = {Obj(1, 0, 1, "RED:x:2:2", 0, 1)}; }},
        {"window \"RED:3:0:2\": width",
         [](json& f) { f["objRubber"] = {Obj(1, 0, 1, "RED:3:0:2", 0, 1)}; }},
        {"the board has no ordinary cell",
         [](json& f) { f["boradData"] = {-2, -2, -2, -1, -3, -1}; }},
        {"creators are empty", [](json& f) { f["creators"] = json::array(); }},
        {"creators all weigh 0",
         [](json& f) {
             // The list is not empty, so it passes the check before this one, but weights that add
             // up to 0 leave nothing to draw from.
             f["creators"] = {{{"k", 1}, {"v", 0}}, {{"k", 2}, {"v", 0}}};
         }},
        {"targets[1]: the goal of 6 pieces of colour 5 is unreachable",
         [](json& f) {
             f["creators"].erase(4);
             f["targets"].push_back({{"type", 5}, {"num", 6}});
         }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case; otherwise the changes would pile up and an earlier fault
        // would answer for a later one.
        json file = SoundFile();
        c.breakIt(file);
        std::string fault;
        EXPECT_FALSE(ReadMapData(file.dump(), fault)) << c.fault;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << "got: " << fault;
    }
    std::string fault;
    EXPECT_FALSE(ReadMapData("{\"width\": 3,", fault));
    EXPECT_EQ(fault, "the file is not valid JSON");
    EXPECT_FALSE(ReadMapData("[1, 2]", fault));
    EXPECT_EQ(fault, "the file is not a JSON object");
}

TEST(LevelFile, SoundObjectsPass) {
    json file = SoundFile();
    // Several values sit at the edge of their range: box type 6 at level 5, stone level 1, track
    // piece 4. The ruler of length 3 runs from (0, 0) to (2, 0) and just fits. It crosses the box
    // on (1, 0), so rulers must stay out of the check for shared cells.
    file["objObstacles"] = {Obj(3, 2, 1, "3", 0, 0), Obj(3, 2, 2, "9", 0, 1),
                            Obj(7, 5, 2, "6", 2, 1), Obj(0, 6, 5, "", 1, 0),
                            Obj(2, 0, 1, "", 0, 1),  Obj(14, 3, 4, "", 1, 1)};
    file["objCage"] = {Obj(0, 0, 2, "", 0, 0), Obj(1, 0, 4, "", 1, 0)};
    // The text "no config" does not have four fields, yet the file passes. WindowConfigText below
    // shows which window faults stay with their entry.
    file["objRubber"] = {Obj(1, 0, 1, "PINK:4:2:2", 0, 1), Obj(1, 0, 2, "no config", 2, 1)};
    file["objBoxes"] = {Obj(0, 7, 2, "", 0, 0), Obj(9, 0, 0, "", 1, 0)};
    std::string fault;
    EXPECT_TRUE(ReadMapData(file.dump(), fault)) << fault;
    // A big block beside a missile, each on cells of its own.
    json big = SoundFile();
    big["objBigObstacles"] = {Obj(0, 0, 0, "", 1, 1)};
    big["objObstacles"] = {Obj(7, 5, 2, "6", 0, 1)};
    EXPECT_TRUE(ReadMapData(big.dump(), fault)) << fault;
}

// A colour goal is refused when nothing in the level can bring that colour. What counts is a
// creator with a weight above 0, a placed plain piece, or a spawn rule of kind 4 with the colour
// among its digits: 139 contains 3, blue, and 12 does not. Kind 7 names specials, so its 3 is no
// blue.
TEST(LevelFile, AColourGoalNeedsSomethingThatGivesTheColour) {
    struct Case {
        const char* name;
        bool reachable;
        std::function<void(json&)> give;
    };
    // The level's generator makes red and yellow only; its goal is blue.
    const Case cases[] = {
        {"nothing gives blue", false, [](json&) {}},
        {"a creator", true,
         [](json& f) {
             f["creators"].push_back({{"k", 3}, {"v", 2}});
         }},
        {"a creator of weight 0", false,
         [](json& f) {
             f["creators"].push_back({{"k", 3}, {"v", 0}});
         }},
        {"a placed piece", true, [](json& f) { f["objBoxes"] = {Obj(0, 3, 0, "", 1, 0)}; }},
        {"a placed special", false, [](json& f) { f["objBoxes"] = {Obj(0, 6, 3, "", 1, 0)}; }},
        {"a restricted spawn listing blue", true,
         [](json& f) { f["objSetup"] = {Obj(4, 0, 0, "139", 0, 1)}; }},
        {"a restricted spawn without blue", false,
         [](json& f) { f["objSetup"] = {Obj(4, 0, 0, "12", 0, 1)}; }},
        {"a spawn rule of another kind", false,
         [](json& f) { f["objSetup"] = {Obj(7, 0, 0, "3", 0, 1)}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json file = SoundFile();
        file["creators"] = {{{"k", 1}, {"v", 1}}, {{"k", 2}, {"v", 1}}};
        file["targets"] = {{{"type", 3}, {"num", 9}}};
        c.give(file);
        std::string fault;
        EXPECT_EQ(ReadMapData(file.dump(), fault).has_value(), c.reachable) << fault;
        if (!c.reachable) {
            // Without this, a refusal for some other reason would pass as proof of the colour
            // rule.
            EXPECT_NE(fault.find("colour 3 is unreachable"), std::string::npos);
        }
    }
    // A restricted spawn without a number brings pink; a goal already met asks for nothing.
    json file = SoundFile();
    file["creators"] = {{{"k", 1}, {"v", 1}}};
    file["targets"] = {{{"type", 5}, {"num", 4}}, {{"type", 2}, {"num", 0}}};
    file["objSetup"] = {Obj(4, 0, 0, "", 0, 1)};
    std::string fault;
    EXPECT_TRUE(ReadMapData(file.dump(), fault)) << fault;
}

TEST(LevelFile, WindowConfigText) {
    std::string fault;
    // The fields are the goal word, the count, the width and the height, and the word bottle gives
    // goal type 50. The last argument may be left out by a caller that does not need it.
    auto cfg = ParseWindowConfig("bottle:12:3:2", fault);
    ASSERT_TRUE(cfg);
    EXPECT_EQ(cfg->targetType, 50);
    EXPECT_EQ(cfg->count, 12);
    EXPECT_EQ(cfg->width, 3);
    EXPECT_EQ(cfg->height, 2);
    // An unknown word or a missing field is a fault of its own, never a silent red window.
    bool entryOnly = false;
    EXPECT_FALSE(ParseWindowConfig("PURPLE:1:1:1", fault, &entryOnly));
    EXPECT_NE(fault.find("\"PURPLE\" is not RED"), std::string::npos) << fault;
    EXPECT_TRUE(entryOnly);
    EXPECT_FALSE(ParseWindowConfig("RED:1:1", fault, &entryOnly));
    EXPECT_NE(fault.find("3 fields, not four"), std::string::npos) << fault;
    EXPECT_TRUE(entryOnly);
    // The flag is still true from the call before, so the parser has to write false itself and not
    // just leave it alone.
    EXPECT_FALSE(ParseWindowConfig("RED:x:1:1", fault, &entryOnly));
    EXPECT_FALSE(entryOnly) << "a number that is not one refuses the file";
}

// Above level 100 the last digit decides: 5 gives difficulty 1 and 9 gives 2. Up to 100 the value
// stays as it was, so 95 and 99 keep their 0 and a 2 from the file is not overwritten.
TEST(LevelFile, DifficultyRule) {
    const std::pair<int, int> cases[] = {{115, 1}, {119, 2}, {105, 1}, {109, 2},
                                         {100, 0}, {15, 0},  {95, 0},  {99, 0}};
    for (auto [level, difficulty] : cases) {
        MapData d;
        ApplyDifficultyRule(level, d);
        EXPECT_EQ(d.difficulty, difficulty) << level;
    }
    MapData hard;
    hard.difficulty = 2;
    ApplyDifficultyRule(95, hard);
    EXPECT_EQ(hard.difficulty, 2);
}

TEST(LevelDataStore, CachesUntilAStageReadAndRefusesBrokenFiles) {
    std::map<std::string, std::string> files;
    json sound = SoundFile();
    files["maps/map115"] = sound.dump();
    json broken = sound;
    broken["width"] = 12;
    files["maps/map7"] = broken.dump();
    int reads = 0;
    LevelDataStore store;
    // Takes the place of the disk and counts the requests, which tells a cached answer from a real
    // read. Both captured variables are declared before the store, so they outlive it.
    store.SetReader([&](const std::string& path) -> std::optional<std::string> {
        ++reads;
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    });

    const MapData* a = store.GetMapData(115);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->difficulty, 1);
    EXPECT_EQ(store.GetMapData(115), a);
    EXPECT_EQ(reads, 1);
    // The stage read goes to the reader although level 115 is cached, and it ends the cached
    // copy's use. The plain request after it therefore reads again and sets Stage back to 0, which
    // makes 1 + 1 + 1 = 3 reads.
    ASSERT_TRUE(store.LoadStageMapData(115, 2));
    EXPECT_EQ(store.Stage(), 2);
    store.GetMapData(115);
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(store.Stage(), 0);

    // The count may already hold errors from before, so the difference is compared: one for the
    // broken level 7 and one for level 8, which has no file.
    const int errors = engine::LoggedErrorCount();
    EXPECT_EQ(store.GetMapData(7), nullptr);
    EXPECT_EQ(store.LastFault(), "width 12 is outside 1 to 9");
    EXPECT_EQ(store.GetMapData(8), nullptr);
    EXPECT_EQ(store.LastFault(), "the file is missing");
    EXPECT_EQ(engine::LoggedErrorCount(), errors + 2);
}
