#pragma once
// A button of a list of match states: the state it stands for and its
// match. Its click does nothing; choosing a state does nothing either.
#include "platform/scene/Component.h"

#include <functional>

namespace ME {
class cMatch;
class cState;
}  // namespace ME

namespace game::dev {

class MatchStateReference : public Component {
public:
    ME::cState* state = nullptr;
    ME::cMatch* match = nullptr;
    // What the button's click does (the test tools' window calls it).
    std::function<void()> onClick;

    // The button's click handlers replaced by one that does nothing.
    void CreateOnClick();
    void SelectState(ME::cState* chosen);
};

}  // namespace game::dev
