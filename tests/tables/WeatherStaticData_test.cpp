// The climate table: its default patterns, its country rows in table order
// and their values.
#include "tables/WeatherStaticData.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Months = WeatherStaticData::Months;

// Pointers, not copies, so that the last test can compare the addresses of the default arrays
// themselves.
const std::vector<const Months*> kDefaults{
    &WeatherStaticData::DEFAULT_COLD_N, &WeatherStaticData::DEFAULT_MEDIUM_N, &WeatherStaticData::DEFAULT_HOT_N,
    &WeatherStaticData::DEFAULT_COLD_S, &WeatherStaticData::DEFAULT_MEDIUM_S, &WeatherStaticData::DEFAULT_HOT_S,
};

// An unknown code throws std::out_of_range from at(), which the lower-case check below relies on.
const Months& Country(const std::string& code) { return WeatherStaticData::WEATHER_PER_COUNTRY.at(code).pattern; }

}  // namespace

TEST(CountryWeather, ThirtySixCountriesInTableOrder) {
    const std::vector<std::string> expected{"ENG", "FRA", "ESP", "ITA", "GER", "NED", "POR", "RUS", "SCO",
                                            "TUR", "GRE", "BEL", "SUI", "AUT", "UKR", "ROM", "CRO", "SRB",
                                            "POL", "CZE", "DEN", "SWE", "NOR", "IRL", "USA", "MEX", "BRA",
                                            "ARG", "COL", "CHI", "URU", "JPN", "KOR", "CHN", "AUS", "EGY"};
    std::vector<std::string> keys;
    for (const auto& entry : WeatherStaticData::WEATHER_PER_COUNTRY) keys.push_back(entry.first);
    // The order is part of the expectation: FRA comes before ESP, so a container that sorts its
    // keys would fail here even with the same 36 rows.
    EXPECT_EQ(keys, expected);
    EXPECT_FALSE(WeatherStaticData::WEATHER_PER_COUNTRY.contains("eng"));
    EXPECT_THROW(Country("eng"), std::out_of_range);
}

TEST(CountryWeather, EveryMonthHoldsAClimateClass) {
    for (const Months* d : kDefaults)
        for (int c : *d) {
            // The defaults start at class 1, while country rows may also use 0, as RUS and AUT do
            // in their first month.
            EXPECT_GE(c, 1);
            EXPECT_LE(c, 5);
        }
    for (const auto& [code, weather] : WeatherStaticData::WEATHER_PER_COUNTRY)
        for (int c : weather.pattern) {
            EXPECT_GE(c, 0) << code;
            EXPECT_LE(c, 5) << code;
        }
}

TEST(CountryWeather, ValuesAsListed) {
    EXPECT_EQ(WeatherStaticData::DEFAULT_COLD_N[0], 1);
    EXPECT_EQ(Country("RUS")[0], 0);
    EXPECT_EQ(Country("ARG")[0], 5);
    // The comparison covers all twelve months, so changing a single month of a listed row fails
    // here.
    EXPECT_EQ(Country("BRA"), (Months{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(Country("COL"), (Months{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(Country("ENG"), (Months{2, 2, 3, 3, 3, 3, 4, 4, 3, 3, 2, 2}));
    EXPECT_EQ(Country("AUT"), (Months{0, 1, 2, 3, 4, 4, 5, 4, 4, 3, 2, 1}));
    EXPECT_EQ(Country("EGY"), (Months{4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 4, 4}));
    EXPECT_EQ(WeatherStaticData::DEFAULT_MEDIUM_N, (Months{3, 3, 3, 4, 4, 5, 4, 4, 4, 3, 2, 2}));
}

TEST(CountryWeather, SouthernDefaultsAreTheNorthernMovedBySixMonths) {
    const std::vector<std::pair<const Months*, const Months*>> twins{
        {&WeatherStaticData::DEFAULT_COLD_N, &WeatherStaticData::DEFAULT_COLD_S},
        {&WeatherStaticData::DEFAULT_MEDIUM_N, &WeatherStaticData::DEFAULT_MEDIUM_S},
        {&WeatherStaticData::DEFAULT_HOT_N, &WeatherStaticData::DEFAULT_HOT_S},
    };
    // The remainder wraps the second half of the year back to the start: southern month 11 reads
    // northern month (11 + 6) % 12 = 5, so the medium pattern's peak of 5 moves from index 5 to
    // index 11. Moving by six twice gives the original back, so the rule holds in both directions.
    for (const auto& [north, south] : twins)
        for (std::size_t m = 0; m < 12; ++m) EXPECT_EQ((*south)[m], (*north)[(m + 6) % 12]) << "month " << m;
}

// Rows with equal values come in the stated groups; every other row is unique
// and no row equals a default.
TEST(CountryWeather, RowsShareValuesOnlyInTheirGroups) {
    // With the values themselves as key, countries with equal months land in one entry, wherever
    // they stand in the table.
    std::map<Months, std::set<std::string>> byPattern;
    for (const auto& [code, weather] : WeatherStaticData::WEATHER_PER_COUNTRY) byPattern[weather.pattern].insert(code);
    // Sets inside a set make the comparison independent of the order of the groups and of the
    // codes within them.
    std::set<std::set<std::string>> groups;
    for (const auto& [pattern, codes] : byPattern)
        if (codes.size() > 1) groups.insert(codes);
    const std::set<std::set<std::string>> expected{
        {"ENG", "SCO", "IRL"}, {"FRA", "USA"}, {"ESP", "ITA"}, {"GER", "POL", "CZE"}, {"NED", "BEL"},
        {"SUI", "CHN"},        {"CRO", "SRB"}, {"SWE", "NOR"}, {"BRA", "COL"},
    };
    // The nine groups hold 20 of the 36 countries; the other 16 have a pattern each, and 9 + 16 =
    // 25. Adding a country or changing a month can shift this number as well as the groups.
    EXPECT_EQ(byPattern.size(), 25u);
    EXPECT_EQ(groups, expected);
    for (const Months* d : kDefaults) EXPECT_EQ(byPattern.count(*d), 0u);
}

// Rows with equal values still hold arrays of their own.
TEST(CountryWeather, NoTwoRowsShareAnArray) {
    // Addresses are collected instead of values, so two rows pointing at one array would count
    // once. With 36 rows and 6 defaults, 42 different addresses are expected.
    std::set<const void*> arrays;
    for (const auto& entry : WeatherStaticData::WEATHER_PER_COUNTRY) arrays.insert(entry.second.pattern.data());
    for (const Months* d : kDefaults) arrays.insert(d->data());
    EXPECT_EQ(arrays.size(), WeatherStaticData::WEATHER_PER_COUNTRY.size() + kDefaults.size());
}
