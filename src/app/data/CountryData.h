#pragma once
// One country of the static data "gvx-country": its IDs and names, the
// English nationality adjective (the key of the nationality texts), its
// continent and economy, map position, flag and home colour.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CountryData {
public:
    std::int32_t ID = 0;
    std::string CountryID;
    std::string Code;
    std::string Name;
    // None when the data gives none.
    std::optional<std::string> Nationality = std::string();
    std::int32_t Continent = 0;
    std::int32_t Economy = 0;
    float Latitude = 0.0f;
    float Longitude = 0.0f;
    bool Popular = false;
    std::int32_t FlagID = 0;
    std::string HomeColour1;
    std::vector<std::int16_t> internationalTransferAssociationPartners;
    bool isTransferWindowOpen = false;

    CountryData() = default;
    CountryData(std::int32_t id, std::string countryID, std::string name, std::string nationality)
        : ID(id), CountryID(std::move(countryID)), Name(std::move(name)), Nationality(std::move(nationality)) {}

    // The match scene's time of day works with 0 for every country.
    static float GetLatitude(std::int32_t) { return 0.0f; }
    static float GetLongitude(std::int32_t) { return 0.0f; }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ID", s.ID);
        v("CountryID", s.CountryID);
        v("Code", s.Code);
        v("Name", s.Name);
        v("Nationality", s.Nationality);
        v("Continent", s.Continent);
        v("Economy", s.Economy);
        v("Latitude", s.Latitude);
        v("Longitude", s.Longitude);
        v("Popular", s.Popular);
        v("FlagID", s.FlagID);
        v("HomeColour1", s.HomeColour1);
        v("internationalTransferAssociationPartners", s.internationalTransferAssociationPartners);
        v("isTransferWindowOpen", s.isTransferWindowOpen);
    }
};
