#include "tables/WeatherStaticData.h"

namespace {

using WeatherPattern = WeatherStaticData::WeatherPattern;

// The country rows in table order; rows with equal values hold arrays of
// their own.
const OrderedDictionary<std::string, WeatherPattern>& Countries() {
    static const OrderedDictionary<std::string, WeatherPattern> countries{
        {"ENG", WeatherPattern({2, 2, 3, 3, 3, 3, 4, 4, 3, 3, 2, 2})},  // England
        {"FRA", WeatherPattern({2, 2, 3, 3, 4, 4, 4, 4, 3, 3, 3, 2})},  // France
        {"ESP", WeatherPattern({2, 3, 3, 3, 4, 4, 5, 5, 4, 3, 3, 3})},  // Spain
        {"ITA", WeatherPattern({2, 3, 3, 3, 4, 4, 5, 5, 4, 3, 3, 3})},  // Italy
        {"GER", WeatherPattern({0, 1, 2, 3, 3, 4, 4, 4, 3, 3, 2, 1})},  // Germany
        {"NED", WeatherPattern({1, 1, 2, 3, 3, 4, 4, 4, 4, 3, 2, 2})},  // Netherlands
        {"POR", WeatherPattern({3, 3, 4, 4, 5, 5, 5, 5, 5, 4, 3, 3})},  // Portugal
        {"RUS", WeatherPattern({0, 0, 0, 2, 3, 4, 4, 4, 3, 2, 0, 0})},  // Russia
        {"SCO", WeatherPattern({2, 2, 3, 3, 3, 3, 4, 4, 3, 3, 2, 2})},  // Scotland
        {"TUR", WeatherPattern({2, 2, 3, 3, 4, 5, 5, 5, 4, 4, 3, 3})},  // Turkey
        {"GRE", WeatherPattern({3, 3, 3, 4, 5, 5, 5, 5, 5, 4, 3, 3})},  // Greece
        {"BEL", WeatherPattern({1, 1, 2, 3, 3, 4, 4, 4, 4, 3, 2, 2})},  // Belgium
        {"SUI", WeatherPattern({0, 0, 2, 3, 4, 5, 5, 5, 4, 3, 2, 0})},  // Switzerland
        {"AUT", WeatherPattern({0, 1, 2, 3, 4, 4, 5, 4, 4, 3, 2, 1})},  // Austria
        {"UKR", WeatherPattern({0, 0, 0, 2, 4, 4, 4, 4, 3, 2, 1, 0})},  // Ukraine
        {"ROM", WeatherPattern({0, 0, 2, 3, 4, 4, 5, 5, 4, 3, 2, 1})},  // Romania
        {"CRO", WeatherPattern({0, 1, 2, 3, 4, 4, 5, 5, 4, 3, 2, 1})},  // Croatia
        {"SRB", WeatherPattern({0, 1, 2, 3, 4, 4, 5, 5, 4, 3, 2, 1})},  // Serbia
        {"POL", WeatherPattern({0, 1, 2, 3, 3, 4, 4, 4, 3, 3, 2, 1})},  // Poland
        {"CZE", WeatherPattern({0, 1, 2, 3, 3, 4, 4, 4, 3, 3, 2, 1})},  // Czech Republic
        {"DEN", WeatherPattern({0, 0, 1, 2, 3, 3, 4, 4, 3, 3, 2, 1})},  // Denmark
        {"SWE", WeatherPattern({0, 0, 1, 2, 3, 3, 4, 4, 3, 2, 1, 0})},  // Sweden
        {"NOR", WeatherPattern({0, 0, 1, 2, 3, 3, 4, 4, 3, 2, 1, 0})},  // Norway
        {"IRL", WeatherPattern({2, 2, 3, 3, 3, 3, 4, 4, 3, 3, 2, 2})},  // Ireland
        {"USA", WeatherPattern({2, 2, 3, 3, 4, 4, 4, 4, 3, 3, 3, 2})},  // United States
        {"MEX", WeatherPattern({3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3})},  // Mexico
        {"BRA", WeatherPattern({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5})},  // Brazil
        {"ARG", WeatherPattern({5, 5, 5, 4, 4, 3, 3, 3, 3, 4, 5, 5})},  // Argentina
        {"COL", WeatherPattern({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5})},  // Colombia
        {"CHI", WeatherPattern({4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4})},  // Chile
        {"URU", WeatherPattern({5, 5, 5, 4, 3, 3, 3, 3, 3, 4, 5, 5})},  // Uruguay
        {"JPN", WeatherPattern({2, 2, 3, 3, 4, 5, 5, 5, 5, 4, 3, 3})},  // Japan
        {"KOR", WeatherPattern({0, 0, 2, 3, 4, 5, 5, 5, 5, 3, 2, 0})},  // South Korea
        {"CHN", WeatherPattern({0, 0, 2, 3, 4, 5, 5, 5, 4, 3, 2, 0})},  // China
        {"AUS", WeatherPattern({5, 5, 5, 5, 4, 4, 4, 4, 5, 5, 5, 5})},  // Australia
        {"EGY", WeatherPattern({4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 4, 4})},  // Egypt
    };
    return countries;
}

}  // namespace

const OrderedDictionary<std::string, WeatherPattern>& WeatherStaticData::WEATHER_PER_COUNTRY = Countries();
