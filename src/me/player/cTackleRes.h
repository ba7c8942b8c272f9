#pragma once
// Who came away with the ball from a challenge, and who did not.
namespace ME {

class cPlayer;

struct cTackleRes {
    cPlayer* winner = nullptr;  // not owned
    cPlayer* loser = nullptr;   // not owned
};

}  // namespace ME
