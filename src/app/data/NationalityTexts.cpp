/*
 * Answers nationality lookups from one map that is put together from two constant lists. The first
 * call of Table builds it, and the lookup and the count both go through Table, so no setup call is
 * needed and the order of calls does not matter. After that the map does not change.
 */
#include "app/data/NationalityTexts.h"

#include <map>
#include <string_view>
#include <utility>

namespace GVX::NationalityTexts {

namespace {
// Nationalities whose key is "nat-" followed by the nationality itself.
constexpr std::string_view kSameKey[] = {
    "Afghanistan", "Albanian", "Algerian", "Angolan", "Antiguan", "Armenian", "Aruba", "Azerbaijani", "Bahraini",
    "Barbadians", "Belarusian", "Belize", "Beninese", "Bermudan", "Bolivian", "Bosnian", "Bulgarian", "Burkinabe",
    "Burundian", "Cameroonian", "Canadian", "Cape Verdean", "Central African", "Chadian", "Comoros", "Congolese",
    "Costa Rican", "Cuban", "Curaçaoan", "Cypriot", "Dominican", "Ecuadorian", "Equatorial Guinean", "Eritrea",
    "Estonian", "Ethiopean", "Faroese", "Fiji", "French Guiana", "Gabonese", "Gambian", "Georgian", "Ghanaian",
    "Gibraltar", "Grenadian", "Guadeloupe", "Guatemalan", "Guinea-Bissau", "Guinean", "Guyanese", "Haitian",
    "Honduran", "Hong Konger", "Hungarian", "Icelandic", "Indian", "Indonesian", "Iranian", "Iraqi", "Israeli",
    "Ivorian", "Jamaican", "Jersey", "Kazakhstani", "Kenyan", "Kittian", "Kosovan", "Kyrgyzstan", "Lao", "Latvian",
    "Lebanese", "Liberian", "Libyan", "Liechtensteiner", "Lithuanian", "Luxembourger", "Macedonian", "Madagascan",
    "Maldives", "Malian", "Maltese", "Martinique", "Mauritania", "Mayotte", "Moldovian", "Montenegran",
    "Montserratian", "Moroccan", "Mozambican", "Namibian", "New Caledonia", "New Zealander", "Nicaraguan",
    "Nigerian", "Nigerien", "North Korean", "Northern Irish", "Palestinian Territory", "Panamanian",
    "Papua New Guinea", "Paraguayan", "Peruvian", "Philippines", "Puerto Rican", "Rwandan", "Réunion",
    "Saint Lucia", "Saint Vincent and the Grenadines", "Salvadoran", "Sammarinese", "Samoa",
    "Sao Tome and Principe", "Saudi Arabian", "Senegal", "Senegalese", "Sierra Leonean", "Slovak", "Slovenian",
    "South African", "Surinamese", "Syrian", "Tanzania", "Thai", "Timor-Leste", "Togolese", "Trinidadian",
    "Tunisian", "Turkmen", "Ugandan", "Uzbekistani", "Venezuelan", "Vietnam", "Welsh", "Zambian", "Zimbabwean",
};

// Nationalities with a key of their own; two end in a blank.
constexpr std::pair<std::string_view, std::string_view> kOwnKey[] = {
    {"American", "nat-United-States"}, {"Argentinian", "nat-Argentina"}, {"Australian", "nat-Australia"},
    {"Austrian", "nat-Austria"}, {"Belgian", "nat-Belgium"}, {"Brazilian", "nat-Brazil"}, {"Chilean", "nat-Chile"},
    {"Chinese", "nat-China"}, {"Colombian", "nat-Colombia"}, {"Croatian", "nat-Croatia"},
    {"Czech", "nat-Czech-Republic"}, {"Danish", "nat-Denmark"}, {"Dutch", "nat-Netherlands"},
    {"Egyptian", "nat-Egypt"}, {"English", "nat-England"}, {"Finnish", "nat-Finland"}, {"French", "nat-France"},
    {"German", "nat-Germany"}, {"Greek", "nat-Greece"}, {"Irish", "nat-Ireland"}, {"Italian", "nat-Italy"},
    {"Japanese", "nat-Japan"}, {"Jordanian ", "nat-Jordanian"}, {"Korean", "nat-Korea-Republic"},
    {"Mauritian ", "nat-Mauritian"}, {"Mexican", "nat-Mexico"}, {"Norwegian", "nat-Norway"},
    {"Polish", "nat-Poland"}, {"Portuguese", "nat-Portugal"}, {"Qatari", "nat-Qatar"}, {"Romanian", "nat-Romania"},
    {"Russian", "nat-Russia"}, {"Scottish", "nat-Scotland"}, {"Serbian", "nat-Serbia"}, {"Spanish", "nat-Spain"},
    {"Swedish", "nat-Sweden"}, {"Swiss", "nat-Switzerland"}, {"Turkish", "nat-Turkey"},
    {"Ukrainian", "nat-Ukraine"}, {"Uruguayan", "nat-Uruguay"},
};

}  // namespace

// The function-local static is initialised once, on the first call, even when several threads
// arrive together. The returned reference stays valid until the program's statics are destroyed,
// so callers may keep it.
const std::map<std::string, std::string, std::less<>>& Table() {
    static const std::map<std::string, std::string, std::less<>> rows = [] {
        // std::less<> lets find compare a string_view with the stored strings directly, without
        // building a std::string for each lookup.
        std::map<std::string, std::string, std::less<>> t;
        // The nationality is appended unchanged, blanks and accents included: "Costa Rican" gives
        // "nat-Costa Rican", with no hyphen in place of the blank. The keys in the translations
        // must be written the same way.
        for (std::string_view n : kSameKey) t.emplace(std::string(n), "nat-" + std::string(n));
        // emplace leaves an existing row alone, so a nationality entered in both lists would keep
        // its "nat-" plus name key and its own key would be ignored. Move a name between the lists
        // rather than adding it twice.
        for (const auto& [n, key] : kOwnKey) t.emplace(std::string(n), std::string(key));
        return t;
    }();
    return rows;
}

// Gives a copy of the key, or nullopt when there is no row: "English" gives "nat-England",
// "english" gives nothing. Names are compared byte by byte, so "Réunion" is found only in the same
// UTF-8 form as in the list.
std::optional<std::string> KeyOf(std::string_view nationality) {
    auto it = Table().find(nationality);
    if (it == Table().end()) return std::nullopt;
    return it->second;
}

// Counts distinct nationalities, since the map holds each once.
std::size_t Count() { return Table().size(); }

}  // namespace GVX::NationalityTexts
