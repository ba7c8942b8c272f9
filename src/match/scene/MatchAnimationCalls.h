#pragma once
// The seam of the match models' animators: the scene controller fires
// triggers and sets the parameters and layer weights of a model's animator
// (a player's, the referee's, a linesman's, the physio's) by the model's
// name, and asks whether the animator's current state on a layer carries a
// tag. The 3D scene installs the one that drives its animators; the
// headless default drives none, notes every call in order (for the tests and
// the developer overlay) and knows no tags.
#include <string>
#include <vector>

namespace ME {

class MatchAnimationCalls {
public:
    enum class Kind { Trigger, ResetTrigger, Bool, Float, LayerWeight, Active };
    struct Call {
        std::string model;
        Kind kind = Kind::Trigger;
        std::string name;  // the parameter, or the layer's number for a weight
        float value = 0.0f;  // 1/0 for a bool or an activation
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
    // Whether the model's animator stands in a state with the tag on the layer.
    virtual bool CurrentStateHasTag(const std::string& model, int layer, const std::string& tag) const;

    const std::vector<Call>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // The calls made to one model, in order.
    std::vector<Call> CallsTo(const std::string& model) const;

private:
    std::vector<Call> calls_;
};

}  // namespace ME
