#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "TestSupport.h"
#include "engine/SaveFile.h"

using namespace engine;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr size_t kHeader = 16;  // magic, version, length, checksum

struct SaveFileTest : ::testing::Test {
    test::TempDir tmp;
    SaveFile save{tmp / "GameConfig.save", 3};
    test::LogCapture log;
    const json older = {{"wallet", {{"coin", 100}}}, {"level", 4}};
    const json newer = {{"wallet", {{"coin", 250}}}, {"level", 5}};

    // The file as it stands after two saves: `newer` in the main file, `older` as backup.
    void SaveTwice() {
        ASSERT_TRUE(save.Write(older));
        ASSERT_TRUE(save.Write(newer));
    }
};

// A byte string of the file with `edit` applied.
using Edit = std::string (*)(std::string);

}  // namespace

TEST_F(SaveFileTest, ANestedRecordComesBackAsWritten) {
    const json record = {
        {"single", {{"lives", 5}, {"unlimited_until", 1798609150LL}, {"name", "User001"}}},
        {"boosters", json::array({3, 0, 1})},
        {"progress", {{"stars", {{"1", 3}, {"2", 2}}}, {"daily_start_day", -1}}},
        {"ratio", 0.5},
        {"flags", {{"rate", true}, {"none", nullptr}}},
    };
    ASSERT_TRUE(save.Write(record));
    const SaveReadResult r = save.Read();
    EXPECT_EQ(r.status, SaveReadStatus::Ok);
    EXPECT_EQ(r.record, record);
    EXPECT_EQ(r.version, 3u);
    EXPECT_FALSE(fs::exists(save.TempPath()));
}

TEST_F(SaveFileTest, NoFileAndNoBackupIsAFirstLaunch) {
    const SaveReadResult r = save.Read();
    EXPECT_EQ(r.status, SaveReadStatus::Missing);
    EXPECT_TRUE(r.record.is_null());
}

