#pragma once
// What both sides, both keepers and the officials of one fixture wear: which
// of the away side's two kits it plays in (chosen by colour difference from
// the home side's first colour), the colours of every kit, the keepers' and
// the referee's shirts chosen to stand apart from the others, and the shirt
// patterns; licensed kits come first for the clubs that have them. For each
// kind of person on the pitch it then answers twelve colours (shirt, trim,
// shorts, socks, name, number and shorts-number text with their outlines)
// and a pattern texture.
//
// Colours are compared by the CIE 1976 difference of the 8-bit sRGB colours
// in CIELAB (D65). The match scene makes one object per match and fills it
// once (SetFixtureKits, then SetKitStyle); the overlay makes its own.
#include "match/day/MatchdayKit.h"
#include "match/kits/LicencedKitData.h"
#include "match/scene/MatchModelBuilder.h"
#include "platform/Color.h"
#include "platform/render/Texture.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ME {

class MatchdayContext;

class FixtureKitHelper {
public:
    using PitchPlayerType = MatchModelBuilder::PitchPlayerType;
    using KitData = LicencedKitData::KitData;
    using Colours = std::array<Color, 12>;

    // The twelve colour slots; the pairs of name, number and shorts number
    // are the text colour and its outline's.
    static constexpr int PRIMARY = 0, SECONDARY = 1, SHORTS = 2, SOCKS = 3, TRIM_1 = 4, TRIM_2 = 5, NAME_1 = 6,
                         NAME_2 = 7, NUMBER_1 = 8, NUMBER_2 = 9, SHORTS_NUMBER_1 = 10, SHORTS_NUMBER_2 = 11;

    // The candidates, in their tie order.
    static const std::vector<Color>& HomeKeeperCandidates();
    static const std::vector<Color>& AwayKeeperCandidates();
    static const std::vector<Color>& RefereeCandidates();
    static constexpr Color MedicColour{0.6f, 0.6f, 0.1f, 1};

    Color homeColour1, homeColour2;
    const KitData* homeKitData = nullptr;
    Color homeKeeperColour;
    const KitData* homeKeeperKitData = nullptr;
    Color awayColour1, awayColour2;
    const KitData* awayKitData = nullptr;
    Color awayKeeperColour;
    const KitData* awayKeeperKitData = nullptr;
    MatchdayKitStyle homeKitStyle = MatchdayKitStyle::Block;
    MatchdayKitStyle awayKitStyle = MatchdayKitStyle::Block;
    bool isAwayUsingHomeKit = false;
    Color refShirtColour{0, 0, 0, 0}, refTrim{0, 0, 0, 0};

    // Decides the kits and keepers. The colours are six hexadecimal digits
    // without "#"; a text that is not throws std::invalid_argument. Club -1
    // has no licensed kits. skipComparison (the match day's home-kits-only
    // feature) is not consulted.
    void SetFixtureKits(const std::string& homefirstKitColour1, const std::string& homefirstKitColour2,
                        const std::string& awayFirstKitColour1, const std::string& awayFirstKitColour2,
                        const std::string& awaySecondKitColour1, const std::string& awaySecondKitColour2,
                        std::int16_t homeClubID, std::int16_t awayClubID, bool skipComparison);
    // Which kit the away side wears against the home side's colour 1: its
    // first kit unless its second differs from the home colour by at least
    // the threshold more; all black or all white (whichever differs more
    // from the home colour) when both kits differ from it exactly alike.
    enum class AwayKit { First, Second, AllBlack, AllWhite };
    static AwayKit ChooseAwayKit(const std::string& home1, const std::string& awayFirst1,
                                 const std::string& awaySecond1, float threshold);
    // After SetFixtureKits: the patterns (licensed kits replace the given ones).
    void SetKitStyle(MatchdayKitStyle homeStyle, MatchdayKitStyle awayHomeStyle, MatchdayKitStyle awayStyle,
                     std::int16_t homeClubID, std::int16_t awayClubID);

