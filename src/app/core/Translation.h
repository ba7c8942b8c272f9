#pragma once
// Localisation: turns a translation key into the text of the current
// language. The texts of a language are one flat JSON object, the text
// resource "Translation_File_" + language code.
#include <string>
#include <string_view>

class Translation {
public:
    // The key's text in the current language; "###" + key + "###" for a key
    // without one. A leading "string-" is not part of the key. Loads the
    // table on first use.
    static std::string GetText(std::string_view key);

    // (Re)loads the table of the saved language, falling back to English.
    static void LoadTranslationFromFile();

    // The language code the app runs in, kept under the preference "PrefLang".
    static std::string GetSavedLanguage();

    // The code for a device language ("Spanish" -> "es_ES"); "en_EN" for one
    // without an entry.
    static std::string GetJsonLanguageCodeFromSystemLanguage(std::string_view deviceLanguage);
};
