#pragma once
// The older, smaller form of the fixture kit colours, outside the engine
// namespace: six colours per person (shirt, second colour, shorts, socks,
// two trims), a colour threshold of 30 for the away side's second kit, the
// keepers chosen against the two team colours only, no licensed kits and no
// per-club overrides. The keeper, referee and text-colour utilities are what
// the models and the overlay use of it; the colour comparison is the fixture
// kit colours' own.
#include "match/kits/FixtureKitHelper.h"

#include <array>
#include <string>
#include <vector>

class FixtureKitHelper {
public:
    enum class ClubKitStyle { Block = 0, Stripes = 1, Sleeves = 2, HalfHalf = 3, Hoops = 4 };
    using PitchPlayerType = ME::FixtureKitHelper::PitchPlayerType;
    using Colours = std::array<Color, 6>;

    Color homeColour1, homeColour2, homeKeeper, awayColour1, awayColour2, awayKeeper;
    ClubKitStyle homeKitStyle = ClubKitStyle::Block, awayKitStyle = ClubKitStyle::Block;
    bool isAwayUsingHomeKit = false;
    Color refShirtColour{0, 0, 0, 0}, refTrim{0, 0, 0, 0};

    // Six hexadecimal digits each; std::invalid_argument for a text that is not.
    void SetFixtureKits(const std::string& homeColour1Hex, const std::string& homeColour2Hex,
                        const std::string& awayFirstColour1Hex, const std::string& awayFirstColour2Hex,
                        const std::string& awaySecondColour1Hex, const std::string& awaySecondColour2Hex);
    void SetKitStyle(ClubKitStyle homeStyle, ClubKitStyle awayHomeStyle, ClubKitStyle awayStyle);
    Colours GetColourUsingPlayerType(PitchPlayerType type);
    render::TexturePtr GetKitPatternTexture(PitchPlayerType type) const;
    static render::TexturePtr GetKitPatternTexture(ClubKitStyle kitPattern);

    static Color GetHomeKeeperColor(const Color& homeColor1, const Color& awayColor1);
    static Color GetAwayKeeperColor(const Color& homeColor1, const Color& awayColor1);
    // The candidate whose smaller difference to the two colours is largest.
    static Color FindHighestContrastColor(const Color& homeColor, const Color& awayColor, const std::vector<Color>& colors);
    static Color GetBlackOrWhite(const Color& c) { return ME::FixtureKitHelper::GetBlackOrWhite(c); }
    static float ColorDelta(const Color& c0, const Color& c1) { return ME::FixtureKitHelper::ColorDelta(c0, c1); }
    static std::string ColorToHex(const Color& c) { return ME::FixtureKitHelper::ColorToHex(c); }
    static float HexColorDelta(const std::string& a, const std::string& b) {
        return ME::FixtureKitHelper::HexColorDelta(a, b);
    }
};
