#pragma once
// Stored preferences in a new in-memory store, no device language and the
// right-to-left flag cleared, as a fresh process starts.
#include "app/core/Constants.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/SystemInfo.h"

#include <memory>

inline void ResetPreferencesAndLanguage() {
    Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
    SystemInfo::SetSystemLanguage("Unknown");
    Constants::usingRTL = false;
}
