#pragma once
// Localisation: turns a translation key into the text of the current
// language, fills named placeholders in a text, and decides which language
// the app runs in. The texts of a language are one flat JSON object, the
// text resource "Translation_File_" + language code (platform/Resources.h,
// whose data folder the host sets).
//
// Used from the app's main thread and from engine threads (role and
// interaction texts), so the table is guarded.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Translation {
public:
    // Language codes written right to left.
    static const std::vector<std::string>& RTLlanguages();

    // The key's text in the current language; "###" + key + "###" for a key
    // without one. A leading "string-" is not part of the key. Loads the
    // table on first use.
    static std::string GetText(std::string_view key);

    // Fills every "{name}" of the text, the name matched without regard to
    // letter case, with its value; entries apply in order, each to the result
    // of the one before.
    static std::string TemplateReplace(std::string_view text,
                                       const std::vector<std::pair<std::string, std::string>>& replacements);

    // (Re)loads the table of the saved language, falling back to English.
    static void LoadTranslationFromFile();

    // The language code the app runs in, kept under the preference
    // "PrefLang"; derived from the device language while the stored value is
    // not one the user may pick.
    static std::string GetSavedLanguage();

    // The code for a device language ("Spanish" -> "es_ES"); "en_EN" for one
    // without an entry.
    static std::string GetJsonLanguageCodeFromSystemLanguage(std::string_view deviceLanguage);

    // The culture code for a language's own name ("Español" -> "es-ES");
    // "en-US" for any other name.
    static std::string GetLanguageISOCultureCode(std::string_view languageName);

    // Marks a literal text that still needs a translation key: logs it and
    // returns it unchanged.
    static std::string TextNeedsDeciding(std::string_view text);
};
