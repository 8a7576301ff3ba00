// Every template the code names by path builds and binds with the game's components, so a
// missing or broken template fails here instead of under a player's button. The paths are
// read from the sources, so a new one is checked the day it is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "core/GameGlobals.h"
#include "core/Singleton.h"
#include "core/UIPopManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/Platform.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Named {
    std::set<std::string> templates;                        // "UI/layer/WinLayer2"
    std::set<std::pair<std::string, std::string>> bundled;  // ("effect", "Trail_3")
};

// String literals under the template folders, and the bundle assets built by name. Sprite
// names share the "target/" folder: a number ("target/17") or a prefix ("target/") is none.
// "guide/level" is the prefix of the tutorial tables, which are data, not templates.
Named ScanSources() {
    static const std::regex path(
        R"re("((?:UI|guide|team|sdk|game_prefabs|target)/[A-Za-z0-9_/]*)")re");
    static const std::regex bundle(R"re(InstantiateFromBundle\(\s*"(\w+)",\s*"(\w+)")re");
    static const std::regex number(R"(.*/[0-9]+)");
    Named named;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(MATCH3_SOURCE_DIR) / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string text = ReadAll(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), path), end; it != end; ++it) {
            const std::string p = (*it)[1];
            if (p.ends_with('/') || std::regex_match(p, number) || p == "guide/level") continue;
            named.templates.insert(p);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), bundle), end; it != end; ++it)
            named.bundled.emplace((*it)[1], (*it)[2]);
    }
    return named;
}

struct NamedTemplatesTest : ::testing::Test {
    fs::path dir;
    engine::Engine e;
    std::vector<std::string> errors;

    NamedTemplatesTest() {
        dir = fs::temp_directory_path() /
              ("match3-templates-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        e.UseDataDir(dir);
        RegisterGame(e);
        engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
        // The map stand-in gives the UI roots the screens open under.
        e.scenes.Load("MainScene");
        e.Frame(engine::Engine::kStep);
    }
    ~NamedTemplatesTest() override {
        e.scenes.UnloadAll();
        engine::SetLogSink({});
        platform::Platform::ResetForTests();
        core::ResetSingletonsForTests();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Built, bound and awake, then gone before it starts: a template's own check, free of
    // what its components do once running.
    void Build(const std::string& what, engine::Node* node) {
        EXPECT_NE(node, nullptr) << what << ": " << e.Resources().LastError();
        if (node) node->Destroy();
        e.Frame(engine::Engine::kStep);
    }
};

TEST_F(NamedTemplatesTest, EveryTemplateTheCodeNamesBuildsWithoutAnError) {
    const Named named = ScanSources();
    // The scan must see the code: the pop-up kinds and the end-of-level screens are named.
    for (int k = 0; k < core::UIPopManager::kKindCount; ++k) {
        const auto kind = static_cast<core::UIPopManager::PopupKind>(k);
        EXPECT_TRUE(named.templates.count(std::string(core::UIPopManager::KindPath(kind))))
            << core::UIPopManager::KindName(kind);
    }
    for (const char* p : {"UI/layer/WinLayer2", "UI/layer/FuhuoLayer", "UI/layer/ShopLayer",
                          "guide/GuidePanel", "game_prefabs/FireWork", "target/Image"})
        EXPECT_TRUE(named.templates.count(p)) << p;
    EXPECT_GE(named.bundled.size(), 4u);

    engine::Node* root = core::GameGlobals::UIRoot.Get();
    ASSERT_NE(root, nullptr);
    for (const std::string& path : named.templates)
        Build(path, e.Resources().Instantiate(path, root));
    for (const auto& [bundle, asset] : named.bundled) {
        ASSERT_TRUE(e.Resources().LoadBundle(bundle)) << bundle;
        Build(bundle + "/" + asset, e.Resources().InstantiateFromBundle(bundle, asset, root));
    }
    std::string logged;
    for (const auto& line : errors)
        logged += line + "\n";
    EXPECT_EQ(logged, "");
}

}  // namespace
