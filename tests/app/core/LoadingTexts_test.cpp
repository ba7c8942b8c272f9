#include "app/core/Translation.h"
#include "support/FreshPreferences.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The start-up chain and the launch loading screen show these while they
// load; a key without a text would be shown as the key itself.
TEST(LoadingTexts, TheShippedEnglishFileHasEveryLoadingText) {
    ResetPreferencesAndLanguage();
    TempDataFolder data;
    Translation::LoadTranslationFromFile();
    for (const char* key : {"loading-assets", "loading-shop", "loading-players", "loading-squad",
                            "loading-remote-assets"}) {
        const std::string text = Translation::GetText(key);
        EXPECT_NE(text, key);
        EXPECT_FALSE(text.empty()) << key;
    }
}

}  // namespace
