#pragma once
// The local stand-in for an ad-mediation service's rewarded video: a
// placeholder advert drawn over everything in the window (a dimmed screen,
// the advert's card with its placement and the seconds left) for as long as
// the backend said the advert runs, then gone. It is not personalised
// unless the user has agreed to targeted adverts, and it says which.
#include "platform/scene/Component.h"

#include <functional>
#include <string>

class Transform;

namespace GVX {

class StandInAdvert : public Component {
public:
    // Shows the advert under the parent for the seconds; `done` runs once
    // it has run them and is gone. Returns the advert's object.
    static GameObject* Show(Transform* parent, const std::string& placement, bool personalised, float seconds,
                            std::function<void()> done);

    void Update() override;

    float secondsLeft() const { return endsAt_ - now(); }

private:
    static float now();
    void writeTimeLeft();
    float endsAt_ = 0;
    std::function<void()> done_;
};

}  // namespace GVX
