#pragma once
// A controller played with some of its clips replaced: each replacement
// stands in for the controller's clip of a given name, so one controller
// serves models that show different clips in the same states (the action
// slots of a footballer's animator, for one).
#include "platform/anim/AnimatorController.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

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
