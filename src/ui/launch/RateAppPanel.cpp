/*
 * Opens the rating panel through StartupModals and wires its three buttons to the static functions
 * of RateAppManager. Each button's listener ends in Close, which removes the panel by the name
 * Show opened it under.
 */
#include "ui/launch/RateAppPanel.h"

#include "app/launch/RateAppManager.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/launch/StartupModals.h"

namespace GVX::RateAppPanel {

bool Show() {
    GameObject* made = StartupModals::Open("Modals/RateAppModal", Name);
    auto* rate = made ? made->GetComponent<RateAppManager>() : nullptr;
    if (!rate) return false;
    rate->rateAppBtn = ScreenParts::Button(made, "BottomPanel/RateAppButton");
    rate->dontAskBtn = ScreenParts::Button(made, "BottomPanel/DontAskButton");
    rate->remindMeBtn = ScreenParts::Button(made, "BottomPanel/RemindMeButton");
    rate->EnableStars();
    // A button the layout lacks is skipped: the others still work and Show still returns true.
    if (rate->rateAppBtn)
        rate->rateAppBtn->onClick.AddListener([] {
            // The rating is a static read at the press, so the listener captures nothing and sees
            // the stars as last tapped.
            Debug::Log("rate panel: rated " + std::to_string(RateAppManager::currentRating));
            RateAppManager::RedirectBasedOnRating();
            Close();
        });
    if (rate->dontAskBtn)
        rate->dontAskBtn->onClick.AddListener([] {
            Debug::Log("rate panel: not to be asked again");
            RateAppManager::DontAskAgain();
            Close();
        });
    if (rate->remindMeBtn)
        rate->remindMeBtn->onClick.AddListener([] {
            Debug::Log("rate panel: to be reminded");
            Close();
        });
    return true;
}

void Close() { StartupModals::Close(Name); }

}  // namespace GVX::RateAppPanel
