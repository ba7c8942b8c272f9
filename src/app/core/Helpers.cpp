/*
 * Turns game values into what the screens show: position labels, ratings as colours, time spans,
 * numbers and club values. Most functions depend only on their argument and the active language;
 * the club-value functions also read the server metadata on every call, and the draft estimate
 * reads the account. Positions are bit masks, so one number can hold several places on the pitch.
 * Bad input is handled function by function: some return an empty text or a fallback, others
 * throw.
 */
#include "app/core/Helpers.h"

#include "app/account/GVXAccount.h"
#include "app/account/GVXMetaData.h"
#include "app/backend/InternetHandler.h"
#include "app/core/Constants.h"
#include "app/core/FormationPositionNames.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/records/DraftPointsCost.h"
#include "platform/SystemInfo.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// "1234567" -> "1,234,567".
std::string groupDigits(const std::string& digits) {
    // A comma goes in front of a digit when the digits left, itself included, are a multiple of
    // three: for seven digits, at index 1 (six left) and index 4 (three left). The input must
    // carry no sign, which would be counted as a digit.
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// One line of the pitch with its three position bits. In each line left is the lowest bit, then
// centre, then right, and the five lines fill bits 1 to 15; bit 0 is the goalkeeper.
struct PositionLine {
    const char* labelKey;
    int right, left, centre;
};

// Lines from the own goal forwards.
constexpr PositionLine kLines[] = {
    {"gvx-pos-d", 8, 2, 4},
    {"gvx-pos-dm", 64, 16, 32},
    {"gvx-pos-m", 512, 128, 256},
    {"gvx-pos-am", 4096, 1024, 2048},
    {"gvx-pos-f", 32768, 8192, 16384},
};

// Strips the six ASCII blanks from both ends; a text of blanks only becomes empty.
std::string trim(const std::string& s) {
    auto isSpace = [](unsigned char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    std::size_t b = 0, e = s.size();
    while (b < e && isSpace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && isSpace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

}  // namespace

// Collects one entry per line that has a bit set, merges entries with equal sides, then joins them
// with commas. Position 72 is 8 + 64, right on the first two lines, so the result is both line
// labels followed by one right-side text. The goalkeeper bit overrides all others, and a position
// with no known bit gives an empty text.
std::string Helpers::GetPlayerPositionString(int position) {
    if (position & 1) return Translation::GetText("gvx-pos-gk");

    struct Entry {
        std::string label, sides;
    };
    std::vector<Entry> entries;
    for (const PositionLine& line : kLines) {
        if (!(position & (line.right | line.left | line.centre))) continue;
        Entry entry{Translation::GetText(line.labelKey), {}};
        // The fixed order right, left, centre makes equal sides give equal texts, which the
        // merging below compares.
        if (position & line.right) entry.sides += Translation::GetText("gvx-pos-r");
        if (position & line.left) entry.sides += Translation::GetText("gvx-pos-l");
        if (position & line.centre) entry.sides += Translation::GetText("gvx-pos-c");
        entries.push_back(std::move(entry));
    }

    // Neighbouring lines played on the same sides share one side text.
    for (std::size_t i = 1; i < entries.size();) {
        // The neighbour is the previous entry present, not the previous line on the pitch: 520 is
        // 8 + 512, and those two merge although the line between them is absent.
        if (entries[i].sides == entries[i - 1].sides) {
            // Appended piece by piece: g++ 12 at -O3 reports a false overlap in "," + a temporary string.
            entries[i - 1].label += ',';
            entries[i - 1].label += trim(entries[i].label);
            // The index stays put after the erase, so the next entry is compared with the same
            // merged one: 8 + 64 + 512 becomes a single entry with three labels.
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }

    std::string result;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) result += ",";
        result += entries[i].label + entries[i].sides;
    }
    // Brackets that the translated texts bring along are dropped from the finished label.
    result.erase(std::remove_if(result.begin(), result.end(), [](char c) { return c == '(' || c == ')'; }),
                 result.end());
    return result;
}

// The flag has no effect on the result.
std::string Helpers::GetPlayerPositionString(int position, bool) { return GetPlayerPositionString(position); }

// Gives a single label in capitals for a position. A test passes when any of its bits is set, so
// the order of the table decides: 12 is 8 + 4 and takes the "gvx-pos-rb" label, because 72
// contains 8 and is tested before 4. The tests cover bits 0 to 15 between them; with none of these
// set the text is empty.
std::string Helpers::GetPlayerPosString(int position) {
    struct Test {
        int bits;
        const char* key;
    };
    // The first matching test picks the label.
    static constexpr Test tests[] = {
        {1, "gvx-pos-gk"},     {72, "gvx-pos-rb"},   {18, "gvx-pos-lb"},   {4, "gvx-pos-cb"},
        {32, "gvx-pos-dmc"},   {256, "gvx-pos-mc"},  {2048, "gvx-pos-amc"}, {9344, "gvx-pos-lw"},
        {16384, "gvx-pos-fc"}, {37376, "gvx-pos-rw"},
    };
    for (const Test& t : tests) {
        if (!(position & t.bits)) continue;
        std::string text = Translation::GetText(t.key);
        // Only ASCII letters are raised, so the bytes of multi-byte UTF-8 characters stay intact.
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return text;
    }
    return {};
}

// Mirrors a column of the seven-wide grid: 0 becomes 6, 2 becomes 4, and 3 stays. A column outside
// 0 to 6 falls back to the middle, 3.
int Helpers::SwitchPosXFormationDataLeftToRight(int column) { return column >= 0 && column <= 6 ? 6 - column : 3; }

namespace {

Color rgb(int r, int g, int b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// The three club-value tables of the server metadata, read from their
// sections each time: a later metadata reply replaces them.
GVX::DraftPointsCost clubValueTable(const char* name) {
    const auto& sections = GVX::GVXMetaData::Sections;
    auto it = sections.find(name);
    // A missing section throws with its name instead of yielding zero costs.
    if (it == sections.end()) throw std::out_of_range(std::string("The server metadata has no ") + name);
    try {
        return GVX::DraftPointsCost::FromJson(it->second);
    } catch (const std::exception& e) {
        GVX::Json::Rethrow(name, e);
    }
}

std::int32_t forCardType(const GVX::DraftPointsCost& table, GVX::CardConstants::PlayerCardType type) {
    using T = GVX::CardConstants::PlayerCardType;
    switch (type) {
        case T::Silver: return table.Silver;
        case T::Green: return table.Green;
        case T::Blue: return table.Blue;
        case T::Purple: return table.Purple;
        case T::Gold: return table.Gold;
        // Any type not listed above is priced as a limited edition.
        default: return table.LimitedEdition;
    }
}

std::string twoDigits(long long v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not replaced again. The placeholder must not be empty, as an empty one would match without end.
std::string replaceAll(std::string text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument(std::string("Not a hexadecimal digit: '") + c + "'");
}

}  // namespace

// The first bound that holds wins. 40 still belongs to the first colour, but 55, 65, 75 and 85
// each start the next one; anything above 100, or NaN, reaches the last line.
Color Helpers::GetColourForPlayerRating(float rating) {
    if (rating <= 40) return rgb(255, 0, 0);
    if (rating < 55) return rgb(125, 32, 0);
    if (rating < 65) return rgb(255, 132, 0);
    if (rating < 75) return rgb(141, 210, 38);
    if (rating < 85) return rgb(22, 90, 0);
    if (rating <= 100) return rgb(255, 255, 255);
    return rgb(60, 60, 60);
}

// The bound is strict: 84 keeps white text and 85 turns it black.
Color Helpers::GetColourForTextPlayerRating(float rating) { return rating > 84 ? rgb(0, 0, 0) : rgb(255, 255, 255); }

Color Helpers::GetColourForOutterPlayerRating(float rating) { return rating > 90 ? rgb(178, 129, 4) : rgb(0, 0, 0); }

std::int32_t Helpers::GetClubValueBaseRatingForcardType(GVX::CardConstants::PlayerCardType cardType) {
    return forCardType(clubValueTable("ClubValueBaseRating"), cardType);
}

std::int32_t Helpers::GetPlayerClubValuePerRatingPointCost(GVX::CardConstants::PlayerCardType cardType) {
    return forCardType(clubValueTable("CardClubValuePointsIncreases"), cardType);
}

std::int32_t Helpers::GetPlayerBaseClubValueCost(GVX::CardConstants::PlayerCardType cardType) {
    return forCardType(clubValueTable("BaseCardClubValuePoints"), cardType);
}

// Base points of the card type plus a price for each rating point above the type's base rating.
// With a base of 100, 5 a point and a base rating of 60, a level rating of 64 gives 100 + 5 * 4 =
// 120; a rating under the base lowers the result.
std::int32_t Helpers::ClaculateClubValueForPlayers(const GVX::Player& player) {
    const auto type = player.CardType;
    // Worked out in 64 bits and kept to 32, as the points are 32-bit values.
    const std::int64_t points = static_cast<std::int64_t>(GetPlayerBaseClubValueCost(type)) +
                                static_cast<std::int64_t>(GetPlayerClubValuePerRatingPointCost(type)) *
                                    (static_cast<std::int64_t>(player.GetLevelRating()) -
                                     GetClubValueBaseRatingForcardType(type));
    return static_cast<std::int32_t>(points);
}

std::int64_t Helpers::CalculateDraftPointsEstimate() {
    GVX::GVXAccount account;
    std::int64_t total = 0;
    for (const auto& [id, player] : account.Players()) total += ClaculateClubValueForPlayers(player);
    // The division adds 100 for each step of its id, plus 100: players worth 1200 in division 3
    // give 1200 + 300 + 100 = 1600.
    return total + static_cast<std::int64_t>(account.Division().DivisionID) * 100 + 100;
}

// Puts a space before each ASCII capital except the first character: "GoldCard" becomes "Gold
// Card", but "HTMLPage" becomes "H T M L Page".
std::string Helpers::FormatName(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && text[i] >= 'A' && text[i] <= 'Z') out += ' ';
        out += text[i];
    }
    return out;
}

// The sign is dropped, and days appear only when there are some: 26 hours, 3 minutes and 4 seconds
// read "01:02:03:04", while 3 minutes and 4 seconds read "00:03:04".
std::string Helpers::FormatTime(TimeSpan span) {
    const std::int64_t ticks = span.ticks < 0 ? -span.ticks : span.ticks;
    const TimeSpan size(ticks);
    std::string text = twoDigits(size.Hours()) + ":" + twoDigits(size.Minutes()) + ":" + twoDigits(size.Seconds());
    return size.Days() != 0 ? twoDigits(size.Days()) + ":" + text : text;
}

// The sign is dropped and zero parts stay, without padding: "0d: 2h: 3m: 4s".
std::string Helpers::FormatTimeWithIdentifiers(TimeSpan span) {
    const TimeSpan size(span.ticks < 0 ? -span.ticks : span.ticks);
    return std::to_string(size.Days()) + "d: " + std::to_string(size.Hours()) + "h: " + std::to_string(size.Minutes()) +
           "m: " + std::to_string(size.Seconds()) + "s";
}

std::string Helpers::FormatTimeRemaining(TimeSpan span) {
    if (span.Hours() == 0)
        return replaceAll(Translation::GetText("gvx-minutes-for-action"), "{Number}", std::to_string(span.Minutes()));
    std::string text = Translation::GetText("gvx-hours-for-action");
    if (span.Minutes() != 0)
        return replaceAll(replaceAll(text, "{hours}", std::to_string(span.Hours())), "{minutes}",
                          std::to_string(span.Minutes()));
    return replaceAll(text, "{Number}", std::to_string(span.Hours()));
}

std::string Helpers::FormatTimes(TimeSpan span) {
    std::string text = "This will take ";
    if (span.Days() >= 1) text += std::to_string(span.Days()) + " Day ";
    if (span.Hours() >= 1) text += std::to_string(span.Hours()) + " Hour(s) ";
    if (span.Minutes() >= 1) text += std::to_string(span.Minutes()) + " Minute(s) ";
    return text + "to Complete";
}

// Shows the largest unit present, counted one up to cover the part already begun: 2 hours 10
// minutes reads "3h", and 6 minutes 10 seconds reads "7m". Below 6 minutes it is exact, as "5m
// 30s" or "40s".
std::string Helpers::FormatUnlockTime(TimeSpan span) {
    const TimeSpan size(span.ticks < 0 ? -span.ticks : span.ticks);
    if (size.Days() >= 1) return std::to_string(size.Days() + 1) + "d";
    if (size.Hours() >= 1) return std::to_string(size.Hours() + 1) + "h";
    if (size.Minutes() <= 5) {
        std::string text = size.Minutes() >= 1 ? std::to_string(size.Minutes()) + "m " : std::string();
        return text + std::to_string(size.Seconds()) + "s";
    }
    return std::to_string(size.Minutes() + 1) + "m";
}

std::string Helpers::FormatShortDateForVersion(const DateTime& date) {
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string year = std::to_string(date.Year());
    while (year.size() < 4) year = "0" + year;
    if (Constants::usingRTL) return twoDigits(date.Day()) + "/" + twoDigits(date.Month()) + "/" + year;
    // The month must be 1 to 12, as it indexes the table directly: 3 picks "Mar".
    return twoDigits(date.Day()) + " " + months[date.Month() - 1] + " " + year;
}

// Expects bare digits; a leading '#' throws. "FF8000" gives 1, 128/255 and 0. A colour part
// missing altogether becomes 170/255, so "FF80" gets that as its blue, while a part cut in half
// throws. Alpha is read only from exactly eight characters and is otherwise 1.
Color Helpers::HexToColour(std::string_view hex) {
    auto part = [&](std::size_t at) -> float {
        if (at >= hex.size()) return 170 / 255.0f;
        if (at + 1 >= hex.size())
            throw std::invalid_argument("Colour text \"" + std::string(hex) + "\" ends inside a colour part");
        return static_cast<float>(hexDigit(hex[at]) * 16 + hexDigit(hex[at + 1])) / 255.0f;
    };
    Color c{part(0), part(2), part(4), 1.0f};
    if (hex.size() == 8) c.a = part(6);
    return c;
}

// Checks the form only, after trimming blanks around the address. The domain needs no dot, so
// "a@b" passes.
bool Helpers::EmailValidation(const std::string& address) {
    const auto first = address.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return false;
    const std::string text = address.substr(first, address.find_last_not_of(" \t\r\n") - first + 1);
    if (text.back() == '.') return false;
    // Splits at the last '@'; an earlier one lands in the local part, where that character is not
    // allowed, so two of them fail.
    const auto at = text.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 >= text.size()) return false;
    const std::string local = text.substr(0, at), domain = text.substr(at + 1);
    static const std::string localChars = "!#$%&'*+-/=?^_`{|}~.";
    for (unsigned char c : local)
        if (!std::isalnum(c) && localChars.find(static_cast<char>(c)) == std::string::npos) return false;
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string::npos) return false;
    // A dot at the domain's end needs no test here, because the whole text was already refused for
    // ending in one.
    if (domain.front() == '.' || domain.find("..") != std::string::npos) return false;
    for (unsigned char c : domain)
        if (!std::isalnum(c) && c != '-' && c != '.') return false;
    return true;
}

