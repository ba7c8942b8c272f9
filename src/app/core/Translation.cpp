/*
 * Looks up texts in a table that is not modified once published. Readers copy the shared pointer
 * under gTableMutex and search without the lock, while a reload builds a new table and swaps the
 * pointer. The language is settled first, under its own mutex, which is released before
 * gTableMutex is taken. GetSavedLanguage also updates Constants::usingRTL, so loading a table
 * refreshes the writing direction as well.
 */
#include "app/core/Translation.h"

#include "app/core/Constants.h"
#include "platform/Debug.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/SystemInfo.h"
#include "platform/TextTemplate.h"
#include "platform/TranslationTable.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace {

using Table = TranslationTable;

constexpr std::string_view kPrefLang = "PrefLang";
constexpr std::string_view kEnglish = "en_EN";

std::mutex gTableMutex;
std::shared_ptr<const Table> gTable;  // absent until the first load

// Serialises the read-check-store of the saved language.
std::mutex gLanguageMutex;

// Does not return null: a failure gives an empty table, so GetText can dereference the result and
// does not try to load again for each key.
std::shared_ptr<const Table> loadTable() {
    const std::string code = Translation::GetSavedLanguage();
    std::optional<std::string> text = Resources::LoadText("Translation_File_" + code);
    if (!text) text = Resources::LoadText("Translation_File_" + std::string(kEnglish));
    if (!text) {
        Debug::LogError("Translation::LoadTranslationFromFile() no translation resource for " + code +
                        (code == kEnglish ? "" : " nor for en_EN") + " in " + Resources::DataFolder().string());
        return std::make_shared<Table>();
    }
    std::optional<Table> table = Table::Parse(*text);
    if (!table) {
        Debug::LogError("Translation::LoadTranslationFromFile() translation resource for " + code +
                        " is not a JSON object");
        return std::make_shared<Table>();
    }
    return std::make_shared<Table>(std::move(*table));
}

}  // namespace

const std::vector<std::string>& Translation::RTLlanguages() {
    static const std::vector<std::string> codes = {"ar_EG"};
    return codes;
}

std::string Translation::GetText(std::string_view key) {
    std::shared_ptr<const Table> table;
    {
        // The copy keeps this table alive even if another thread swaps in a new one during the
        // lookup.
        std::lock_guard<std::mutex> lock(gTableMutex);
        table = gTable;
    }
    if (!table) {
        // Called with the mutex released, because it locks the same non-recursive mutex. Two
        // threads may both get here on first use; both load, and the table stored last stays.
        LoadTranslationFromFile();
        std::lock_guard<std::mutex> lock(gTableMutex);
        table = gTable;
    }

    // In this mode a key that has a text shows as "zzz". A key without one is logged, "string-ok"
    // as "ok", and then goes on to the normal lookup.
    if (Constants::ZULU_MODE) {
        if (table->Find(key)) return "zzz";
        constexpr std::string_view prefix = "string-";
        if (key.substr(0, prefix.size()) == prefix) key.remove_prefix(prefix.size());
        Debug::LogError("no translation for : " + std::string(key));
    }
    return table->Text(key);
}

std::string Translation::TemplateReplace(std::string_view text,
                                         const std::vector<std::pair<std::string, std::string>>& replacements) {
    return TextTemplate::Fill(text, replacements);
}

void Translation::LoadTranslationFromFile() {
    // Reading and parsing happen before the lock, so other threads go on using the old table
    // meanwhile.
    std::shared_ptr<const Table> table = loadTable();
    std::lock_guard<std::mutex> lock(gTableMutex);
    gTable = std::move(table);
}

// May write the preference as well as read it, and the lock covers the whole sequence. It does not
// reload texts: after a language change GetText serves the old table until LoadTranslationFromFile
// runs.
std::string Translation::GetSavedLanguage() {
    std::lock_guard<std::mutex> lock(gLanguageMutex);
    const auto& available = Constants::AVAILABLE_LANGUAGES();
    if (!Preferences::HasKey(kPrefLang) || !available.contains(Preferences::GetString(kPrefLang)))
        Preferences::SetString(kPrefLang, GetJsonLanguageCodeFromSystemLanguage(SystemInfo::SystemLanguage()));
    std::string code = Preferences::GetString(kPrefLang);
    const auto& rtl = RTLlanguages();
    // Set again on every call, so it follows the stored code: true for "ar_EG", false for "en_EN".
    Constants::usingRTL = std::find(rtl.begin(), rtl.end(), code) != rtl.end();
    return code;
}

std::string Translation::GetJsonLanguageCodeFromSystemLanguage(std::string_view language) {
    const auto& table = Constants::DEFAULT_LANGUAGE();
    auto it = table.find(language);
    return it != table.end() ? it->second : std::string(kEnglish);
}

std::string Translation::GetLanguageISOCultureCode(std::string_view name) {
    // The transparent comparator lets find take the string_view without building a string. Names
    // must match exactly: "español" in lower case gives "en-US".
    static const std::map<std::string, std::string, std::less<>> codes = {
        {"English", "en-US"},         {"Español", "es-ES"},        {"Français", "fr-FR"},
        {"Deutschland", "de-DE"},     {"Italiano", "it-IT"},       {"Português", "pt-PT"},
        {"Nederlands", "nl-NL"},      {"Polski", "pl-PL"},         {"Türkçe", "tr-TR"},
        {"Русский", "ru-RU"},         {"日本語", "ja-JP"},          {"한국어", "ko-KR"},
        {"中文 (简体)", "zh-CN"},     {"中文 (繁體)", "zh-TW"},     {"ภาษาไทย", "th-TH"},
        {"Indonesian", "id-ID"},      {"Zulu", "zu-ZA"},
    };
    auto it = codes.find(name);
    return it != codes.end() ? it->second : "en-US";
}

// Logs an error on each call, not once per text.
std::string Translation::TextNeedsDeciding(std::string_view text) {
    Debug::LogError("Translation::TextNeedsDeciding() String of text needs deciding / translating : " +
                    std::string(text));
    return std::string(text);
}