    // The twelve colours of a person of the type. The referee's shirt and
    // trim are chosen again on every call and stored for the linesmen.
    Colours GetColourUsingPlayerType(PitchPlayerType type);
    // The same with the per-club overrides of the club.
    Colours GetColourUsingPlayerType(PitchPlayerType type, std::int16_t clubID);
    // The pattern texture of a person of the type, or none.
    render::TexturePtr GetKitPatternTexture(PitchPlayerType type) const;
    render::TexturePtr GetKitPatternTexture(PitchPlayerType type, std::int16_t clubID) const;
    // The resource "Vexo_Player_Kit_Stripes", "..._Sleeves", "..._Half_And_Half"
    // or "..._Hoops" of those four styles (loaded once and kept); none for
    // every other style or when the resource is missing (logged).
    static render::TexturePtr GetKitPatternTexture(MatchdayKitStyle kitPattern);
    static const char* PatternResourceName(MatchdayKitStyle kitPattern);

    // The licensed record kept for a person type (keepers and outfield sides), or none.
    const KitData* KitDataFor(PitchPlayerType type) const;

    // ---- colour utilities ----
    // Characters 1-2, 3-4 and 5-6 of each text as red, green and blue; the
    // CIE 1976 difference. std::invalid_argument for a text that is not.
    static float HexColorDelta(const std::string& hex1, const std::string& hex2);
    static float ColorDelta(const Color& c0, const Color& c1);
    // floor(channel x 255) of red, green and blue, two upper-case digits each.
    static std::string ColorToHex(const Color& color);
    // The first candidate whose smallest difference to the decided colours
    // is largest (a later one must be strictly larger).
    static Color FindHighestContrastColor(const std::vector<Color>& decidedColours, const std::vector<Color>& colors);
    // Black above a grey level of 0.85, white otherwise.
    static Color GetBlackOrWhite(const Color& kitColor1);
    static Color GetHomeKeeperColor(const Color& homeColour1, const Color& awayColour1);
    // Equal as the runtime compares colours: the squared channel differences
    // sum to less than 1e-10.
    static bool SameColour(const Color& a, const Color& b);

    // ---- per-club overrides: the colour passed in for a club without one ----
    static Color GetHomePrimaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetHomeSecondaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetHomeShortsColour(const Color& originalColour, std::int16_t clubID);
    static Color GetHomeSockColour(const Color& originalColour, std::int16_t clubID);
    static Color GetHomeTrimPrimaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetHomeTrimSecondaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetHomeNamePrimaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetHomeNameSecondaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetHomeNumberPrimaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetHomeNumberSecondaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetHomeShortsNumberPrimaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetHomeShortsNumberSecondaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetAwayPrimaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetAwaySecondaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetAwayShortsColour(const Color& originalColour, std::int16_t clubID);
    static Color GetAwaySockColour(const Color& originalColour, std::int16_t clubID);
    static Color GetAwayTrimPrimaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetAwayTrimSecondaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetAwayNamePrimaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetAwayNameSecondaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetAwayNumberPrimaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetAwayNumberSecondaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetAwayShortsNumberPrimaryColour(const Color& originalColour, std::int16_t clubID);
    static Color GetAwayShortsNumberSecondaryColour(const Color& originalColour, std::int16_t clubID);
    static MatchdayKitStyle GetHomeKitPattern(MatchdayKitStyle originalStyle, std::int16_t clubID);
    static MatchdayKitStyle GetAwayKitPattern(std::int16_t clubID);

    // ---- the match day ----
    // A helper filled from the match-day context's fixture: the home side's
    // home kit against the away side's home and away kits, the two clubs of
    // the engine record, the home-kits-only feature; then the kit styles
    // (club -1, as the match scene sets them). A leading "#" of a colour
    // text is dropped. Throws std::invalid_argument for a colour text that is
    // not one and std::logic_error without a fixture.
    static FixtureKitHelper FromMatchday(const MatchdayContext& context);
    // Makes the match day's first kit colours (ME::FixtureKitColours) those
    // this helper chooses; a fixture it cannot read keeps the plain ones.
    static void InstallAsFixtureKitColours();

private:
    void SetBestHomeKeeperColor(const std::vector<Color>& decided, std::int16_t club);
    void SetAwayKeeperColor(const Color& home1, const Color& away1, const Color& homeKeeper, std::int16_t club);
    // The keeper kit among a club's licensed keeper kits; none without one.
    static const KitData* chooseKeeperKit(const std::vector<Color>& decided, std::int16_t club);
    Color refereeShirt();
    Colours outfieldWithOverrides(bool home, std::int16_t clubID) const;
};

}  // namespace ME
