#pragma once
// Two small club screens: the maintenance screen (the server is down for
// maintenance, with its reason when it gives one; its one button quits the
// game) and the temporary onboarding screen (three lines about the game and
// a continue that completes its launch-flow step once).
#include "ui/shell/BaseScreenUI.h"

#include <functional>

namespace GVX {

class MaintenanceModeScreen : public BaseScreenUI {
public:
    // Ends the program (the game installs it).
    static inline std::function<void()> QuitApplication;

protected:
    void Awake() override;
};

class TemporaryOnboardingScreen : public BaseScreenUI {
public:
    bool completed = false;

protected:
    void Start() override;
};

}  // namespace GVX
