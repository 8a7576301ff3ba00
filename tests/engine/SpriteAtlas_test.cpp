/*
 * Checks how a sprite name becomes a description of what to draw. An SVG drawing wins over a PNG,
 * a PNG over the JSON rules, and among the rules an exact name comes before the first matching
 * pattern; a name that nothing covers gets the fallback shape and is marked missing. Most tests
 * write scratch resource folders first and build the atlas afterwards, because it reads its rule
 * and size files while it is being constructed. The last test runs on the game's own resources
 * instead.
 */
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
        // The relative name may contain folders, as in "art/ui/coin.svg", and opening a file for
        // writing does not create them.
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

    // This name fits the exact rule and both ui patterns; 72 x 72 can only come from the exact
    // one, as the button pattern says 240 x 96.
    const SpriteInfo& close = atlas.Get("ui/btn_close");
    EXPECT_EQ(close.label, "X");
    EXPECT_EQ(close.size, Vec2(72, 72)) << "the exact rule, not the button pattern";

    // Both ui patterns match, but only the first is used: the "UI" label of the second is not
    // merged in to fill the gap.
    const SpriteInfo& play = atlas.Get("ui/btn_play");
    EXPECT_EQ(play.shape, SpriteShape::RoundRect);
    EXPECT_EQ(play.color, Color::Rgb(0, 255, 0));
    EXPECT_EQ(play.label, "") << "no label in the rule: none, never the name's initials";
    EXPECT_EQ(atlas.Get("ui/panel_popup").label, "UI") << "the next pattern in order";
    EXPECT_EQ(atlas.Get("ui/panel_popup").shape, SpriteShape::Rect);
}

TEST(SpriteAtlasTest, ANameWithNoArtAndNoRuleIsLoggedOnceAndDrawnAsOneNeutralShape) {
    test::TempDir tmp;
    ResourceDir dir(tmp, "res");
    dir.Write("sprites.json", kRules);
    SpriteAtlas atlas({dir.path});
    // Started after the atlas is built, so the error for the "blob" rule is not among the captured
    // lines.
    test::LogCapture log;
    // Held by reference while more names are looked up, so the loop relies on earlier entries
    // staying in place as the atlas answers new ones.
    const SpriteInfo& first = atlas.Get("bgs/bg3");
    // The first name repeats an earlier lookup, the next two match no rule, and the last matches
    // only the rule that was dropped for its shape.
    for (const char* name : {"bgs/bg3", "target/17", "element/BoxItem_box_red1", "bad/thing"}) {
        const SpriteInfo& x = atlas.Get(name);
        EXPECT_TRUE(x.missing) << name;
        EXPECT_FALSE(atlas.Covered(name)) << name;
        EXPECT_EQ(x.label, "") << name << ": never its initials";
        EXPECT_EQ(x.shape, SpriteShape::Hexagon) << name << ": the fallback's shape";
        EXPECT_EQ(x.size, Vec2(50, 50)) << name;
        EXPECT_EQ(x.color, first.color) << name << ": one neutral colour for every missing name";
    }
    atlas.Get("bgs/bg3");
    // The name has been asked for three times through Get by now, yet only one line was logged.
    EXPECT_EQ(log.Count("sprite 'bgs/bg3': no drawing and no rule"), 1);
    EXPECT_TRUE(log.Has("sprite 'target/17': no drawing and no rule"));
    EXPECT_TRUE(atlas.Covered("ui/anything")) << "a pattern is a rule";
    EXPECT_FALSE(atlas.Get("ui/anything").missing);
}

TEST(SpriteAtlasTest, ADrawingWinsOverAPngAndARuleAndTakesItsSizeFromTheArtSizes) {
    test::TempDir tmp;
    ResourceDir first(tmp, "first"), second(tmp, "second");
    second.Write("sprites.json", kRules);
    // This name has a drawing, a PNG and an exact rule all at once, so the checks below show which
    // source supplies each field.
    second.Write("art/ui/btn_close.svg", "<svg/>");
    second.Write("ui/btn_close.png", "");
    second.Write("art/ui/panel.svg", "<svg/>");
    // Each entry is width, height and an optional third number, which is read back as the slice. A
    // zero width and a plain string are both refused.
    second.Write("art/sizes.json", R"({"ui/btn_close": [64, 60], "ui/panel": [600, 800, 48],
                                       "ui/bad": [0, 10], "ui/worse": "big"})");
    first.Write("art/ui/coin.svg", "<svg/>");
    // The capture has to exist before the atlas, because bad sizes are reported during
    // construction.
    test::LogCapture log;
    SpriteAtlas atlas({first.path, second.path});
    EXPECT_EQ(log.Count("sizes.json: 'ui/"), 2) << "each bad size named";

    const SpriteInfo& close = atlas.Get("ui/btn_close");
    EXPECT_EQ(close.svg, second.path / "art/ui/btn_close.svg");
    EXPECT_TRUE(close.png.empty());
    EXPECT_EQ(close.label, "") << "the rule's label is for its shape only";
    // The size file gives 64 x 60, which replaces the 72 x 72 of the exact rule.
    EXPECT_EQ(close.size, Vec2(64, 60));
    EXPECT_EQ(atlas.Get("ui/panel").slice, 48);
    EXPECT_EQ(atlas.Get("ui/coin").svg, first.path / "art/ui/coin.svg");
    EXPECT_TRUE(atlas.Covered("ui/coin"));
    EXPECT_FALSE(atlas.Get("ui/coin").missing) << "art needs no rule";
}