TEST_F(SaveFileTest, ASaveInterruptedBeforeRenameLeavesTheOldSaveReadable) {
    ASSERT_TRUE(save.Write(older));
    const std::string whole = test::ReadBytes(save.Path());
    test::WriteBytes(save.TempPath(), whole.substr(0, whole.size() / 2));
    SaveReadResult r = save.Read();
    EXPECT_EQ(r.status, SaveReadStatus::Ok);
    EXPECT_EQ(r.record, older);

    // Cut off between keeping the backup and renaming the new file in.
    fs::rename(save.Path(), save.BackupPath());
    r = save.Read();
    EXPECT_EQ(r.status, SaveReadStatus::RecoveredFromBackup);
    EXPECT_EQ(r.record, older);

    // The next save still works and the old record stays as its backup.
    ASSERT_TRUE(save.Write(newer));
    EXPECT_EQ(save.Read().record, newer);
    EXPECT_EQ(SaveFile(save.BackupPath()).Read().record, older);
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideAndTheBackupRead) {
    struct Case {
        const char* name;
        Edit edit;
        const char* fault;
    };
    const Case cases[] = {
        {"empty", [](std::string) { return std::string(); }, "cut short"},
        {"half a header", [](std::string s) { return s.substr(0, 10); }, "cut short"},
        {"last byte lost", [](std::string s) { return s.substr(0, s.size() - 1); }, "cut short"},
        {"bytes appended", [](std::string s) { return s + "xx"; }, "bad length"},
        {"magic", [](std::string s) { return s.replace(0, 1, "X"); }, "bad magic"},
        {"flipped payload byte",
         [](std::string s) {
             s[kHeader + 3] = static_cast<char>(s[kHeader + 3] ^ 0x10);
             return s;
         },
         "checksum"},
        // A valid header over one byte of invalid CBOR (0xFF, whose CRC-32 is 0xFF000000).
        {"not CBOR",
         [](std::string s) { return s.substr(0, 8) + std::string("\x01\0\0\0\0\0\0\xff\xff", 9); },
         "CBOR"},
        // A sound checksum over CBOR announcing a map of 0xBBBB... entries: the reader
        // refuses it instead of throwing out of the game's first read.
        {"impossible size",
         [](std::string s) {
             return s.substr(0, 8) + std::string("\x09\0\0\0\xeb\x84\x36\xca", 8) +
                    std::string(9, '\xbb');
         },
         "CBOR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(tmp.path);
        fs::create_directories(tmp.path);
        SaveTwice();
        const std::string damaged = c.edit(test::ReadBytes(save.Path()));
        test::WriteBytes(save.Path(), damaged);

        const SaveReadResult r = save.Read();
        EXPECT_EQ(r.status, SaveReadStatus::RecoveredFromBackup);
        EXPECT_EQ(r.record, older);
        EXPECT_NE(r.detail.find(c.fault), std::string::npos) << r.detail;
        EXPECT_FALSE(fs::exists(save.Path()));
        EXPECT_EQ(test::ReadBytes(save.DamagedPath()), damaged);
        EXPECT_TRUE(log.Has(save.Path().string()));
    }
}

TEST_F(SaveFileTest, OnlyWhenBothCopiesAreDamagedIsTheSaveUnreadable) {
    SaveTwice();
    test::WriteBytes(save.Path(), "garbage");
    test::WriteBytes(save.BackupPath(), "more garbage");
    const SaveReadResult r = save.Read();
    EXPECT_EQ(r.status, SaveReadStatus::Unreadable);
    EXPECT_TRUE(r.record.is_null());
    // Nothing is deleted: both copies wait for inspection.
    EXPECT_EQ(test::ReadBytes(save.DamagedPath()), "garbage");
    EXPECT_EQ(test::ReadBytes(save.BackupPath().string() + ".damaged"), "more garbage");
}

TEST_F(SaveFileTest, AnEarlierDamagedCopyIsNeverReplaced) {
    SaveTwice();
    test::WriteBytes(save.Path(), "first");
    save.Read();
    ASSERT_TRUE(save.Write(newer));
    test::WriteBytes(save.Path(), "second");
    save.Read();
    EXPECT_EQ(test::ReadBytes(save.DamagedPath()), "first");
    EXPECT_EQ(test::ReadBytes(save.DamagedPath().string() + ".1"), "second");
}

TEST_F(SaveFileTest, AFailedWriteReportsItAndLeavesTheSaveAsItWas) {
    ASSERT_TRUE(save.Write(older));
    fs::create_directories(save.TempPath());  // the temp file cannot be created
    std::string error;
    EXPECT_FALSE(save.Write(newer, &error));
    EXPECT_NE(error.find(save.TempPath().string()), std::string::npos) << error;
    const SaveReadResult r = save.Read();
    EXPECT_EQ(r.status, SaveReadStatus::Ok);
    EXPECT_EQ(r.record, older);

    SaveFile nowhere(tmp / "missing-folder/x.save");
    EXPECT_FALSE(nowhere.Write(older));
}

// A folder where a save or its backup belongs is no file of ours: it is reported, never moved,
// and the save goes on as it does for a damaged file.
TEST_F(SaveFileTest, AFolderInPlaceOfTheFileIsReportedAndLeftAlone) {
    SaveTwice();
    fs::remove(save.Path());
    fs::create_directories(save.Path());
    SaveReadResult r = save.Read();
    EXPECT_EQ(r.status, SaveReadStatus::RecoveredFromBackup);
    EXPECT_EQ(r.record, older);
    EXPECT_NE(r.detail.find("folder"), std::string::npos) << r.detail;
    EXPECT_TRUE(fs::is_directory(save.Path()));
    EXPECT_FALSE(fs::exists(save.DamagedPath()));

    std::string error;
    EXPECT_FALSE(save.Write(newer, &error)) << "nothing can be renamed over a folder";
    EXPECT_TRUE(fs::is_directory(save.Path()));
    EXPECT_EQ(save.Read().record, older) << "the backup is kept";
    EXPECT_FALSE(fs::exists(save.TempPath()));

    fs::remove(save.BackupPath());
    r = save.Read();
    EXPECT_EQ(r.status, SaveReadStatus::Unreadable);
    EXPECT_TRUE(r.record.is_null());
}

TEST_F(SaveFileTest, AFolderInPlaceOfTheBackupStillLetsTheSaveBeWritten) {
    ASSERT_TRUE(save.Write(older));
    fs::create_directories(save.BackupPath());
    ASSERT_TRUE(save.Write(newer));
    EXPECT_TRUE(log.Has("no backup kept"));
    EXPECT_EQ(save.Read().record, newer);
    EXPECT_TRUE(fs::is_directory(save.BackupPath()));
}
