#pragma once
// The description an animator plays: parameters, layers with their state
// machines, states with their motions (a clip or a blend tree), transitions
// with conditions, and the behaviours attached to states. One controller is
// shared by every animator that plays it; an override controller puts other
// clips in place of some of its clips, by the original clip's name.
#include "platform/anim/AnimationClip.h"
#include "platform/anim/BlendWeights.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Animator;
struct AnimatorStateInfo;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string destination;  // state name on the same layer
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1.0f;   // normalised time of the source state
    float duration = 0.0f;   // seconds of cross-fade
    float offset = 0.0f;     // normalised time the destination starts at
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct BlendTree;

// What a state plays: a clip, a blend tree, or nothing (an empty state that
// leaves the layers below as they are).
struct Motion {
    std::shared_ptr<const AnimationClip> clip;
    std::shared_ptr<const BlendTree> tree;
};

struct BlendChild {
    Motion motion;
    float threshold = 0.0f;  // one-axis trees
    BlendPoint position;     // two-axis trees
    float timeScale = 1.0f;
};

struct BlendTree {
    enum class Kind { Linear, Planar };
    Kind kind = Kind::Linear;
    std::string parameterX, parameterY;
    std::vector<BlendChild> children;  // Linear: by ascending threshold
};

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

struct AnimatorState {
    std::string name;
    std::string tag;
    Motion motion;
    float speed = 1.0f;
    std::string speedParameter;        // a float parameter multiplying the speed
    std::string cycleOffsetParameter;  // a float parameter: normalised start offset
    bool mirror = false;               // play the motion reflected left for right
    std::string mirrorParameter;       // a bool parameter that mirrors it while set
    std::vector<AnimatorTransition> transitions;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorLayer {
    enum class Blending { Override, Additive };
    std::string name;
    float defaultWeight = 1.0f;  // the first layer always weighs 1
    Blending blending = Blending::Override;
    // Bone paths the layer may move (a path and everything below it); empty
    // means every bone.
    std::vector<std::string> mask;
    std::vector<AnimatorState> states;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorTransition> anyStateTransitions;

    int FindState(const std::string& name) const;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Every clip the controller plays, each once, in the order layers, states
    // and blend-tree children name them.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;
};

class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller)
        : controller_(std::move(controller)) {}

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }

    // Puts `clip` in place of the controller's clip named `originalName`; a
    // null clip empties the slot (the original plays again).
    void Set(const std::string& originalName, std::shared_ptr<const AnimationClip> clip);
    std::shared_ptr<const AnimationClip> Get(const std::string& originalName) const;
    // The clip that plays in place of `original` (itself when not replaced).
    std::shared_ptr<const AnimationClip> Resolve(const std::shared_ptr<const AnimationClip>& original) const;
    // The controller's clips with the replacements in place.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;
    int overridesCount() const { return static_cast<int>(overrides_.size()); }

private:
    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, std::shared_ptr<const AnimationClip>> overrides_;
};
