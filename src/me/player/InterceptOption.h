#pragma once
// One player's chance on a ball during an interception search: who, how much
// time he has to spare at the step (negative or zero: he is there in time),
// and whether he got there. The search keeps two: the leading interceptor
// and the best player of the other side.
namespace ME {

class cPlayer;

struct InterceptOption {
    static constexpr float UNSET_TIME = 10000.0f;

    bool intercepted = false;
    bool assigned = false;
    cPlayer* player = nullptr;  // not owned
    float timeBeforeIntercept = UNSET_TIME;

    // Once intercepted, an option stays so until it is reset.
    void Set(cPlayer* player_, float time) {
        player = player_;
        timeBeforeIntercept = time;
        assigned = true;
        if (time <= 0.0f) intercepted = true;
    }
    void Copy(const InterceptOption& other) {
        intercepted = other.intercepted;
        assigned = other.assigned;
        player = other.player;
        timeBeforeIntercept = other.timeBeforeIntercept;
    }
    void Reset() {
        intercepted = false;
        assigned = false;
        player = nullptr;
        timeBeforeIntercept = UNSET_TIME;
    }
};

}  // namespace ME
