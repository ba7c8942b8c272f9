#pragma once
// A pitch scene for the team-shape code: both sides take their tactics in
// force, their players their tactical positions and roles, and the quick
// arrays are built, as a state's preparation would leave them; the state's
// length is set, and the sides can be stood in a shape of their own.
#include "support/PitchScene.h"

#include "me/team/cFormation.h"

namespace scene {

class ShapeScene : public PitchScene {
public:
    explicit ShapeScene(int seed = 11, float stateLength = 1.0f) : PitchScene(seed) {
        refreshSides();
        setStateLength(stateLength);
    }

    void refreshSides() {
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
            cTeam* t = m->team(side);
            t->currentStateTactics = m->getTeamTactics(side, true);
            for (const auto& [pos, p] : t->teamPos) {
                p->currentTacticalPos = p->GetTacticalPos();
                p->currentTacticalRole = p->GetPlayerRole(true);
            }
            t->CreateQuickTeamPos();
        }
    }

    void setStateLength(float length) { m->nextStateTime = kStateTime + length; }

    // Every player of the side standing at his place of the dead-ball shape
    // for a ball at the centre spot, in the pitch frame.
    void standInShape(cTeam* t) {
        Ref<v3d> centre = makeRef<v3d>(0.0f, 0.0f, 0.0f);
        const std::vector<v2d> shape = t->formationToPos(centre, TeamID::HOME, 0.0f);
        for (const auto& [pos, p] : t->teamPos) {
            const v2d& place = shape[static_cast<std::size_t>(pos - 1)];
            const float dir = static_cast<float>(t->goalDirection);
            PitchScene::place(p, place.x * dir, place.y * dir);
        }
    }
};

}  // namespace scene