std::string Helpers::GetAndroidArchitecture() { return SystemInfo::ProcessorArchitecture(); }

std::string Helpers::GetPlayerDescriptionString(int role) {
    const char* key = nullptr;
    switch (role) {
        case 1: key = "playerdesc-keeper"; break;
        case 2: key = "playerdesc-modernkeeper"; break;
        case 10: key = "playerdesc-stopper"; break;
        case 11: key = "playerdesc-generalDef"; break;
        case 12: key = "playerdesc-ballPlayingDef"; break;
        case 13: key = "playerdesc-fullback"; break;
        case 14: key = "playerdesc-wingback"; break;
        case 20: key = "playerdesc-ballWinningMid"; break;
        case 21: key = "playerdesc-deepLyingPlaymaker"; break;
        case 22: key = "playerdesc-boxToBoxMid"; break;
        case 23: key = "playerdesc-generalMid"; break;
        case 24: key = "playerdesc-playmaker"; break;
        case 25: key = "playerdesc-wideMid"; break;
        case 27: key = "playerdesc-winger"; break;
        case 28: key = "playerdesc-advancedPlaymaker"; break;
        case 29: key = "playerdesc-supportStriker"; break;
        case 40: key = "playerdesc-targetMan"; break;
        case 41: key = "playerdesc-finisher"; break;
        case 42: key = "playerdesc-wideFwd"; break;
        case 43: key = "playerdesc-deepLyingFwd"; break;
        case 44: key = "playerdesc-generalFwd"; break;
        // An unlisted role gives an empty text without asking for a translation.
        default: return {};
    }
    return Translation::GetText(key);
}

