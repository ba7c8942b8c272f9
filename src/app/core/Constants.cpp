/*
 * Holds three fixed lookup tables, each built on its first call and returned by reference from
 * then on. The references stay valid until the program's static objects are destroyed.
 */
#include "app/core/Constants.h"

const std::map<std::string, std::string, std::less<>>& Constants::AVAILABLE_LANGUAGES() {
    static const std::map<std::string, std::string, std::less<>> table = {
        {"en_EN", "English"}, {"es_ES", "Español"}, {"id_ID", "Indonesian"}};
    return table;
}

// Here the language name is the key and the code the value, the reverse of the table above.
// English has no entry, so a lookup must allow for a miss.
const std::map<std::string, std::string, std::less<>>& Constants::DEFAULT_LANGUAGE() {
    static const std::map<std::string, std::string, std::less<>> table = {
        {"Arabic", "ar_EG"},     {"Spanish", "es_ES"}, {"French", "fr_FR"},     {"German", "de_DE"},
        {"Indonesian", "id_ID"}, {"Italian", "it_IT"}, {"Dutch", "nl_NL"},      {"Portuguese", "pt_PT"},
        {"Turkish", "tr_TR"},    {"Japanese", "ja_JP"}, {"Korean", "ko_KR"},    {"Russian", "ru_RU"},
    };
    return table;
}

// The keys follow no single pattern (1 gives "inst-defensive", 2 gives "inst-tempoid-2"), so look
// them up instead of building them from the number.
const std::map<int, std::string>& Constants::instructionMentalityStrings() {
    static const std::map<int, std::string> table = {{0, "inst-mentality-1"},
                                                     {1, "inst-defensive"},
                                                     {2, "inst-tempoid-2"},
                                                     {3, "inst-mentality-4"},
                                                     {4, "inst-mentality-5"}};
    return table;
}
