#pragma once
// The match loader of the app's real matches: online matches against another
// user's club (the online client makes one and reuses it for every match) and
// offline matches (a new one per match). It turns the engine match record
// into the match-day context, dresses the user's side in the account club's
// kit and the opponent in its cosmetic kit, shows every match in the user's
// own stadium, drives the match overlay from the match-day events (clock,
// score panel, pause and replay animations, tactics screen, view switching),
// logs the match's analytics events and, after the match, leads back to the
// menu: a friendly at once, any other match once the backend's match-ready
// request has brought the account up to date.
//
// The overlay and the launch flow are reached through AppMatchOverlay (a
// headless default until the overlay lands); requests go through the app's
// server-call controller.
#include "app/core/GVXConstants.h"
#include "app/records/ClubStadium.h"
#include "match/loaders/AccountClubRecord.h"
#include "match/loaders/AppMatchOverlay.h"
#include "match/loaders/MatchDayLoaderBase.h"
#include "me/setup/SeFixtureInfo.h"
#include "net/wire/TeamData.h"
#include "platform/DateTime.h"

#include <memory>
#include <string>
#include <vector>

namespace GVX {
class ServerCallController;
}

namespace ME {

class MatchDayLoaderGVX : public MatchDayLoaderBase {
public:
    using MatchType = GVX::GVXConstants::MatchType;

    // The overlay is not owned; none uses a headless overlay of the loader's own.
    explicit MatchDayLoaderGVX(GVX::ServerCallController* serverCalls = nullptr, AppMatchOverlay* overlay = nullptr);
    ~MatchDayLoaderGVX() override;

    AppMatchOverlay& matchdayUI() const { return *overlay_; }
    GVX::ServerCallController* serverCalls = nullptr;
    GVX::TeamData oppTeamData;
    int tacticsChangeCount = 2;
    float timeAtHalfTime = -1.0f;
    float offsetForHalfTime = 0.0f;
    float lerpVal = 0.0f;
    float mod = 1.0f;
    // The type of the match being played (the online client's or the
    // offline loader's), read by the match-start analytics.
    MatchType matchType = MatchType::Division;
    // The type of the finished match's post-match data, stored by the
    // match-over dialog before the controller reports the match completed.
    MatchType postMatchType = MatchType::Division;

    void SetOppTeamData(GVX::TeamData data) { oppTeamData = std::move(data); }
    void LoadMatchdayData(std::shared_ptr<SeFixtureInfo> fixtureInfo, DateTime fixtureTime, int fixtureSeed,
                          Ref<SeFixtureInfo::SeFixtureInfoTeamData> homeTeam,
                          Ref<SeFixtureInfo::SeFixtureInfoTeamData> awayTeam);
    Ref<MatchdayFixtureRecord> MatchdayFixtureFactory(std::shared_ptr<SeFixtureInfo> fixtureInfo, DateTime fixtureTime,
                                                      int fixtureSeed) const;
    // A fixture of the record, seed and time in the user's own stadium (its
    // attendance the capacity) and the user's division, as every match of
    // the app is shown; the season standing is the factory's.
    static Ref<MatchdayFixtureRecord> AccountFixture(std::shared_ptr<SeFixtureInfo> fixtureInfo, DateTime fixtureTime,
                                                     int fixtureSeed);
    static std::vector<MatchdayStadiumPiece> StadiumPiecesFactory(const std::vector<GVX::StadiumPiece>& pieces,
                                                                  int facilityLevel);
    // Friendly: straight to the post-friendly state. Otherwise the
    // match-ready request first; the post-match state once it succeeded.
    void LoadBackToMenu(MatchType type);

    static float HalfTimeThreshold();
    static float FullTimeThreshold();
    // "<color=#RRGGBBAA>text</color>".
    static std::string GetRichColouredText(const std::string& text, Color colour);
    // Advances the added-time colour swing by the frame time and returns its colour.
    Color GetColorForExtraText();
    Color GetColorForExtraText(float frameTime);
    // "M:SS" of a play time in whole match-clock minutes and seconds.
    static std::string ClockText(float playTime);
    // |opponent's rating sum - the user's line-up rating sum|.
    int RatingDifference() const;
    // Dresses the user's side from the account club and the opponent's from
    // the opponent's team data; the two primary colours go to the countdown bars.
    void DressTeams();

    // ---- handlers ----
    void OnControllerInitialised(const MatchdayEvent::ControllerInitialised& e) override;
    void OnControllerReadyForUI(const MatchdayEvent::ControllerReadyForUI& e) override;
    void OnChangeView(const MatchdayEvent::ChangeView& e) override;
    void OnMatchStarted(const MatchdayEvent::MatchStarted& e) override;
    void OnOverviewReenableCheck(const MatchdayEvent::OverviewReenableCheck&) override;
    void OnLiveUpdateShootout(const MatchdayEvent::LiveUpdateShootout& e) override;
    void OnLiveUpdateTime(const MatchdayEvent::LiveUpdateTime& e) override;
    void OnSkipUIToggle(const MatchdayEvent::SkipUIToggle& e) override;
    void OnTacticsAllowed(const MatchdayEvent::TacticsAllowed& e) override;
    void OnTacticsChangeCount(const MatchdayEvent::TacticsChangeCount& e) override;
    void OnMatchPause(const MatchdayEvent::MatchPause& e) override;
    void OnMatchPostResume(const MatchdayEvent::MatchPostResume& e) override;
    void OnMatchEditorOpened(const MatchdayEvent::MatchEditorOpened&) override;
    void OnMatchEditorClosed(const MatchdayEvent::MatchEditorClosed&) override;
    void OnReplayRequested(const MatchdayEvent::ReplayRequested&) override;
    void OnReplayStart(const MatchdayEvent::ReplayStart&) override;
    void OnReplayEnd(const MatchdayEvent::ReplayEnd&) override;
    void OnTacticsOpen(const MatchdayEvent::TacticsOpen&) override;
    void OnTacticsClose(const MatchdayEvent::TacticsClose&) override;
    void OnTacticsResult(const MatchdayEvent::TacticsResult& e) override;
    void OnMatchCompleted(const MatchdayEvent::MatchCompleted& e) override;
    void OnMatchFailed(const MatchdayEvent::MatchFailed& e) override;
    void OnTutorialMatchCompleted(const MatchdayEvent::TutorialMatchCompleted&) override;
    // A tactics pause the server held is over.
    void OnServerPauseDone(const MatchdayEvent::OnServerPauseDone&);

private:
    std::shared_ptr<AppMatchOverlay> ownOverlay_;
    AppMatchOverlay* overlay_;
    // Highlight mode "none" of the match controller.
    bool highlightModeNone() const;
};

}  // namespace ME
