// Every label a template ships fits its box, measured with the game's font: labels break
// lines only where their text says, so a line wider than its box runs over the panel's edge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/sdl/TextCache.h"

namespace fs = std::filesystem;
using engine::TextCache;

namespace {

// One line too wide for its box: where it sits, its text without colour tags, and both widths in
// the same unit.
struct Fault {
    std::string where, line;
    float width, box;
};

// Walks a node and its children depth first, appending to faults rather than failing, so the
// caller can report them after the walk. The path grows by a name per level, as in
// menu.json/Root/Label, with ? for a node without a name.
void CheckNode(const nlohmann::json& node, const std::string& path, TextCache& font,
               std::vector<Fault>& faults) {
    if (!node.is_object()) return;
    const std::string here = path + "/" + node.value("name", std::string("?"));
    const auto size = node.find("size");
    // Without a two-entry size, or with stretch set, there is no fixed width to compare with; the
    // children are still visited.
    const bool boxed = size != node.end() && size->is_array() && size->size() == 2 &&
                       !node.value("stretch", false);
    if (boxed && node.contains("components") && node["components"].is_array()) {
        for (const auto& c : node["components"]) {
            if (!c.is_object() || c.value("type", "") != "Text" || !c["text"].is_string()) continue;
            // Colour tags take up no room, so opening and closing ones are cut before measuring.
            static const std::regex kTags(R"(</?color[^>]*>)");
            const std::string text =
                std::regex_replace(c["text"].get<std::string>(), kTags, std::string());
            const float fontSize = c.value("fontSize", 28.f);
            const float box = (*size)[0].get<float>();
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);) {
                const float width = font.WidthInEms(line) * fontSize;
                // One unit of slack: ten ems at size 28 are 280 wide, which passes in a box of 279
                // and fails in one of 278.
                if (width > box + 1) faults.push_back({here, line, width, box});
            }
        }
    }
    if (node.contains("children") && node["children"].is_array())
        for (const auto& child : node["children"])
            CheckNode(child, here, font, faults);
}

TEST(SdlTemplateTexts, EveryShippedLabelFitsItsBox) {
    const char* resources = std::getenv("MATCH3_RESOURCES");
    if (!resources) GTEST_SKIP() << "MATCH3_RESOURCES is not set";
    TextCache font(nullptr, engine::kGameFontFile);
    ASSERT_TRUE(font.Ok());
    std::vector<Fault> faults;
    int templates = 0;
    for (const auto& e : fs::recursive_directory_iterator(resources)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        // With exceptions off, broken JSON gives a discarded value, which is not an object and is
        // skipped below.
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_object() || !j.contains("name") || !j.contains("components")) continue;
        ++templates;
        CheckNode(j, fs::relative(e.path(), resources).string(), font, faults);
    }
    // Guards against passing with next to nothing checked, say when the variable points at the
    // wrong folder.
    EXPECT_GT(templates, 50) << "the templates were not found under " << resources;
    for (const Fault& f : faults)
        ADD_FAILURE() << f.where << ": \"" << f.line << "\" is " << f.width << " wide in a box of "
                      << f.box;
}

}  // namespace
