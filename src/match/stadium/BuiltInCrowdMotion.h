#pragma once
// How the project's own stadium shows its crowd acting: a stand's crowd is
// a mesh of coloured blocks on the steps (not particles), so this moves the
// blocks' object by what the side it supports acts out, as the stadium's
// crowd component holds it: sitting on the steps, standing a little higher,
// cheering by bobbing up and down at the crowd's animation speed, and
// slumping when disappointed. The side is the one whose crowd material the
// stadium gave the piece's crowd. Visual only: it reads the frame clock,
// never the match.
#include "platform/scene/Component.h"

class StadiumCrowd;
class StadiumPieceModel;

class BuiltInCrowdMotion : public Component {
public:
    // The piece whose crowd this object is.
    StadiumPieceModel* piece = nullptr;

    // The blocks' rise over the steps (metres) for an action at a time,
    // `speed` the crowd's animation speed.
    static float Rise(int action, float time, float speed);

protected:
    void Update() override;
};
