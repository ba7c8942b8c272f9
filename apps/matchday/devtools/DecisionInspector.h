#pragma once
// The developer decision view of a match (F5 in a match, developer builds):
// a pitch decision object for each player on the pitch, standing where his
// figure stands, the player on the ball selected, and for him what his
// latest decision considered: the line to its target (with the target and
// radius markers), its consideration radius, its first scoring distance
// bands, its pitch-zone lines and distance circles, the ball's path it
// expects, the pass's intended target and the best run into space. It
// reads the match and changes nothing; its lines are put into the match's
// 3D scene for each picture and taken out after it.
#include "devtools/PitchDecisionObject.h"

#include <map>
#include <memory>

namespace render {
class RenderScene;
}
namespace ME {
class cPlayer;
}

namespace game::dev {

class DecisionInspector {
public:
    bool on() const { return on_; }
    void Toggle() { on_ = !on_; }
    // Before the picture: the objects brought up to date and put into the
    // match's scene (none outside a match).
    void Update(render::RenderScene* matchScene);
    // After the picture: out of the scene again.
    void AfterFrame();

    // The selected object, if any (its player is on the ball).
    const PitchDecisionObject* selected() const;
    std::size_t objectCount() const { return objects_.size(); }

private:
    void show(PitchDecisionObject& o, ME::cPlayer& player);

    bool on_ = false;
    render::RenderScene* added_ = nullptr;
    const void* engine_ = nullptr;  // the match the objects belong to
    std::map<const ME::cPlayer*, std::unique_ptr<PitchDecisionObject>> objects_;
};

}  // namespace game::dev
