// The level editor in the window: a board with an object of every catalogue layer, and the
// dialog of a save, drawn with no missing sprite and no placeholder label. MATCH3_KEEP_SHOTS
// keeps the screenshots.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "PlayLevel.h"

using namespace e2e;
namespace fs = std::filesystem;

TEST(WindowEditorE2E, TheEditorDrawsEveryLayerWithArt) {
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb";
    const auto dir = FreshDataDir();
    const char* keep = std::getenv("MATCH3_KEEP_SHOTS");
    const fs::path shots = keep ? fs::path(keep) : dir.path;
    fs::create_directories(shots);
    Conversation game("--window 720x1280 --data-dir '" + dir.string() + "' --editor --script -",
                      UnderXvfb("720x1280x24"));
    const nlohmann::json ok = {{"ok", true}};
    ASSERT_EQ(game.Ask("wait 0.3"), ok);
    auto step = [&](const std::string& s) {
        nlohmann::json a = game.Ask(s);
        EXPECT_TRUE(a.value("ok", false)) << s << ": " << a.dump();
    };
    step("editor activate 9 11");
    step("wait 0.1");  // the grid's cells are built on the next frame
    step("editor board -1");
    step("click Canvas/Board/gameRoot/gezi_0_10");
    step("editor board -2");
    step("click Canvas/Board/gameRoot/gezi_8_10");
    // One object per layer, on a row of its own.
    for (int layer = 1; layer <= 9; ++layer) {
        step("editor layer " + std::to_string(layer));
        step("click Canvas/Board/gameRoot/gezi_" + std::to_string(layer - 1) + "_" +
             std::to_string(layer == 4 ? 8 : 1));
    }
    step("editor tp 0");
    step("click Canvas/Board/gameRoot/gezi_4_4");
    step("editor setup 4");
    step("click Canvas/Board/gameRoot/gezi_5_4");
    step("wait 0.2");
    ASSERT_EQ(game.Ask("screenshot " + (shots / "editor-720x1280.png").string()), ok);
    step("editor goal 1 1 10");
    step("editor creator 1 10");
    step("editor save");
    step("wait 0.2");
    ASSERT_EQ(game.Ask("screenshot " + (shots / "editor-dialog-720x1280.png").string()), ok);
    nlohmann::json drawn = game.Ask("drawn");
    EXPECT_EQ(drawn["labelled"], 0) << drawn;
    EXPECT_EQ(drawn["missing"], 0) << drawn;
}
