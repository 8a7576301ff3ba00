// The authored level files: each one reads soundly and stores the outline the editor would
// compute from its board codes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "level/BoardOutline.h"
#include "level/LevelFile.h"

using namespace level;

namespace {

constexpr int kAuthoredLevels = 20;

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

}  // namespace

TEST(LevelFiles, EveryAuthoredLevelReadsWithItsOutline) {
    for (int level = 1; level <= kAuthoredLevels; ++level) {
        auto text = ReadResource(LevelPath(level));
        ASSERT_TRUE(text) << LevelPath(level);
        std::string fault;
        auto data = ReadMapData(*text, fault);
        ASSERT_TRUE(data) << LevelPath(level) << ": " << fault;
        EXPECT_EQ(data->groundData, GroundData(BoardOutline(*data))) << LevelPath(level);
    }
}
