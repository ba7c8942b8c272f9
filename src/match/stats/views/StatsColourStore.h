#pragma once
// The colours of the statistics views, one per kind of recorded event, by
// the names the views ask for.
#include "platform/Color.h"

namespace stats {

struct StatsColourStore {
    Color normalPass{0.95f, 0.95f, 0.95f, 1};
    Color shortPass{0.55f, 0.85f, 1.0f, 1};
    Color longPass{1.0f, 0.6f, 0.1f, 1};
    Color throughPass{0.2f, 1.0f, 0.4f, 1};
    Color cross{1.0f, 0.9f, 0.1f, 1};
    Color normalTackle{0.2f, 0.6f, 1.0f, 1};
    Color failedTackle{0.9f, 0.2f, 0.2f, 1};
    Color intercept{0.7f, 0.3f, 1.0f, 1};
    Color foul{1.0f, 0.5f, 0.0f, 1};
    Color yellowCard{1.0f, 0.9f, 0.0f, 1};
    Color redCard{0.85f, 0.0f, 0.0f, 1};
    Color onTargetShot{0.1f, 0.9f, 0.3f, 1};
    Color offTargetShot{0.95f, 0.3f, 0.2f, 1};
    Color goal{1.0f, 0.85f, 0.0f, 1};
    Color blocked{0.6f, 0.6f, 0.6f, 1};
    Color dribble{0.3f, 0.9f, 0.9f, 1};
    Color aerialChallenge{0.9f, 0.5f, 0.9f, 1};
    Color penalty{1.0f, 1.0f, 1.0f, 1};

    static StatsColourStore& Instance() {
        static StatsColourStore store;
        return store;
    }
};

}  // namespace stats
