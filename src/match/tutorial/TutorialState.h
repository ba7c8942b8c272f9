#pragma once
// One step of the guided tutorial match: an engine situation of the drill
// tied to a message and to a guide drawn on the pitch. The tutorial
// controller holds the steps in a list and every frame chooses the last one
// whose test holds; the chosen step asks the tutorial UI to show its
// message and draws its guide through the controller. The base's test is
// the engine state alone; the kinds (TutorialStates.h) refine it.
#include "match/tutorial/TutorialStateMessage.h"
#include "me/geometry/meConst.h"
#include "platform/Vector3.h"

#include <memory>
#include <vector>

class PropState;

namespace ME {
class cMatch;
class InteractionPause;
struct v3d;
}  // namespace ME

class TutorialState : public std::enable_shared_from_this<TutorialState> {
public:
    TutorialState(int engineState, TutorialStateMessage message);
    virtual ~TutorialState() = default;

    int StateEngineState = 0;
    TutorialStateMessage TargetMessage;
    // Index into the engine's tutorial players of the player on the ball.
    int PlayerOnBall = 0;
    // The side whose players the step targets (always the home side).
    ME::TeamID TeamInPlay = ME::TeamID::HOME;
    std::vector<Vector3> positionsForLine;
    // The props shown with the step (the controller gives every step the same set).
    std::shared_ptr<PropState> myProps;

    // The step's test: the match's engine state is the step's.
    virtual bool ShouldDisplayState();
    virtual std::vector<Vector3> GetPositionsForFakeInput() { return {}; }
    // Asks the tutorial UI to show this step.
    virtual void DisplayMessage();
    virtual void DrawWorldUI() {}
    virtual std::vector<Vector3> GetPositionsOfKeyObjectsInWorld() { return {}; }
    // The step's message was closed: a step of the end state lets the
    // controller look for the end.
    virtual void OnClose();

    // There is an interaction pause and the user is in it.
    bool IsInInteraction() const;
    // The prop spawner shows the step's props.
    void DrawProps();

    // ---- what the steps read ----
    // The match being played (the engine root's); none before it exists.
    static ME::cMatch* Match();
    // Its engine state; 0 without a match.
    static int EngineState();
    // The swipe input's current interaction pause, if any.
    static ME::InteractionPause* Interaction();
    // The player number of the drill's tutorial player `index`; -1 without one.
    static int TutorialPlayerNumber(int index);
    // The scene point of an engine position.
    static Vector3 ScenePoint(const ME::v3d& enginePosition);
};