std::string Helpers::FormatNumberString(std::int64_t number) {
    // Digits of the magnitude, unsigned so that the smallest value has one.
    std::uint64_t magnitude = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    const std::string grouped = groupDigits(std::to_string(magnitude));
    // The sign is added after grouping, so -123456 reads "-123,456" with no comma behind the
    // minus.
    return number < 0 ? "-" + grouped : grouped;
}

std::string Helpers::FormatNumberString(double number) {
    if (!std::isfinite(number)) return number != number ? "NaN" : (number < 0 ? "-\u221e" : "\u221e");
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    const double whole = std::round(number);
    // The bound lies just under the 64-bit limit of about 9.22e18, so the cast stays defined.
    // Larger values are printed digit by digit; the longest finite double has 309 digits and fits
    // the buffer.
    if (std::fabs(whole) < 9.2e18) return FormatNumberString(static_cast<std::int64_t>(whole));
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(whole));
    const std::string grouped = groupDigits(buffer);
    return whole < 0 ? "-" + grouped : grouped;
}

bool Helpers::HasInternetConnection(GVX::InternetHandler& internet) {
    using Reachability = GVX::InternetHandler::Reachability;
    if (internet.NetworkReachability() == Reachability::NotReachable) return false;
    // The waiting time is in seconds and is turned into milliseconds here.
    const auto wait = std::chrono::milliseconds(static_cast<int>(GVX::InternetHandler::waitingTime * 1000));
    // No ping function, or a negative answer from it, counts as no connection.
    return internet.Ping && internet.Ping(internet.pingAddress, wait) >= 0;
}

std::string Helpers::getFormationPositionName(const FormationPosData& position) {
    const auto& names = GVX::FormationPositionNames::Table();
    // The position stores column first and row second, while the table is indexed row first;
    // swapping them would read the wrong cell.
    const int row = position.pos[1];
    const int column = position.pos[0];
    // Negative values are refused before the casts below, which would turn them into huge indexes.
    if (row < 0 || row >= static_cast<int>(names.size()) || column < 0 ||
        column >= static_cast<int>(names[static_cast<std::size_t>(row)].size()))
        throw std::out_of_range("Helpers.getFormationPositionName - no grid cell [" + std::to_string(column) + ", " +
                                std::to_string(row) + "]");
    return names[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// The fill animation runs as a coroutine of the app controller, so one must be live; without it
// this throws instead of silently showing no progress.
RoutineHandle Helpers::StartPlayerCardFillProgress(GVX::PlayerCardProgressBar& bar) {
    GVX::GVXController* controller = GVX::GVXController::Instance.get();
    if (!controller) throw std::logic_error("Helpers.StartPlayerCardFillProgress - no app controller runs");
    return controller->StartCoroutine(bar.FillProgress());
}
