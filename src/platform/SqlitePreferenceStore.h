#pragma once
// Stored preferences in one SQLite database file, written through at every
// change. The file's location is the caller's setting; ":memory:" keeps the
// values for the life of the store only. Safe to use from several threads.
#include "platform/PreferenceStore.h"

#include <filesystem>
#include <mutex>

struct sqlite3;

class SqlitePreferenceStore : public PreferenceStore {
public:
    // Opens or creates the file (std::runtime_error when it cannot be opened
    // or is not a preferences database).
    explicit SqlitePreferenceStore(const std::filesystem::path& file);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    std::optional<std::int32_t> GetInt(std::string_view key) override;
    std::optional<float> GetFloat(std::string_view key) override;
    std::optional<std::string> GetString(std::string_view key) override;

    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

private:
    enum class Kind { Int = 0, Float = 1, String = 2 };
    class Statement;

    void set(std::string_view key, Kind kind, const void* value);
    bool kindOf(std::string_view key, Kind& kind);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};
