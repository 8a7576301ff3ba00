#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PlayLevel.h"

using namespace e2e;
namespace fs = std::filesystem;

// A designer's session in the headless program: open the editor, make a small level with a
// cut-out corner, a box and a goal, save it, and play it from the editor's test button.
TEST(EditorE2E, ALevelMadeInTheEditorIsSavedAndPlayed) {
    const auto dir = FreshDataDir();
    Conversation game("--headless --data-dir '" + dir.string() + "' --seed 4 --editor --script -");
    const nlohmann::json ok = {{"ok", true}};
    ASSERT_EQ(game.Ask("wait 0.2"), ok);
    auto step = [&](const std::string& s) {
        nlohmann::json answer = game.Ask("editor " + s);
        EXPECT_TRUE(answer.value("ok", false)) << s << ": " << answer.dump();
        return answer;
    };
    step("activate 6 7");
    ASSERT_EQ(game.Ask("wait 0.1"), ok);
    // Cells are the editor's own views: clicked where a designer clicks them.
    step("board -1");
    ASSERT_EQ(game.Ask("click Canvas/Board/gameRoot/gezi_0_6"), ok);
    ASSERT_EQ(game.Ask("wait 0.1"), ok);
    step("layer 2");  // obstacles: a box of level 1
    ASSERT_EQ(game.Ask("click Canvas/Board/gameRoot/gezi_2_3"), ok);
    ASSERT_EQ(game.Ask("wait 0.1"), ok);
    for (const char* s : {"goal 1 6 1", "creator 1 10", "creator 2 10", "creator 3 10",
                          "creator 4 10", "moves 12", "number 40"})
        step(s);
    nlohmann::json state = step("state");
    EXPECT_EQ(state["objects"]["obstacle"], 1);
    EXPECT_EQ(state["w"], 6);

    // A level number that is no number is refused before it names a file.
    step("number ../../x");
    state = step("save");
    EXPECT_NE(state["dialog"].get<std::string>().find("number"), std::string::npos) << state;
    step("no");
    step("number 40");
    state = step("save");
    EXPECT_EQ(state["dialog"], "保存关卡 40");
    state = step("yes");
    EXPECT_EQ(state["dialog"], "关卡已保存 40") << state;
    step("no");
    const fs::path file = dir / "editor" / "maps" / "map40.json";
    ASSERT_TRUE(fs::exists(file));
    for (const auto& e : fs::directory_iterator(file.parent_path()))
        EXPECT_EQ(e.path().filename(), "map40.json");

    // Test play of "40-2" plays level 40 from the file just written.
    step("number 40-2");
    step("test");
    ASSERT_EQ(game.Ask("wait 2"), ok);
    state = game.Ask("state");
    EXPECT_EQ(state["level"], 40) << state;
    EXPECT_EQ(state["moves"], 12) << state;
    const Board board = Board::From(game.Ask("board"));
    EXPECT_EQ(board.w, 6);
    EXPECT_EQ(board.h, 7);
    auto move = FindMove(board);
    ASSERT_TRUE(move);
    nlohmann::json swap = game.Ask(SwapStep(*move));
    EXPECT_TRUE(swap.value("taken", false)) << swap;
    ASSERT_EQ(game.Ask("wait 3"), ok);
    EXPECT_EQ(game.Ask("state")["moves"], 11);
}

// On a listed device, ten taps on the level's hidden corner open debug mode; the test panel
// then sets one move left and wins the level at once.
TEST(TestModeE2E, TheGateOpensDebugModeAndThePanelSetsOneMoveAndWins) {
    const auto dir = FreshDataDir();
    fs::create_directories(dir / "res");
    std::ofstream(dir / "res/test_device.json") << R"({"deviceLists": ["desktop"]})";
    Conversation game("--headless --data-dir '" + dir.string() + "' --resources '" +
                      (dir / "res").string() + "' --seed 4 --level 2 --script -");
    const nlohmann::json ok = {{"ok", true}};
    ASSERT_EQ(game.Ask("wait 1"), ok);
    EXPECT_NE(game.Ask("click Canvas/TestMode/winBtn"), ok) << "hidden for players";
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(game.Ask("click Canvas/TestDivice"), ok) << i;
    ASSERT_EQ(game.Ask("click Canvas/TestMode/setMoveBtn"), ok);
    nlohmann::json state = game.Ask("state");
    EXPECT_EQ(state["moves"], 1) << state;
    ASSERT_EQ(game.Ask("click Canvas/TestMode/winBtn"), ok);
    ASSERT_EQ(game.Ask("wait 1"), ok);
    state = game.Ask("state");
    EXPECT_TRUE(state["won"].get<bool>()) << state;
}

// A device that is not listed never opens it.
TEST(TestModeE2E, AnUnlistedDeviceTapsInVain) {
    const auto dir = FreshDataDir();
    Conversation game("--headless --data-dir '" + dir.string() + "' --seed 4 --level 2 --script -");
    const nlohmann::json ok = {{"ok", true}};
    ASSERT_EQ(game.Ask("wait 1"), ok);
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(game.Ask("click Canvas/TestDivice"), ok) << i;
    EXPECT_NE(game.Ask("click Canvas/TestMode/setMoveBtn"), ok);
}
