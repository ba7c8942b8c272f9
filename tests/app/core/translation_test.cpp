/*
 * Covers the loading of the translation table, the choice of language, the filling of placeholders
 * and the completeness of the shipped English texts. LoadTranslationFromFile picks the saved
 * language, reads its resource and replaces the table that GetText looks in, so a test first
 * writes a resource or preference, then loads, then reads. The table, preferences, device
 * language, data folder and test mode are shared state, which the fixture restores. The
 * ShippedTranslations tests skip that machinery and compare the keys in sources and layouts with
 * the shipped JSON file itself.
 */
#include "app/core/Constants.h"
#include "app/core/Helpers.h"
#include "app/core/TestTranslations.h"
#include "app/core/Translation.h"
#include "me/interaction/InteractionConstants.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/SystemInfo.h"
#include "support/FreshPreferences.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Starts each test with no saved language. TearDown puts back whatever the tests here change, so
// that none depends on the one before it.
class TranslationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TestTranslations::Install({{"menu-ratings", "Ratings"}, {"count", "3"}, {"nested", "x"}});
    }
    static void TearDownTestSuite() { TestTranslations::Remove(); }

    void SetUp() override { ResetPreferencesAndLanguage(); }
    void TearDown() override {
        // Leave the standard table in place for the next test.
        TestTranslations::writeResource("Translation_File_en_EN",
                                        R"({"menu-ratings": "Ratings", "count": "3", "nested": "x"})");
        // The folder and the saved language must be restored before the load below, because it
        // uses both. A leftover "es_ES" would make it look for the Spanish resource first.
        Resources::SetDataFolder(TestTranslations::dir());
        ResetPreferencesAndLanguage();
        Constants::ZULU_MODE = false;
        Translation::LoadTranslationFromFile();
    }

    // Error lines logged from here on.
    std::vector<std::string>& captureErrors() { return errors_.emplace().lines; }

private:
    // Empty until captureErrors is called. A second call would destroy the first log, and with it
    // the vector that an earlier reference points to.
    std::optional<ErrorLog> errors_;
};

TEST_F(TranslationTest, KeysAndMissingKeys) {
    EXPECT_EQ(Translation::GetText("menu-ratings"), "Ratings");
    // The "string-" prefix is not part of the key, also in the missing-key form.
    EXPECT_EQ(Translation::GetText("string-menu-ratings"), "Ratings");
    EXPECT_EQ(Translation::GetText("no-such-key"), "###no-such-key###");
    EXPECT_EQ(Translation::GetText("string-no-such-key"), "###no-such-key###");
}

TEST_F(TranslationTest, AMissingKeyIsShownAndNotLogged) {
    auto& errors = captureErrors();
    EXPECT_EQ(Translation::GetText("gvx-nothing"), "###gvx-nothing###");
    // Outside test mode a missing key is silent; TestModeShowsEveryTranslatedText expects a logged
    // line for the same lookup.
    EXPECT_TRUE(errors.empty());
}

TEST_F(TranslationTest, ReloadReplacesTheWholeTable) {
    // Non-text values are taken as their JSON text.
    TestTranslations::writeResource("Translation_File_en_EN", R"({"count": 5, "other": "Other"})");
    Translation::LoadTranslationFromFile();
    EXPECT_EQ(Translation::GetText("count"), "5");
    EXPECT_EQ(Translation::GetText("other"), "Other");
    // This key was in the table before the load, so its missing-key form shows that old entries
    // are dropped and not merged.
    EXPECT_EQ(Translation::GetText("menu-ratings"), "###menu-ratings###");
}

TEST_F(TranslationTest, BrokenResourceLeavesKeysVisibleAndLogs) {
    auto& errors = captureErrors();
    TestTranslations::writeResource("Translation_File_en_EN", "{ not json");
    Translation::LoadTranslationFromFile();
    EXPECT_EQ(errors.size(), 1u);
    // A failed load does not keep the former table either, or this would still read "Ratings".
    EXPECT_EQ(Translation::GetText("menu-ratings"), "###menu-ratings###");
}

TEST_F(TranslationTest, LanguageCodes) {
    // No device language is known, so the English resource is used.
    EXPECT_EQ(Translation::GetSavedLanguage(), "en_EN");
    EXPECT_EQ(Translation::GetJsonLanguageCodeFromSystemLanguage("Spanish"), "es_ES");
    EXPECT_EQ(Translation::GetJsonLanguageCodeFromSystemLanguage("French"), "fr_FR");
    EXPECT_EQ(Translation::GetJsonLanguageCodeFromSystemLanguage("Swahili"), "en_EN");
    // English devices have no entry either.
    EXPECT_EQ(Translation::GetJsonLanguageCodeFromSystemLanguage("English"), "en_EN");
}

