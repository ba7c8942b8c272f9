/*
 * Settles the colours of both sides from hexadecimal texts and answers, per kind of person on the
 * pitch, which six colours and which pattern are worn. SetFixtureKits comes first: it stores the
 * team colours and whether the away side wears its home kit, and SetKitStyle and the getters read
 * that state. Colour distance, the away kit choice and the pattern textures are delegated to
 * ME::FixtureKitHelper, so both forms measure colours alike.
 */
#include "match/kits/SimpleFixtureKitHelper.h"

#include "match/day/MatchdayColours.h"

namespace {

constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1};
using Helper = ME::FixtureKitHelper;

// A colour text, checked as the colour comparison reads it.
Color readColour(const std::string& hex) {
    // The result is dropped on purpose: the call is made for its check, which rejects a malformed
    // text before it is converted.
    Helper::HexColorDelta(hex, hex);
    return ME::MatchdayColours::HexToColour(hex);
}

ME::MatchdayKitStyle matchdayStyle(FixtureKitHelper::ClubKitStyle style) {
    switch (style) {
        case FixtureKitHelper::ClubKitStyle::Stripes: return ME::MatchdayKitStyle::Stripes;
        case FixtureKitHelper::ClubKitStyle::Sleeves: return ME::MatchdayKitStyle::Sleeves;
        case FixtureKitHelper::ClubKitStyle::HalfHalf: return ME::MatchdayKitStyle::HalfHalf;
        case FixtureKitHelper::ClubKitStyle::Hoops: return ME::MatchdayKitStyle::Hoops;
        case FixtureKitHelper::ClubKitStyle::Block: break;
    }
    // Block ends here, and so does a number cast to the enum that matches no case.
    return ME::MatchdayKitStyle::Block;
}

}  // namespace

void FixtureKitHelper::SetFixtureKits(const std::string& home1, const std::string& home2,
                                      const std::string& awayFirst1, const std::string& awayFirst2,
                                      const std::string& awaySecond1, const std::string& awaySecond2) {
    homeColour1 = readColour(home1);
    homeColour2 = readColour(home2);
    // The choice looks at first colours only. The two plain outcomes set both away colours to the
    // same value, so no away text is converted for them.
    switch (Helper::ChooseAwayKit(home1, awayFirst1, awaySecond1, 30.0f)) {
        case Helper::AwayKit::AllBlack: awayColour1 = awayColour2 = black; break;
        case Helper::AwayKit::AllWhite: awayColour1 = awayColour2 = white; break;
        case Helper::AwayKit::First:
            awayColour1 = readColour(awayFirst1);
            awayColour2 = readColour(awayFirst2);
            // SetKitStyle and the pattern lookup depend on this flag, so the kits have to be set
            // before the styles.
            isAwayUsingHomeKit = true;
            break;
        case Helper::AwayKit::Second:
            awayColour1 = readColour(awaySecond1);
            awayColour2 = readColour(awaySecond2);
            break;
    }
    // The keepers are compared with both team colours, so this must follow the choice of the away
    // kit.
    homeKeeper = GetHomeKeeperColor(homeColour1, awayColour1);
    awayKeeper = GetAwayKeeperColor(homeColour1, awayColour1);
}

void FixtureKitHelper::SetKitStyle(ClubKitStyle homeStyle, ClubKitStyle awayHomeStyle, ClubKitStyle awayStyle) {
    homeKitStyle = homeStyle;
    awayKitStyle = isAwayUsingHomeKit ? awayHomeStyle : awayStyle;
}

FixtureKitHelper::Colours FixtureKitHelper::GetColourUsingPlayerType(PitchPlayerType type) {
    auto bw = [](const Color& c) { return GetBlackOrWhite(c); };
    switch (type) {
        case PitchPlayerType::HOME_GOALKEEPER:
        case PitchPlayerType::AWAY_GOALKEEPER: {
            // The keeper's colour is worked out again from the current team colours, not taken
            // from the stored homeKeeper or awayKeeper.
            const Color k = type == PitchPlayerType::HOME_GOALKEEPER ? GetHomeKeeperColor(homeColour1, awayColour1)
                                                                     : GetAwayKeeperColor(homeColour1, awayColour1);
            return {k, k, k, k, bw(k), bw(k)};
        }
        case PitchPlayerType::HOME_PLAYER: return {homeColour1, homeColour2, homeColour2, homeColour1, bw(homeColour1), bw(homeColour2)};
        case PitchPlayerType::AWAY_PLAYER: return {awayColour1, awayColour2, awayColour2, awayColour1, bw(awayColour1), bw(awayColour2)};
        case PitchPlayerType::REFEREE:
            // Asking for the referee also stores his shirt and trim, and the linesman's case
            // returns those stored colours. Ask for the referee first, and again after the team
            // colours change, or the linesmen will not match him.
            refShirtColour = FindHighestContrastColor(homeColour1, awayColour1, Helper::RefereeCandidates());
            refTrim = bw(refShirtColour);
            return {refShirtColour, black, black, black, refTrim, refTrim};
        case PitchPlayerType::LINESMAN: return {refShirtColour, black, black, black, refTrim, refTrim};
        case PitchPlayerType::PHYSIO: return {black, black, black, black, white, white};
        case PitchPlayerType::MEDIC: {
            const Color m = Helper::MedicColour;
            return {m, m, m, m, bw(m), bw(m)};
        }
        default: return {white, white, white, white, black, black};
    }
}

render::TexturePtr FixtureKitHelper::GetKitPatternTexture(PitchPlayerType type) const {
    if (type == PitchPlayerType::HOME_PLAYER) return GetKitPatternTexture(homeKitStyle);
    // An away side in its second, all-black or all-white kit has no pattern of its own and falls
    // through to Block, as do keepers and officials.
    if (type == PitchPlayerType::AWAY_PLAYER && isAwayUsingHomeKit) return GetKitPatternTexture(awayKitStyle);
    return GetKitPatternTexture(ClubKitStyle::Block);
}

render::TexturePtr FixtureKitHelper::GetKitPatternTexture(ClubKitStyle kitPattern) {
    return Helper::GetKitPatternTexture(matchdayStyle(kitPattern));
}

Color FixtureKitHelper::GetHomeKeeperColor(const Color& homeColor1, const Color& awayColor1) {
    return Helper::GetHomeKeeperColor(homeColor1, awayColor1);
}

Color FixtureKitHelper::GetAwayKeeperColor(const Color& homeColor1, const Color& awayColor1) {
    return Helper::FindHighestContrastColor({homeColor1, awayColor1}, Helper::AwayKeeperCandidates());
}

// A candidate that differs by 40 from one team and 10 from the other counts as 10, and loses to
// one that differs by 25 and 20, which counts as 20.
Color FixtureKitHelper::FindHighestContrastColor(const Color& homeColor, const Color& awayColor,
                                                 const std::vector<Color>& colors) {
    return Helper::FindHighestContrastColor({homeColor, awayColor}, colors);
}
