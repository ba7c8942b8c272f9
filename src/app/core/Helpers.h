#pragma once
// Labels for position masks and player roles shared by the app's screens and
// the match engine, the colours of rating badges, the club-value ("draft")
// points of owned cards, whole numbers with digit grouping for the counters
// of the top bar, the shop and the club screens, name, time and date texts,
// hexadecimal colours, e-mail checks, the device's processor architecture
// and the connection test. Nothing here holds state.
#include "app/core/PlayerCardProgressBar.h"
#include "app/records/CardConstants.h"
#include "me/setup/FormationPosData.h"
#include "platform/Color.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

class GameObject;

namespace GVX {
class InternetHandler;
class Player;
}

class Helpers {
public:
    // Compact translated label of every position in the mask ("D,MRL");
    // the goalkeeper label alone when the mask holds the goalkeeper bit.
    static std::string GetPlayerPositionString(int position);
    // The same label; the flag makes no difference.
    static std::string GetPlayerPositionString(int position, bool acronym);

    // One upper-cased short label for the mask's main position ("RB",
    // "LW"); empty when no position test matches.
    static std::string GetPlayerPosString(int position);

    // Translated description of a player role; empty for a code without one.
    static std::string GetPlayerDescriptionString(int role);

    // The formation-grid column mirrored across the pitch: 6 - column for
    // 0 to 6, the centre column 3 for anything else.
    static int SwitchPosXFormationDataLeftToRight(int column);

    // Rating badge colours by band: the inner field, its text and the rim.
    static Color GetColourForPlayerRating(float rating);
    static Color GetColourForTextPlayerRating(float rating);
    static Color GetColourForOutterPlayerRating(float rating);
    // Colours a rating badge: its child "InnerContainer/Rating" shows the
    // rating (87, or 87.5) in the text colour, "InnerContainer" gets the
    // field colour and the badge's own image the rim colour. Parts the badge
    // lacks are left out.
    static void SetPlayerRatingColoursGVX(GameObject& badge, float rating);

    // Club-value points of a card class, from the server metadata's tables
    // ("ClubValueBaseRating", "CardClubValuePointsIncreases",
    // "BaseCardClubValuePoints"); a card type other than the five tiers is
    // priced as limited edition. A table the metadata lacks fails with
    // std::out_of_range, a broken one with Json::FormatError.
    static std::int32_t GetClubValueBaseRatingForcardType(GVX::CardConstants::PlayerCardType cardType);
    static std::int32_t GetPlayerClubValuePerRatingPointCost(GVX::CardConstants::PlayerCardType cardType);
    static std::int32_t GetPlayerBaseClubValueCost(GVX::CardConstants::PlayerCardType cardType);
    // Base points + points per rating point x (level rating - base rating);
    // below the base rating it gives fewer points than the base.
    static std::int32_t ClaculateClubValueForPlayers(const GVX::Player& player);
    // Every owned card's points + the division ID x 100 + 100.
    static std::int64_t CalculateDraftPointsEstimate();

    // The number as a whole number with thousands separators ("1,234,567");
    // halves round away from zero. Every integer keeps all its digits.
    static std::string FormatNumberString(std::int64_t number);
    static std::string FormatNumberString(double number);

    // A space before every upper-case letter after the first character
    // ("ScreenGroupTutorial" -> "Screen Group Tutorial").
    static std::string FormatName(std::string_view text);

    // Time texts of a span. FormatTime: "hh:mm:ss", or "dd:hh:mm:ss" with
    // days; a negative span shows its size.
    static std::string FormatTime(TimeSpan span);
    // "1d: 2h: 3m: 4s".
    static std::string FormatTimeWithIdentifiers(TimeSpan span);
    // The translated minutes, or hours and minutes, left for an action.
    static std::string FormatTimeRemaining(TimeSpan span);
    // "This will take 1 Day 2 Hour(s) 3 Minute(s) to Complete".
    static std::string FormatTimes(TimeSpan span);
    // The time until something unlocks, rounded up to the largest unit:
    // "3d", "2h", "8m"; under six minutes "5m 30s" or "30s".
    static std::string FormatUnlockTime(TimeSpan span);
    // "dd/MM/yyyy" for a right-to-left language, otherwise "dd MMM yyyy"
    // with English month abbreviations.
    static std::string FormatShortDateForVersion(const DateTime& date);
    // The locale the date texts are written for.
    static std::string GetLocale() { return "en-EN"; }

    // "RRGGBB" or "RRGGBBAA" (no "#"): each byte / 255; a colour part past
    // the end of the text is AA, alpha is 255 unless the text has eight
    // characters. A character that is not a hexadecimal digit, or a part
    // cut in half by the end of the text, is std::invalid_argument.
    static Color HexToColour(std::string_view hex);

    // A plain mail address ("name@example.com"), surrounding white space
    // ignored: no display name, no angle brackets, not ending in ".".
    static bool EmailValidation(const std::string& address);

    // The device's processor architecture as the platform reports it.
    static std::string GetAndroidArchitecture();

    // Console lines and notes on missing features: nothing is written.
    static void LogConsole(std::string_view) {}
    static void NotFullyPorted(std::string_view) {}

    // True when the network is reachable (Wi-Fi or mobile data) and the
    // connectivity check's address answered a ping within its wait; no
    // answer is no connection.
    static bool HasInternetConnection(GVX::InternetHandler& internet);

    // The name of a formation place's grid cell (FormationPositionNames at
    // row pos[1], column pos[0]); std::out_of_range outside the grid.
    static std::string getFormationPositionName(const FormationPosData& position);

    // Runs the bar's fill routine on the app controller, so that it goes on
    // while the bar's own screen is inactive; std::logic_error without an
    // app controller.
    static RoutineHandle StartPlayerCardFillProgress(GVX::PlayerCardProgressBar& bar);
};
