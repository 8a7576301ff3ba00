/*
 * Runs the developer tools inside a real engine and checks what they change: the debug flags, the
 * saved wallet, the time scale, the console's lists and the scenes asked for. The registered scene
 * loaders only note their names in a list, which the tests compare. Much of the state lives
 * outside the fixture, in GameGlobals, SaveManager, the console and the editor pointer, so setup
 * and teardown both reset it. A test acts on a tool through a click on a node or a direct call,
 * and mostly runs one engine step before it looks at the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "core/CoreComponents.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "level/LevelScene.h"
#include "tools/DevTools.h"
#include "tools/EditerScene.h"
#include "tools/InfoText.h"
#include "tools/TestDevice.h"
#include "tools/TestMode.h"

using namespace tools;

namespace {

// A running engine with an empty scene, the tools registered, and the scenes the tools load
// recorded instead of built.
struct ToolsTest : ::testing::Test {
    // Members are destroyed in reverse order, so the engine goes first and the two directories it
    // was given still exist while it shuts down.
    ScratchDir dir{"match3-tools"};
    ScratchDir resources{"match3-tools-res"};
    engine::Engine engine;
    std::vector<std::string> loaded;

    ToolsTest() {
        engine.UseDataDir(dir);
        engine.AddResourceDir(resources.path);
        core::RegisterCoreComponents(engine.components);
        RegisterDevTools(engine.components, engine.scenes);
        // The lambda copies a pointer to a string literal, which outlives the loop. A tool that
        // asks for GameScene therefore leaves one entry in the list and builds no level.
        for (const char* name : {"GameScene", "Empty"})
            engine.scenes.Register(name, [this, name](engine::Scene&) { loaded.push_back(name); });
        engine.scenes.Load("Empty");
        engine.Frame(engine::Engine::kStep);
        // The load of Empty above adds its own entry, so the list is emptied to hold just what the
        // test itself causes.
        loaded.clear();
        // These globals belong to the process and may carry values from an earlier test. The level
        // is fixed at 1 because the panel prints it.
        core::GameGlobals::ResetLevelFlags();
        core::GameGlobals::IsTestDevice = false;
        core::GameGlobals::CurrentLevel = 1;
    }
    // Puts back what would leak into the next test: the console, the device override, the flags
    // and the singletons. The scenes are unloaded before the singletons are reset, so whatever a
    // component does on its way out still meets the singletons this test used.
    ~ToolsTest() override {
        InfoText::Destroy();
        TestDiviceCtls::DeviceIdOverride.reset();
        core::GameGlobals::ResetLevelFlags();
        core::GameGlobals::IsTestDevice = false;
        engine.scenes.UnloadAll();
        core::ResetSingletonsForTests();
        engine.time.SetTimeScale(1);
    }

    void Frames(double seconds) { engine.Run(seconds); }

    // Every text shown in the active scene.
    std::vector<std::string> Texts() {
        // Walks depth first, a parent before its children. The lambda calls itself, which is why
        // it is held in a std::function. Active state isn't looked at, so a text on a hidden node
        // is listed too.
        std::vector<std::string> out;
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (auto* t = n->GetComponent<engine::Text>()) out.push_back(t->text);
            for (size_t i = 0; i < n->ChildCount(); ++i)
                walk(n->Child(i));
        };
        walk(engine.scenes.Active()->Root());
        return out;
    }
    // Counts exact matches, so a test can tell a message shown once from one shown twice; a text
    // that only contains the words doesn't count.
    int Shown(const std::string& text) {
        int n = 0;
        for (const auto& t : Texts())
            n += t == text;
        return n;
    }

    // Writes the device list and sets the identifier before the components exist, because they do
    // their check in the frame run below. The temporary stream closes at the end of its statement,
    // so the file is complete by then. A second call in one test replaces the file and adds
    // another node.
    TestDiviceOpenCtls* Gate(const std::string& list, const std::string& device) {
        std::ofstream(resources.path / "test_device.json") << list;
        TestDiviceCtls::DeviceIdOverride = device;
        engine::Node* area = engine.scenes.Active()->CreateNode("gate");
        area->AddComponent<TestDiviceCtls>();
        auto* taps = area->AddComponent<TestDiviceOpenCtls>();
        engine.Frame(engine::Engine::kStep);
        return taps;
    }
};

}  // namespace

TEST_F(ToolsTest, TenTapsOnAListedDeviceOpenDebugModeOnce) {
    // The device is second in the list, so a check of the first entry alone would fail here. Nine
    // taps change nothing, the tenth sets the flag and shows the message, and the eleventh must
    // not add a second message.
    TestDiviceOpenCtls* gate = Gate(R"({"deviceLists": ["111111", "a1b2c3"]})", "a1b2c3");
    EXPECT_TRUE(core::GameGlobals::IsTestDevice);
    for (int i = 0; i < 9; ++i)
        gate->Tap();
    engine.Frame(engine::Engine::kStep);
    EXPECT_FALSE(core::GameGlobals::DebugMode);
    EXPECT_EQ(Shown("Open the Debug Mode!"), 0);
    gate->Tap();
    engine.Frame(engine::Engine::kStep);
    EXPECT_TRUE(core::GameGlobals::DebugMode);
    EXPECT_EQ(Shown("Open the Debug Mode!"), 1);
    gate->Tap();
    engine.Frame(engine::Engine::kStep);
    EXPECT_EQ(Shown("Open the Debug Mode!"), 1);
}

TEST_F(ToolsTest, NoOtherDeviceOpensDebugMode) {
    struct Case {
        const char* list;
        const char* device;
    };
    // Each case breaks one condition: membership, exact spelling, the key, the type of its value,
    // the type of the whole document, or a non-empty identifier. In the last case the list and the
    // device agree, yet the match must still be refused.
    const Case cases[] = {
        {R"({"deviceLists": ["111111", "a1b2c3"]})", "999999"},  // not listed
        {R"({"deviceLists": ["A1B2C3"]})", "a1b2c3"},            // another letter case
        {R"({"devices": ["a1b2c3"]})", "a1b2c3"},                // no deviceLists
        {R"({"deviceLists": "a1b2c3"})", "a1b2c3"},              // not a list
        {R"(["a1b2c3"])", "a1b2c3"},                             // not a record
        {R"({"deviceLists": [""]})", ""},                        // no identifier at all
    };
    for (const Case& c : cases) {
        core::GameGlobals::DebugMode = false;
        TestDiviceOpenCtls* gate = Gate(c.list, c.device);
        // Twenty-five taps are well past the ten that open the mode on a listed device, so a
        // refusal can't come from too few taps.
        for (int i = 0; i < 25; ++i)
            gate->Tap();
        EXPECT_FALSE(core::GameGlobals::IsTestDevice) << c.list << " / " << c.device;
        EXPECT_FALSE(core::GameGlobals::DebugMode) << c.list << " / " << c.device;
    }
}

TEST_F(ToolsTest, TheTestModeHidesItselfForPlayersAndShowsInDebugMode) {
    engine::Node* canvas = engine.scenes.Active()->CreateNode("Canvas");
    // The panel settles its visibility in the frame after it is mounted. That is why the flag is
    // changed first and a second panel mounted, instead of expecting the first one to reappear.
    TestMode* mode = TestMode::Mount(canvas);
    engine.Frame(engine::Engine::kStep);
    EXPECT_FALSE(mode->node().ActiveSelf());
    core::GameGlobals::DebugMode = true;
    TestMode* shown = TestMode::Mount(canvas);
    engine.Frame(engine::Engine::kStep);
    EXPECT_TRUE(shown->node().ActiveSelf());
    EXPECT_EQ(shown->levelText->GetComponent<engine::Text>()->text, "level: 1");
}

TEST_F(ToolsTest, TheTestModeButtonsDoWhatTheySay) {
    core::GameGlobals::DebugMode = true;
    engine::Node* canvas = engine.scenes.Active()->CreateNode("Canvas");
    TestMode* mode = TestMode::Mount(canvas);
    engine.Frame(engine::Engine::kStep);
    // Clicks through the event system, so a button that can't be hit fails as well as one with the
    // wrong handler. The ASSERT leaves only the lambda: after a failed press the test goes on with
    // the next step.
    auto press = [&](const engine::NodeRef& button) {
        ASSERT_TRUE(engine.events.ClickNode(button.Get())) << button->Name();
        engine.Frame(engine::Engine::kStep);
    };
    // Six presses of the speed button run 2, 3, 4, 5, 6 and then 1.
    std::vector<float> speeds;
    for (int i = 0; i < 6; ++i) {
        press(mode->timeScaleBtn);
        speeds.push_back(engine.time.TimeScale());
    }
    EXPECT_EQ(speeds, (std::vector<float>{2, 3, 4, 5, 6, 1}));
    EXPECT_EQ(mode->timeScaleText->GetComponent<engine::Text>()->text, "加速 1");
    // One press takes the speed from 1 to 2, which gives the normal-speed button something to
    // undo.
    press(mode->timeScaleBtn);
    press(mode->nomalBtn);
    EXPECT_EQ(engine.time.TimeScale(), 1);

    auto& wallet = core::SaveManager::Instance().GetWalletData();
    // The wallet is a reference to the live data, so the old amount has to be copied before the
    // press.
    const int coins = wallet.coin;
    int changed = 0;
    // Counts the events, since one press must announce the change exactly once. The callback holds
    // a reference to a local variable and has to be removed, with the same owner and name, before
    // the test returns.
    core::EventCenter::Instance().AddListener(core::events::ChangeCoin, &engine, "test",
                                              [&](const std::any&) { ++changed; });
    press(mode->addCoinBtn);
    EXPECT_EQ(wallet.coin, coins + 10000);
    EXPECT_EQ(changed, 1);
    core::EventCenter::Instance().RemoveListener(core::events::ChangeCoin, &engine, "test");

    press(mode->autoTestBtn);
    EXPECT_TRUE(core::GameGlobals::AutoTest);
    press(mode->colseTestBtn);
    EXPECT_FALSE(core::GameGlobals::AutoTest);

    // This press comes last because it leaves the scene that holds the panel. Level 8 becomes 9
    // both in the save and in the running game, and the single entry in the list shows that none
    // of the earlier buttons loaded a scene.
    core::GameGlobals::CurrentLevel = 8;
    press(mode->nextBtn);
    EXPECT_EQ(wallet.curLevel, 9);
    EXPECT_EQ(core::GameGlobals::CurrentLevel, 9);
    EXPECT_EQ(loaded, std::vector<std::string>{"GameScene"});
}

TEST_F(ToolsTest, LevelButtonsWriteTheLevelAndAJumpNeedsAWholeNumber) {
    core::GameGlobals::DebugMode = true;
    // Each level button leaves the scene, panel and all: a fresh panel for each press.
    auto panel = [&] {
        TestMode* mode = TestMode::Mount(engine.scenes.Active()->CreateNode("Canvas"));
        engine.Frame(engine::Engine::kStep);
        return mode;
    };
    auto& wallet = core::SaveManager::Instance().GetWalletData();
    core::GameGlobals::CurrentLevel = 5;
    // Going back from level 5 stores 4, and that 4 is what the refused jumps below must leave
    // alone.
    panel()->EnterPreScene();
    engine.Frame(engine::Engine::kStep);
    EXPECT_EQ(wallet.curLevel, 4);
    for (const char* text : {"abc", ""}) {
        TestMode* mode = panel();
        mode->levelInput->GetComponent<engine::InputField>()->SetText(text);
        mode->JumpToLevel();
        engine.Frame(engine::Engine::kStep);
        EXPECT_EQ(wallet.curLevel, 4) << text;
    }
    TestMode* mode = panel();
    mode->levelInput->GetComponent<engine::InputField>()->SetText("120");
    mode->JumpToLevel();
    engine.Frame(engine::Engine::kStep);
    EXPECT_EQ(wallet.curLevel, 120);
    // One load comes from the step back to level 4 and one from the jump to 120. The texts "abc"
    // and "" add none, so a refused jump also stays in the scene.
    EXPECT_EQ(loaded.size(), 2u);
}

TEST_F(ToolsTest, ClosingDebugAtSpeedFourReturnsToSpeedOneAndEndsTheAutomaticTest) {
    core::GameGlobals::DebugMode = true;
    engine::Node* canvas = engine.scenes.Active()->CreateNode("Canvas");
    TestMode* mode = TestMode::Mount(canvas);
    engine.Frame(engine::Engine::kStep);
    // The console is opened so that closing debug mode has one to remove; the last check expects
    // no instance.
    InfoText::Show();
    // Three steps from speed 1 run 2, 3, 4.
    for (int i = 0; i < 3; ++i)
        mode->CycleSpeed();
    mode->StartAutoTest();
    EXPECT_EQ(engine.time.TimeScale(), 4);
    ASSERT_TRUE(engine.events.ClickNode(mode->colseDebugBtn.Get()));
    engine.Frame(engine::Engine::kStep);
    EXPECT_EQ(engine.time.TimeScale(), 1);
    EXPECT_FALSE(core::GameGlobals::AutoTest);
    EXPECT_FALSE(core::GameGlobals::DebugMode);
    EXPECT_FALSE(mode->node().ActiveSelf());
    EXPECT_EQ(InfoText::Instance(), nullptr);
}

TEST_F(ToolsTest, TheAutomaticTestPlaysTheNextLevelFiveSecondsAfterTheWinScreen) {
    core::GameGlobals::AutoTest = true;
    // The level's canvas gives the win screen its part as it opens.
    engine::Node* canvas = engine.scenes.Active()->CreateNode("Canvas");
    // The watcher is mounted before the win screen exists, and the screen is created under UIRoot
    // afterwards. The part must therefore appear on a later frame without a call from the screen.
    MountLevelTools(canvas);
    engine::Node* root = canvas->CreateChild("UIRoot");
    core::GameGlobals::UIRoot = root;
    engine.Frame(engine::Engine::kStep);
    engine::Node* win = root->CreateChild("WinLayer2");
    engine.Frame(engine::Engine::kStep);
    ASSERT_NE(win->Find("TestModeWinBg"), nullptr);
    ASSERT_NE(win->Find("TestModeWinBg/playNextBtn"), nullptr);
    // The two runs bracket the five seconds: at about 4.8 nothing has loaded, and by about 6.3
    // exactly one load has. The margins leave room for whole engine steps.
    Frames(4.8);
    EXPECT_TRUE(loaded.empty());
    Frames(1.5);
    EXPECT_EQ(loaded, std::vector<std::string>{"GameScene"});

    // With the automatic test off the part is still mounted but hides itself. A second mount on
    // the same screen returns null.
    core::GameGlobals::AutoTest = false;
    engine.scenes.Load("Empty");
    engine::Node* other = engine.scenes.Active()->CreateNode("WinLayer2");
    TestModeWinBg* part = WinScreenWatch::MountOn(other);
    engine.Frame(engine::Engine::kStep);
    EXPECT_FALSE(part->node().ActiveSelf());
    EXPECT_EQ(WinScreenWatch::MountOn(other), nullptr) << "one part per screen";
}

TEST_F(ToolsTest, TheConsoleSortsLinesIntoItsFilters) {
    InfoText& console = InfoText::Show();
    core::GameLog::Log("hello");
    core::GameLog::Warning("careful");
    core::GameLog::Error("broken");
    core::GameLog::Pass("passed");
    struct View {
        int filter;
        std::vector<std::string> parts;
    };
    const View views[] = {
        {0, {"[Log]", "hello", "careful", "broken", "[Pass]"}},
        {1, {"hello"}},
        {2, {"careful"}},
        {3, {"broken"}},
    };
    // Looks for each expected piece in the joined lines of a view. This shows only that a line is
    // present; the list sizes checked below show that no line went into a wrong list as well.
    for (const View& v : views) {
        console.filterIndex = v.filter;
        std::string all;
        for (const auto& line : console.Shown())
            all += line + "\n";
        for (const auto& part : v.parts)
            EXPECT_NE(all.find(part), std::string::npos) << v.filter << ": " << part << "\n" << all;
    }
    EXPECT_EQ(console.logLines.size(), 1u);
    EXPECT_EQ(console.warningLines.size(), 1u);
    // The pass line is in the all-lines view only (the logger keeps the error about it out of
    // the console, which is drawing it).
    EXPECT_EQ(console.errorLines.size(), 1u);
    EXPECT_EQ(console.allLines.size(), 4u);
    // The filter still stands at 3 here, so the loop proves that clearing empties all four views
    // and not just the selected one.
    console.Clear();
    for (int f = 0; f < 4; ++f) {
        console.filterIndex = f;
        EXPECT_TRUE(console.Shown().empty());
    }
}

TEST_F(ToolsTest, TheConsoleOpensFromItsToggleAndKeepsItsFontWithinBounds) {
    InfoText& console = InfoText::Show();
    EXPECT_EQ(engine.prefs.GetInt(InfoText::kInfoKey), 1);
    EXPECT_EQ(console.ToggleText(), "显示Log");
    // Closed, the console is a strip 260 wide at the right edge, so x is 720 - 260 = 460, over the
    // full height. Open, it takes the full width and half the height, where the odd 1281 gives
    // 640.
    auto area = console.Area(720, 1281);
    EXPECT_EQ(area.width, 260);
    EXPECT_EQ(area.height, 1281);
    EXPECT_EQ(area.x, 460);
    console.PressToggle();
    EXPECT_EQ(console.ToggleText(), "隐藏Log");
    area = console.Area(720, 1281);
    EXPECT_EQ(area.width, 720);
    EXPECT_EQ(area.height, 640);
    EXPECT_EQ(area.x, 0);
    // The next console opens the same way.
    InfoText::Destroy();
    EXPECT_EQ(InfoText::Show().ToggleText(), "隐藏Log");

    // The earlier reference belongs to the console destroyed above, so the new one is fetched. The
    // font size stays within 8 to 30: a step past either end leaves the value as it is.
    InfoText& again = *InfoText::Instance();
    again.skin.labelFontSize = 30;
    again.FontUp();
    EXPECT_EQ(again.skin.labelFontSize, 30);
    EXPECT_EQ(again.FontUpText(), "增加Log字体:30");
    again.skin.labelFontSize = 8;
    again.FontDown();
    EXPECT_EQ(again.skin.labelFontSize, 8);
}

TEST_F(ToolsTest, TheConsoleScrollsWithinTheRangeTheGuiAllows) {
    InfoText& console = InfoText::Show();
    core::GameLog::Log("a line");
    // A new line in the all-lines view starts at the bottom: the largest scroll allowed.
    EXPECT_EQ(console.ScrollStart(300), 300);
    // Asking for the start position uses up the new-line mark, so the jump to the bottom happens
    // once per arrival and the user can scroll away afterwards.
    EXPECT_FALSE(console.newLine);
    // The stored position is clamped to 0 and the given maximum: the huge value becomes 300 and
    // -50 becomes 0.
    console.KeepScroll(2147483648.f, 300);
    EXPECT_EQ(console.scrollPos.y, 300);
    console.KeepScroll(-50, 300);
    EXPECT_EQ(console.scrollPos.y, 0);
    // A list that shrank takes a stored position back within its end.
    console.KeepScroll(250, 300);
    EXPECT_EQ(console.ScrollStart(100), 100);
    EXPECT_EQ(console.ScrollStart(-5), 0);
    // The filtered views keep their position when lines arrive.
    console.filterIndex = 1;
    console.KeepScroll(40, 300);
    core::GameLog::Log("another");
    EXPECT_EQ(console.ScrollStart(300), 40);
}

TEST_F(ToolsTest, TheConsoleSkinIsCheckedValueByValue) {
    // A value out of range or of the wrong type falls back to its default by itself, while the
    // valid width beside it is kept. Size 99 is replaced, not clamped. Comparing with a
    // default-built skin lets the defaults change without touching this test.
    ConsoleSkin skin = ReadConsoleSkin(R"({"labelFontSize": 99, "buttonWidth": 120, "gridHeight": "x"})");
    EXPECT_EQ(skin.labelFontSize, ConsoleSkin{}.labelFontSize);
    EXPECT_EQ(skin.buttonSize.x, 120);
    EXPECT_EQ(skin.gridHeight, ConsoleSkin{}.gridHeight);
    EXPECT_EQ(ReadConsoleSkin("nonsense").labelFontSize, ConsoleSkin{}.labelFontSize);
}

TEST_F(ToolsTest, TestPlayOfTwelveDashThreePlaysLevelTwelveWithTheChosenStreak) {
    ASSERT_TRUE(engine.scenes.Load(EditerScene::kSceneName));
    engine.Frame(engine::Engine::kStep);
    ASSERT_NE(EditerScene::editer, nullptr);
    EditerScene& ed = *EditerScene::editer;
    ed.inputLevel = "12-3";
    ed.state.dropStreak = 2;
    loaded.clear();
    // Only the part before the dash selects the level, so "12-3" plays 12. The call leaves the
    // editor scene and the static pointer becomes null, so ed must not be used after this line.
    ed.OnTestLevel();
    EXPECT_EQ(loaded, std::vector<std::string>{"GameScene"});
    EXPECT_EQ(EditerScene::editer, nullptr);
    auto& save = core::SaveManager::Instance();
    EXPECT_EQ(core::GameGlobals::CurrentLevel, 12);
    EXPECT_EQ(save.GetWalletData().curLevel, 12);
    EXPECT_TRUE(save.GetSingleData().winStreakOpen);
    EXPECT_EQ(save.GetSingleData().winCount, 2);
}

TEST_F(ToolsTest, TheEditorRefusesABadCatalogueAndKeepsTheOneItHas) {
    ASSERT_TRUE(engine.scenes.Load(EditerScene::kSceneName));
    engine.Frame(engine::Engine::kStep);
    EditerScene& ed = *EditerScene::editer;
    ASSERT_EQ(ed.catalogue.Kinds(1).size(), 13u) << ed.dialog.text;
    // The bad file is written after the editor has loaded a good catalogue, so the reload has
    // something to lose. The dialog must name the file at fault, and the 13 kinds must still be
    // there.
    std::filesystem::create_directories(resources.path / "M3Editer");
    std::ofstream(resources.path / "M3Editer/obj_cofig.json") << R"([{"k": []}])";
    ed.LoadConfigs();
    EXPECT_TRUE(ed.dialog.open);
    EXPECT_NE(ed.dialog.text.find("obj_cofig.json"), std::string::npos) << ed.dialog.text;
    EXPECT_EQ(ed.catalogue.Kinds(1).size(), 13u);
}
