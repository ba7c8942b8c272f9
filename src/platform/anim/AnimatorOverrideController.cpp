/*
 * Keeps a map from original clip names to replacement clips and reads the controller's clip list
 * through it. Set erases on null, so the map holds no null clips, and Get's null means "not
 * replaced".
 */
#include "platform/anim/AnimatorOverrideController.h"

void AnimatorOverrideController::Set(const std::string& originalName, std::shared_ptr<const AnimationClip> clip) {
    if (clip) overrides_[originalName] = std::move(clip);
    else overrides_.erase(originalName);
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::Get(const std::string& originalName) const {
    auto it = overrides_.find(originalName);
    return it == overrides_.end() ? nullptr : it->second;
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::Resolve(
    const std::shared_ptr<const AnimationClip>& original) const {
    if (!original) return original;
    auto it = overrides_.find(original->name);
    return it == overrides_.end() ? original : it->second;
}

std::vector<std::shared_ptr<const AnimationClip>> AnimatorOverrideController::animationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    if (!controller_) return out;
    // Order and count follow the controller's list, so one replacement used for two originals
    // appears twice.
    for (const auto& c : controller_->animationClips()) out.push_back(Resolve(c));
    return out;
}
