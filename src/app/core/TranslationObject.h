#pragma once
// One language the user can pick: the flag's country, the language code and
// the language's own name.
#include <cstdint>
#include <string>

struct TranslationObject {
    std::int32_t CountryID = 0;
    std::string KeyCode;
    std::string Name;

    TranslationObject(std::int32_t countryID, std::string keyCode, std::string name)
        : CountryID(countryID), KeyCode(std::move(keyCode)), Name(std::move(name)) {}
};
