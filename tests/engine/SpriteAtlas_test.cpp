#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "TestSupport.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SpriteAtlas.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A resource folder inside the test's scratch folder.
struct ResourceDir {
    fs::path path;
    ResourceDir(const test::TempDir& tmp, const char* name) : path(tmp / name) {
        fs::create_directories(path);
    }
    void Write(const std::string& rel, const std::string& text) const {
        fs::create_directories((path / rel).parent_path());
        test::WriteBytes(path / rel, text);
    }
};

const char* const kRules = R"({
    "_comment": "test rules",
    "exact": {
        "element/piece_1": {"shape": "circle", "color": "#FF0000", "label": ""},
        "ui/btn_close": {"shape": "circle", "label": "X", "size": [72, 72]}
    },
    "patterns": [
        {"match": "ui/btn_*", "shape": "roundrect", "color": "#00FF00", "size": [240, 96]},
        {"match": "ui/*", "shape": "rect", "label": "UI"},
        {"match": "bad/*", "shape": "blob"}
    ],
    "fallback": {"shape": "hexagon", "size": [50, 50]}
})";

}  // namespace

TEST(SpriteAtlasTest, ExactNamesWinOverPatternsAndTheFirstMatchingPatternApplies) {
    test::TempDir tmp;
    ResourceDir dir(tmp, "res");
    dir.Write("sprites.json", kRules);
    SpriteAtlas atlas({dir.path});

    const SpriteInfo& piece = atlas.Get("element/piece_1");
    EXPECT_EQ(piece.shape, SpriteShape::Circle);
    EXPECT_EQ(piece.color, Color::Rgb(255, 0, 0));
    EXPECT_EQ(piece.label, "");
    EXPECT_EQ(piece.size, Vec2(50, 50)) << "what a rule leaves out comes from the fallback";
    EXPECT_TRUE(piece.png.empty());

    const SpriteInfo& close = atlas.Get("ui/btn_close");
    EXPECT_EQ(close.label, "X");
    EXPECT_EQ(close.size, Vec2(72, 72)) << "the exact rule, not the button pattern";

    const SpriteInfo& play = atlas.Get("ui/btn_play");
    EXPECT_EQ(play.shape, SpriteShape::RoundRect);
    EXPECT_EQ(play.color, Color::Rgb(0, 255, 0));
    EXPECT_EQ(play.label, "BP") << "no label in the rule: the name's initials";
    EXPECT_EQ(atlas.Get("ui/panel_popup").label, "UI") << "the next pattern in order";
    EXPECT_EQ(atlas.Get("ui/panel_popup").shape, SpriteShape::Rect);
}

TEST(SpriteAtlasTest, FallbackIsTheSameForANameEveryTimeAndDiffersBetweenNames) {
    test::TempDir tmp;
    ResourceDir dir(tmp, "res");
    dir.Write("sprites.json", kRules);
    SpriteAtlas a({dir.path}), b({dir.path});
    struct Case {
        const char* name;
        const char* label;
    } cases[] = {{"bgs/bg3", "B3"},
                 {"target/17", "17"},
                 {"element/BoxItem_box_red1", "BIB1"},
                 {"bad/thing", "T"},
                 {"coin", "C"}};
    for (auto& c : cases) {
        const SpriteInfo& x = a.Get(c.name);
        const SpriteInfo& y = b.Get(c.name);
        EXPECT_EQ(x.shape, SpriteShape::Hexagon) << c.name;
        EXPECT_EQ(x.size, Vec2(50, 50)) << c.name;
        EXPECT_EQ(x.color, y.color) << c.name;
        EXPECT_EQ(x.label, c.label) << c.name;
    }
    EXPECT_NE(a.Get("bgs/bg3").color, a.Get("bgs/bg4").color);
    EXPECT_NE(a.Get("target/17").color, a.Get("target/18").color);
}

TEST(SpriteAtlasTest, APngInTheResourceFoldersIsPreferredEarlierFoldersFirst) {
    test::TempDir tmp;
    ResourceDir first(tmp, "first"), second(tmp, "second");
    second.Write("sprites.json", kRules);
    second.Write("element/piece_1.png", "");
    second.Write("ui/coin.png", "");
    first.Write("ui/coin.png", "");
    SpriteAtlas atlas({first.path, second.path});

    const SpriteInfo& piece = atlas.Get("element/piece_1");
    EXPECT_EQ(piece.png, second.path / "element/piece_1.png");
    EXPECT_TRUE(piece.label.empty());
    EXPECT_EQ(atlas.Get("ui/coin").png, first.path / "ui/coin.png");
    EXPECT_TRUE(atlas.Get("element/piece_2").png.empty());
    EXPECT_TRUE(atlas.Get("../" + second.path.filename().string() + "/ui/coin").png.empty())
        << "a name that leaves the folder is never looked up as a file";

    atlas.Define({.name = "ui/coin", .shape = SpriteShape::Star, .label = "$"});
    EXPECT_EQ(atlas.Get("ui/coin").shape, SpriteShape::Star);
    EXPECT_TRUE(atlas.Get("ui/coin").png.empty());
}

TEST(SpriteAtlasTest, BadRulesAreLoggedAndSkipped) {
    test::TempDir tmp;
    ResourceDir broken(tmp, "broken"), faulty(tmp, "faulty");
    broken.Write("sprites.json", "{\"exact\": {");
    faulty.Write("sprites.json", kRules);
    int errors = LoggedErrorCount();
    SpriteAtlas a({broken.path}), b({faulty.path});
    EXPECT_EQ(LoggedErrorCount(), errors + 2) << "the malformed file and the 'blob' shape";
    EXPECT_EQ(a.Get("element/piece_1").shape, SpriteShape::RoundRect);
    EXPECT_EQ(b.Get("bad/x").shape, SpriteShape::Hexagon) << "the bad rule is skipped";
}

TEST(SpriteAtlasTest, TheGamesSpritesHaveRulesAndThePiecesDifferInShapeAndColour) {
    int errors = LoggedErrorCount();
    SpriteAtlas atlas({Paths::DefaultResourceDir()});
    EXPECT_EQ(LoggedErrorCount(), errors) << "resources/sprites.json reads cleanly";

    std::set<SpriteShape> shapes;
    std::set<std::tuple<float, float, float>> colours;
    for (int i = 1; i <= 5; ++i) {
        const SpriteInfo& s = atlas.Get("element/piece_" + std::to_string(i));
        shapes.insert(s.shape);
        colours.insert({s.color.r, s.color.g, s.color.b});
    }
    EXPECT_EQ(shapes.size(), 5u);
    EXPECT_EQ(colours.size(), 5u);

    struct Case {
        const char* name;
        const char* label;
    } specials[] = {{"element/rocket_row", "R-"}, {"element/rocket_col", "R|"},
                    {"element/tnt", "TNT"},       {"element/lightball", "LB"},
                    {"element/propeller", "P"},   {"ui/coin", "$"}};
    for (auto& c : specials)
        EXPECT_EQ(atlas.Get(c.name).label, c.label) << c.name;
    EXPECT_EQ(atlas.Get("ui/heart").shape, SpriteShape::Heart);
    EXPECT_EQ(atlas.Get("bgs/bg1").size, Vec2(720, 1280));
    EXPECT_EQ(atlas.Get("ui/btn_play").size, Vec2(240, 96));
}
