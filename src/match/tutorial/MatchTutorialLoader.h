#pragma once
// The match-day loader of the guided tutorial match, a new user's first
// match. It builds the match-day data from the tutorial's fixture, dresses
// both sides in the same plain red and white kit (home kits only), tells
// the match scene controller that the tutorial is being launched and how to
// set it up, puts the tutorial modal on the overlay, starts the tutorial's
// set-up and, when the user leaves through the end screen, returns to the
// main scene and goes.
#include "match/loaders/MatchDayLoaderBase.h"
#include "me/setup/SeFixtureInfo.h"
#include "net/wire/TeamData.h"
#include "platform/DateTime.h"

#include <memory>

namespace ME {

class MatchTutorialLoader : public MatchDayLoaderBase {
public:
    static constexpr const char* MODAL_RESOURCE = "Modals/TutorialHolderModal_Vurn";
    static constexpr const char* OVERLAY_CANVAS = "OverlayCanvasMatch";
    static constexpr const char* KIT_PRIMARY = "e13b3c";
    static constexpr const char* KIT_SECONDARY = "ffffff";

    MatchTutorialLoader();

    // The opponent's record; kept, read by nothing.
    GVX::TeamData oppTeamData;
    void SetOppTeamData(GVX::TeamData team) { oppTeamData = std::move(team); }

    void LoadMatchdayData(std::shared_ptr<SeFixtureInfo> fixtureInfo, DateTime fixtureTime, int fixtureSeed,
                          Ref<SeFixtureInfo::SeFixtureInfoTeamData> homeTeam,
                          Ref<SeFixtureInfo::SeFixtureInfoTeamData> awayTeam);
    Ref<MatchdayFixtureRecord> MatchdayFixtureFactory(std::shared_ptr<SeFixtureInfo> fixtureInfo, DateTime fixtureTime,
                                                      int fixtureSeed) const;
    // Both sides of the fixture in the plain tutorial kit.
    void DressTeams();

    // ---- handlers ----
    void OnControllerInitialised(const MatchdayEvent::ControllerInitialised& e) override;
    void OnControllerReadyForUI(const MatchdayEvent::ControllerReadyForUI& e) override;
    void OnChangeView(const MatchdayEvent::ChangeView&) override {}
    // The tutorial has no match-day overlay whose sound icon would change.
    void OnToggleSound(const MatchdayEvent::ToggleSound&) override {}
    void OnTutorialMatchCompleted(const MatchdayEvent::TutorialMatchCompleted&) override;
};

}  // namespace ME
