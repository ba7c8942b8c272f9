#pragma once
// The colours of the statistics views, one per kind of recorded event, by
// the names the views ask for.
#include "platform/Color.h"

namespace stats {

struct StatsColourStore {
    Color normalPass{1, 1, 1, 1};
    Color shortPass{0, 0, 1, 1};
    Color longPass{1, 0.9216f, 0.0157f, 1};
    Color throughPass{0.5f, 0.5f, 0.5f, 1};
    Color cross{0, 1, 0, 1};
    Color normalTackle{1, 1, 1, 1};
    Color failedTackle{1, 0, 0, 1};
    Color intercept{0, 1, 1, 1};
    Color warning{0.5f, 0.9608f, 0.0078f, 1};
    Color foul{0.5f, 0, 0.5f, 1};
    Color yellowCard{1, 0.9216f, 0.0157f, 1};
    Color redCard{1, 0, 0, 1};
    Color onTargetShot{0, 1, 0, 1};
    Color offTargetShot{1, 0, 0, 1};
    Color goal{0, 0, 1, 1};
    Color blocked{1, 0.4608f, 0.0078f, 1};
    Color penalty{1, 0.4608f, 0.0078f, 1};
    Color dribble{0, 1, 1, 1};
    Color aerialChallenge{1, 0, 1, 1};

    static StatsColourStore& Instance() {
        static StatsColourStore store;
        return store;
    }
};

}  // namespace stats
