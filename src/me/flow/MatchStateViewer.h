#pragma once
// The developers' timeline of the saved states, printed as text: the span of
// the retained states and the viewing time, and one line per state with its
// start, side and player on the ball, what it is, its next-state time, its
// index and its timeline. A state already written in byte form is marked.
// Reads the match only.
#include <string>

namespace ME {

class cMatch;
class cState;

class MatchStateViewer {
public:
    // The whole timeline at the viewing time.
    static std::string Print(const cMatch& match, float viewingTime);
    // The line of one state ("squished" states end in " *").
    static std::string StateLine(const cState& state, int index);
    // "U" for no side, "H" home, "A" away, "B" both, "D" otherwise.
    static const char* TeamLetter(int team);
};

}  // namespace ME
