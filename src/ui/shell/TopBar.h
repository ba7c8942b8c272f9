#pragma once
// The menus' top bar: the three counters (credits, cash, club value), the club
// panel with its record, and the shortcut buttons (home, shop, settings,
// tutorial, feedback). It redraws on the account's events and each time it
// is shown.
#include "app/events/AppEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <string>

namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui

namespace GVX {

class TopBar : public Component {
public:
    Handle<ui::Button> tooltip, settingCog, homeButton, betaButton;
    Handle<ui::Text> creditsText, cashText, draftPointsText;
    Handle<GameObject> editClubPanel;
    bool initialised = false;

    void UpdateUsersMoneyValue(const CurrencyValueChanged&);
    void UpdateClubBadge(const UpdateBadgeKit&);
    void SetClubInformation(const UpdateDivisionInfo&);
    void SetInteractable(const SetTopAndBottomBarInteractibility&);
    void TranslateLabels();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void emitAll();
    void bind(const char* path, std::function<void()> action);
    void onTranslations(const UpdateTranslations&) { TranslateLabels(); }
    bool listening_ = false;
};

// Runs a counter up to a new balance after a pack reward: from the balance
// before the reward to the new one over about 1.5 s, from the start each
// time it is begun.
class CurrencyCounterEffect : public Component {
public:
    std::int64_t originalBalance = 0;
    std::int64_t balanceBeforePack = 0;
    std::int32_t currencyFromPack = 0;
    std::int32_t amountToAdd = 2;
    bool startCountDown = false;
    Handle<ui::Text> userBalance;
    float timerCurrent = 3.0f;
    float timerTotal = 0;
    Handle<GameObject> particlesToTrigger;
    // The amounts written as the bars write balances ("12,500"), not bare.
    bool formatted = false;

    void BeginTheCountEffect();
    void TriggerParticle();
    // One frame of the count.
    void Step(float dt);

protected:
    void Awake() override;
    void Update() override;

private:
    void show(std::int64_t amount);
    float duration_ = 3.0f;
};

}  // namespace GVX
