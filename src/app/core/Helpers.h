#pragma once
// Labels for position masks and player roles shared by the app's screens and
// the match engine, whole numbers with digit grouping for the counters of
// the top bar, the shop and the club screens, and the connection test.
#include <cstdint>
#include <string>

namespace GVX {
class InternetHandler;
}

class Helpers {
public:
    // Compact translated label of every position in the mask ("D,MRL");
    // the goalkeeper label alone when the mask holds the goalkeeper bit.
    static std::string GetPlayerPositionString(int position);
    // The same label; the flag makes no difference.
    static std::string GetPlayerPositionString(int position, bool acronym);

    // Translated description of a player role; empty for a code without one.
    static std::string GetPlayerDescriptionString(int role);

    // The number as a whole number with thousands separators ("1,234,567");
    // halves round away from zero. Every integer keeps all its digits.
    static std::string FormatNumberString(std::int64_t number);
    static std::string FormatNumberString(double number);

    // True when the network is reachable (Wi-Fi or mobile data) and the
    // connectivity check's address answered a ping within its wait; no
    // answer is no connection.
    static bool HasInternetConnection(GVX::InternetHandler& internet);
};
