#include "app/core/Helpers.h"

#include "app/backend/InternetHandler.h"
#include "app/core/Translation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// "1234567" -> "1,234,567".
std::string groupDigits(const std::string& digits) {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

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

std::string Helpers::GetPlayerPositionString(int position) {
    if (position & 1) return Translation::GetText("gvx-pos-gk");

    struct Entry {
        std::string label, sides;
    };
    std::vector<Entry> entries;
    for (const PositionLine& line : kLines) {
        if (!(position & (line.right | line.left | line.centre))) continue;
        Entry entry{Translation::GetText(line.labelKey), {}};
        if (position & line.right) entry.sides += Translation::GetText("gvx-pos-r");
        if (position & line.left) entry.sides += Translation::GetText("gvx-pos-l");
        if (position & line.centre) entry.sides += Translation::GetText("gvx-pos-c");
        entries.push_back(std::move(entry));
    }

    // Neighbouring lines played on the same sides share one side text.
    for (std::size_t i = 1; i < entries.size();) {
        if (entries[i].sides == entries[i - 1].sides) {
            // Appended piece by piece: g++ 12 at -O3 reports a false overlap in "," + a temporary string.
            entries[i - 1].label += ',';
            entries[i - 1].label += trim(entries[i].label);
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
    result.erase(std::remove_if(result.begin(), result.end(), [](char c) { return c == '(' || c == ')'; }),
                 result.end());
    return result;
}

std::string Helpers::GetPlayerPositionString(int position, bool) { return GetPlayerPositionString(position); }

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
        default: return {};
    }
    return Translation::GetText(key);
}

std::string Helpers::FormatNumberString(std::int64_t number) {
    // Digits of the magnitude, unsigned so that the smallest value has one.
    std::uint64_t magnitude = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    const std::string grouped = groupDigits(std::to_string(magnitude));
    return number < 0 ? "-" + grouped : grouped;
}

std::string Helpers::FormatNumberString(double number) {
    if (!std::isfinite(number)) return number != number ? "NaN" : (number < 0 ? "-\u221e" : "\u221e");
    const double whole = std::round(number);
    if (std::fabs(whole) < 9.2e18) return FormatNumberString(static_cast<std::int64_t>(whole));
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(whole));
    const std::string grouped = groupDigits(buffer);
    return whole < 0 ? "-" + grouped : grouped;
}

bool Helpers::HasInternetConnection(GVX::InternetHandler& internet) {
    using Reachability = GVX::InternetHandler::Reachability;
    if (internet.NetworkReachability() == Reachability::NotReachable) return false;
    const auto wait = std::chrono::milliseconds(static_cast<int>(GVX::InternetHandler::waitingTime * 1000));
    return internet.Ping && internet.Ping(internet.pingAddress, wait) >= 0;
}
