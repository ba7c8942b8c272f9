/*
 * Turns a language code into a file name, reads that file and parses it into a map from key to
 * text. Lookups drop a leading "string-" first, so "string-goal" and "goal" find the same entry.
 * Loading reports failure through an empty optional and the error text, if the caller wants one.
 */
#include "platform/TranslationTable.h"

#include "platform/Resources.h"

#include <nlohmann/json.hpp>

namespace {

std::string_view withoutPrefix(std::string_view key) {
    constexpr std::string_view prefix = "string-";
    if (key.substr(0, prefix.size()) == prefix) key.remove_prefix(prefix.size());
    return key;
}

}  // namespace

std::optional<TranslationTable> TranslationTable::Parse(std::string_view json, std::string* error) {
    // With exceptions switched off, malformed JSON gives a discarded value, which is no object
    // either, so both cases end in the same message.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        if (error) *error = "is not a JSON object";
        return std::nullopt;
    }
    TranslationTable table;
    for (auto it = doc.begin(); it != doc.end(); ++it)
        table.texts_[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    return table;
}

std::optional<TranslationTable> TranslationTable::Load(const std::filesystem::path& folder,
                                                       std::string_view languageCode, std::string* error) {
    const std::string name = "Translation_File_" + std::string(languageCode);
    // The code comes from preferences or a command line: it names a file of
    // the folder, never a path.
    if (!Resources::IsPlainName(name)) {
        if (error) *error = "no translation file for language \"" + std::string(languageCode) + "\"";
        return std::nullopt;
    }
    const std::filesystem::path path = folder / (name + ".json");
    std::optional<std::string> text = Resources::ReadFile(path);
    if (!text) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::string why;
    std::optional<TranslationTable> table = Parse(*text, &why);
    // Parse's reason has no subject of its own; the path in front completes the sentence.
    if (!table && error) *error = path.string() + " " + why;
    return table;
}

// The pointer leads into the table's own map, so it must not be used after the table is gone.
const std::string* TranslationTable::Find(std::string_view key) const {
    auto it = texts_.find(withoutPrefix(key));
    return it != texts_.end() ? &it->second : nullptr;
}

std::string TranslationTable::Text(std::string_view key) const {
    if (const std::string* text = Find(key)) return *text;
    return "###" + std::string(withoutPrefix(key)) + "###";
}
