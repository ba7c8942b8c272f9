#pragma once
// What the overlay makes of each engine state the viewer reaches: a few
// small events on the match-day UI bus, in this order: a goal (credited to
// the side it counts for, the other side for an own goal), else a shot when
// the state follows a shot, a corner, a card shown (yellow, or red for a
// sending-off or a second booking), a tactics change taking effect (the
// end of a substitution or a tactics change), and always the possession
// spell. Installed as the listener of the match day's UI event generator,
// which hands every state over once.
namespace ME {
class cState;
}

namespace overlay {

class MatchStateUIEvents {
public:
    // Becomes the generator's listener on this thread (replacing any other).
    static void Install();
    static void Uninstall();
    // The events of one state.
    static void Generate(const ME::cState& state);
};

}  // namespace overlay
