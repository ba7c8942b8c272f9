#pragma once
// The places that a side's facing update reads for every player alike,
// worked out once. Each player's turns end at the same few times of the
// state, and the rules ask for the same places there: the ball's, for the
// players who watch it, and the opponents', for the nearest one each player
// faces in the line-up. The update changes nothing but the players' facings:
// no run, no flight of the ball and no holder's run (a held ball is where its
// holder's run puts it), so while one side's update runs, a place at a time
// is the same for every player, and after the first the facing rules read it
// from here as plain values. The places are kept from the object's making to
// its end (one side's update), and only for the ball, the side and the
// simulation time they were taken at; without such an object (a facing asked
// on its own) nothing is kept. One update runs at a time on a thread; its
// places live in lists of the thread's, which keep their room from one
// update to the next.
#include <cstdint>
#include <vector>

namespace ME {

class cBall;
class cPlayer;
class cTeam;

class FacingPlaces {
public:
    // Keeps places from here to the end of the object, starting with none.
    FacingPlaces();
    ~FacingPlaces();
    FacingPlaces(const FacingPlaces&) = delete;
    FacingPlaces& operator=(const FacingPlaces&) = delete;

    struct Place {
        std::uint32_t time;  // the bits of the time asked for
        float x, y, z;
    };
    // A side's players in the side's order, each with his place at a time.
    struct Side {
        struct Player {
            cPlayer* player;
            float x, y;
        };
        std::uint32_t time;
        const cTeam* team;
        std::vector<Player> players;
    };

    // The ball's place kept for time t of the state, or none (also when no
    // update is running).
    static const Place* ball(const cBall* ball, float t);
    // Keeps the ball's place at t, while an update runs.
    static void keepBall(const cBall* ball, float t, float x, float y, float z);

    // The places of the side's players kept for time t, or none.
    static const Side* side(const cTeam* team, float t);
    // An empty list to keep the places of the side's players at t in (to be
    // filled by the caller), or none while no update runs.
    static Side* keepSide(const cTeam* team, float t);
};

}  // namespace ME
