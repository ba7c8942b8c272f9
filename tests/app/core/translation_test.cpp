#include "app/core/TestTranslations.h"
#include "app/core/Translation.h"
#include "platform/Debug.h"

#include <gtest/gtest.h>

namespace {

const auto* env = ::testing::AddGlobalTestEnvironment(
    new TestTranslations({{"menu-ratings", "Ratings"}, {"count", "3"}, {"nested", "x"}}));

class TranslationTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Leave the standard table in place for the next test.
        TestTranslations::writeResource("Translation_File_en_EN",
                                        R"({"menu-ratings": "Ratings", "count": "3", "nested": "x"})");
        Translation::LoadTranslationFromFile();
        Debug::SetSink({});
    }
};

TEST_F(TranslationTest, KeysAndMissingKeys) {
    EXPECT_EQ(Translation::GetText("menu-ratings"), "Ratings");
    // The "string-" prefix is not part of the key, also in the missing-key form.
    EXPECT_EQ(Translation::GetText("string-menu-ratings"), "Ratings");
    EXPECT_EQ(Translation::GetText("no-such-key"), "###no-such-key###");
    EXPECT_EQ(Translation::GetText("string-no-such-key"), "###no-such-key###");
}

TEST_F(TranslationTest, ReloadReplacesTheWholeTable) {
    // Non-text values are taken as their JSON text.
    TestTranslations::writeResource("Translation_File_en_EN", R"({"count": 5, "other": "Other"})");
    Translation::LoadTranslationFromFile();
    EXPECT_EQ(Translation::GetText("count"), "5");
    EXPECT_EQ(Translation::GetText("other"), "Other");
    EXPECT_EQ(Translation::GetText("menu-ratings"), "###menu-ratings###");
}

TEST_F(TranslationTest, BrokenResourceLeavesKeysVisibleAndLogs) {
    long errors = 0;
    Debug::SetSink([&](Debug::Level level, std::string_view) { errors += level == Debug::Level::Error; });
    TestTranslations::writeResource("Translation_File_en_EN", "{ not json");
    Translation::LoadTranslationFromFile();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Translation::GetText("menu-ratings"), "###menu-ratings###");
}

TEST_F(TranslationTest, LanguageCodes) {
    // No device language is known, so the English resource is used.
    EXPECT_EQ(Translation::GetSavedLanguage(), "en_EN");
    EXPECT_EQ(Translation::GetJsonLanguageCodeFromSystemLanguage("Spanish"), "es_ES");
    EXPECT_EQ(Translation::GetJsonLanguageCodeFromSystemLanguage("French"), "fr_FR");
    EXPECT_EQ(Translation::GetJsonLanguageCodeFromSystemLanguage("Swahili"), "en_EN");
}

}  // namespace
