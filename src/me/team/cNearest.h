#pragma once
// Result of the nearest-player queries: a player (none when nobody qualified)
// and his distance, or squared distance where the query says so.
namespace ME {

class cPlayer;

struct cNearest {
    cPlayer* player = nullptr;  // not owned
    float dist = 0.0f;

    cNearest() = default;
    cNearest(cPlayer* player_, float dist_) : player(player_), dist(dist_) {}
};

}  // namespace ME