TEST_F(TranslationTest, TheSavedLanguagePicksItsResource) {
    TestTranslations::writeResource("Translation_File_es_ES", R"({"menu-ratings": "Valoraciones"})");
    // Has to be stored before the load, which takes its language from here.
    Preferences::SetString("PrefLang", "es_ES");
    Translation::LoadTranslationFromFile();
    EXPECT_EQ(Translation::GetText("menu-ratings"), "Valoraciones");
    // Keys of the previous language do not survive.
    EXPECT_EQ(Translation::GetText("count"), "###count###");
    // The folder is shared by the whole suite, so a Spanish file left behind could be picked up by
    // a later test.
    std::filesystem::remove(TestTranslations::dir() / "Translation_File_es_ES.json");
}

TEST_F(TranslationTest, ALanguageWithoutAResourceFallsBackToEnglish) {
    // A French device: its code is stored, the French resource is tried and
    // the English one used.
    SystemInfo::SetSystemLanguage("French");
    Translation::LoadTranslationFromFile();
    // The fallback replaces the resource and not the choice: the code stays "fr_FR" while English
    // texts are shown.
    EXPECT_EQ(Preferences::GetString("PrefLang"), "fr_FR");
    EXPECT_EQ(Translation::GetText("menu-ratings"), "Ratings");
}

TEST_F(TranslationTest, AStoredLanguageTheUserCannotPickIsDerivedAgain) {
    struct Case {
        const char* stored;
        const char* device;
        const char* used;
    };
    // With nothing stored, the device language decides. A stored "id_ID" is kept on a Spanish
    // device, whereas "xx_XX" and "fr_FR" are refused and derived again, although a French device
    // yields "fr_FR" itself.
    const Case cases[] = {
        {nullptr, "Swahili", "en_EN"}, {nullptr, "Indonesian", "id_ID"}, {"id_ID", "Spanish", "id_ID"},
        {"xx_XX", "Spanish", "es_ES"}, {"fr_FR", "German", "de_DE"},
    };
    for (const Case& c : cases) {
        // GetSavedLanguage stores what it derives, so the code of the previous row has to be
        // removed first.
        ResetPreferencesAndLanguage();
        if (c.stored) Preferences::SetString("PrefLang", c.stored);
        SystemInfo::SetSystemLanguage(c.device);
        EXPECT_EQ(Translation::GetSavedLanguage(), c.used) << c.device;
        // The result is also written back, so a refused code does not stay in the preference.
        EXPECT_EQ(Preferences::GetString("PrefLang"), c.used) << c.device;
    }
}

TEST_F(TranslationTest, RightToLeftFollowsTheChosenLanguage) {
    // Reading the saved language used to set the right-to-left flag whatever
    // the language.
    Translation::GetSavedLanguage();
    EXPECT_FALSE(Constants::usingRTL);
    ResetPreferencesAndLanguage();
    SystemInfo::SetSystemLanguage("Arabic");
    EXPECT_EQ(Translation::GetSavedLanguage(), "ar_EG");
    EXPECT_TRUE(Constants::usingRTL);
    // Changing from Arabic to Spanish checks that the flag is cleared again, not merely left unset
    // at the start.
    Preferences::SetString("PrefLang", "es_ES");
    EXPECT_EQ(Translation::GetSavedLanguage(), "es_ES");
    EXPECT_FALSE(Constants::usingRTL);
}

TEST_F(TranslationTest, TemplatePlaceholdersIgnoreLetterCase) {
    using Map = std::vector<std::pair<std::string, std::string>>;
    // The replacements are a list of pairs because their order counts: with First ahead of Second,
    // "{First}" becomes "{Second}!" and then "done!".
    struct Case {
        const char* text;
        Map replacements;
        const char* filled;
    };
    const Case cases[] = {
        {"{PLAYER NAME 1} scores for {Team}", {{"Player Name 1", "Reid"}, {"team", "Harbour"}},
         "Reid scores for Harbour"},
        {"{value} of {Value}", {{"VALUE", "3"}}, "3 of 3"},
        {"unchanged {Name}", {}, "unchanged {Name}"},
        {"{Name} and {Other}", {{"Name", "A"}}, "A and {Other}"},
        // A value holding a later placeholder is filled by that later entry.
        {"{First}", {{"First", "{Second}!"}, {"Second", "done"}}, "done!"},
        // A value is inserted as it is, also when it looks like its own placeholder.
        {"{Name}", {{"Name", "{name}"}}, "{name}"},
        {"{Name", {{"Name", "x"}}, "{Name"},
    };
    for (const Case& c : cases) EXPECT_EQ(Translation::TemplateReplace(c.text, c.replacements), c.filled) << c.text;
}

