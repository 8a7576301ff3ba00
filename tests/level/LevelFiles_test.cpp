// The shipped level files: every one loads through the level store (so none is refused, an
// unreachable goal included) and stores the outline the editor would compute from its board
// codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Singleton.h"
#include "level/BoardOutline.h"
#include "level/LevelDataStore.h"
#include "level/LevelFile.h"

using namespace level;

namespace {

std::string ResourceDir() {
    const char* dir = std::getenv("MATCH3_RESOURCES");
    return dir ? dir : MATCH3_RESOURCE_DIR;
}

std::optional<std::string> ReadResource(const std::string& path) {
    std::ifstream in(ResourceDir() + "/" + path + ".json");
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The numbers of the shipped "maps/mapN" files, in order.
std::vector<int> ShippedLevels() {
    std::vector<int> levels;
    for (const auto& entry : std::filesystem::directory_iterator(ResourceDir() + "/maps")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json" || name.rfind("map", 0) != 0) continue;
        levels.push_back(std::stoi(name.substr(3)));
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

}  // namespace

TEST(LevelFiles, EveryShippedLevelLoadsWithItsOutline) {
    const std::vector<int> levels = ShippedLevels();
    ASSERT_GE(levels.size(), 20u);
    // The map plays them in order, so they ship without a gap.
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i], static_cast<int>(i) + 1);
    LevelDataStore& store = LevelDataStore::Instance();
    store.SetReader(ReadResource);
    for (int level : levels) {
        const MapData* data = store.GetMapData(level);
        ASSERT_TRUE(data) << LevelPath(level) << ": " << store.LastFault();
        EXPECT_EQ(data->groundData, GroundData(BoardOutline(*data))) << LevelPath(level);
    }
    core::ResetSingletonsForTests();
}

// The game's last level is the last shipped one: past it the map shows the coming-soon notice
// instead of opening a level that does not exist.
TEST(LevelFiles, TheLastPlayableLevelIsTheLastShippedOne) {
    const std::optional<std::string> config = ReadResource("Configs/GameConfig");
    ASSERT_TRUE(config);
    const nlohmann::json j = nlohmann::json::parse(*config, nullptr, false);
    ASSERT_TRUE(j.is_object() && j.contains("MaxLevel"));
    EXPECT_EQ(j["MaxLevel"].get<int>(), ShippedLevels().back());
}
