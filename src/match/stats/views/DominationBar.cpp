/*
 * Collects possession spells in dom and, on every sixth, fills the home bar with the home share of
 * recent time. InitListener connects the bar to the bus, whose events reach updateDominationBar
 * through onPossession. OnDestroy undoes that registration.
 */
#include "match/stats/views/DominationBar.h"

#include "match/stats/views/FoundInScene.h"

#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/views/MatchEventRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"

namespace stats {

namespace {
Handle<DominationBar> instance;
}

DominationBar* DominationBar::Instance() {
    return FoundInScene(instance, true, [](DominationBar& d) { d.domBarCounter = 0; });
}

void DominationBar::InitListener() {
    // A second registration could count each spell twice.
    if (listening_) return;
    ME::MatchdayContext::instance().uiEvents.AddListener<ME::MatchdayPossessionEvent>(this, &DominationBar::onPossession);
    listening_ = true;
    SetBarVisuals();
}

void DominationBar::onPossession(const ME::MatchdayPossessionEvent& e) { updateDominationBar({e.TeamInPos, e.StateLength}); }

void DominationBar::updateDominationBar(const Domination& sample) {
    dom.push_back(sample);
    if (++domBarCounter < SAMPLES_PER_UPDATE) return;
    domBarCounter = 0;
    float total = 0.0f, home = 0.0f;
    // Newest first, back to the five minutes; the first sample ever received never counts.
    for (std::size_t i = dom.size() - 1; i > 0; --i) {
        total += dom[i].time;
        if (dom[i].homeAway == TeamID::HOME) home += dom[i].time;
        // Tested after adding, so the spell that crosses the limit counts in full: a newest spell
        // of 200 s for home and 150 s for away before it give 200 / 350, or 57 percent.
        if (total > WINDOW_SECONDS) break;
    }
    // With no time to share out, the bar keeps its last fill and a division by zero is avoided.
    if (total <= 0.0f) return;
    setDomBar(static_cast<float>(RoundHalfEven(100.0f * home / total)));
}

void DominationBar::setDomBar(float homeDom) {
    // Takes a percentage and sets a fraction: 57 becomes 0.57.
    if (rtH) rtH->SetFillAmount(homeDom / 100.0f);
}

float DominationBar::homeFill() const { return rtH ? rtH->fillAmount() : 0.0f; }

void DominationBar::SetBarVisuals() {
    const StatsKitColours& k = StatsKitColours::Current();
    if (rtH) rtH->color = k.homeColour1;
    if (rt) rt->color = k.awayColour1;
}

void DominationBar::OnDestroy() {
    // The bus must not be left calling a destroyed component.
    if (listening_)
        ME::MatchdayContext::instance().uiEvents.RemoveListener<ME::MatchdayPossessionEvent>(this, &DominationBar::onPossession);
    if (instance.get() == this) instance = nullptr;
}

}  // namespace stats
