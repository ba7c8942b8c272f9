#pragma once
// The process's stored preferences, the front every feature reads and writes
// by key. The store behind it is installed by the host (UseFile at start-up
// with the preferences file of its settings); until then it is an SQLite
// store in memory, so nothing is kept across runs.
#include "platform/PreferenceStore.h"

#include <filesystem>
#include <memory>

class Preferences {
public:
    static void Install(std::shared_ptr<PreferenceStore> store);
    // Installs an SQLite store on the file (created when missing).
    static void UseFile(const std::filesystem::path& file);
    static std::shared_ptr<PreferenceStore> Store();

    static bool HasKey(std::string_view key) { return Store()->HasKey(key); }
    static void DeleteKey(std::string_view key) { Store()->DeleteKey(key); }
    static void DeleteAll() { Store()->DeleteAll(); }

    // The value, or the fallback when the key is absent or holds another kind.
    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) {
        return Store()->GetInt(key).value_or(fallback);
    }
    static float GetFloat(std::string_view key, float fallback = 0.0f) {
        return Store()->GetFloat(key).value_or(fallback);
    }
    static std::string GetString(std::string_view key, std::string fallback = {}) {
        return Store()->GetString(key).value_or(std::move(fallback));
    }

    static void SetInt(std::string_view key, std::int32_t value) { Store()->SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store()->SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store()->SetString(key, value); }
};
