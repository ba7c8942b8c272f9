/*
 * Looks up states by name, lists the clips a controller can play and swaps clips by name. The clip
 * list walks layers, states and nested blend trees with one shared set of pointers. The override
 * list takes that result and passes each clip through Resolve.
 */
#include "platform/anim/AnimatorController.h"

#include <set>

// A linear search: of two states with one name the first wins, and -1 means none, so check before
// indexing.
int AnimatorLayer::FindState(const std::string& n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

namespace {

void CollectClips(const Motion& m, std::vector<std::shared_ptr<const AnimationClip>>& out,
                  std::set<const AnimationClip*>& seen) {
    // Duplicates are told by pointer, not name: two clip objects sharing a name are both listed.
    if (m.clip && seen.insert(m.clip.get()).second) out.push_back(m.clip);
    if (m.tree)
        for (const BlendChild& c : m.tree->children) CollectClips(c.motion, out, seen);
}

}  // namespace

std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    std::set<const AnimationClip*> seen;
    for (const AnimatorLayer& l : layers)
        for (const AnimatorState& s : l.states) CollectClips(s.motion, out, seen);
    return out;
}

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
    // One lookup only: a replacement's own name is not looked up in turn.
    return it == overrides_.end() ? original : it->second;
}

std::vector<std::shared_ptr<const AnimationClip>> AnimatorOverrideController::animationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    if (!controller_) return out;
    for (const auto& c : controller_->animationClips()) out.push_back(Resolve(c));
    return out;
}
