#pragma once
// Code attached to an animator state, called as the state starts, plays and
// stops; it is how scene code reacts to a state (showing a card at a point of
// the referee's card animation, say) without polling the animator.
class Animator;
struct AnimatorStateInfo;

// Callbacks on a state: entered (the state starts, also as the destination
// of a cross-fade), updated every animator step while it plays, exited (it
// stops, at the end of a cross-fade away from it or when another state is
// played).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) {}
};
