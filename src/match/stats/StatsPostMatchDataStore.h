#pragma once
// The two team colours of the current match, taken from the kit colours at
// every match start; the thirds display paints its bars in them.
#include "platform/Color.h"

namespace stats {

struct StatsPostMatchDataStore {
    static Color HomeColor;
    static Color AwayColor;

    // Each side's first kit colour of the presented fixture.
    static void InitData();
};

}  // namespace stats
