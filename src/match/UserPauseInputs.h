#pragma once
// The inputs a user gave at the interaction pauses of a match, as the
// engine took them, written as text: one line an input, so that a match
// played in the window can be played again by the headless runner from its
// inputs alone and give the same trace.
//
//     input PAUSE SIDE KIND FIELDS...
//
// PAUSE is the pause's id, SIDE "home" or "away", KIND "pass", "long-ball",
// "shoot" or "dribble", and FIELDS the input's record as the match
// connection carries it (flags 0/1, whole numbers in decimal, real numbers
// in hexadecimal floating point so that they come back bit for bit).
// Blank lines and lines starting with # are skipped.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/interaction/MatchInput.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ME {


struct UserPauseInput {
    std::int32_t pauseID = 0;
    TeamID side = TeamID::UNDEFINED;
    Ref<MatchInput> input;
};

class UserPauseInputsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line (with its line end) per input.
std::string WriteUserPauseInputs(const std::vector<UserPauseInput>& inputs);
// Throws UserPauseInputsError "LINE: reason" for a line that is not one.
std::vector<UserPauseInput> ReadUserPauseInputs(std::string_view text);

}  // namespace ME