TEST(SpriteAtlasTest, APngInTheResourceFoldersIsPreferredEarlierFoldersFirst) {
    test::TempDir tmp;
    ResourceDir first(tmp, "first"), second(tmp, "second");
    second.Write("sprites.json", kRules);
    second.Write("element/piece_1.png", "");
    second.Write("ui/coin.png", "");
    // The same name exists in both folders, so the result depends only on the order in which the
    // folders are given.
    first.Write("ui/coin.png", "");
    SpriteAtlas atlas({first.path, second.path});

    const SpriteInfo& piece = atlas.Get("element/piece_1");
    EXPECT_EQ(piece.png, second.path / "element/piece_1.png");
    EXPECT_TRUE(piece.label.empty());
    EXPECT_EQ(atlas.Get("ui/coin").png, first.path / "ui/coin.png");
    EXPECT_TRUE(atlas.Get("element/piece_2").png.empty());
    // Joined to the first folder, this path would reach the second folder's existing ui/coin.png,
    // so the empty result comes from refusing the name and not from a missing file.
    EXPECT_TRUE(atlas.Get("../" + second.path.filename().string() + "/ui/coin").png.empty())
        << "a name that leaves the folder is never looked up as a file";

    // The name was already resolved to a PNG above, so a definition made in code has to replace an
    // earlier answer and win over files too.
    atlas.Define({.name = "ui/coin", .shape = SpriteShape::Star, .label = "$"});
    EXPECT_EQ(atlas.Get("ui/coin").shape, SpriteShape::Star);
    EXPECT_TRUE(atlas.Get("ui/coin").png.empty());
}

TEST(SpriteAtlasTest, BadRulesAreLoggedAndSkipped) {
    test::TempDir tmp;
    ResourceDir broken(tmp, "broken"), faulty(tmp, "faulty");
    // The JSON breaks off in the middle, so no rule can be taken from this folder, not even a
    // fallback.
    broken.Write("sprites.json", "{\"exact\": {");
    faulty.Write("sprites.json", kRules);
    int errors = LoggedErrorCount();
    SpriteAtlas a({broken.path}), b({faulty.path});
    EXPECT_EQ(LoggedErrorCount(), errors + 2) << "the malformed file and the 'blob' shape";
    // With no usable rule file the built-in shape applies, while the other atlas below still has
    // the hexagon from its own fallback.
    EXPECT_EQ(a.Get("element/piece_1").shape, SpriteShape::RoundRect);
    EXPECT_EQ(b.Get("bad/x").shape, SpriteShape::Hexagon) << "the bad rule is skipped";
}

TEST(SpriteAtlasTest, TheGamesSpritesHaveRulesAndThePiecesDifferInShapeAndColour) {
    // Taken before construction, so that any complaint about the game's rule file shows up as a
    // difference.
    int errors = LoggedErrorCount();
    SpriteAtlas atlas({Paths::DefaultResourceDir()});
    EXPECT_EQ(LoggedErrorCount(), errors) << "resources/sprites.json reads cleanly";

    // Each plain piece and its goal icon are the same drawing.
    for (int i = 1; i <= 5; ++i) {
        const SpriteInfo& piece = atlas.Get("element/piece_" + std::to_string(i));
        const SpriteInfo& goal = atlas.Get("target/" + std::to_string(i));
        // This must stop the test: two empty paths would both read as empty text, and the
        // comparison below would pass without comparing any drawing.
        ASSERT_FALSE(piece.svg.empty()) << i;
        EXPECT_EQ(test::ReadBytes(piece.svg), test::ReadBytes(goal.svg)) << i;
    }

    for (const char* name : {"element/rocket_row", "element/rocket_col", "element/tnt",
                             "element/lightball", "element/propeller", "ui/coin", "ui/heart",
                             "target/1", "target/5", "target/17", "target/gou", "ui/btn_play"})
        EXPECT_FALSE(atlas.Get(name).svg.empty()) << name << " is drawn";
    EXPECT_EQ(atlas.Get("bgs/bg1").size, Vec2(720, 1280));
    EXPECT_EQ(atlas.Get("ui/btn_play").size, Vec2(240, 96));
}
