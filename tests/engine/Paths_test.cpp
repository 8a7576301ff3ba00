/*
 * Checks where Paths puts data files and in which order it lists resource folders. The defaults
 * depend on environment variables, so tests of them hold ScopedEnv objects, which put the old
 * values back when they go out of scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "TestSupport.h"
#include "engine/Paths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets (or clears, for nullopt) an environment variable for one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The value is copied into old_ before anything is set, since setenv or unsetenv may
        // invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(PathsTest, DataFilesLieInTheGivenFolderWhichIsCreated) {
    test::TempDir tmp;
    const fs::path dir = tmp / "a/b";
    Paths paths(dir);
    EXPECT_TRUE(fs::is_directory(dir));
    // The leading slash must be dropped first: joining dir with an absolute path by the / operator
    // would yield "/GameConfig.save" and lose the folder.
    EXPECT_EQ(paths.Data("/GameConfig.save"), dir / "GameConfig.save");
    EXPECT_EQ(paths.Data("M3Editer/obj_cofig.json"), dir / "M3Editer/obj_cofig.json");
}

TEST(PathsTest, DefaultDataFolderFollowsTheXdgRules) {
    struct Case {
        std::optional<std::string> xdg, home;
        fs::path expected;
    };
    // A relative XDG_DATA_HOME is ignored, and the folder under HOME is used.
    const Case cases[] = {
        {"/xdg", "/home/u", "/xdg/match3"},
        {std::nullopt, "/home/u", "/home/u/.local/share/match3"},
        {"", "/home/u", "/home/u/.local/share/match3"},
        {"relative/dir", "/home/u", "/home/u/.local/share/match3"},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Paths::DefaultDataDir(), c.expected) << c.xdg.value_or("(unset)");
    }
}

TEST(PathsTest, ResourceFoldersAreSearchedGivenOnesFirst) {
    test::TempDir tmp;
    ScopedEnv env("MATCH3_RESOURCES", "/res/built-in");
    EXPECT_EQ(Paths::DefaultResourceDir(), "/res/built-in");
    Paths paths(tmp.path);
    paths.AddResourceDir("/mods");
    paths.AddResourceDir("/fallback", false);
    // Added folders go in front of the default by default; passing false puts one at the end.
    EXPECT_EQ(paths.ResourceDirs(), (std::vector<fs::path>{"/mods", "/res/built-in", "/fallback"}));
}

TEST(PathsTest, WithoutTheVariableTheBuildsResourceFolderIsUsed) {
    ScopedEnv env("MATCH3_RESOURCES", std::nullopt);
    EXPECT_EQ(Paths::DefaultResourceDir().filename(), "resources");
}
