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

// The app's toasts, notifications, name checks, season countdown and money
// units, in the same way.
TEST(LoadingTexts, TheShippedEnglishFileHasTheAppsOtherTexts) {
    ResetPreferencesAndLanguage();
    TempDataFolder data;
    Translation::LoadTranslationFromFile();
    for (const char* key :
         {"gvx-day-left", "gvx-days-left", "gvx-division", "gvx-error-initialisingshop", "gvx-insufficient-funds",
          "insufficient-funds", "gvx-name-contains-doublespace", "gvx-name-invalid", "gvx-name-length",
          "gvx-pn-startpack", "gvx-pn-title-newuser1", "gvx-training-drill-completed-for", "gvx-minutes-for-action",
          "million", "thousand"}) {
        const std::string text = Translation::GetText(key);
        EXPECT_NE(text, key);
        EXPECT_FALSE(text.empty()) << key;
    }
}

}  // namespace
