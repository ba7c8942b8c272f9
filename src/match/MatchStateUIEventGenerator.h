#pragma once
// Turns engine states the viewer reaches into the overlay's UI events (score,
// shot, corner, card, tactics, possession). Each state gives its events once, however
// often it is handed over. The overlay installs the listener that receives
// them; without an overlay (the server, headless runs) nothing listens.
#include <cstdint>
#include <functional>
#include <set>
#include <utility>

namespace ME {
class cState;
}

class MatchStateUIEventGenerator {
public:
    using Listener = std::function<void(ME::cState* state)>;

    // Hands the state to the listener unless it was handed over before (the
    // same count on the same timeline).
    static void GenerateUIEvents(ME::cState* state);

    // Per thread, like the match that feeds it.
    static void SetListener(Listener listener);
    // A new match starts: no state counts as handed over yet.
    static void BeginMatch();

private:
    static thread_local Listener listener_;
    // (timeline, count) of every state handed over in this match.
    static thread_local std::set<std::pair<std::int32_t, std::int32_t>> processed_;
};
