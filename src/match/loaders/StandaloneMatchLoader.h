#pragma once
// The loader of the standalone match runner, which plays a whole match in
// the app with the match server's role running locally: the runner builds the
// engine match record, this loader fills the match-day context from it
// (the user always plays the home side, kits come from the record itself,
// the competition is "Match" and the stadium is complete), and the user's
// swipe inputs go to the local engine.
//
// The loader keeps the controller of its run from the run's start (the
// controller's ControllerInitialised) and removes every listener it added
// when the run ends (MatchCompleted or MatchFailed) or the loader goes, so a
// loader of an earlier run never hands inputs to a later match.
#include "match/loaders/MatchDayLoaderBase.h"
#include "me/setup/SeFixtureInfo.h"
#include "platform/DateTime.h"

#include <memory>

namespace ME {

class StandaloneMatchLoader : public MatchDayLoaderBase {
public:
    StandaloneMatchLoader();
    ~StandaloneMatchLoader() override;

    // Fills the context from the record. A kit id that names no kit style is
    // reported (an error line and MatchdayDataInvalid) and leaves the context
    // unchanged; false then.
    bool LoadMatchdayData(std::shared_ptr<SeFixtureInfo> fixtureInfo, DateTime fixtureTime, int fixtureSeed,
                          Ref<SeFixtureInfo::SeFixtureInfoTeamData> homeTeam,
                          Ref<SeFixtureInfo::SeFixtureInfoTeamData> awayTeam);

    Ref<MatchdayFixtureRecord> MatchdayFixtureFactory(std::shared_ptr<SeFixtureInfo> fixtureInfo, DateTime fixtureTime,
                                                      int fixtureSeed) const;
    // Kit colours, styles and badge from the team record; false (nothing
    // changed) for a kit id that names no style.
    static bool AddCustomDataToTeam(const SeFixtureInfo::SeFixtureInfoTeamData& teamData, MatchdayTeam& team);
    // The kit style of a kit id: a style number or name; a whole number that
    // is no style (a kit cosmetic's id) has no stripes; none for anything else.
    static std::optional<MatchdayKitStyle> KitStyleOf(const std::string& kitID);

    void OnMatchInputEvent(const MatchdayEvent::MatchInputEvent& e);
    void OnMatchPauseReady(const MatchdayEvent::MatchPauseReadyEvent&) {}
    void OnRunStart(const MatchdayEvent::ControllerInitialised& e) { StoreController(e); }
    void OnRunCompleted(const MatchdayEvent::MatchCompleted&) { EndRun(); }
    void OnRunFailed(const MatchdayEvent::MatchFailed&) { EndRun(); }

    // Removes the loader's own listeners; the run is over.
    void EndRun();

private:
    void subscribeRun(bool add);
};

}  // namespace ME
