#pragma once
// The tutorial step that teaches the swipe pass into space: while the
// drill's passer holds the ball at an interaction pause, a curved
// demonstration swipe runs from the ball spot to a target on the pitch (a
// fixed point marked by the zone marker, or a spot 8 short of the target
// player on the line from the ball), with the finger and the swipe line
// animated along it.
#include "match/tutorial/TutorialState.h"

class SwipeToPassTutorialState : public TutorialState {
public:
    // A zero posOverride means no fixed target.
    SwipeToPassTutorialState(int toPassTo, ME::TeamID team, int engineState, TutorialStateMessage message,
                             int passingPlayer, Vector3 posOverride);

    int PlayerToTarget = 0;  // tutorial-player index of the pass target
    ME::TeamID TeamOfPlayer = ME::TeamID::HOME;
    bool overrideEnd = false;
    Vector3 overridePos;

    // The step's engine state, the passer on the ball and next on it, in an interaction.
    bool ShouldDisplayState() override;
    std::vector<Vector3> GetPositionsForFakeInput() override;
    void DisplayMessage() override { TutorialState::DisplayMessage(); }
    void DrawWorldUI() override;
    std::vector<Vector3> GetPositionsOfKeyObjectsInWorld() override { return GetPositionsForFakeInput(); }

    // Where the guide ends for a ball spot and the target player's spot
    // without a fixed target: 8 short of the player.
    static Vector3 ShortOfTarget(const Vector3& ballSpot, const Vector3& target);
};
