/*
 * Covers the settings store, on disk when Prefs gets a path and in memory when it gets none. Each
 * test of saving opens the same path with a second Prefs, which shows what has really reached the
 * file.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestSupport.h"
#include "engine/Prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
struct PrefsTest : ::testing::Test {
    test::TempDir tmp;
    // Initialised from tmp, so it must stay declared after it.
    fs::path file = tmp / "prefs.json";
};
}  // namespace

TEST_F(PrefsTest, EveryChangeIsOnDiskAtOnce) {
    {
        Prefs p(file);
        p.SetInt("is_sound", 0);
        p.SetFloat("volume", 0.75f);
        p.SetString("exclude_country", "XX");
        p.SetBool("rate", true);
        p.SetInt("gone", 1);
        p.Delete("gone");
        // No save call: a second reader sees the file as it is now.
        Prefs reader(file);
        EXPECT_EQ(reader.GetInt("is_sound", 1), 0);
        EXPECT_EQ(reader.GetFloat("volume"), 0.75f);
        EXPECT_EQ(reader.GetString("exclude_country"), "XX");
        EXPECT_TRUE(reader.GetBool("rate"));
        EXPECT_FALSE(reader.Has("gone"));
    }
    // No temporary file may remain beside the settings once the writes are done.
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    Prefs p(file);
    p.DeleteAll();
    EXPECT_FALSE(Prefs(file).Has("is_sound"));
}

TEST_F(PrefsTest, AValueOfAnotherTypeReadsAsTheDefault) {
    Prefs p;
    p.SetString("s", "1");
    p.SetInt("i", 1);
    p.SetFloat("f", 1);
    EXPECT_EQ(p.GetInt("s", -1), -1);
    // Types are matched strictly: even a stored int 1 is not widened to a float, so the default -1
    // comes back.
    EXPECT_EQ(p.GetFloat("i", -1), -1);
    EXPECT_EQ(p.GetInt("f", -1), -1);
    EXPECT_EQ(p.GetString("i", "d"), "d");
    EXPECT_TRUE(p.GetBool("i", true));
    EXPECT_EQ(p.GetInt("missing", 7), 7);
}

TEST_F(PrefsTest, ANumberNoIntCanHoldReadsAsTheDefault) {
    // Both large values lie beyond the 32-bit int limits of about 2147483647 either way; they must
    // not be cut down to some other number.
    test::WriteBytes(file, R"({"big": 9999999999, "neg": -9999999999, "ok": -5})");
    Prefs p(file);
    EXPECT_EQ(p.GetInt("big", 3), 3);
    EXPECT_EQ(p.GetInt("neg", 3), 3);
    EXPECT_EQ(p.GetInt("ok", 3), -5);
}

TEST_F(PrefsTest, AMalformedFileIsLoggedSetAsideAndSettingsStartEmpty) {
    for (const char* bad : {"{\"is_sound\": 0", "[1, 2]", ""}) {
        // Removes the copy set aside in the previous round, so the check below sees this round's.
        fs::remove(file.string() + ".damaged");
        test::WriteBytes(file, bad);
        test::LogCapture log;
        Prefs p(file);
        EXPECT_FALSE(p.Has("is_sound")) << bad;
        EXPECT_TRUE(log.Has(file.string())) << bad;
        EXPECT_EQ(test::ReadBytes(file.string() + ".damaged"), bad);
        // With the bad file moved away, the path is free and saving works again.
        p.SetInt("is_music", 1);
        EXPECT_EQ(Prefs(file).GetInt("is_music"), 1);
    }
}

TEST_F(PrefsTest, AFolderInPlaceOfTheFileIsLoggedLeftAloneAndTheSettingsLiveInMemory) {
    fs::create_directories(file);
    test::LogCapture log;
    Prefs p(file);
    EXPECT_TRUE(log.Has(file.string() + " is a folder"));
    p.SetInt("is_music", 1);
    EXPECT_EQ(p.GetInt("is_music"), 1);
    // The write fails against the folder, yet the value stays readable in memory and the temporary
    // file is cleaned up.
    EXPECT_TRUE(log.Has("cannot replace " + file.string()));
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
}
