#pragma once
// The texts of one language: the translation file format read once for every
// reader (the app's Translation, the headless runner's text hook). A file is
// one flat JSON object from translation key to text; a value that is not a
// string is kept as its JSON text.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class TranslationTable {
public:
    // The table of a file's text; none, with the reason in *error, when the
    // text is not a JSON object.
    static std::optional<TranslationTable> Parse(std::string_view json, std::string* error = nullptr);
    // The table of the language's file "Translation_File_<code>.json" in the
    // folder; none, with the reason in *error, when it is missing or broken.
    static std::optional<TranslationTable> Load(const std::filesystem::path& folder, std::string_view languageCode,
                                                std::string* error = nullptr);

    // The key's text; none for a key without one. A leading "string-" is not
    // part of the key.
    const std::string* Find(std::string_view key) const;
    // The key's text, or "###" + key + "###" for a key without one.
    std::string Text(std::string_view key) const;
    std::size_t Size() const { return texts_.size(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> texts_;
};
