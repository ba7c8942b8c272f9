/*
 * Settles the colours, patterns and licensed kit data that the people on the pitch wear in one
 * fixture. FromMatchday cleans the colour texts and runs SetFixtureKits, which picks the away kit
 * by its colour distance from the home shirt and then fits both keepers around the two shirts.
 * SetKitStyle has to follow, because it reads the away choice made there. The results stay in the
 * helper's members, from which the getters build twelve-slot colour sets. Referee colours are
 * worked out on request, so a linesman's set depends on an earlier referee request.
 */
#include "match/kits/FixtureKitHelper.h"

#include "app/core/Helpers.h"
#include "app/images/BuiltInPictures.h"
#include "match/day/FixtureKitColours.h"
#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayFeatures.h"
#include "match/day/MatchdayTeam.h"
#include "match/kits/ClubKitOverrides.h"
#include "match/kits/PlayerModelData.h"
#include "platform/Debug.h"
#include "platform/math/ColorConversions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace ME {

namespace {

constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1};
using Kind = LicencedKitData::KitType;

// The red, green and blue bytes of the first six characters; a text shorter
// than that, or not hexadecimal there, is std::invalid_argument.
std::array<std::uint8_t, 3> hexBytes(const std::string& text) {
    // Taking a substring of a short text would not fail by itself, so the length is tested here.
    // Characters after the sixth are ignored: 172F53FF counts as 172F53.
    if (text.size() < 6) throw std::invalid_argument("\"" + text + "\" is not a colour of six hexadecimal digits");
    const Color c = Helpers::HexToColour(std::string_view(text).substr(0, 6));
    // Rounding protects a channel that float arithmetic leaves just under a whole byte: 46.99999
    // becomes 47, where a plain cast would give 46.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

ColorConversions::Lab lab(const std::string& hex) {
    const std::array<std::uint8_t, 3> rgb = hexBytes(hex);
    return ColorConversions::SRGBToLab(rgb[0], rgb[1], rgb[2]);
}

// A colour text read as the match day reads kit colours; the checked parse
// comes first, so a text that is not one fails.
Color readColour(const std::string& hex) {
    hexBytes(hex);
    return MatchdayColours::HexToColour(hex);
}

Color bw(const Color& c) { return FixtureKitHelper::GetBlackOrWhite(c); }

// One override function: the family's slot of the club, or the colour passed in.
Color overrideOf(const Color& original, std::int16_t clubID, bool home, int slot) {
    const ClubKitOverride* row = ClubKitOverrides::Find(clubID);
    if (!row) return original;
    const std::optional<Color>& fixed = (home ? row->home : row->away)[static_cast<std::size_t>(slot)];
    // A listed club may leave this slot empty, and the original then passes through just as for an
    // unlisted club. Club 31 fixes its home shorts but none of its home texts.
    return fixed ? *fixed : original;
}

// Slots 0 to 3 are the two shirt colours, shorts and socks, and 4 to 11 the trims and texts, so a
// plain outfit needs just a cloth colour and a text colour.
FixtureKitHelper::Colours filled(const Color& first4, const Color& rest) {
    FixtureKitHelper::Colours out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = i < 4 ? first4 : rest;
    return out;
}

// hexBytes cuts a text to six characters, so a leading hash would push out the last digit:
// "#172F53" would be read as "#172F5".
std::string withoutHash(std::string text) {
    while (!text.empty() && text.front() == '#') text.erase(text.begin());
    return text;
}

}  // namespace

// Order counts in the candidate lists: on equal contrast FindHighestContrastColor keeps the
// earlier entry.
const std::vector<Color>& FixtureKitHelper::HomeKeeperCandidates() {
    static const std::vector<Color> colours{{0.725f, 1, 0, 1}, {0, 0.725f, 1, 1}, {1, 0, 0.725f, 1}};
    return colours;
}

const std::vector<Color>& FixtureKitHelper::AwayKeeperCandidates() {
    static const std::vector<Color> colours{{0, 1, 0.776f, 1}, {1, 0.776f, 0, 1}, {0.776f, 0, 1, 1}};
    return colours;
}