TEST_F(TranslationTest, CultureCodesOfLanguageNames) {
    EXPECT_EQ(Translation::GetLanguageISOCultureCode("Español"), "es-ES");
    EXPECT_EQ(Translation::GetLanguageISOCultureCode("中文 (繁體)"), "zh-TW");
    // The name has to match as a whole: "Deutschland" has an entry, while the shorter "Deutsch"
    // gets the default "en-US" like an unknown name.
    EXPECT_EQ(Translation::GetLanguageISOCultureCode("Deutschland"), "de-DE");
    for (const char* other : {"Deutsch", "english", "", "Klingon"})
        EXPECT_EQ(Translation::GetLanguageISOCultureCode(other), "en-US") << other;
}

TEST_F(TranslationTest, TestModeShowsEveryTranslatedText) {
    auto& errors = captureErrors();
    // With this on, a translated text turns into "zzz" while a missing key keeps its marked form,
    // so the two can be told apart. TearDown switches it off.
    Constants::ZULU_MODE = true;
    EXPECT_EQ(Translation::GetText("menu-ratings"), "zzz");
    EXPECT_EQ(Translation::GetText("gvx-nothing"), "###gvx-nothing###");
    // An ASSERT, because the next line indexes the vector and must not run when it is empty.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "no translation for : gvx-nothing");
}

TEST_F(TranslationTest, TextThatNeedsAKeyIsLoggedAndKept) {
    auto& errors = captureErrors();
    EXPECT_EQ(Translation::TextNeedsDeciding("Play now"), "Play now");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Translation::TextNeedsDeciding() String of text needs deciding / translating : Play now");
}

TEST_F(TranslationTest, NoResourceAtAllLeavesKeysAndNamesTheFolder) {
    auto& errors = captureErrors();
    // No resource can be found there, the English one included. One error is expected for the
    // whole load, and it has to name the folder.
    Resources::SetDataFolder(TestTranslations::dir() / "nowhere");
    Translation::LoadTranslationFromFile();
    EXPECT_EQ(Translation::GetText("menu-ratings"), "###menu-ratings###");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nowhere"), std::string::npos) << errors[0];
}

TEST_F(TranslationTest, TheShippedEnglishFileGivesTheEngineItsTexts) {
    // From here the shipped texts are used in place of the small test table, until TearDown points
    // the folder back.
    Resources::SetDataFolder(TEST_DATA_DIR);
    Translation::LoadTranslationFromFile();
    using C = ME::InteractionConstants::Conclusion;
    for (C c : {C::Intercepted, C::Tackled, C::Goal, C::MissedShot, C::Blocked, C::Woodwork, C::Saved,
                C::KeeperCatch, C::OutOfPlay, C::ThrowIn, C::Corner, C::Penalty, C::FreeKick, C::Pass, C::LongBall,
                C::Cross}) {
        // Asks repeatedly, so that if the answer varies between calls, more than one text is
        // looked at.
        for (int i = 0; i < 8; ++i) {
            const std::string text = ME::InteractionConstants::GetConclusionText(c);
            EXPECT_FALSE(text.empty()) << static_cast<int>(c);
            // GetText wraps a missing key in this marker, so finding it means that the English
            // file lacks the text.
            EXPECT_EQ(text.find("###"), std::string::npos) << text;
        }
    }
    // Position labels and role descriptions of the tactics records.
    EXPECT_EQ(Helpers::GetPlayerPositionString(1), "GK");
    // 0xFFFE sets the sixteen position bits except the lowest, which is the goalkeeper and would
    // reduce the label to "GK". All the lines then merge in front of one set of sides.
    EXPECT_EQ(Helpers::GetPlayerPositionString(0xFFFE), "D,DM,M,AM,FRLC");
    // The codes are listed one by one because they have gaps, such as 3 and 26, for which the
    // helper returns an empty text.
    for (int role : {1, 2, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 25, 27, 28, 29, 40, 41, 42, 43, 44}) {
        const std::string text = Helpers::GetPlayerDescriptionString(role);
        EXPECT_FALSE(text.empty()) << role;
        EXPECT_EQ(text.find("###"), std::string::npos) << text;
    }
}

}  // namespace

