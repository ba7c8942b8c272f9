/*
 * Builds the shared text styles on first use and hands out references to them, so a style is
 * parsed once and stays valid for later callers.
 */
#include "match/kits/LicencedKitDataColours.h"

namespace {
Color white() { return LicencedKitData::HexToColour(LicencedKitDataColours::WHITE); }
Color black() { return LicencedKitData::HexToColour(LicencedKitDataColours::BLACK); }
}  // namespace

// The outline colour repeats the text colour, so both fields hold a defined value although the
// outline is off.
const LicencedKitData::KitTextData& LicencedKitDataColours::whiteNoOutline() {
    static const LicencedKitData::KitTextData style{white(), white(), false, 0};
    return style;
}

const LicencedKitData::KitTextData& LicencedKitDataColours::whiteWithBlackOutline() {
    static const LicencedKitData::KitTextData style{white(), black(), true, 1};
    return style;
}

const LicencedKitData::KitTextData& LicencedKitDataColours::blackNoOutline() {
    static const LicencedKitData::KitTextData style{black(), black(), false, 0};
    return style;
}

const LicencedKitData::KitTextData& LicencedKitDataColours::blackWithWhiteOutline() {
    static const LicencedKitData::KitTextData style{black(), white(), true, 1};
    return style;
}
