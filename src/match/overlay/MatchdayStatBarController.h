#pragma once
// The common part of the statistics panel's bar controllers: when one
// starts it names its bars (translation keys), redraws them with their
// values unchanged, listens for its event on the match-day UI bus and
// colours its bars in the current fixture's primary colours; it stops
// listening when destroyed.
#include "app/core/Translation.h"
#include "match/overlay/MatchdayStatsBar.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/day/MatchdayEventManager.h"
#include "platform/scene/Component.h"

#include <utility>
#include <vector>

namespace overlay {

template <class Event>
class MatchdayStatBarController : public Component {
public:
    // Colours every bar in the home and away primary colours (the kits'
    // first colours for teams without one).
    void OnGetTeamVisuals() {
        for (auto& [bar, key] : NamedBars())
            if (bar) bar->SetVisuals(SideColour(TeamID::HOME), SideColour(TeamID::AWAY));
    }
    // Adds 0 to each value and redraws.
    void ResetValues() {
        for (auto& [bar, key] : NamedBars())
            if (bar) {
                bar->IncHomeValue(0.0f);
                bar->IncAwayValue(0.0f);
            }
    }
    void Receive(const Event& e) { OnEvent(e); }

protected:
    // The bars and their name keys.
    virtual std::vector<std::pair<MatchdayStatsBar*, const char*>> NamedBars() const = 0;
    virtual void OnEvent(const Event& e) = 0;

    void Start() override {
        for (auto& [bar, key] : NamedBars())
            if (bar) bar->SetName(Translation::GetText(key));
        ResetValues();
        UIBus().AddListener<Event>(this, &MatchdayStatBarController::Receive);
        listening_ = true;
        OnGetTeamVisuals();
    }
    void OnDestroy() override {
        if (listening_) UIBus().RemoveListener<Event>(this, &MatchdayStatBarController::Receive);
        listening_ = false;
    }

    // The side's value of a bar +v.
    static void Add(MatchdayStatsBar* bar, bool home, float v) {
        if (!bar) return;
        if (home)
            bar->IncHomeValue(v);
        else
            bar->IncAwayValue(v);
    }

private:
    bool listening_ = false;
};

}  // namespace overlay
