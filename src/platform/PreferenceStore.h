#pragma once
// Stored preferences by key: small values (whole numbers, floats, texts)
// that outlive the process. Each key holds one value of one kind; a read of
// another kind finds nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    virtual std::optional<std::int32_t> GetInt(std::string_view key) = 0;
    virtual std::optional<float> GetFloat(std::string_view key) = 0;
    virtual std::optional<std::string> GetString(std::string_view key) = 0;

    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};
