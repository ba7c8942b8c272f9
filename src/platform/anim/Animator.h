#pragma once
// Plays an animator controller: keeps the parameter values, runs each
// layer's state machine (transitions by conditions and exit time, with
// cross-fades), samples the states' clips and blend trees into one pose per
// step (layers over one another by weight, overriding or adding, within
// their masks) and writes it onto its target: by default its own object's
// transform hierarchy. Its update steps it by the frame's delta time; Step
// does one step by hand.
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Pose.h"
#include "platform/anim/TransformPoseTarget.h"
#include "platform/scene/Component.h"

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct AnimatorStateInfo {
    std::string name;
    std::string tag;
    float normalizedTime = 0.0f;  // whole cycles plus the fraction of the current one
    float length = 0.0f;          // seconds of one cycle at speed 1
    float speed = 1.0f;
    bool loop = false;
    bool valid = false;  // false for "no state" (e.g. no next state outside a cross-fade)

    bool IsName(const std::string& n) const { return valid && name == n; }
    bool IsTag(const std::string& t) const { return valid && tag == t; }
};

class Animator : public Component {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

    // Starts the controller afresh: parameters at their defaults, every layer
    // in its default state at time 0 at its default weight.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Plays an override controller (its base controller with clips replaced).
    // Changing only the replacement clips of the same base keeps the states
    // where they are.
    void SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    const std::shared_ptr<AnimatorOverrideController>& overrideController() const { return overrides_; }
    // The clips of what plays (with replacements), in the controller's order.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;

    // Where poses go instead of the object's own hierarchy (null: back to it).
    void SetTarget(PoseTarget* target) { target_ = target; }
    // The object's own hierarchy as a pose target.
    TransformPoseTarget& hierarchy();

    // Parameters. Unknown names and wrong types are logged and ignored.
    void SetFloat(const std::string& name, float v);
    void SetInteger(const std::string& name, int v);
    void SetBool(const std::string& name, bool v);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;  // also a trigger's state
    bool HasParameter(const std::string& name) const;

    // Layers.
    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(const std::string& name) const;  // -1 when none
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Switches a layer (-1: the first layer that has the state) to a state at
    // once. normalizedTime kKeepTime starts a new state at 0 and leaves a
    // state that already plays where it is; another value jumps there. A
    // state that already plays is not entered again.
    void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
    // Fades from the playing state to another over `seconds`.
    void CrossFade(const std::string& state, float seconds, int layer = -1, float normalizedTime = kKeepTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    float speed = 1.0f;
    // Clip events of the playing clips, as their times are crossed.
    std::function<void(const AnimationEvent&)> onEvent;

    // One step of dt seconds (times the animator's speed): transitions,
    // times, behaviours, then the pose, written onto the target.
    void Step(float dt);
    // The pose of the current moment without advancing time.
    Pose Evaluate() const;
    // Back to the start: every layer in its default state at 0, parameters
    // at their defaults, weights at the layers' defaults.
    void Rebind();

protected:
    void Update() override;

private:
    struct Playing {
        int state = -1;
        float normalizedTime = 0.0f;
    };
    struct LayerRun {
        Playing current, next;
        bool inTransition = false;
        float fadeTime = 0.0f, fadeDuration = 0.0f;
        float weight = 1.0f;
        bool started = false;  // the first state has been entered
    };
    struct Value {
        AnimatorParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    const AnimatorState* StateOf(int layer, int state) const;
    AnimatorStateInfo InfoOf(int layer, const Playing& p) const;
    std::shared_ptr<const AnimationClip> Resolve(const std::shared_ptr<const AnimationClip>& c) const;
    std::vector<float> TreeWeights(const BlendTree& t) const;
    float MotionLength(const Motion& m) const;
    bool MotionLoops(const Motion& m) const;
    void SampleMotion(const Motion& m, float normalizedTime, Pose& out) const;
    void SampleState(const AnimatorState& s, float normalizedTime, Pose& out) const;
    float StateSpeed(const AnimatorState& s) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    bool TryTransitions(int layer, const std::vector<AnimatorTransition>& ts, bool anyState, float prevTime);
    void StartFade(int layer, int destination, float seconds, float normalizedTime);
    void EnterState(int layer, const Playing& p);
    void ExitState(int layer, const Playing& p);
    void FireEvents(const Motion& m, float fromNormalized, float toNormalized);
    void EnsureStarted(int layer);
    float CycleOffset(int layer, int state) const;
    int FindLayerFor(const std::string& state, int layer) const;
    Value* Param(const std::string& name, AnimatorParameterType type, bool forWrite);
    const Value* Param(const std::string& name) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<AnimatorOverrideController> overrides_;
    std::map<std::string, Value> params_;
    std::vector<LayerRun> layers_;
    PoseTarget* target_ = nullptr;
    TransformPoseTarget hierarchy_;
};
