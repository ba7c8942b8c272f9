#pragma once
// The one check an input passes before the match plays it, in every role:
// the offline runner, the match server (inputs from clients) and the client
// (its own swipes, and the answers the server's pauses carry) all hand
// inputs to MatchInteractions::AddInput, which runs it, and the set pieces
// run it again on the input they find at their pause. Beyond the values of
// the record itself (MatchInput::Validate: finite, in range, targets brought
// into the pitch) the input must fit its pause: a kind of kick the pause's
// moment can take and, for a pass to a chosen team-mate, a receiver of the
// pause's side on the pitch. An input that fails is no answer; nothing about
// it reaches the simulation.
#include <string>

namespace ME {

class InteractionPause;
class MatchInput;

// Whether the input fits the pause, after MatchInput::Validate (which may
// bring targets into the pitch). On refusal the input is as it was and why
// (when given) says what does not fit.
//
// The kinds of kick a pause takes:
// - a pass (to a point or to a team-mate): every pause;
// - a shot: a shot, free-kick or penalty pause, or any pause in play (not
//   a kick-off, throw-in, goal kick, corner or keeper kick) whose kick lies
//   less than 50 m from the goal the side attacks;
// - a long pass: a corner, free-kick or long-pass pause;
// - a dribble: a pause in play that is not a restart's (the kicks above
//   where a shot is allowed, but no free kick, penalty, corner or goal kick)
//   to a target at least 2.5 m from the ball, once brought into the pitch
//   (a dribble ends 2 m from its target: one that ends where it starts has
//   nothing to play);
// - the records without a kick of their own (unknown, tutorial, run): none.
bool CheckInputAtPause(MatchInput& input, const InteractionPause& pause, std::string* why = nullptr);

}  // namespace ME
