#pragma once
// A ball into space about to be chosen: HOME's kicker on the ball in his own
// half, a forward making a run ahead of him, the rest of HOME well behind the
// kicker (where no ball into space is looked for), AWAY's two last defenders
// deep enough that the forward stays onside, both sides' quick arrays filled.
#include "support/PitchScene.h"
#include "support/QuickArrays.h"

#include "me/flow/engineStates.h"
#include "me/setup/cSpaceballConfig.h"

namespace scene {

struct SpaceBallScene {
    explicit SpaceBallScene(int seed = 11) : s(seed) {
        s.m->engineState = ME::engineStates::PLAYER_IN_CONTROL;
        s.m->nextStateTime = s.m->time + 1.0f;
        kicker = s.player(ME::TeamID::HOME, 6);
        runner = s.player(ME::TeamID::HOME, 9);
        runner->currentTacticalPos = ME::MatchdayTacticsData::TacticalPos::FC;
        s.m->playerOnBall = kicker->playerNum;
        s.place(s.player(ME::TeamID::AWAY, 4), 40.0f, 15.0f);
        s.place(s.player(ME::TeamID::AWAY, 5), 42.0f, -15.0f);
        float y = -30.0f;
        for (const auto& [pos, p] : s.home->teamPos) {
            if (p == kicker || p == runner) continue;
            s.place(p, -45.0f, y);
            y += 6.0f;
        }
        stage(-5.0f, 0.0f, 12.0f, 4.0f);
    }
    // The kicker at (kx, ky) with the ball, the runner at (rx, ry) running upfield.
    void stage(float kx, float ky, float rx, float ry, float runSpeed = 6.0f) {
        s.place(kicker, kx, ky);
        s.stageBall(ME::makeRef<ME::v3d>(kx, ky, 0.0f));
        s.place(runner, rx, ry, runSpeed, 0.0f);
        refresh();
    }
    void refresh() {
        fillQuickArray(s.home, 1.0f);
        fillQuickArray(s.away, 1.0f);
    }
    std::vector<ME::Ref<ME::cSpaceBallResult>> evaluate(const ME::cSpaceballConfig::DecisionConfig& config,
                                                        float threshold = 0.0f) {
        return s.home->spaceBallScore(kicker, threshold, nullptr, nullptr, config, 3.0f, 0.0f);
    }

    PitchScene s;
    ME::cPlayer* kicker = nullptr;
    ME::cPlayer* runner = nullptr;
};

}  // namespace scene
