// The map's side of a refused level: the player lands on the map and a toast says which
// level could not be opened.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/Game.h"
#include "core/GameGlobals.h"
#include "core/GuideTip.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "level/BoardPicture.h"
#include "level/GameControl.h"
#include "level/LevelDataStore.h"
#include "level/LevelFile.h"
#include "platform/Platform.h"
#include "screens/MainControl.h"

namespace {

// Serves the game a level whose goal can't be met and checks that the player ends up on the map
// with one toast naming it. The constructor boots the game and puts the in-memory files in front
// of the engine's resources, PlayLevel picks a level through the save and loads the game scene,
// and Toasts reads back what the map shows. A test has to fill files before it calls PlayLevel, or
// the level comes from the resources.
struct MapToastTest : ::testing::Test {
    std::filesystem::path dir;
    engine::Engine e;
    std::map<std::string, std::string> files;

    MapToastTest() {
        dir = std::filesystem::temp_directory_path() /
              ("match3-maptoast-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        e.UseDataDir(dir);
        RegisterGame(e);
        std::string error;
        EXPECT_TRUE(BootGame(e, error)) << error;
        // Paths missing from files fall through to the engine's resources, so a test replaces just
        // the levels it names. The reader captures this and must not be called after the fixture
        // is gone.
        level::LevelDataStore::Instance().SetReader(
            [this](const std::string& path) -> std::optional<std::string> {
                if (auto it = files.find(path); it != files.end()) return it->second;
                return e.Resources().LoadText(path);
            });
    }
    ~MapToastTest() override {
        e.scenes.UnloadAll();
        // The handler is set through a static function rather than on a scene object, so unloading
        // the scenes is no reason for it to go; an empty one replaces it here.
        level::GameControl::SetLevelRefusedHandler({});
        platform::Platform::ResetForTests();
        core::ResetSingletonsForTests();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // The toasts on the map's second UI root, by their text.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        engine::Node* root = core::GameGlobals::UIRoot2.Get();
        // No second UI root gives the same empty list as a root without toasts.
        if (!root) return out;
        for (size_t i = 0; i < root->ChildCount(); ++i) {
            auto* tip = root->Child(i)->GetComponent<core::GuideTip>();
            if (tip && tip->detailText) out.push_back(tip->detailText->text);
        }
        return out;
    }

    void PlayLevel(int level) {
        core::SaveManager::Instance().GetWalletData().curLevel = level;
        e.scenes.Load("GameScene");
        // Half a second of game time leaves room for the refusal and the change to the map before
        // the test looks.
        e.Run(0.5);
    }
};

}  // namespace

TEST_F(MapToastTest, ARefusedLevelBringsThePlayerToTheMapWithAToast) {
    // The creators leave out the goal's colour, so no new piece can ever serve the goal.
    level::MapData unwinnable = level::LevelFromPicture("? ? ?\n? ? ?");
    unwinnable.creators = {{2, 1}, {3, 1}, {4, 1}};  // the goal is red
    files[level::LevelPath(4)] = level::ToJson(unwinnable).dump();
    PlayLevel(4);
    EXPECT_EQ(e.scenes.ActiveName(), "MainScene");
    // Comparing the whole list also fails on a second toast, not just on a wrong text.
    EXPECT_EQ(Toasts(), std::vector<std::string>{screens::MainControl::RefusedToastText(4)});
    EXPECT_NE(screens::MainControl::RefusedToastText(4).find("Level 4"), std::string::npos);

    // Once: the map opened again later shows no toast.
    e.scenes.Load("MainScene");
    e.Run(0.2);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(MapToastTest, ASoundLevelOpensWithoutAToast) {
    // The same picture as in the refused level with its creators untouched, so the creators alone
    // decide between the two outcomes.
    files[level::LevelPath(4)] = level::ToJson(level::LevelFromPicture("? ? ?\n? ? ?")).dump();
    PlayLevel(4);
    EXPECT_EQ(e.scenes.ActiveName(), "GameScene");
    // Toasts appear on the map, so it has to be opened before their absence means anything.
    e.scenes.Load("MainScene");
    e.Run(0.2);
    EXPECT_TRUE(Toasts().empty());
}
