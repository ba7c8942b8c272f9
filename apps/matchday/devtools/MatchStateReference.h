#pragma once
// A button of a list of match states: the state it stands for and its
// match. Its click does nothing; choosing a state does nothing either.
#include "platform/scene/Component.h"

namespace ME {
class cMatch;
class cState;
}  // namespace ME

namespace game::dev {

class MatchStateReference : public Component {
public:
    ME::cState* state = nullptr;
    ME::cMatch* match = nullptr;

    // The button's click handlers replaced by one that does nothing.
    void CreateOnClick();
    void SelectState(ME::cState* chosen);
};

}  // namespace game::dev
