/*
 * Builds the home and away records that the lookup by club id returns. Each getter keeps its
 * record in a function static: the first call parses the colour texts and later calls return the
 * same object, so its address can stand in the list of loaded records. The constructor takes shirt
 * primary, shirt secondary, pattern, shorts and socks, then the styles of name, number and shorts
 * number, then font and material path. Many neighbouring arguments are plain texts, so two swapped
 * ones would still compile.
 */
#include "match/kits/LicencedLeagueKits.h"

#include "match/kits/LicencedKitDataColours.h"

namespace {

using C = LicencedKitDataColours;
using Style = ME::MatchdayKitStyle;

// FC Waldberg: red with white.
constexpr const char* waldbergRed = "C8102E";

// AC Collina: navy and black stripes.
constexpr const char* collinaNavy = "0A2A66";

// Riverside Rovers: claret and sky blue.
constexpr const char* roversClaret = "6C1D45";
constexpr const char* roversSky = "99C5E8";

}  // namespace

// The shorts number has a style of its own because it lies on another colour: name and number are
// white on the red shirt, the shorts number is black on white shorts.
const LicencedKitData::KitData& BundesligaKits::Home() {
    static const LicencedKitData::KitData kit(waldbergRed, C::WHITE, Style::Block, C::WHITE, waldbergRed,
                                              C::whiteNoOutline(), C::whiteNoOutline(), C::blackNoOutline(),
                                              "KitFonts/WaldbergBlock",
                                              "KitTextures/Bundesliga/Waldberg/Waldberg_Home");
    return kit;
}

// Shirt and shorts are both white here, so the same red style serves all three texts.
const LicencedKitData::KitData& BundesligaKits::Away() {
    static const LicencedKitData::KitData kit(C::WHITE, waldbergRed, Style::Block, C::WHITE, C::WHITE,
                                              C::Plain(LicencedKitData::HexToColour(waldbergRed)),
                                              C::Plain(LicencedKitData::HexToColour(waldbergRed)),
                                              C::Plain(LicencedKitData::HexToColour(waldbergRed)),
                                              "KitFonts/WaldbergBlock",
                                              "KitTextures/Bundesliga/Waldberg/Waldberg_Away");
    return kit;
}

// The black outline sets the white text off from the navy stripes; on the black shorts the number
// goes without one. The empty font text means that the record names no font.
const LicencedKitData::KitData& SerieAKits::Home() {
    static const LicencedKitData::KitData kit(collinaNavy, C::BLACK, Style::Stripes, C::BLACK, C::BLACK,
                                              C::whiteWithBlackOutline(), C::whiteWithBlackOutline(),
                                              C::whiteNoOutline(), "", "KitTextures/SerieA/Collina/Collina_Home");
    return kit;
}

const LicencedKitData::KitData& SerieAKits::Away() {
    static const LicencedKitData::KitData kit(C::VERY_LIGHT_GREY, collinaNavy, Style::Block, C::VERY_LIGHT_GREY,
                                              C::VERY_LIGHT_GREY, C::blackWithWhiteOutline(),
                                              C::blackWithWhiteOutline(), C::blackNoOutline(), "",
                                              "KitTextures/SerieA/Collina/Collina_Away");
    return kit;
}

// White shorts take a black number, while name and number use the shirt's secondary colour.
const LicencedKitData::KitData& PremierLeagueKits::Home() {
    static const LicencedKitData::KitData kit(roversClaret, roversSky, Style::Block, C::WHITE, roversSky,
                                              C::Plain(LicencedKitData::HexToColour(roversSky)),
                                              C::Plain(LicencedKitData::HexToColour(roversSky)), C::blackNoOutline(),
                                              "KitFonts/RoversSerif",
                                              "KitTextures/PremierLeague/Rovers/Rovers_Home");
    return kit;
}

// The two club colours change places from the home shirt. The shorts are claret as well, so their
// number turns white.
const LicencedKitData::KitData& PremierLeagueKits::Away() {
    static const LicencedKitData::KitData kit(roversSky, roversClaret, Style::Block, roversClaret, roversSky,
                                              C::Plain(LicencedKitData::HexToColour(roversClaret)),
                                              C::Plain(LicencedKitData::HexToColour(roversClaret)),
                                              C::whiteNoOutline(), "KitFonts/RoversSerif",
                                              "KitTextures/PremierLeague/Rovers/Rovers_Away");
    return kit;
}