// Two features that each add a key's English text leave one of them unseen:
// every key of the shipped file is written once.
TEST(ShippedTranslations, EveryKeyIsWrittenOnce) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/Translation_File_en_EN.json");
    ASSERT_TRUE(in) << "the shipped English file";
    std::map<std::string, int> seen;
    std::vector<std::string> twice;
    // A parsed object holds one value per key, so a repeated key can no longer be seen afterwards.
    // The callback counts the keys while they are being read.
    const auto parsed = nlohmann::json::parse(in, [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& key) {
        // Depth 1 is the level of the outermost object's keys. Comparing with exactly 2 lists a
        // key once, even if it is written three times.
        if (depth == 1 && event == nlohmann::json::parse_event_t::key && ++seen[key.get<std::string>()] == 2)
            twice.push_back(key.get<std::string>());
        // Returning false would drop the element from the parsed result.
        return true;
    });
    EXPECT_TRUE(parsed.is_object());
    EXPECT_TRUE(twice.empty()) << ::testing::PrintToString(twice);
}

// A key the code asks for by name with no English text shows as "###key###"
// wherever it is drawn: every such key of the sources is in the shipped file.
TEST(ShippedTranslations, EveryKeyTheCodeAsksForByNameHasAnEnglishText) {
    namespace fs = std::filesystem;
    std::ifstream in(std::string(TEST_DATA_DIR) + "/Translation_File_en_EN.json");
    ASSERT_TRUE(in) << "the shipped English file";
    const auto shipped = nlohmann::json::parse(in);
    // The hours-and-minutes text is asked for by a routine no screen calls,
    // with two sets of placeholders no one text can hold.
    const std::set<std::string> unused = {"gvx-hours-for-action"};
    // Matches calls whose sole argument is one literal: GetText("count") yields count. A key held
    // in a variable or joined from parts is not seen, so this check says nothing about it.
    const std::regex asked(R"re(GetText\("([^"]+)"\))re");
    std::vector<std::string> missing;
    std::size_t keys = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TEST_DATA_DIR).parent_path() / "src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The default-built iterator marks the end. Matches point into text, which therefore has
        // to stay alive during the loop.
        for (std::sregex_iterator m(text.begin(), text.end(), asked), end; m != end; ++m) {
            ++keys;
            const std::string key = (*m)[1];
            if (!shipped.contains(key) && !unused.count(key))
                missing.push_back(key + " (" + entry.path().filename().string() + ")");
        }
    }
    // Without matches the list of missing keys would be empty and the test would pass having
    // compared nothing. The count is of calls, so a key used twice counts twice.
    EXPECT_GT(keys, 100u) << "the sources were not found";
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// A layout's label named by a translation key ("key" of a "Text" component)
// shows its English text in the menus: every such key of the shipped
// layouts is in the shipped file.
TEST(ShippedTranslations, EveryKeyALayoutShowsHasAnEnglishText) {
    namespace fs = std::filesystem;
    std::ifstream in(std::string(TEST_DATA_DIR) + "/Translation_File_en_EN.json");
    ASSERT_TRUE(in) << "the shipped English file";
    const auto shipped = nlohmann::json::parse(in);
    std::vector<std::string> missing;
    std::size_t keys = 0;
    // A std::function, because the lambda calls itself by name, which it could not do if its type
    // were deduced with auto. It carries the file name along for the failure message.
    const std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                                   const std::string& file) {
        if (node.is_object()) {
            if (node.value("type", std::string()) == "Text" && node.contains("key") && node["key"].is_string()) {
                ++keys;
                const std::string key = node["key"];
                if (!shipped.contains(key)) missing.push_back(key + " (" + file + ")");
            }
            // Goes on below a Text node as well, so labels nested at any depth are found.
            for (const auto& [name, value] : node.items()) walk(value, file);
        } else if (node.is_array()) {
            for (const auto& value : node) walk(value, file);
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TEST_DATA_DIR))) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // These hold the texts themselves and are not layouts.
        if (entry.path().filename().string().rfind("Translation_File_", 0) == 0) continue;
        std::ifstream file(entry.path());
        // The false turns exceptions off: a file that is not valid JSON comes back as discarded
        // and is skipped.
        const auto layout = nlohmann::json::parse(file, nullptr, false);
        if (!layout.is_discarded()) walk(layout, fs::relative(entry.path(), TEST_DATA_DIR).string());
    }
    // Guards against passing with nothing compared, as in the test of the sources.
    EXPECT_GT(keys, 50u) << "the layouts were not found";
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}
