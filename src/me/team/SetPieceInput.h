#pragma once
// The user's answer at a restart's kick, as the restart code reads it.
//
// Inputs reach a pause from the swipe controller, a time-out, a bot or a peer
// on the match protocol. Whatever put one there, a set piece uses it only
// after the same check that the input registry makes on arrival: finite
// values, powers in [0, 1] and targets on the pitch (out-of-range values are
// brought into range, the check being repeatable). An input that fails it is
// no answer, and the taker makes his own choice.
namespace ME {

class cMatch;
class MatchInput;

// The checked input of the answered pause at the match's time; none when
// there is no such pause, it holds no input or the input fails the check.
MatchInput* validSetPieceInput(cMatch& m);

}  // namespace ME
