#pragma once
// The small club screens: the maintenance screen (the server is down for
// maintenance, with its reason when it gives one; its one button quits the
// game), the temporary onboarding screen (three lines about the game and a
// continue that completes its launch-flow step once), the promotion screen
// (it asks for its appearing animation each time it is shown) and the scout
// upgrade screen (a grid of scout cards, each opening its own confirmation
// box; what a confirmed scout buys is not decided yet, so it buys nothing).
#include "platform/scene/Handle.h"
#include "ui/shell/BaseScreenUI.h"

#include <functional>
#include <vector>

namespace ui {
class Button;
}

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

class PromoScreen : public BaseScreenUI {
protected:
    void OnEnable() override;
};

class UpgradeScoutScreen : public BaseScreenUI {
public:
    // The card objects: top row child 1, bottom row child 1, top row child
    // 2, and so on (child 0 of each row is its label).
    std::vector<Handle<GameObject>> playerCardInstances;
    // The button of each card object, by the same index.
    std::vector<Handle<ui::Button>> purchaseButtons;

    // Opens card i's confirmation box.
    void OpenConfirmation(int i);
    // The confirmed purchase: not defined yet, so nothing is bought.
    void BuyPlayer() {}
    // Whether card i's confirmation box is open.
    bool ConfirmationOpen(int i) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace GVX
