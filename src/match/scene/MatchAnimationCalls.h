#pragma once
// The seam of the match models' animators: the scene controller fires
// triggers and sets the parameters and layer weights of a model's animator
// (a player's, the referee's, a linesman's, the physio's) by the model's
// name, switches a layer to a state, and asks whether the animator's current
// or next state on a layer carries a tag, what a bool parameter holds and
// where a bone of the model stands. The 3D scene installs the one that
// drives its animators; the headless default drives none, notes every call
// in order (for the tests and the developer overlay), knows no tags and no
// bones, and answers a bool with the value it was last set to.
#include "platform/Vector3.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ME {

class MatchAnimationCalls {
public:
    enum class Kind { Trigger, ResetTrigger, Bool, Float, LayerWeight, Active, PlayState, OverrideClip };
    struct Call {
        std::string model;
        Kind kind = Kind::Trigger;
        // The parameter, the state played, the layer's number for a weight,
        // or the override slot a clip goes into.
        std::string name;
        float value = 0.0f;  // 1/0 for a bool or an activation; the layer of a state played
        std::string clip;    // the clip put into an override slot (empty: the slot emptied)
        float time = 0.0f;   // the normalised time a state is played at
    };

    virtual ~MatchAnimationCalls() = default;

    virtual void SetTrigger(const std::string& model, const std::string& trigger);
    virtual void ResetTrigger(const std::string& model, const std::string& trigger);
    virtual void SetBool(const std::string& model, const std::string& name, bool value);
    virtual void SetFloat(const std::string& model, const std::string& name, float value);
    virtual void SetLayerWeight(const std::string& model, int layer, float weight);
    // Switches a part of the scene that belongs to a model (the referee's
    // card, a linesman's flag cloth, a goal's moving net) on or off.
    virtual void SetActive(const std::string& part, bool active);
    // Puts the layer of the model's animator into a state at once, at a
    // normalised time of the state's clip.
    virtual void PlayState(const std::string& model, const std::string& state, int layer,
                           float normalisedTime = 0.0f);
    // Puts a clip into a slot of the model's override controller (the
    // action layers' "Current Action" states play what their slot holds);
    // an empty name empties the slot.
    virtual void OverrideClip(const std::string& model, const std::string& slot, const std::string& clip);
    // Whether the model's animator stands in a state with the tag on the
    // layer, or is passing into one.
    virtual bool CurrentStateHasTag(const std::string& model, int layer, const std::string& tag) const;
    virtual bool NextStateHasTag(const std::string& model, int layer, const std::string& tag) const;
    // The value of a bool parameter of the model's animator.
    virtual bool GetBool(const std::string& model, const std::string& name) const;
    // Where a bone of the model (a hand's palm) stands in the scene; none
    // when the model has no such bone.
    virtual std::optional<Vector3> BonePosition(const std::string& model, const std::string& bone) const;

    // An event placed on an animation clip: the function it calls and its
    // time in seconds from the clip's start.
    struct ClipEvent {
        std::string function;
        float time = 0.0f;
    };
    struct Clip {
        std::string name;
        std::vector<ClipEvent> events;  // in the clip's order
    };
    // The clips of the model's animator controller, in the controller's
    // order; none when the model has no animator (as headless).
    virtual std::vector<Clip> AnimationClips(const std::string& model) const;

    const std::vector<Call>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // The calls made to one model, in order.
    std::vector<Call> CallsTo(const std::string& model) const;

private:
    std::vector<Call> calls_;
    std::map<std::pair<std::string, std::string>, bool> bools_;
};

}  // namespace ME
