#pragma once
// The first player of a side to a point, and his time (10000 with nobody).
namespace ME {

class cPlayer;

struct cClosestPlayer {
    static constexpr float NOBODY_TIME = 10000.0f;

    cPlayer* player = nullptr;  // not owned
    float time = NOBODY_TIME;

    cClosestPlayer() = default;
    cClosestPlayer(cPlayer* player_, float time_) : player(player_), time(time_) {}
};

}  // namespace ME
