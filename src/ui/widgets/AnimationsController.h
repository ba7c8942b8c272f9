#pragma once
// Steps that a template's animation clips call by name: a random caption
// from a list, playing a named state, and switching an animator off (on
// another object or on its own).
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <string>
#include <vector>

class Animator;
namespace ui {
class Text;
}  // namespace ui

class AnimationsController : public Component {
public:
    Handle<Animator> anim;
    std::string clipName;
    Handle<GameObject> obj;
    std::vector<std::string> randomStrings;
    Handle<ui::Text> nameText;

    // nameText := one of randomStrings, chosen uniformly, upper-cased.
    void PickRandomString();
    void PlaySpecificClip();
    void TurnOffAnimtorOnObj();
    void TurnOffAnimator();
};
