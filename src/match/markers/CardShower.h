#pragma once
// The referee's card prop during his card animation: attached to the card
// state of his animator, it shows the card once the state is past 20 % of
// its length and hides it past 80 %. The scene controller clears the mark
// and hands it the card object every frame.
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/scene/Handle.h"

class GameObject;

class CardShower : public StateMachineBehaviour {
public:
    bool cardShown = false;
    Handle<GameObject> refereeCardObject;

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override;
};