const std::vector<Color>& FixtureKitHelper::RefereeCandidates() {
    // Black comes first but scores 0 as soon as either shirt is black, and then any candidate that
    // differs from both shirts beats it.
    static const std::vector<Color> colours{{0, 0, 0, 1}, {0, 1, 0.95f, 1}, {1, 0, 0.68f, 1}, {1, 1, 0, 1}};
    return colours;
}

// ---- colour utilities ----

float FixtureKitHelper::HexColorDelta(const std::string& hex1, const std::string& hex2) {
    // The CIE76 difference is the straight-line distance between two colours in Lab space: 0 for
    // equal colours and about 100 between black and white.
    return static_cast<float>(ColorConversions::DeltaE76(lab(hex1), lab(hex2)));
}

std::string FixtureKitHelper::ColorToHex(const Color& color) {
    auto byte = [](float channel) {
        // Rounds down, unlike hexBytes: 0.725 gives 184.875, then 184, written B8. The clamp keeps
        // channels outside 0 to 1 within two digits, so the text always fits its buffer of six
        // digits and a terminator.
        return static_cast<int>(std::clamp(std::floor(channel * 255.0f), 0.0f, 255.0f));
    };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

// Going through text drops alpha and reduces each channel to a byte, so colours that differ by
// less than that can have a distance of 0.
float FixtureKitHelper::ColorDelta(const Color& c0, const Color& c1) { return HexColorDelta(ColorToHex(c0), ColorToHex(c1)); }

// Scores each candidate by its distance to the nearest decided colour and keeps the highest score.
// A candidate at distances 80 and 10 scores 10 and loses to one at 40 and 30, which scores 30.
Color FixtureKitHelper::FindHighestContrastColor(const std::vector<Color>& decidedColours,
                                                 const std::vector<Color>& colors) {
    // Needed before front(), which must not be called on an empty vector.
    if (colors.empty()) return {};
    Color best = colors.front();
    float bestScore = 0.0f;
    for (const Color& candidate : colors) {
        float score = 0.0f;
        bool first = true;
        for (const Color& decided : decidedColours) {
            const float d = ColorDelta(candidate, decided);
            // The flag lets the first distance replace the starting 0; without it no distance
            // could be smaller and every score would stay 0.
            if (first || d < score) score = d;
            first = false;
        }
        // The strict comparison keeps the earlier candidate on a tie. With no decided colours
        // every score is 0, so the first candidate is returned.
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

Color FixtureKitHelper::GetBlackOrWhite(const Color& kitColor1) { return GVX::PlayerModelData::GetBlackOrWhite(kitColor1)[0]; }

Color FixtureKitHelper::GetHomeKeeperColor(const Color& homeColour1, const Color& awayColour1) {
    return FindHighestContrastColor({homeColour1, awayColour1}, HomeKeeperCandidates());
}

bool FixtureKitHelper::SameColour(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Compares squared distances to save a square root: the limit of 1e-10 stands for a distance
    // of 0.00001 over all four channels, alpha included.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// ---- the kit choice ----

void FixtureKitHelper::SetFixtureKits(const std::string& homefirstKitColour1, const std::string& homefirstKitColour2,
                                      const std::string& awayFirstKitColour1, const std::string& awayFirstKitColour2,
                                      const std::string& awaySecondKitColour1,
                                      const std::string& awaySecondKitColour2, std::int16_t homeClubID,
                                      std::int16_t awayClubID, bool /*skipComparison*/) {
    std::string home1 = homefirstKitColour1, home2 = homefirstKitColour2;
    std::string awayFirst1 = awayFirstKitColour1, awayFirst2 = awayFirstKitColour2;
    std::string awaySecond1 = awaySecondKitColour1, awaySecond2 = awaySecondKitColour2;
    // A licensed shirt replaces the colours passed in before anything is compared, so the away
    // choice is based on the licensed colours. A null result leaves the passed texts in place.
    const KitData* homeLicensed = LicencedKitData::GetLicencedKitForClub(homeClubID, Kind::HOME);
    const KitData* awayLicensedHome = LicencedKitData::GetLicencedKitForClub(awayClubID, Kind::HOME);
    const KitData* awayLicensedAway = LicencedKitData::GetLicencedKitForClub(awayClubID, Kind::AWAY);
    if (homeLicensed) home1 = homeLicensed->shirtPrimaryHex, home2 = homeLicensed->shirtSecondaryHex;
    if (awayLicensedHome)
        awayFirst1 = awayLicensedHome->shirtPrimaryHex, awayFirst2 = awayLicensedHome->shirtSecondaryHex;
    if (awayLicensedAway)
        awaySecond1 = awayLicensedAway->shirtPrimaryHex, awaySecond2 = awayLicensedAway->shirtSecondaryHex;

    // An unreadable text throws std::invalid_argument from here on, and members assigned before
    // that point keep their new values.
    homeColour1 = readColour(home1);
    homeColour2 = readColour(home2);
    homeKitData = homeLicensed;

    // All three primary colours are parsed for this comparison, but of the away side's second
    // colours only the one belonging to the chosen kit is read.
    const AwayKit choice = ChooseAwayKit(home1, awayFirst1, awaySecond1, 15.0f);
    switch (choice) {
        case AwayKit::AllBlack:
        case AwayKit::AllWhite: {
            const bool blackKit = choice == AwayKit::AllBlack;
            // Both shirt colours become the same, so a plain kit shows no second colour.
            awayColour1 = awayColour2 = readColour(blackKit ? "000000" : "FFFFFF");
            awayKitData = blackKit ? awayLicensedHome : awayLicensedAway;
            break;
        }
        case AwayKit::First:
            awayColour1 = readColour(awayFirst1);
            awayColour2 = readColour(awayFirst2);
            awayKitData = awayLicensedHome;
            // SetKitStyle, the pattern getters and the override family all go by this flag, so
            // they must run after this choice.
            isAwayUsingHomeKit = true;
            break;
        case AwayKit::Second:
            awayColour1 = readColour(awaySecond1);
            awayColour2 = readColour(awaySecond2);
            awayKitData = awayLicensedAway;
            break;
    }

    // The keepers are settled in three passes. The first home choice knows only the shirts, the
    // away choice then also avoids that home keeper, and the last pass chooses the home keeper
    // again with the away keeper's colour counted in.
    SetBestHomeKeeperColor({homeColour1, awayColour1}, homeClubID);
    SetAwayKeeperColor(homeColour1, awayColour1, homeKeeperColour, awayClubID);
    SetBestHomeKeeperColor({homeColour1, awayColour1, awayKeeperColour}, homeClubID);
}

FixtureKitHelper::AwayKit FixtureKitHelper::ChooseAwayKit(const std::string& home1, const std::string& awayFirst1,
                                                           const std::string& awaySecond1, float threshold) {
    const float d1 = HexColorDelta(home1, awayFirst1);
    const float d2 = HexColorDelta(home1, awaySecond1);
    // Equal distances, as when both away kits share a primary colour, give no reason to prefer
    // either. The away side then wears whichever of black and white lies further from the home
    // shirt, with white taken on a tie.
    if (d1 == d2)
        return HexColorDelta(home1, "000000") > HexColorDelta(home1, "FFFFFF") ? AwayKit::AllBlack : AwayKit::AllWhite;
    // The first kit is favoured: the second must be further from the home shirt by at least the
    // threshold. With 15 and a first kit at 20, a second kit at 30 loses and one at 35 wins.
    return d2 < d1 + threshold ? AwayKit::First : AwayKit::Second;
}

const LicencedKitData::KitData* FixtureKitHelper::chooseKeeperKit(const std::vector<Color>& decided,
                                                                 std::int16_t club) {
    const KitData* first = LicencedKitData::GetLicencedKitForClub(club, Kind::GOALKEEPER);
    // The second keeper kit is looked up only when the first exists, so null here sends the
    // callers to their candidate lists.
    if (!first) return nullptr;
    const KitData* second = LicencedKitData::GetLicencedKitForClub(club, Kind::GOALKEEPER_2);
    if (!second) return first;
    const Color chosen =
        FindHighestContrastColor(decided, {first->shirtPrimaryColour, second->shirtPrimaryColour});
    // The contrast search returns a colour and not a kit, so the colour is matched back to its
    // kit. Two kits of the same colour give the first.
    return SameColour(chosen, first->shirtPrimaryColour) ? first : second;
}

void FixtureKitHelper::SetBestHomeKeeperColor(const std::vector<Color>& decided, std::int16_t club) {
    // The kit data is stored even when null, which clears a licensed kit left by the earlier pass.
    homeKeeperKitData = chooseKeeperKit(decided, club);
    homeKeeperColour = homeKeeperKitData ? homeKeeperKitData->shirtPrimaryColour
                                         : FindHighestContrastColor(decided, HomeKeeperCandidates());
}

void FixtureKitHelper::SetAwayKeeperColor(const Color& home1, const Color& away1, const Color& homeKeeper,
                                          std::int16_t club) {
    const std::vector<Color> decided{home1, away1, homeKeeper};
    awayKeeperKitData = chooseKeeperKit(decided, club);
    awayKeeperColour = awayKeeperKitData ? awayKeeperKitData->shirtPrimaryColour
                                         : FindHighestContrastColor(decided, AwayKeeperCandidates());
}

void FixtureKitHelper::SetKitStyle(MatchdayKitStyle homeStyle, MatchdayKitStyle awayHomeStyle,
                                   MatchdayKitStyle awayStyle, std::int16_t homeClubID, std::int16_t awayClubID) {
    // A licensed kit's pattern takes precedence over the style passed in, separately for each of
    // the three kits.
    if (const KitData* kit = LicencedKitData::GetLicencedKitForClub(homeClubID, Kind::HOME)) homeStyle = kit->shirtPattern;
    if (const KitData* kit = LicencedKitData::GetLicencedKitForClub(awayClubID, Kind::HOME))
        awayHomeStyle = kit->shirtPattern;
    if (const KitData* kit = LicencedKitData::GetLicencedKitForClub(awayClubID, Kind::AWAY)) awayStyle = kit->shirtPattern;
    homeKitStyle = homeStyle;
    // Reads the choice made by SetFixtureKits; called before it, this would go by an outdated
    // flag.
    awayKitStyle = isAwayUsingHomeKit ? awayHomeStyle : awayStyle;
}

// ---- colours per person ----

Color FixtureKitHelper::refereeShirt() {
    // Chosen against the outfield shirts only, not the keepers. The shirt and its trim are stored
    // as well as returned, because the linesman's colours are read from those members.
    refShirtColour = FindHighestContrastColor({homeColour1, awayColour1}, RefereeCandidates());
    refTrim = bw(refShirtColour);
    return refShirtColour;
}

FixtureKitHelper::Colours FixtureKitHelper::GetColourUsingPlayerType(PitchPlayerType type) {
    Colours out;
    auto keeper = [&](const Color& k) { out = filled(k, bw(k)); };
    auto outfield = [&](const Color& c1, const Color& c2) {
        // The shorts take the second shirt colour and the socks the first. Each trim and text pair
        // follows the two shirt colours in turn.
        out = {c1, c2, c2, c1, bw(c1), bw(c2), bw(c1), bw(c2), bw(c1), bw(c2), bw(c1), bw(c2)};
    };
    switch (type) {
        case PitchPlayerType::HOME_GOALKEEPER: keeper(homeKeeperColour); break;
        case PitchPlayerType::AWAY_GOALKEEPER: keeper(awayKeeperColour); break;
        case PitchPlayerType::HOME_PLAYER: outfield(homeColour1, homeColour2); break;
        case PitchPlayerType::AWAY_PLAYER: outfield(awayColour1, awayColour2); break;
        case PitchPlayerType::REFEREE: {
            // This call also sets refTrim, so it has to come before the next line reads it.
            const Color r = refereeShirt();
            const Color t = refTrim;
            out = {r, black, black, black, t, t, bw(r), bw(t), bw(r), bw(t), bw(r), bw(t)};
            break;
        }
        // Uses the stored referee colours without choosing them, so the referee's set must be
        // requested first for the two to match.
        case PitchPlayerType::LINESMAN: out = filled(black, black); out[0] = refShirtColour; out[4] = out[5] = refTrim; break;
        case PitchPlayerType::PHYSIO: out = filled(black, white); break;
        case PitchPlayerType::MEDIC:
            out = filled(MedicColour, white);
            out[4] = out[5] = bw(MedicColour);
            break;
        default: out = filled(white, black); break;
    }
    return out;
}

FixtureKitHelper::Colours FixtureKitHelper::outfieldWithOverrides(bool homeSide, std::int16_t clubID) const {
    const Color& c1 = homeSide ? homeColour1 : awayColour1;
    const Color& c2 = homeSide ? homeColour2 : awayColour2;
    // The home family for the home side and an away side in its first kit.
    const bool family = homeSide || isAwayUsingHomeKit;
    // Every slot below goes through this one lookup, with the colour to keep when the club's row
    // does not fix that slot.
    auto f = [&](int slot, const Color& original) { return overrideOf(original, clubID, family, slot); };
    Colours out;
    // The shirt comes first because the other defaults derive from it after its override: shorts
    // from the second colour, socks from the first.
    const Color p = f(PRIMARY, c1), s = f(SECONDARY, c2);
    out[PRIMARY] = p;
    out[SECONDARY] = s;
    out[SHORTS] = f(SHORTS, s);
    out[SOCKS] = f(SOCKS, p);
    // Club 31 at home fixes a dark green and white shirt but no trims, so its trims are worked out
    // from dark green and white and not from the kit's own colours.
    const Color t1 = f(TRIM_1, bw(p)), t2 = f(TRIM_2, bw(s));
    out[TRIM_1] = t1;
    out[TRIM_2] = t2;
    // The texts fall back on the trims, so a club that fixes only its trim colours has them
    // carried over to its name and numbers.
    for (int slot : {NAME_1, NUMBER_1, SHORTS_NUMBER_1}) out[static_cast<std::size_t>(slot)] = f(slot, t1);
    for (int slot : {NAME_2, NUMBER_2, SHORTS_NUMBER_2}) out[static_cast<std::size_t>(slot)] = f(slot, t2);
    return out;
}

FixtureKitHelper::Colours FixtureKitHelper::GetColourUsingPlayerType(PitchPlayerType type, std::int16_t clubID) {
    switch (type) {
        case PitchPlayerType::HOME_GOALKEEPER: return filled(homeKeeperColour, bw(homeKeeperColour));
        case PitchPlayerType::AWAY_GOALKEEPER: return filled(awayKeeperColour, bw(awayKeeperColour));
        case PitchPlayerType::MEDIC: return filled(MedicColour, bw(MedicColour));
        case PitchPlayerType::REFEREE: {
            Colours out = filled(black, refTrim);
            out[0] = refereeShirt();
            // filled read refTrim before refereeShirt renewed it, so the trim and text slots are
            // written again with the new value.
            for (std::size_t i = 4; i < out.size(); ++i) out[i] = refTrim;
            return out;
        }
        case PitchPlayerType::LINESMAN: {
            Colours out = filled(black, refTrim);
            // As in the other overload, this is the shirt stored by the last referee request.
            out[0] = refShirtColour;
            return out;
        }
        case PitchPlayerType::PHYSIO: return filled(black, white);
        case PitchPlayerType::HOME_PLAYER: return outfieldWithOverrides(true, clubID);
        case PitchPlayerType::AWAY_PLAYER: return outfieldWithOverrides(false, clubID);
        default: return filled(white, black);
    }
}

// ---- patterns ----

const char* FixtureKitHelper::PatternResourceName(MatchdayKitStyle kitPattern) {
    switch (kitPattern) {
        case MatchdayKitStyle::Stripes: return "Vexo_Player_Kit_Stripes";
        case MatchdayKitStyle::Sleeves: return "Vexo_Player_Kit_Sleeves";
        case MatchdayKitStyle::HalfHalf: return "Vexo_Player_Kit_Half_And_Half";
        case MatchdayKitStyle::Hoops: return "Vexo_Player_Kit_Hoops";
        // Block has no picture; null means that the shirt needs no pattern texture.
        default: return nullptr;
    }
}

render::TexturePtr FixtureKitHelper::GetKitPatternTexture(MatchdayKitStyle kitPattern) {
    const char* name = PatternResourceName(kitPattern);
    if (!name) return nullptr;
    // Shared by all helpers and kept until the program ends, so each pattern is loaded
    // successfully once.
    static std::map<std::string, render::TexturePtr> loaded;
    auto it = loaded.find(name);
    if (it != loaded.end()) return it->second;
    std::optional<render::Sprite> picture = BuiltInPictures::Load(name);
    if (!picture || !picture->texture) {
        Debug::LogError(std::string("FixtureKitHelper: the kit pattern \"") + name + "\" is not installed");
        // A failure is not cached, so the next request tries the load again and logs again if it
        // still fails.
        return nullptr;
    }
    // Set on the texture itself before it is cached, so later requests get it already repeating.
    picture->texture->wrap = render::Texture::Wrap::Repeat;
    loaded.emplace(name, picture->texture);
    return picture->texture;
}

render::TexturePtr FixtureKitHelper::GetKitPatternTexture(PitchPlayerType type) const {
    if (type == PitchPlayerType::HOME_PLAYER) return GetKitPatternTexture(homeKitStyle);
    if (type == PitchPlayerType::AWAY_PLAYER && isAwayUsingHomeKit) return GetKitPatternTexture(awayKitStyle);
    return nullptr;
}

render::TexturePtr FixtureKitHelper::GetKitPatternTexture(PitchPlayerType type, std::int16_t clubID) const {
    if (type == PitchPlayerType::HOME_PLAYER) return GetKitPatternTexture(GetHomeKitPattern(homeKitStyle, clubID));
    // In its first kit the away side follows the home pattern rules with its own club id. In its
    // second kit the pattern comes from the club's row alone.
    if (type == PitchPlayerType::AWAY_PLAYER)
        return GetKitPatternTexture(isAwayUsingHomeKit ? GetHomeKitPattern(awayKitStyle, clubID)
                                                       : GetAwayKitPattern(clubID));
    return GetKitPatternTexture(MatchdayKitStyle::Block);
}

MatchdayKitStyle FixtureKitHelper::GetHomeKitPattern(MatchdayKitStyle originalStyle, std::int16_t clubID) {
    const ClubKitOverride* row = ClubKitOverrides::Find(clubID);
    // Club 31 is listed but fixes no home pattern, so the style passed in still applies; club 30
    // gets Stripes whatever was passed.
    return row && row->homePattern ? *row->homePattern : originalStyle;
}

MatchdayKitStyle FixtureKitHelper::GetAwayKitPattern(std::int16_t clubID) {
    const ClubKitOverride* row = ClubKitOverrides::Find(clubID);
    // There is no original style to fall back on here, so an unlisted club, or one like 35 without
    // a fixed away pattern, gets Block.
    return row && row->awayPattern ? *row->awayPattern : MatchdayKitStyle::Block;
}

// Null covers both the types without kit data, such as the referee, and a side for which no
// licensed kit was found.
const LicencedKitData::KitData* FixtureKitHelper::KitDataFor(PitchPlayerType type) const {
    switch (type) {
        case PitchPlayerType::HOME_GOALKEEPER: return homeKeeperKitData;
        case PitchPlayerType::AWAY_GOALKEEPER: return awayKeeperKitData;
        case PitchPlayerType::HOME_PLAYER: return homeKitData;
        case PitchPlayerType::AWAY_PLAYER: return awayKitData;
        default: return nullptr;
    }
}

// ---- per-club override functions ----

#define KIT_OVERRIDE(NAME, HOME, SLOT)                                                   \
    Color FixtureKitHelper::NAME(const Color& originalColour, std::int16_t clubID) {     \
        return overrideOf(originalColour, clubID, HOME, SLOT);                            \
    }
// Each line makes one function that returns the club's fixed colour for a slot, or the colour
// passed in. True selects the home family and false the away family: for club 826 only the away
// name and number secondary functions change anything, returning white.
KIT_OVERRIDE(GetHomePrimaryColour, true, PRIMARY)
KIT_OVERRIDE(GetHomeSecondaryColour, true, SECONDARY)
KIT_OVERRIDE(GetHomeShortsColour, true, SHORTS)
KIT_OVERRIDE(GetHomeSockColour, true, SOCKS)
KIT_OVERRIDE(GetHomeTrimPrimaryColour, true, TRIM_1)
KIT_OVERRIDE(GetHomeTrimSecondaryColour, true, TRIM_2)
KIT_OVERRIDE(GetHomeNamePrimaryColour, true, NAME_1)
KIT_OVERRIDE(GetHomeNameSecondaryColour, true, NAME_2)
KIT_OVERRIDE(GetHomeNumberPrimaryColour, true, NUMBER_1)
KIT_OVERRIDE(GetHomeNumberSecondaryColour, true, NUMBER_2)
KIT_OVERRIDE(GetHomeShortsNumberPrimaryColour, true, SHORTS_NUMBER_1)
KIT_OVERRIDE(GetHomeShortsNumberSecondaryColour, true, SHORTS_NUMBER_2)
KIT_OVERRIDE(GetAwayPrimaryColour, false, PRIMARY)
KIT_OVERRIDE(GetAwaySecondaryColour, false, SECONDARY)
KIT_OVERRIDE(GetAwayShortsColour, false, SHORTS)
KIT_OVERRIDE(GetAwaySockColour, false, SOCKS)
KIT_OVERRIDE(GetAwayTrimPrimaryColour, false, TRIM_1)
KIT_OVERRIDE(GetAwayTrimSecondaryColour, false, TRIM_2)
KIT_OVERRIDE(GetAwayNamePrimaryColour, false, NAME_1)
KIT_OVERRIDE(GetAwayNameSecondaryColour, false, NAME_2)
KIT_OVERRIDE(GetAwayNumberPrimaryColour, false, NUMBER_1)
KIT_OVERRIDE(GetAwayNumberSecondaryColour, false, NUMBER_2)
KIT_OVERRIDE(GetAwayShortsNumberPrimaryColour, false, SHORTS_NUMBER_1)
KIT_OVERRIDE(GetAwayShortsNumberSecondaryColour, false, SHORTS_NUMBER_2)
#undef KIT_OVERRIDE

// ---- the match day ----

FixtureKitHelper FixtureKitHelper::FromMatchday(const MatchdayContext& context) {
    // Without a fixture or one of its sides there is nothing to choose from, so this throws; the
    // chooser installed below turns that into a logged failure.
    if (!context.HasFixture()) throw std::logic_error("FixtureKitHelper: the match day has no fixture");
    const MatchdayTeam* home = context.GetTeamByID(TeamID::HOME);
    const MatchdayTeam* away = context.GetTeamByID(TeamID::AWAY);
    if (!home || !away) throw std::logic_error("FixtureKitHelper: the fixture lacks a side");
    // A side for which the fixture info gives no club keeps -1 as its id in the licence lookups.
    std::int16_t homeClub = -1, awayClub = -1;
    if (const SeFixtureInfo::SeFixtureInfoData* info = context.GetFixtureInfoData()) {
        if (info->home) homeClub = info->home->clubDataID;
        if (info->away) awayClub = info->away->clubDataID;
    }
    FixtureKitHelper helper;
    helper.SetFixtureKits(withoutHash(home->kit.HomeColour1), withoutHash(home->kit.HomeColour2),
                          withoutHash(away->kit.HomeColour1), withoutHash(away->kit.HomeColour2),
                          withoutHash(away->kit.AwayColour1), withoutHash(away->kit.AwayColour2), homeClub, awayClub,
                          MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::HomeKitsOnly));
    helper.SetKitStyle(home->kit.HomeKitStyle, away->kit.HomeKitStyle, away->kit.AwayKitStyle, -1, -1);
    return helper;
}

void FixtureKitHelper::InstallAsFixtureKitColours() {
    FixtureKitColours::InstallChooser([](const MatchdayContext& context) -> std::optional<FixtureKitColours> {
        try {
            // A new helper is built for each request, so nothing carries over from an earlier
            // fixture.
            const FixtureKitHelper helper = FromMatchday(context);
            FixtureKitColours out;
            // Only the two first shirt colours are handed over; keepers, patterns and kit data are
            // dropped with the helper.
            out.homeColour1 = helper.homeColour1;
            out.awayColour1 = helper.awayColour1;
            return out;
        } catch (const std::exception& e) {
            Debug::LogError(std::string("FixtureKitHelper: the fixture's kits cannot be chosen: ") + e.what());
            // Bad colour texts and missing sides both end here, since their exceptions derive from
            // std::exception. The empty result tells the caller that no choice was made.
            return std::nullopt;
        }
    });
}

}  // namespace ME
