#pragma once
// The user's answer at a restart's kick, as the restart code reads it.
//
// Inputs reach a pause from the swipe controller, a time-out, a bot or a peer
// on the match protocol. Whatever put one there, a set piece uses it only
// after the same check that the input registry makes on arrival
// (CheckInputAtPause: values in range, a kick that fits the pause, a
// receiver on the pitch; targets brought into the pitch, the check being
// repeatable). An input that fails it is no answer, and the taker makes his
// own choice.
namespace ME {

class cMatch;
class MatchInput;

// The checked input of the answered pause at the match's time; none when
// there is no such pause, it holds no input or the input fails the check.
MatchInput* validSetPieceInput(cMatch& m);

}  // namespace ME
