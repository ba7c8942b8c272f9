/*
 * Draws the season-pass bar from the account's current pass, by way of named child objects.
 * Enabling the bar subscribes to season-pass updates, draws once at once and plays the fill
 * animation; disabling it ends the subscription. Both the first draw and later events go through
 * SetSeasonPassValues, which reads the pass afresh, so the event's payload is not used.
 */
#include "ui/widgets/LevelBar.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/core/GVXController.h"
#include "app/data/StaticData.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetParts.h"

namespace GVX {

void LevelBar::Awake() { animation = gameObject()->GetComponent<ClipAnimation>(); }

void LevelBar::OnEnable() {
    if (GVXController* app = GVXController::Instance) {
        app->Events.AddListener(this, &LevelBar::OnSeasonPassUpdated);
        listening_ = true;
        SetSeasonPassValues();
    }
    if (animation) animation->Play("XPBarFillUp");
}

void LevelBar::OnDisable() {
    // The flag is set only when a controller was there to subscribe to, so a bar enabled without
    // one has nothing to remove here.
    if (!listening_) return;
    if (GVXController* app = GVXController::Instance) app->Events.RemoveListener(this, &LevelBar::OnSeasonPassUpdated);
    listening_ = false;
}

void LevelBar::SetSeasonPassValues() {
    CustomerDataController& customer = CustomerDataController::Instance();
    if (!customer.CustomerDataHolder) return;
    const UsersBattlePass pass = GVXController::GVXaccount.battlePassData();
    const int level = pass.Level;
    if (auto* text = widgets::Part<ui::Text>(*this, "XPBarImage/Level")) text->text = std::to_string(level);
    GameObject* amount = widgets::PartObject(*this, "x_LevelProg/XPAmount");
    auto* fill = widgets::Part<ui::Image>(*this, "x_LevelProg/ProgBar/Fill");
    if (level >= TopLevel) {
        widgets::SetShown(amount, false);
        if (fill) {
            fill->SetFillAmount(1);
            fill->color = TopLevelColour;
        }
        return;
    }
    const auto& table = StaticData::BattlePassData;
    // The row after the current level must exist, as it holds the next requirement. A negative
    // level is rejected before the cast, which would turn it into a huge index.
    if (!table || level < 0 || static_cast<std::size_t>(level) + 1 >= table->size()) return;
    // XP is a running total, so the total at which this level began is taken off. With 650 XP, 500
    // accumulated at the level and 400 required next, the text reads "150/400" and the fill is
    // 0.375.
    const int inLevel = level == 0 ? pass.XP : pass.XP - (*table)[static_cast<std::size_t>(level)].XPAccumlated;
    const int needed = (*table)[static_cast<std::size_t>(level) + 1].XPRequired;
    widgets::SetShown(amount, true);
    if (auto* text = amount ? amount->GetComponent<ui::Text>() : nullptr)
        text->text = std::to_string(inLevel) + "/" + std::to_string(needed);
    if (fill) {
        fill->SetFillAmount(needed > 0 ? static_cast<float>(inLevel) / static_cast<float>(needed) : 0.0f);
        fill->color = FillColour;
    }
    if (auto* remaining = widgets::Part<ui::Text>(*this, "SeasonTimeRemaining"))
        remaining->text = customer.GetBattlePassEndDate();
}

}  // namespace GVX
