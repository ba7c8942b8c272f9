#pragma once
// Labels for position masks and player roles shared by the app's screens and
// the match engine.
#include <string>

class Helpers {
public:
    // Compact translated label of every position in the mask ("D,MRL");
    // the goalkeeper label alone when the mask holds the goalkeeper bit.
    static std::string GetPlayerPositionString(int position);
    // The same label; the flag makes no difference.
    static std::string GetPlayerPositionString(int position, bool acronym);

    // Translated description of a player role; empty for a code without one.
    static std::string GetPlayerDescriptionString(int role);
};
