/*
 * Checks that the JSON tables load, and that a bad table is reported with its path and the place
 * of the fault. Tests lay their own tables over the shipped ones by writing them to a resource
 * folder that the fixture adds to the engine. Start-up tables go through ConfigTables::LoadAll,
 * which hands back the error, while tutorials are read per level and only log theirs. A table must
 * be written before the call that reads it.
 */
#include "core/ConfigTables.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "CoreTest.h"

namespace core::test {
namespace {

namespace fs = std::filesystem;

struct ConfigTest : CoreTest {
    // Starts from the base fixture's folder, which exists by the time this member is initialised.
    fs::path resources = dir / "resources";

    // A table of our own, found before the shipped one of the same path.
    void Put(const std::string& path, const std::string& text) {
        // Table paths contain folders, such as Configs/GameConfig, and carry no extension, so both
        // are added here.
        fs::create_directories((resources / path).parent_path());
        std::ofstream(resources / (path + ".json")) << text;
    }
    ConfigTest() { engine.AddResourceDir(resources); }
};

// The result points into the table and is valid only as long as the table is; null means no row
// has that title.
const RewardConfig* Row(const ShopConfigs& table, const std::string& title) {
    for (const auto& row : table.configs)
        if (row.title == title) return &row;
    return nullptr;
}

TEST_F(ConfigTest, TheShippedTablesLoadAndHoldTheRowsTheScreensIndex) {
    ASSERT_EQ(ConfigTables::LoadAll(), std::nullopt);
    EXPECT_EQ(CountAt(engine::LogLevel::Error), 0);

    EXPECT_GE(GameConfig::Instance().MaxLevel, 1);
    EXPECT_EQ(&GameConfig::Instance(), &GameConfig::Instance());
    ASSERT_NE(ConfigTables::Boosters(), nullptr);
    EXPECT_EQ(ConfigTables::Boosters()->boosterDatas.size(), 7u);

    const ShopConfigs* shop = ConfigTables::Shop(ConfigTables::kShopConfigs);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(Row(*shop, "gloryfavor"), nullptr);
    ASSERT_NE(Row(*shop, "specialoffer"), nullptr);
    ASSERT_NE(Row(*shop, "noads"), nullptr);
    EXPECT_TRUE(Row(*shop, "noads")->isRemoveAd);

    EXPECT_EQ(ConfigTables::Shop(ConfigTables::kDailyConfigs)->configs.size(), 7u);
    EXPECT_GE(ConfigTables::Shop(ConfigTables::kWelcomeConfigs)->configs.size(), 4u);
    // The rows are checked by position as well as by title, so reordering the shipped table fails
    // here. The size is asserted first to keep the indexing in range.
    const auto& grandpa = ConfigTables::Shop(ConfigTables::kGrandPaConfigs)->configs;
    ASSERT_EQ(grandpa.size(), 5u);
    EXPECT_EQ(grandpa[0].title, "grandpa0.99");
    EXPECT_EQ(grandpa[4].title, "grandpa9.99");
    const auto& team = ConfigTables::Shop(ConfigTables::kTeamPackConfigs)->configs;
    ASSERT_EQ(team.size(), 3u);
    EXPECT_EQ(team[0].title, "starteam");
    EXPECT_EQ(team[1].title, "gloryteam");
    EXPECT_EQ(team[2].title, "superteam");
}

// The fault is a part of the expected message, not the whole of it.
struct BrokenCase {
    const char* path;
    const char* text;  // null: the file is missing
    const char* fault;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. It makes a failing case print its path and fault instead of raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.path << ": " << c.fault;
}

class BrokenTable : public ConfigTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTable, StopsStartUpWithTheFileAndTheFault) {
    const BrokenCase& c = GetParam();
    std::optional<ConfigError> error;
    // Bad text can be laid over the shipped table, but a missing file cannot: the shipped one
    // would be found instead. That case therefore needs an engine with no shipped folder at all.
    if (c.text) {
        Put(c.path, c.text);
        error = ConfigTables::LoadAll();
    } else {
        // An engine whose only resource folder is empty, in place of the shipped one.
        const char* shipped = std::getenv("MATCH3_RESOURCES");
        // Copied because setenv may invalidate the pointer returned by getenv. Afterwards the
        // pointer is only compared with null, to tell an unset variable from an empty one.
        std::string keep = shipped ? shipped : "";
        fs::create_directories(resources);
        ::setenv("MATCH3_RESOURCES", resources.c_str(), 1);
        {
            // Built while the variable points at the empty folder, and destroyed before the
            // variable is put back.
            engine::Engine bare;
            error = ConfigTables::LoadAll();
        }
        if (shipped)
            ::setenv("MATCH3_RESOURCES", keep.c_str(), 1);
        else
            ::unsetenv("MATCH3_RESOURCES");
    }
    ASSERT_TRUE(error.has_value());
    // In the empty folder every table is missing, yet the error names Configs/GameConfig, so that
    // is the table reported first.
    EXPECT_EQ(error->path, c.path);
    EXPECT_NE(error->fault.find(c.fault), std::string::npos) << error->Message();
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenTable,
    ::testing::Values(BrokenCase{"Configs/GameConfig", nullptr, "not found"},
                      BrokenCase{"Configs/GameConfig", "{\"MaxLevel\": 20,", "parse"},
                      BrokenCase{"Configs/GameConfig", "[1, 2]", "expected an object"},
                      BrokenCase{"Configs/GameConfig", "{\"MaxLevel\": \"many\"}",
                                 "MaxLevel: expected an integer"},
                      BrokenCase{
                          "Configs/ShopConfigs",
                          R"({"configs": [{"title": "a", "list": [{"type": 12, "num": 1}]}]})",
                          "configs[0].list[0].type: 12 refused"},
                      BrokenCase{"Configs/DailyConfigs", R"({"configs": [{"coin": -100}]})",
                                 "configs[0].coin: -100 refused"},
                      BrokenCase{"Configs/TeamPackConfigs", R"({"configs": [{"price": "cheap"}]})",
                                 "configs[0].price: expected a number"},
                      BrokenCase{"Configs/BoosterConfig",
                                 R"({"boosterDatas": [{"boosterName": "Rocket", "price": 10}]})",
                                 "boosterDatas: "}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
        // Drops "Configs/", whose slash is not allowed in a test name. The index keeps names apart
        // where a table has several cases, as in GameConfig0 and GameConfig1.
        std::string name = std::string(info.param.path).substr(8) + std::to_string(info.index);
        return name;
    });

TEST_F(ConfigTest, FieldsAbsentFromGameConfigStayZero) {
    Put("Configs/GameConfig", R"({"MaxLevel": 40, "OpenWinLevel": 9})");
    GameConfig& config = GameConfig::Instance();
    EXPECT_EQ(config.MaxLevel, 40);
    EXPECT_EQ(config.OpenWinLevel, 9);
    EXPECT_EQ(config.OpenBooksLevel, 0);
    EXPECT_EQ(config.FreeCoinLevel, 0);
}

TEST_F(ConfigTest, TutorialsAreOptionalAndTheirCellsMustLieOnTheBoard) {
    // Asked for before the file exists and found once it does, so the absence of a tutorial is not
    // remembered.
    EXPECT_EQ(ConfigTables::Guide(3), std::nullopt);
    EXPECT_EQ(CountAt(engine::LogLevel::Error), 0) << "a level without a tutorial is normal";

    Put("guide/level3", R"({"level": 3, "stepList": [{"guideText": "Swap!",
        "showPoints": [[2, 3], [3, 3]], "swapPoints": [[2, 3], [3, 3]], "direction": 3}]})");
    auto guide = ConfigTables::Guide(3);
    ASSERT_TRUE(guide.has_value());
    ASSERT_EQ(guide->stepList.size(), 1u);
    EXPECT_EQ(guide->stepList[0].direction, GuideDirection::Right);
    EXPECT_EQ(guide->stepList[0].swapPoints[1], (engine::Vec2{3, 3}));

    // Two kinds of bad cell: column 9 lies off the board, and 1.5 is not a whole cell. Either one
    // drops the whole tutorial and logs one message that names the file, the step and the list.
    Put("guide/level4", R"({"level": 4, "stepList": [{"showPoints": [[9, 0]]}]})");
    Put("guide/level5", R"({"level": 5, "stepList": [{"swapPoints": [[1.5, 0]]}]})");
    EXPECT_EQ(ConfigTables::Guide(4), std::nullopt);
    EXPECT_EQ(ConfigTables::Guide(5), std::nullopt);
    EXPECT_EQ(Count("guide/level4: stepList[0].showPoints"), 1);
    EXPECT_EQ(Count("guide/level5: stepList[0].swapPoints"), 1);
}

}  // namespace
}  // namespace core::test
