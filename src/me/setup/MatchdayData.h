#pragma once
// The engine's view of the match-day context: the formation-position
// handler through which the engine learns the grid cell of a formation slot,
// the current fixture, whether the match is a two-player online match, and
// the match-day generator.
// The app may register its own handler; without one the formation table's
// own cells answer, so every role (client, offline runner, server) gets the
// same cells for the same formation.
#include "me/geometry/RNG.h"
#include "me/geometry/Ref.h"
#include "me/setup/MatchdayFixture.h"

#include <array>
#include <functional>

namespace ME {

class MatchdayData {
public:
    // [grid column 0..6, row] of a formation slot.
    using FormationPosHandler = std::function<std::array<int, 2>(int formationID, int slot)>;

    // Throws std::out_of_range for an unknown formation or a slot outside 0..10.
    static std::array<int, 2> ExecuteFormationPosHandler(int formationID, int slot);
    // Installs a handler for the calling thread; an empty one restores the table.
    static void SetFormationPosHandler(FormationPosHandler handler);

    // The current fixture of the calling thread's match day, or none (a
    // match server, tools and tests run matches without one).
    static thread_local Ref<MatchdayFixture> matchFixture;

    // The match is an online match between two users. Every loader sets it
    // for the match it runs (the online loader in both roles, the app and
    // standalone loaders for every match); the engine reads it, whatever its
    // own role. Per thread, like every engine-wide value.
    static thread_local bool isMultiplayerMatch;
    static void SetIsMultiplayerMatch(bool value) { isMultiplayerMatch = value; }

    // The match-day generator: the computer manager's substitution steps
    // draw from it as the viewer's clock reaches them. It lies outside the
    // engine's saved states, so a rollback neither repeats nor undoes its
    // draws. Per thread; the match-day side may seed it.
    static thread_local RNG Random;
    // ---- pause handling: the user's side ----
    // The user plays the home side (else the away side); per thread.
    static thread_local bool isHomeTeam;
};

}  // namespace ME
