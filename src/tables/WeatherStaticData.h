#pragma once
// Seasonal climate patterns: for each calendar month a climate class from 0
// (coldest) to 5 (warmest). Six default patterns cover a cold, a medium and a
// hot band in each hemisphere; 36 countries, keyed by their upper-case
// three-letter code, have a pattern of their own. The table does not choose a
// default for a country without a row. A scene component in form only: it
// has no behaviour and no instance state; everything it holds is static,
// built once and never changed.
#include "me/team/cOrderedMap.h"
#include "platform/scene/Component.h"

#include <array>
#include <cstdint>
#include <string>

class WeatherStaticData : public Component {
public:
    // One climate class per month, [0] January to [11] December.
    using Months = std::array<std::int32_t, 12>;

    class WeatherPattern {
    public:
        explicit WeatherPattern(const Months& p) : pattern(p) {}
        Months pattern;
    };

    // Each southern default is its northern twin moved by six months.
    static constexpr Months DEFAULT_COLD_N{1, 2, 2, 3, 3, 4, 4, 3, 3, 3, 2, 1};
    static constexpr Months DEFAULT_MEDIUM_N{3, 3, 3, 4, 4, 5, 4, 4, 4, 3, 2, 2};
    static constexpr Months DEFAULT_HOT_N{4, 4, 5, 5, 5, 5, 5, 5, 5, 4, 4, 3};
    static constexpr Months DEFAULT_COLD_S{4, 3, 3, 3, 2, 1, 1, 2, 2, 3, 3, 4};
    static constexpr Months DEFAULT_MEDIUM_S{4, 4, 4, 3, 2, 2, 3, 3, 3, 4, 4, 5};
    static constexpr Months DEFAULT_HOT_S{5, 5, 5, 4, 4, 3, 4, 4, 5, 5, 5, 5};

    // Country code ("ENG", compared exactly) to its pattern, in table order.
    static const ME::cOrderedMap<std::string, WeatherPattern>& WEATHER_PER_COUNTRY;
};
