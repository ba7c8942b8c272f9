#pragma once
// A match-day team's kit: home and away colours as hexadecimal text, the
// shirt styles, the badge, the sponsor and the kit cosmetic's id.
#include <optional>
#include <string>
#include <string_view>

namespace ME {

enum class MatchdayKitStyle : int {
    noStripes = 0,
    verticalStripes = 1,
    alternateSleeves = 2,
    centreStripe = 3,
    horizontalStripes = 4,
    checkeredDiamonds = 5,
    alternativeSleeves = 6,
    armStripes = 7,
    verticalLines = 8,
    centreStripeHorizontal = 9,
    chequeredDiamonds = 10,
    diagonalStripe = 11,
    halfHalf = 12,
    topStripe = 13,
    differentColouredSleeves = 14,
    Block = 15,
    Stripes = 16,
    Sleeves = 17,
    HalfHalf = 18,
    Hoops = 19,
};

class MatchdayKit {
public:
    static constexpr int NUM_STYLES = 20;

    std::string HomeColour1, HomeColour2, AwayColour1, AwayColour2;
    std::string LogoFilename;
    MatchdayKitStyle HomeKitStyle = MatchdayKitStyle::noStripes;
    MatchdayKitStyle AwayKitStyle = MatchdayKitStyle::noStripes;
    int SponsorID = 0;
    int KitID = 0;

    void SetHomeKits(std::string colour1, std::string colour2);
    void SetAwayKits(std::string colour1, std::string colour2);
    void SetHomeKitStyle(MatchdayKitStyle style) { HomeKitStyle = style; }
    void SetAwayKitStyle(MatchdayKitStyle style) { AwayKitStyle = style; }
    void SetHomeKitStyle(int style) { HomeKitStyle = static_cast<MatchdayKitStyle>(style); }
    void SetAwayKitStyle(int style) { AwayKitStyle = static_cast<MatchdayKitStyle>(style); }
    // A style name (any case) or number; anything that names no style gives noStripes.
    void SetHomeKitStyle(std::string_view style) { HomeKitStyle = ParseStyle(style).value_or(MatchdayKitStyle::noStripes); }
    void SetAwayKitStyle(std::string_view style) { AwayKitStyle = ParseStyle(style).value_or(MatchdayKitStyle::noStripes); }
    void SetSponsor(int id) { SponsorID = id; }
    void SetLogo(std::string file) { LogoFilename = std::move(file); }
    void SetKitID(int id) { KitID = id; }

    // The style a text names: a defined style number, or a style name in any
    // case (where two names differ only by case the first one counts); none
    // for anything else.
    static std::optional<MatchdayKitStyle> ParseStyle(std::string_view text);
};

}  // namespace ME
