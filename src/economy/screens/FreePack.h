#pragma once
// The free-pack button: "open now" once the backend's next-free-pack time
// has passed on the server clock, else a countdown to it; a tap then opens
// the free pack through the backend (which decides whether it is due and
// what it holds) and the reveal shows what the account was given. The
// button reacts only while its screen is the current one.
#include "app/records/UIConstants.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <nlohmann/json.hpp>

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace GVX {

class UpdateFreePack;
class UpdateTranslations;

class FreePack : public Component {
public:
    Handle<ui::Button> freePackBtn;
    Handle<ui::Text> freePackButtonText;
    // The screen this button lives on.
    UIConstants::Screen packScreen = UIConstants::Screen::Pack;

    void ReadFields(const nlohmann::json& fields);
    void SetupButton(const UpdateFreePack& e);
    void SetTexts(const UpdateTranslations& e);
    void OnTap();
    bool TimerRunning() const { return timerRunning_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool onItsScreen() const;
    void writeTexts();
    void startTimer();
    bool timerRunning_ = false;
    bool listening_ = false;
};

}  // namespace GVX
