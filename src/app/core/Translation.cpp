#include "app/core/Translation.h"

#include "platform/Debug.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace {

using Table = std::unordered_map<std::string, std::string>;

// Checks that every text goes through translation; off in shipped builds.
constexpr bool ZULU_MODE = false;

// Languages the user may pick.
constexpr std::array<std::string_view, 3> AVAILABLE_LANGUAGES = {"en_EN", "es_ES", "id_ID"};

// Code for each supported device language.
const std::map<std::string, std::string, std::less<>>& defaultLanguage() {
    static const std::map<std::string, std::string, std::less<>> table = {
        {"Arabic", "ar_EG"},  {"Spanish", "es_ES"},    {"French", "fr_FR"},  {"German", "de_DE"},
        {"Indonesian", "id_ID"}, {"Italian", "it_IT"}, {"Dutch", "nl_NL"},   {"Portuguese", "pt_PT"},
        {"Turkish", "tr_TR"}, {"Japanese", "ja_JP"},   {"Korean", "ko_KR"},  {"Russian", "ru_RU"},
    };
    return table;
}

// Translation is used from the app's main thread and from engine threads
// (role names), so the table is guarded.
std::mutex gTableMutex;
std::shared_ptr<const Table> gTable;  // absent until the first load

// Stored preferences of this process. The platform's persistent store is not
// part of the build yet; until it is, nothing is stored across runs and the
// language is derived from the device language every run.
std::mutex gPrefsMutex;
std::map<std::string, std::string, std::less<>> gPrefs;

// The device's language. The platform does not report one yet, so no device
// language is known and the English texts are used.
std::string deviceLanguage() { return {}; }

// Text resources are files of the installation data folder.
std::optional<std::string> loadTextResource(const std::string& name) {
    const char* dir = std::getenv("MATCHDAY_DATA_DIR");
    std::filesystem::path path = std::filesystem::path(dir && *dir ? dir : "data") / (name + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::shared_ptr<const Table> loadTable() {
    const std::string code = Translation::GetSavedLanguage();
    std::optional<std::string> text = loadTextResource("Translation_File_" + code);
    if (!text) text = loadTextResource("Translation_File_en_EN");
    auto table = std::make_shared<Table>();
    if (!text) {
        Debug::LogError("Translation::LoadTranslationFromFile() no translation resource for " + code +
                        (code == "en_EN" ? "" : " nor for en_EN"));
        return table;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Debug::LogError("Translation::LoadTranslationFromFile() translation resource for " + code +
                        " is not a JSON object");
        return table;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        (*table)[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    return table;
}

}  // namespace

std::string Translation::GetText(std::string_view key) {
    constexpr std::string_view prefix = "string-";
    if (key.substr(0, prefix.size()) == prefix) key.remove_prefix(prefix.size());

    std::shared_ptr<const Table> table;
    {
        std::lock_guard<std::mutex> lock(gTableMutex);
        table = gTable;
    }
    if (!table) {
        LoadTranslationFromFile();
        std::lock_guard<std::mutex> lock(gTableMutex);
        table = gTable;
    }

    auto it = table->find(std::string(key));
    if constexpr (ZULU_MODE) {
        if (it != table->end()) return "zzz";
        Debug::LogError("no translation for : " + std::string(key));
    }
    if (it != table->end()) return it->second;
    return "###" + std::string(key) + "###";
}

void Translation::LoadTranslationFromFile() {
    std::shared_ptr<const Table> table = loadTable();
    std::lock_guard<std::mutex> lock(gTableMutex);
    gTable = std::move(table);
}

std::string Translation::GetSavedLanguage() {
    std::lock_guard<std::mutex> lock(gPrefsMutex);
    auto it = gPrefs.find("PrefLang");
    bool available = false;
    if (it != gPrefs.end())
        for (std::string_view code : AVAILABLE_LANGUAGES) available = available || code == it->second;
    if (!available) gPrefs["PrefLang"] = GetJsonLanguageCodeFromSystemLanguage(deviceLanguage());
    return gPrefs["PrefLang"];
}

std::string Translation::GetJsonLanguageCodeFromSystemLanguage(std::string_view language) {
    auto it = defaultLanguage().find(language);
    return it != defaultLanguage().end() ? it->second : "en_EN";
}
