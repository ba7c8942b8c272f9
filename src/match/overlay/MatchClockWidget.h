#pragma once
// What the overlay's two clocks share: each takes the clock texts handed
// to a shared action, and hears the close of a break's tactics stop and the
// live time updates of the match-day UI bus; all three stop when the clock
// is destroyed (the bus outlives it).
#include "match/day/MatchdayEvents.h"
#include "match/overlay/OverlayMatchDay.h"
#include "platform/scene/Component.h"
#include "platform/ui/Signal.h"

#include <string>

namespace overlay {

class MatchClockWidget : public Component {
public:
    virtual void SetTimeString(const std::string& text) = 0;
    virtual void OnTacticsClose(const ME::MatchdayEvent::TacticsClose& e) = 0;
    virtual void OnLiveUpdateTime(const ME::MatchdayEvent::LiveUpdateTime& e) = 0;

protected:
    // Joins the action (once) and the bus.
    void listen(ui::Signal<const std::string&>& action) {
        stopListening();
        action_ = &action;
        actionId_ = action.AddListener([this](const std::string& text) { SetTimeString(text); });
        UIBus().AddListener<ME::MatchdayEvent::TacticsClose>(this, &MatchClockWidget::OnTacticsClose);
        UIBus().AddListener<ME::MatchdayEvent::LiveUpdateTime>(this, &MatchClockWidget::OnLiveUpdateTime);
    }
    void stopListening() {
        if (!action_) return;
        action_->RemoveListener(actionId_);
        action_ = nullptr;
        UIBus().RemoveListener<ME::MatchdayEvent::TacticsClose>(this, &MatchClockWidget::OnTacticsClose);
        UIBus().RemoveListener<ME::MatchdayEvent::LiveUpdateTime>(this, &MatchClockWidget::OnLiveUpdateTime);
    }
    void OnDestroy() override { stopListening(); }

private:
    ui::Signal<const std::string&>* action_ = nullptr;
    int actionId_ = 0;
};

}  // namespace overlay
