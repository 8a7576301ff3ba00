/*
 * Gathers the sprite names used by templates and code and checks them against the sprite atlas.
 * Names come from three sources: JSON fields that hold sprites, string literals in the sources,
 * and numbered families spelled out in the test because the code builds them at run time. The
 * first test accepts a drawing or a rule for each name; the second demands a real drawing for a
 * shorter list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Paths.h"
#include "engine/SpriteAtlas.h"

namespace fs = std::filesystem;

namespace {

// A file that can't be opened reads as an empty string, which the template scan then drops as
// invalid JSON.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Fields of components that hold sprite names: "sprite" and the lists of pictures a
// component picks from ("groundSps", "m_elementSps", "leftSprites", "m_gouSp", ...).
bool SpriteField(const std::string& key) {
    // "sprite" must be the whole key, while the others match as endings: "groundSps" and "m_gouSp"
    // pass, "spriteName" doesn't. A new list field with another ending is silently left out of the
    // scan until it is added here.
    static const std::regex kList(R"((^sprite$)|(Sps$)|(Sprs$)|(Sprites$)|(Sp$))");
    return std::regex_search(key, kList);
}

// Walks the JSON with the key of the nearest enclosing field. An array hands its own key to its
// elements, so {"groundSps": ["a", "b"]} yields both a and b, while an object replaces the key
// with those of its members.
void Collect(const nlohmann::json& j, const std::string& key, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto& [k, v] : j.items())
            Collect(v, k, out);
    } else if (j.is_array()) {
        for (auto& v : j)
            Collect(v, key, out);
    } else if (j.is_string() && SpriteField(key) && !j.get<std::string>().empty()) {
        out.insert(j.get<std::string>());
    }
}

// Every sprite name a template asks for.
std::set<std::string> TemplateSprites(const fs::path& resources) {
    std::set<std::string> names;
    for (auto& e : fs::recursive_directory_iterator(resources)) {
        if (e.path().extension() != ".json" || e.path().filename() == "sprites.json") continue;
        if (e.path().parent_path().filename() == "art") continue;
        // With exceptions turned off, text that doesn't parse comes back as a discarded value, and
        // the file is skipped instead of ending the scan.
        auto j = nlohmann::json::parse(Read(e.path()), nullptr, false);
        if (!j.is_discarded()) Collect(j, "", names);
    }
    return names;
}

// Every whole sprite name written in the code ("element/Dogclaw"), in the folders sprites
// live in; a literal naming a template ("target/Image") is a template, not a sprite.
std::set<std::string> CodeSprites(const fs::path& src, const fs::path& resources) {
    // The closing quote must follow the name directly, so a literal with a second slash, a dash or
    // a file extension doesn't match. Group 1 is the whole name and group 2 just the folder. A
    // sprite in a new folder is missed until the folder is listed here.
    static const std::regex kName(
        R"re("((element|ui|target|bgs|ground|grass_ground|jam_ground|cage|effect|Reward)/[A-Za-z0-9_]+)")re");
    std::set<std::string> names;
    for (auto& e : fs::recursive_directory_iterator(src)) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        const std::string text = Read(e.path());
        // The iterator refers into text without copying it, so text has to be a named string that
        // outlives the loop.
        for (std::sregex_iterator it(text.begin(), text.end(), kName), end; it != end; ++it) {
            const std::string name = (*it)[1];
            // A name ending in '_' is the stem of a numbered family, listed in the test.
            if (name.back() == '_') continue;
            if (!fs::exists(resources / (name + ".json"))) names.insert(name);
        }
    }
    return names;
}

}  // namespace

TEST(SpriteCoverage, EverySpriteTheCodeOrATemplateUsesHasArtOrARule) {
    const fs::path resources = engine::Paths::DefaultResourceDir();
    engine::SpriteAtlas atlas({resources});
    std::set<std::string> names = TemplateSprites(resources);
    // Taken before the merge, which adds the code's names to this same set.
    const size_t fromTemplates = names.size();
    names.merge(CodeSprites(fs::path(MATCH3_SOURCE_DIR) / "src", resources));
    // Names the code builds from numbers: goal icons by goal type, backdrops, floor levels.
    for (int i = 1; i <= 60; ++i)
        names.insert("target/" + std::to_string(i));
    for (int i = 1; i <= 3; ++i)
        for (const char* family : {"bgs/bg", "element/grass_", "element/Lfloor"})
            names.insert(family + std::to_string(i));
    for (int i = 4; i <= 6; ++i)  // the map's bands use all six backgrounds
        names.insert("bgs/bg" + std::to_string(i));
    // Levels count from 1 but the pictures from 0, so levels 1 to 5 give box_0 to box_4.
    for (int level = 1; level <= 5; ++level)
        names.insert("element/BoxItem_box_" + std::to_string(level - 1));
    for (int type = 1; type <= 9; ++type)  // the goods of reward cells, by item type
        names.insert("Reward/tool" + std::to_string(type));
    // The big obstacles' pictures by level, and the firework's can effects by colour.
    struct Family {
        // Both ends are included: basketball from 0 to 7 makes eight names. A family that gains a
        // picture needs its last number raised here, since the source scan skips stems ending in
        // '_'.
        const char* stem;
        int first, last;
    };
    for (const Family& f :
         {Family{"element/book_cabinet_", 2, 12}, Family{"element/trunk_", 1, 5},
          Family{"element/chick_house_", 1, 5}, Family{"element/basketball_", 0, 7},
          Family{"element/flower_fruit_", 1, 15}, Family{"effect/Firework_", 1, 4}})
        for (int i = f.first; i <= f.last; ++i)
            names.insert(f.stem + std::to_string(i));
    // Without a floor on the count, a template scan that found nothing would leave nothing
    // uncovered and pass.
    EXPECT_GT(fromTemplates, 80u) << "the templates' sprite fields were found";
    EXPECT_GT(names.size(), fromTemplates + 20) << "the code's sprite names were found";

    // Collected first and reported together, so one failing run names all the missing sprites.
    std::vector<std::string> uncovered;
    for (const std::string& name : names)
        if (!atlas.Covered(name)) uncovered.push_back(name);
    // The lambda after the message runs only when the expectation fails, so the list isn't built
    // on a passing run.
    EXPECT_TRUE(uncovered.empty()) << "no drawing and no rule for: " << [&] {
        std::string all;
        for (auto& n : uncovered)
            all += n + " ";
        return all;
    }();
}

// Stricter than the test above: a rule is not enough here, because the atlas entry must hold SVG
// text of its own.
TEST(SpriteCoverage, ThePiecesSpecialsGoalsAndChromeAreDrawnNotStandIns) {
    engine::SpriteAtlas atlas({engine::Paths::DefaultResourceDir()});
    std::vector<std::string> names = {"element/rocket_row",
                                      "element/rocket_col",
                                      "element/tnt",
                                      "element/lightball",
                                      "element/propeller",
                                      "target/17",
                                      "target/gou",
                                      "ui/tick",
                                      "ui/coin",
                                      "ui/heart",
                                      "ui/btn_play",
                                      "ui/btn_close",
                                      "ui/btn_video",
                                      "ui/btn_tool",
                                      "ui/panel_popup",
                                      "ui/panel_top",
                                      "ui/panel_bottom",
                                      "ui/panel_banner",
                                      "ui/panel_bar",
                                      "ui/bar_fill",
                                      "ui/loading_ring",
                                      "ui/logo",
                                      "bgs/bg1",
                                      "bgs/bg2",
                                      "bgs/bg_loading",
                                      "ui/count_badge"};
    // Only goal icons 1 to 5, 17 and the tick need a drawing; the rest of the 60 may be covered by
    // a rule.
    for (int i = 1; i <= 5; ++i) {
        names.push_back("element/piece_" + std::to_string(i));
        names.push_back("target/" + std::to_string(i));
    }
    // Stops at 7 although the first test goes to 9, so tools 8 and 9 may rely on a rule.
    for (int i = 1; i <= 7; ++i)
        names.push_back("Reward/tool" + std::to_string(i));
    for (int i = 0; i <= 7; ++i)
        names.push_back("ground/tile_" + std::to_string(i));
    for (int n : {5, 10, 15, 20, 25, 30})
        names.push_back("ui/add_step" + std::to_string(n));
    // EXPECT keeps the loop going after a failure, so each missing drawing is reported under its
    // own name.
    for (const std::string& name : names)
        EXPECT_FALSE(atlas.Get(name).svg.empty()) << name;
}
