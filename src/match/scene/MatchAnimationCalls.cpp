/*
 * Notes each request as one Call at the end of calls_ and answers the queries as a scene without
 * animators. SetBool also stores its value in bools_, where GetBool looks it up; ClearCalls
 * empties the list of calls but leaves those values.
 */
#include "match/scene/MatchAnimationCalls.h"

namespace ME {

void MatchAnimationCalls::SetTrigger(const std::string& model, const std::string& trigger) {
    calls_.push_back({model, Kind::Trigger, trigger, 1.0f, "", 0.0f});
}

void MatchAnimationCalls::ResetTrigger(const std::string& model, const std::string& trigger) {
    calls_.push_back({model, Kind::ResetTrigger, trigger, 0.0f, "", 0.0f});
}

void MatchAnimationCalls::SetBool(const std::string& model, const std::string& name, bool value) {
    calls_.push_back({model, Kind::Bool, name, value ? 1.0f : 0.0f, "", 0.0f});
    bools_[{model, name}] = value;
}

void MatchAnimationCalls::SetFloat(const std::string& model, const std::string& name, float value) {
    calls_.push_back({model, Kind::Float, name, value, "", 0.0f});
}

void MatchAnimationCalls::SetLayerWeight(const std::string& model, int layer, float weight) {
    // The weight takes the value field, so the layer goes into the name as text: layer 2 at 0.5 is
    // noted as "2" and 0.5. PlayState needs the name for its state and puts the layer into value.
    calls_.push_back({model, Kind::LayerWeight, std::to_string(layer), weight, "", 0.0f});
}

void MatchAnimationCalls::SetActive(const std::string& part, bool active) {
    // The part's name fills the model field, so CallsTo finds the call under the part.
    calls_.push_back({part, Kind::Active, "", active ? 1.0f : 0.0f, "", 0.0f});
}

void MatchAnimationCalls::PlayState(const std::string& model, const std::string& state, int layer,
                                    float normalisedTime) {
    calls_.push_back({model, Kind::PlayState, state, static_cast<float>(layer), "", normalisedTime});
}

void MatchAnimationCalls::OverrideClip(const std::string& model, const std::string& slot, const std::string& clip) {
    calls_.push_back({model, Kind::OverrideClip, slot, 0.0f, clip, 0.0f});
}

bool MatchAnimationCalls::CurrentStateHasTag(const std::string&, int, const std::string&) const { return false; }

bool MatchAnimationCalls::NextStateHasTag(const std::string&, int, const std::string&) const { return false; }

bool MatchAnimationCalls::GetBool(const std::string& model, const std::string& name) const {
    // A parameter that was not set reads as false, and asking adds no entry.
    auto it = bools_.find({model, name});
    return it != bools_.end() && it->second;
}

std::optional<Vector3> MatchAnimationCalls::BonePosition(const std::string&, const std::string&) const {
    return std::nullopt;
}

std::vector<MatchAnimationCalls::Clip> MatchAnimationCalls::AnimationClips(const std::string&) const { return {}; }

std::vector<MatchAnimationCalls::Call> MatchAnimationCalls::CallsTo(const std::string& model) const {
    std::vector<Call> out;
    // Copies the calls, so the result outlasts ClearCalls.
    for (const Call& c : calls_)
        if (c.model == model) out.push_back(c);
    return out;
}

}  // namespace ME
