#pragma once
// The shared colours and kit-text styles of the licensed kit tables.
#include "match/kits/LicencedKitData.h"

class LicencedKitDataColours {
public:
    static constexpr const char* WHITE = "FFFFFF";
    static constexpr const char* VERY_LIGHT_GREY = "EEEEEE";
    static constexpr const char* BLACK = "000000";

    static const LicencedKitData::KitTextData& whiteNoOutline();
    static const LicencedKitData::KitTextData& whiteWithBlackOutline();
    static const LicencedKitData::KitTextData& blackNoOutline();
    static const LicencedKitData::KitTextData& blackWithWhiteOutline();
    // The club's colour as text and outline, no outline.
    static LicencedKitData::KitTextData Plain(const Color& colour) { return {colour, colour, false, 0}; }
};
