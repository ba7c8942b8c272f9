/*
 * Builds the map from country code to monthly climate classes and exposes it through a public
 * reference. A plain local array lists the rows, a lambda copies them into the ordered map, and
 * the finished map stays in a function's static variable. The public reference is bound to that
 * variable at start-up, so both ways of reaching the table see the same object.
 */
#include "tables/WeatherStaticData.h"

#include <utility>

namespace {

using WeatherPattern = WeatherStaticData::WeatherPattern;

// The country rows in table order; rows with equal values hold arrays of
// their own.
const ME::cOrderedMap<std::string, WeatherPattern>& Countries() {
    // The lambda runs once, on the first call; the language makes other threads wait until it has
    // finished. Filling a local map first lets the lasting one be const.
    static const ME::cOrderedMap<std::string, WeatherPattern> countries = [] {
        // Column 0 is January in both hemispheres: ARG has 5 in January and 3 from June to
        // September. A row with fewer than twelve numbers would still compile, and its missing
        // months would become 0, the coldest class.
        const std::pair<const char*, WeatherStaticData::Months> rows[] = {
            {"ENG", {2, 2, 3, 3, 3, 3, 4, 4, 3, 3, 2, 2}},  // England
            {"FRA", {2, 2, 3, 3, 4, 4, 4, 4, 3, 3, 3, 2}},  // France
            {"ESP", {2, 3, 3, 3, 4, 4, 5, 5, 4, 3, 3, 3}},  // Spain
            {"ITA", {2, 3, 3, 3, 4, 4, 5, 5, 4, 3, 3, 3}},  // Italy
            {"GER", {0, 1, 2, 3, 3, 4, 4, 4, 3, 3, 2, 1}},  // Germany
            {"NED", {1, 1, 2, 3, 3, 4, 4, 4, 4, 3, 2, 2}},  // Netherlands
            {"POR", {3, 3, 4, 4, 5, 5, 5, 5, 5, 4, 3, 3}},  // Portugal
            {"RUS", {0, 0, 0, 2, 3, 4, 4, 4, 3, 2, 0, 0}},  // Russia
            {"SCO", {2, 2, 3, 3, 3, 3, 4, 4, 3, 3, 2, 2}},  // Scotland
            {"TUR", {2, 2, 3, 3, 4, 5, 5, 5, 4, 4, 3, 3}},  // Turkey
            {"GRE", {3, 3, 3, 4, 5, 5, 5, 5, 5, 4, 3, 3}},  // Greece
            {"BEL", {1, 1, 2, 3, 3, 4, 4, 4, 4, 3, 2, 2}},  // Belgium
            {"SUI", {0, 0, 2, 3, 4, 5, 5, 5, 4, 3, 2, 0}},  // Switzerland
            {"AUT", {0, 1, 2, 3, 4, 4, 5, 4, 4, 3, 2, 1}},  // Austria
            {"UKR", {0, 0, 0, 2, 4, 4, 4, 4, 3, 2, 1, 0}},  // Ukraine
            {"ROM", {0, 0, 2, 3, 4, 4, 5, 5, 4, 3, 2, 1}},  // Romania
            {"CRO", {0, 1, 2, 3, 4, 4, 5, 5, 4, 3, 2, 1}},  // Croatia
            {"SRB", {0, 1, 2, 3, 4, 4, 5, 5, 4, 3, 2, 1}},  // Serbia
            {"POL", {0, 1, 2, 3, 3, 4, 4, 4, 3, 3, 2, 1}},  // Poland
            {"CZE", {0, 1, 2, 3, 3, 4, 4, 4, 3, 3, 2, 1}},  // Czech Republic
            {"DEN", {0, 0, 1, 2, 3, 3, 4, 4, 3, 3, 2, 1}},  // Denmark
            {"SWE", {0, 0, 1, 2, 3, 3, 4, 4, 3, 2, 1, 0}},  // Sweden
            {"NOR", {0, 0, 1, 2, 3, 3, 4, 4, 3, 2, 1, 0}},  // Norway
            {"IRL", {2, 2, 3, 3, 3, 3, 4, 4, 3, 3, 2, 2}},  // Ireland
            {"USA", {2, 2, 3, 3, 4, 4, 4, 4, 3, 3, 3, 2}},  // United States
            {"MEX", {3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3}},  // Mexico
            {"BRA", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},  // Brazil
            {"ARG", {5, 5, 5, 4, 4, 3, 3, 3, 3, 4, 5, 5}},  // Argentina
            {"COL", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},  // Colombia
            {"CHI", {4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4}},  // Chile
            {"URU", {5, 5, 5, 4, 3, 3, 3, 3, 3, 4, 5, 5}},  // Uruguay
            {"JPN", {2, 2, 3, 3, 4, 5, 5, 5, 5, 4, 3, 3}},  // Japan
            {"KOR", {0, 0, 2, 3, 4, 5, 5, 5, 5, 3, 2, 0}},  // South Korea
            {"CHN", {0, 0, 2, 3, 4, 5, 5, 5, 4, 3, 2, 0}},  // China
            {"AUS", {5, 5, 5, 5, 4, 4, 4, 4, 5, 5, 5, 5}},  // Australia
            {"EGY", {4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 4, 4}},  // Egypt
        };
        ME::cOrderedMap<std::string, WeatherPattern> table;
        // Rows are added from top to bottom, which gives the table its order. The pattern is
        // constructed by name because its constructor is explicit.
        for (const auto& [code, months] : rows) table.set(code, WeatherPattern(months));
        return table;
    }();
    return countries;
}

}  // namespace

const ME::cOrderedMap<std::string, WeatherPattern>& WeatherStaticData::WEATHER_PER_COUNTRY = Countries();
