#pragma once
// Starts the onboarding tutorial match: marks the app as launching the
// tutorial, remembers for a new user that the tutorial match was started
// ("CORE_TUT_COMPLETED"), logs "onboardingTutorialStart" and hands over to
// the match side, which builds the tutorial's teams from "TutorialData",
// clears the app bus and loads the tutorial match scene. The match side is
// a hook its owner installs (none: nothing loads).
#include <functional>

namespace GVX {

class TutorialLauncher {
public:
    static inline std::function<void()> LoadTutorialMatch = [] {};

    void StartTutorial();
    // A new user (pending game state NewUser) without the key gets it.
    void SetNewUserTutorialPlayerPrefs();
};

}  // namespace GVX
