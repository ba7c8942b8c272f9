/*
 * Exercises a key-value store for preferences that keeps its entries in an SQLite database, either
 * in a file or in memory. The fixture gives each test a file path of its own, and tests prove that
 * data reached the file by opening a second store on the same path. The last test goes through the
 * static front, which passes calls to whichever store was installed last.
 */
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name make the path unique, so test processes running side
        // by side do not delete or open each other's database.
        file_ = std::filesystem::temp_directory_path() /
                ("matchday_prefs_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
        // Clears a file left by an earlier run with the same process id; removing a path that does
        // not exist is no error.
        std::filesystem::remove(file_);
    }
    void TearDown() override { std::filesystem::remove(file_); }

    std::filesystem::path file_;
};

TEST_F(SqlitePreferenceStoreTest, ValuesOutliveTheStoreInTheFile) {
    {
        // The inner scope destroys this store before the file is opened again, so what is read
        // below comes from the file and not from this object's memory.
        SqlitePreferenceStore store(file_);
        store.SetString("PrefLang", "es_ES");
        store.SetInt("KICKTUT_PROGRESS", 3);
        store.SetFloat("Music", 0.25f);
        store.SetInt("SFX", 1);
        store.DeleteKey("SFX");
    }
    SqlitePreferenceStore reopened(file_);
    EXPECT_EQ(reopened.GetString("PrefLang"), "es_ES");
    EXPECT_EQ(reopened.GetInt("KICKTUT_PROGRESS"), 3);
    // Exact comparison works because 0.25 has an exact binary form; a value such as 0.1 could
    // differ after a change of precision.
    EXPECT_EQ(reopened.GetFloat("Music"), 0.25f);
    EXPECT_FALSE(reopened.HasKey("SFX"));
    reopened.DeleteAll();
    EXPECT_FALSE(reopened.HasKey("PrefLang"));
}

TEST_F(SqlitePreferenceStoreTest, AKeyHoldsOneValueOfOneKind) {
    SqlitePreferenceStore store(":memory:");
    store.SetInt("MatchSpeed", 4);
    // A getter of another kind gives no value instead of converting, so 4 is not read as "4" or
    // 4.0.
    EXPECT_EQ(store.GetString("MatchSpeed"), std::nullopt);
    EXPECT_EQ(store.GetFloat("MatchSpeed"), std::nullopt);
    // A later value of another kind replaces it.
    store.SetString("MatchSpeed", "fast");
    EXPECT_EQ(store.GetInt("MatchSpeed"), std::nullopt);
    EXPECT_EQ(store.GetString("MatchSpeed"), "fast");
    EXPECT_EQ(store.GetInt("absent"), std::nullopt);
}

TEST_F(SqlitePreferenceStoreTest, KeysAndValuesAreDataNotStatements) {
    SqlitePreferenceStore store(file_);
    const std::string key = "x'); DROP TABLE preferences; --";
    // The explicit length of 24 carries the text past its embedded zero; built from the bare
    // literal, the string would end after the newline, at 14 characters.
    const std::string value("it's \"quoted\"\n\0 and more", 24);
    store.SetString(key, value);
    store.SetString("other", "kept");
    EXPECT_EQ(store.GetString(key), value);
    EXPECT_EQ(store.GetString("other"), "kept");
    EXPECT_FALSE(store.HasKey("x"));
}

TEST_F(SqlitePreferenceStoreTest, AFileThatCannotBeUsedIsRefusedWithItsName) {
    // A folder, and a file that is not a database.
    EXPECT_THROW(SqlitePreferenceStore{std::filesystem::temp_directory_path()}, std::runtime_error);
    {
        std::FILE* f = std::fopen(file_.c_str(), "wb");
        std::fputs("this is not a database, only some text that is long enough to be looked at", f);
        std::fclose(f);
    }
    // Caught by hand because the message matters too: it has to contain the path of the refused
    // file.
    try {
        SqlitePreferenceStore store(file_);
        FAIL() << "a text file was taken as a preferences database";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file_.string()), std::string::npos) << e.what();
    }
}

TEST_F(SqlitePreferenceStoreTest, TheFrontUsesTheInstalledFile) {
    Preferences::UseFile(file_);
    Preferences::SetString("VIEWED_SHOP_TIME", "1700000000000");
    EXPECT_EQ(Preferences::GetInt("absent", 7), 7);
    Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
    EXPECT_FALSE(Preferences::HasKey("VIEWED_SHOP_TIME"));
    // A separate store on the file still finds the value, so installing another store neither
    // moved nor erased it.
    EXPECT_EQ(SqlitePreferenceStore(file_).GetString("VIEWED_SHOP_TIME"), "1700000000000");
}

}  // namespace
