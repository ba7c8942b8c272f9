/*
 * Runs one match of the app from loading to the way back to the menu. LoadMatchdayData fills the
 * shared match-day data from the fixture and the account, and DressTeams puts both sides into
 * their club kits once the controller is initialised. After that the class reacts to match events,
 * turning them into overlay changes, analytics events and further events on the two buses. The
 * clock handler carries state from one update to the next, and the handlers that end a match call
 * Destroy before they leave for the menu or the main scene.
 */
#include "match/loaders/AppMatchLoader.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/account/GVXMetaData.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/requests/GetMatchReadyData.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "match/day/MatchdayColours.h"
#include "match/kits/FixtureKitHelper.h"
#include "match/kits/PlayerModelData.h"
#include "match/loaders/MatchSceneHost.h"
#include "me/flow/engineStates.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cTimescale.h"
#include "platform/Debug.h"
#include "platform/Preferences.h"
#include "platform/Time.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace ME {

namespace E = MatchdayEvent;

namespace {

// The running clock is yellow; added time swings between this yellow and the red below.
constexpr Color kYellow{1.0f, 0.93333334f, 0.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// One side in its club's kit: home and away kits alike (only home kits are
// worn), the club colours, kit, badge and banner.
void dress(MatchdayTeam& team, const std::string& name, const std::string& primary, const std::string& secondary,
           const std::string& tertiary, const std::string& style, int kitID, int badgeID, int bannerID) {
    team.Populate(name, name, name, "");
    team.kit.SetHomeKits(primary, secondary);
    team.kit.SetAwayKits(primary, secondary);
    team.kit.SetHomeKitStyle(std::string_view(style));
    team.kit.SetAwayKitStyle(std::string_view(style));
    team.SetTeamColours(primary, secondary, tertiary);
    team.kit.SetKitID(kitID);
    team.badgeID = badgeID;
    team.bannerID = bannerID;
}

}  // namespace

MatchDayLoaderGVX::MatchDayLoaderGVX(GVX::ServerCallController* calls, AppMatchOverlay* overlay)
    : serverCalls(calls) {
    // An overlay passed in stays the caller's and is held by plain pointer. One made here is
    // shared, so that a server request can keep it alive beyond the loader.
    if (!overlay) {
        ownOverlay_ = std::make_shared<AppMatchOverlay>();
        overlay = ownOverlay_.get();
    }
    overlay_ = overlay;
    // The sides' first kit colours (the commentary's and the statistics')
    // are those the fixture kit colours choose; the kit textures handed out
    // are the appearance tables' patterns.
    FixtureKitHelper::InstallAsFixtureKitColours();
    GVX::PlayerModelData::InstallKitStyles();
    for (MatchdayFeature f : {MatchdayFeature::Minimap, MatchdayFeature::OverviewStats, MatchdayFeature::Stats,
                              MatchdayFeature::Tactics, MatchdayFeature::Ratings, MatchdayFeature::HomeKitsOnly})
        EnableFeature(f);
    matchdayData.SetIsMultiplayerMatch(true);
    // The static formation table's own cells.
    MatchdayData::SetFormationPosHandler({});
    events.AddListener(this, &MatchDayLoaderGVX::OnServerPauseDone);
}

// The server-pause listener lives as long as the loader (a reused loader
// needs it in every match), but no longer: the bus outlives it.
MatchDayLoaderGVX::~MatchDayLoaderGVX() { events.RemoveListener(this, &MatchDayLoaderGVX::OnServerPauseDone); }

bool MatchDayLoaderGVX::highlightModeNone() const {
    MatchController* controller = seController();
    return controller && controller->HighlightModeNone();
}

// ---- filling the context ----

void MatchDayLoaderGVX::LoadMatchdayData(std::shared_ptr<SeFixtureInfo> fixtureInfo, DateTime fixtureTime,
                                         int fixtureSeed, Ref<SeFixtureInfo::SeFixtureInfoTeamData> homeTeam,
                                         Ref<SeFixtureInfo::SeFixtureInfoTeamData> awayTeam) {
    matchdayData.SetFixture(MatchdayFixtureFactory(std::move(fixtureInfo), fixtureTime, fixtureSeed));
    Ref<MatchdayTeam> home = matchdayData.SetHomeTeam(homeTeam);
    matchdayData.SetAwayTeam(awayTeam);
    matchdayData.userUID = CustomerDataController::Instance().GetCurUserID();
    // userUID has to be set before this comparison reads it. Without a home team the user counts
    // as the away side.
    matchdayData.SetIsHomeTeam(homeTeam && homeTeam->uid == matchdayData.userUID);
    // Every match is shown in the user's own stadium, whichever side the user plays.
    GVX::GVXAccount account;
    if (home) home->stadium.pieces = StadiumPiecesFactory(account.Stadium().StadiumPieces, account.StadiumFacilityLevel());
}

Ref<MatchdayFixtureRecord> MatchDayLoaderGVX::MatchdayFixtureFactory(std::shared_ptr<SeFixtureInfo> fixtureInfo,
                                                                     DateTime fixtureTime, int fixtureSeed) const {
    Ref<MatchdayFixtureRecord> fixture = AccountFixture(std::move(fixtureInfo), fixtureTime, fixtureSeed);
    // The season standing the full-time scene is chosen by.
    GVX::GVXAccount account;
    const GVX::UsersDivision division = account.Division();
    MatchdaySeasonStanding standing;
    standing.divisionID = division.DivisionID;
    standing.totalPoints = division.TotalPoints;
    standing.gamesRemaining = division.GetGamesRemaining();
    // The thresholds of each division are copied into the fixture, so the standing can be judged
    // from the record alone.
    for (const GVX::DivisionDataObject& d : GVX::GVXMetaData::DivisionData.Divisions)
        standing.divisions.push_back({d.DivisionID, d.MidTableCriteria, d.PromoCriteria, d.ChampionCriteria});
    fixture->seasonStanding = std::move(standing);
    return fixture;
}

Ref<MatchdayFixtureRecord> MatchDayLoaderGVX::AccountFixture(std::shared_ptr<SeFixtureInfo> fixtureInfo,
                                                             DateTime fixtureTime, int fixtureSeed) {
    Ref<MatchdayFixtureRecord> fixture = makeRef<MatchdayFixtureRecord>();
    fixture->SetFixtureInfo(std::move(fixtureInfo));
    fixture->SetRandomSeed(fixtureSeed);
    fixture->SetTime(fixtureTime);
    GVX::GVXAccount account;
    const GVX::ClubStadium stadium = account.Stadium();
    fixture->SetStadium(stadium.Name, stadium.Capacity, stadium.Capacity);
    // The division counted from the bottom needs the divisions of the server
    // metadata; without them the name goes without its number.
    std::string number;
    try {
        // A failure here costs only the number: the competition is still set with an empty one and
        // the match goes on loading.
        number = std::to_string(account.DivisionNumberNormalised());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("MatchDayLoaderGVX - the competition name has no division number: ") + e.what());
    }
    const std::string name = Translation::TemplateReplace(Translation::GetText("gvx-division"), {{"Number", number}});
    fixture->SetCompetition(0, name, 0, "", 0, false, 0);
    return fixture;
}

std::vector<MatchdayStadiumPiece> MatchDayLoaderGVX::StadiumPiecesFactory(const std::vector<GVX::StadiumPiece>& pieces,
                                                                          int facilityLevel) {
    std::vector<MatchdayStadiumPiece> out;
    out.reserve(pieces.size());
    // The facility level is one value for the whole stadium and is repeated in each piece. A piece
    // with build time left is flagged by the third field.
    for (const GVX::StadiumPiece& piece : pieces) out.push_back({piece.PieceLocation, facilityLevel, piece.BuildTime > 0});
    return out;
}

// ---- dressing both sides ----

void MatchDayLoaderGVX::DressTeams() {
    MatchdayFixtureRecord* fixture = matchdayData.Fixture();
    if (!fixture) {
        Debug::LogError("MatchDayLoaderGVX - the sides are dressed before the match-day data is loaded");
        return;
    }
    const bool userHome = matchdayData.isHomeTeam();
    MatchdayTeam* user = (userHome ? fixture->homeTeam : fixture->awayTeam).get();
    MatchdayTeam* opponent = (userHome ? fixture->awayTeam : fixture->homeTeam).get();
    if (user) {
        AccountClubRecord club = AccountClubRecord::FromAccount();
        // The colours saved with the account are refreshed from the cosmetic kit of the same id.
        // If the static data lacks that id, UpdateKit changes nothing and the saved colours are
        // worn.
        club.Kit.UpdateKit(club.Kit.HomeID);
        const AccountKit& kit = club.Kit;
        dress(*user, club.Name, kit.HomePrimaryColour, kit.HomeSecondaryColour, kit.HomeTertiaryColour,
              kit.HomeKitStyle, kit.HomeID, club.BadgeID, club.BannerID);
    }
    if (opponent) {
        GVX::TeamKitData kit = oppTeamData.Kit.value_or(GVX::TeamKitData{});
        std::string style;
        if (const GVX::CosmeticKitData* record = GVX::StaticData::GetCosmeticKitDataByID(kit.id)) {
            kit.PrimaryColour = record->MetaData.shirtColour;
            // Unlike the user's side, a stripe colour that is present but empty is taken as it is
            // here; the socks colour steps in only when there is no stripe colour at all.
            kit.SecondaryColour = AccountKit::SecondaryColourOf(*record, true);
            kit.TertiaryColour = record->MetaData.socksColour;
            style = record->MetaData.style;
        } else {
            // No cosmetic record: the colours the team data brought, plain shirts.
            Debug::LogError("MatchDayLoaderGVX - the opponent's kit " + std::to_string(kit.id) +
                            " has no cosmetic record; its own colours are worn");
        }
        // A team without a badge or banner gets id 0 for it.
        dress(*opponent, oppTeamData.Name, kit.PrimaryColour, kit.SecondaryColour, kit.TertiaryColour, style, kit.id,
              oppTeamData.Badge ? oppTeamData.Badge->id : 0, oppTeamData.Banner ? oppTeamData.Banner->ID : 0);
    }
    // This must follow both dress calls, since they set the club colours that the countdown takes.
    const std::string homeColour = fixture->homeTeam ? fixture->homeTeam->primaryColour : "";
    const std::string awayColour = fixture->awayTeam ? fixture->awayTeam->primaryColour : "";
    overlay_->SetCountdownColours(MatchdayColours::HexToColour(homeColour), MatchdayColours::HexToColour(awayColour));
}

// ---- texts ----

float MatchDayLoaderGVX::HalfTimeThreshold() { return cTimescale::MATCH_DURATION * 0.5f * 60.0f; }
// The result is in play seconds, the unit of playTime. With a MATCH_DURATION of 3, half time would
// lie at 90 and full time at 180.
float MatchDayLoaderGVX::FullTimeThreshold() { return cTimescale::MATCH_DURATION * 60.0f; }

std::string MatchDayLoaderGVX::GetRichColouredText(const std::string& text, Color colour) {
    // Clamping keeps the value within 0 to 255, so it fits the two hex digits and the terminator
    // of the buffer. An alpha of 0.4 gives 102, written as 66.
    const int alpha = static_cast<int>(std::lround(std::clamp(colour.a, 0.0f, 1.0f) * 255.0f));
    char a[3];
    std::snprintf(a, sizeof a, "%02X", alpha);
    return "<color=#" + MatchdayColours::ColourToHex(colour) + a + ">" + text + "</color>";
}

Color MatchDayLoaderGVX::GetColorForExtraText() { return GetColorForExtraText(Time::deltaTime()); }

Color MatchDayLoaderGVX::GetColorForExtraText(float frameTime) {
    lerpVal += frameTime * mod;
    if (lerpVal > 1.0f) {
        lerpVal = 1.0f;
        mod = -1.0f;
    } else if (lerpVal < 0.0f) {
        lerpVal = 0.0f;
        mod = 1.0f;
    }
    // At 0 the mix is pure red and at 1 pure yellow.
    auto mix = [this](float a, float b) { return a + (b - a) * lerpVal; };
    return {mix(kRed.r, kYellow.r), mix(kRed.g, kYellow.g), mix(kRed.b, kYellow.b), mix(kRed.a, kYellow.a)};
}

// Scales play seconds to match time and writes minutes and seconds. Minutes are not folded into
// hours: at a scale of 30, 120.5 play seconds are 3615 match seconds, shown as 60:15. Zero and
// negative times give 0:00.
std::string MatchDayLoaderGVX::ClockText(float playTime) {
    const double seconds = static_cast<double>(playTime) * static_cast<double>(cTimescale::TIMER_SCALE());
    // To the millisecond first, as a time span holds it: the single-precision
    // scale leaves 120 play seconds a hair short of the hour.
    const long long ms = seconds > 0.0 ? std::llround(seconds * 1000.0) : 0;
    // Whole seconds are cut, not rounded, so the clock does not show a second before it is
    // complete.
    const long long whole = ms / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}

// ---- handlers ----

void MatchDayLoaderGVX::OnControllerInitialised(const E::ControllerInitialised& e) {
    // The controller is stored first, and the sides are dressed before the base handler runs, so
    // that whatever it starts finds the final kits.
    StoreController(e);
    DressTeams();
    MatchDayLoaderBase::OnControllerInitialised(e);
}

void MatchDayLoaderGVX::OnControllerReadyForUI(const E::ControllerReadyForUI& e) {
    MatchDayLoaderBase::OnControllerReadyForUI(e);
    // The overlay is loaded before the view event goes out, because the view handler switches
    // overlay parts. The false marks the change as not made by the viewer, which leaves the stored
    // preference untouched.
    overlay_->Load(e.matchCanvas());
    events.Emit(E::ChangeView(MatchView::Pitch, false));
    uiEvents.Emit(E::UIInitialised());
}

void MatchDayLoaderGVX::OnChangeView(const E::ChangeView& e) {
    namespace P = OverlayPart;
    // The screens all go off first, and the case below turns on what its view needs, so no screen
    // of the former view is left showing.
    for (const char* part : {P::TacticsScreen, P::OverviewScreen, P::BackgroundElements}) overlay_->SetActive(part, false);
    switch (e.matchview()) {
    case MatchView::Tactics: {
        matchdayData.currentView = MatchView::Tactics;
        // The score panel names the break the stop is.
        MatchController* controller = seController();
        // Without a controller all stops default, and the tactics view opens without naming a
        // break.
        const MatchController::BreakStops stops = controller ? controller->ShownBreakStops() : MatchController::BreakStops{};
        if ((stops.halfTime || stops.extraTime || stops.extraHalfTime) && overlay_->IsActive(P::ClockText))
            overlay_->SetActive(P::ClockText, false);
        if (stops.halfTime) {
            overlay_->SetActive(P::HalfTimeString, true);
            if (matchdayData.Fixture() && matchdayData.Fixture()->hasSecondLeg) overlay_->SetActive(P::AggregateScore, false);
            if (stops.extraTime) overlay_->SetActive(P::ExtraTimeString, true);
            if (stops.extraHalfTime) overlay_->SetActive(P::ExtraHalfTimeString, true);
        }
        break;
    }
    case MatchView::Overview:
        overlay_->SetActive(P::OverviewScreen, true);
        overlay_->SetActive(P::BackgroundElements, true);
        // Only a change made by the viewer is remembered as the current view and saved, 1 for the
        // overview and 0 for the pitch; lastView follows automatic changes as well.
        if (e.manuallyChanged()) {
            matchdayData.currentView = MatchView::Overview;
            Preferences::SetInt("MatchView", 1);
            overlay_->SelectTab("2DPitch");
        }
        matchdayData.lastView = MatchView::Overview;
        break;
    case MatchView::Pitch:
        if (e.manuallyChanged()) {
            matchdayData.currentView = MatchView::Pitch;
            Preferences::SetInt("MatchView", 0);
            overlay_->SelectTab("2DPitch");
        }
        overlay_->CheckOverviewForReenable();
        matchdayData.lastView = MatchView::Pitch;
        break;
    }
    overlay_->CheckOverviewForReenable();
}

// Sums the ratings of both line-ups and returns the distance without a sign: 820 against 790 gives
// 30 whichever side is stronger. Empty entries in the opponent's list are skipped, and a missing
// list counts as 0.
int MatchDayLoaderGVX::RatingDifference() const {
    long long opponent = 0, user = 0;
    if (oppTeamData.PlayerData)
        for (const auto& p : *oppTeamData.PlayerData)
            if (p) opponent += p->Rating;
    for (const GVX::Player& p : GVX::GVXAccount().GetTacticsLineup()) {
        // A card without its static record adds nothing (and stops nothing).
        try {
            // The catch sits inside the loop, so one unknown card is logged and the cards after it
            // are still added.
            user += p.GetLevelRating();
        } catch (const std::out_of_range& e) {
            Debug::LogError(std::string("MatchDayLoaderGVX - ") + e.what());
        }
    }
    return static_cast<int>(std::llabs(opponent - user));
}

void MatchDayLoaderGVX::OnMatchStarted(const E::MatchStarted&) {
    overlay_->SetActive(OverlayPart::TacticsScreen, false);
    std::vector<FirebaseEventLogger::Parameter> params{{"ratingDifference", std::to_string(RatingDifference())}};
    if (matchType == MatchType::Friendly) {
        // The clan data carries no clan id and no challenge is open here.
        params.emplace_back("clanID", "-1");
        params.emplace_back("creditsWager", "-1");
        FirebaseEventLogger::LogEvent("clanMatchstart", params, false);
    } else {
        // The value is inverted: a multiplayer match reports botMatch as "False".
        params.emplace_back("botMatch", matchdayData.isMultiplayerMatch() ? "False" : "True");
        FirebaseEventLogger::LogEvent("matchStart", params, false);
    }
    overlay_->Play("MatchScoreShow");
}

void MatchDayLoaderGVX::OnOverviewReenableCheck(const E::OverviewReenableCheck&) { overlay_->CheckOverviewForReenable(); }

void MatchDayLoaderGVX::OnLiveUpdateShootout(const E::LiveUpdateShootout& e) {
    // The penalty score is only switched on here; an update without a shootout leaves it as it is.
    if (e.hasShootout()) overlay_->SetActive(OverlayPart::PenaltyScore, true);
}

// Writes the match clock. The first half runs straight from playTime, and the second is shifted
// back so that it resumes at 45 minutes however long the first half ran over. Past either
// threshold the text turns into the fixed minute plus the added time.
void MatchDayLoaderGVX::OnLiveUpdateTime(const E::LiveUpdateTime& e) {
    const float playTime = e.playTime();
    std::string text = ClockText(playTime);
    if (!e.matchStarted()) {
        text = "0:00";
        // A negative timeAtHalfTime means that the second-half kick-off has not been seen.
        // Resetting it before the start keeps the shift of an earlier match out of this one.
        if (timeAtHalfTime >= 0.0f) timeAtHalfTime = offsetForHalfTime = -1.0f;
    }
    // Once the match is finished the last text stays on the overlay.
    if (e.matchFinished()) return;
    auto addedTime = [&](const char* prefix, float past) {
        overlay_->SetMatchTime(GetRichColouredText(prefix, kYellow) +
                               GetRichColouredText("+ " + ClockText(past), GetColorForExtraText()));
    };
    // The period and state of what the viewer is shown: the engine itself
    // generates up to a minute ahead.
    MatchController* controller = seController();
    if (controller && controller->ShownPeriod() != 0) {
        // Only the first kick-off shown after the first period sets the shift; a later one, such
        // as after a goal, finds timeAtHalfTime set and leaves the clock alone.
        if (timeAtHalfTime < 0.0f && controller->ShownEngineState() == engineStates::KICK_OFF) {
            timeAtHalfTime = playTime;
            // The shift is the first half's overrun. With half time at 90 and the kick-off at 100
            // it is 10, so a playTime of 130 counts as 120, which is 60:00 at a scale of 30.
            offsetForHalfTime = playTime - HalfTimeThreshold();
        }
        const float t = playTime - offsetForHalfTime;
        if (t > FullTimeThreshold()) return addedTime("90 ", t - FullTimeThreshold());
        text = ClockText(t);
    } else if (playTime > HalfTimeThreshold()) {
        // With half time at 90 and a scale of 30, a playTime of 94 is 4 play seconds over and
        // reads "45 + 2:00".
        return addedTime("45 ", playTime - HalfTimeThreshold());
    }
    overlay_->SetMatchTime(GetRichColouredText(text, kYellow));
}

void MatchDayLoaderGVX::OnSkipUIToggle(const E::SkipUIToggle& e) { overlay_->SetActive(OverlayPart::SkipOverlay, e.enabled()); }

void MatchDayLoaderGVX::OnTacticsAllowed(const E::TacticsAllowed& e) {
    // The button is dimmed to 0.4 rather than hidden, so the viewer still sees that it is there.
    overlay_->SetOpacity(OverlayPart::TacticsButton, e.tacticsAllowed() ? 1.0f : 0.4f);
}

void MatchDayLoaderGVX::OnTacticsChangeCount(const E::TacticsChangeCount& e) {
    tacticsChangeCount = e.changeCount();
    overlay_->ShowChangesRemaining(tacticsChangeCount);
}

void MatchDayLoaderGVX::OnMatchPause(const E::MatchPause& e) {
    // The animation belongs to the moment when the pause begins; an event that reports the match
    // as already paused does not play it again.
    if (e.matchPausing() && !e.matchPaused()) overlay_->Play(highlightModeNone() ? "MatchPauseQuick" : "MatchPause");
}

void MatchDayLoaderGVX::OnMatchPostResume(const E::MatchPostResume& e) {
    // The mode comes with the event here, whereas the pause handler asks the controller for it.
    overlay_->Play(e.highlightModeNone() ? "MatchUnPauseQuick" : "MatchUnPause");
}

void MatchDayLoaderGVX::OnMatchEditorOpened(const E::MatchEditorOpened&) {
    overlay_->SetActive(OverlayPart::OverviewScreen, false);
    // The overlay is made transparent, not inactive, so closing the editor only has to restore its
    // opacity.
    overlay_->SetOpacity(OverlayPart::Overlay, 0.0f);
}

void MatchDayLoaderGVX::OnMatchEditorClosed(const E::MatchEditorClosed&) {
    overlay_->SetActive(OverlayPart::OverviewScreen, true);
    overlay_->SetOpacity(OverlayPart::Overlay, 1.0f);
    overlay_->CheckOverviewForReenable();
}

void MatchDayLoaderGVX::OnReplayRequested(const E::ReplayRequested&) {
    if (!highlightModeNone()) overlay_->Play("MatchScoreShow");
}

void MatchDayLoaderGVX::OnReplayStart(const E::ReplayStart&) { overlay_->SetTrigger("ReplayStart"); }
void MatchDayLoaderGVX::OnReplayEnd(const E::ReplayEnd&) { overlay_->SetTrigger("ReplayEnd"); }

// Opening tactics is passed on as a view change, which puts the switching of the screens into
// OnChangeView.
void MatchDayLoaderGVX::OnTacticsOpen(const E::TacticsOpen&) { events.Emit(E::ChangeView(MatchView::Tactics, true)); }

void MatchDayLoaderGVX::OnTacticsClose(const E::TacticsClose&) { overlay_->SetActive(OverlayPart::TacticsScreen, false); }

void MatchDayLoaderGVX::OnTacticsResult(const E::TacticsResult& e) {
    MatchDayLoaderBase::OnTacticsResult(e);
    if (e.isValid()) {
        // A valid result closes the tactics on both buses. An invalid one sends no close event, so
        // the viewer sees the reason and can correct the line-up.
        events.Emit(E::TacticsClose(false, false, false));
        uiEvents.Emit(E::TacticsClose(false, false, false));
    } else {
        overlay_->ShowToast("Tactics invalid - " + e.message());
    }
}

void MatchDayLoaderGVX::OnMatchCompleted(const E::MatchCompleted& e) {
    // Both scores start at 0, and a side without statistics keeps that value.
    int home = 0, away = 0;
    if (cMatchStats* stats = e.matchStats()) {
        if (auto it = stats->teams.find(TeamID::HOME); it != stats->teams.end()) home = it->second.score;
        if (auto it = stats->teams.find(TeamID::AWAY); it != stats->teams.end()) away = it->second.score;
    }
    const bool userHome = matchdayData.GetUserTeamID() == TeamID::HOME;
    // The result is named from the user's point of view: at 1 to 3 with the user away, mine is 3
    // and theirs 1, which logs matchWin.
    const int mine = userHome ? home : away, theirs = userHome ? away : home;
    const char* result = mine > theirs ? "matchWin" : mine < theirs ? "matchLose" : "matchDraw";
    FirebaseEventLogger::LogEvent(result, "ratingDifference", RatingDifference(), false);
    Destroy();
    LoadBackToMenu(postMatchType);
}

void MatchDayLoaderGVX::OnMatchFailed(const E::MatchFailed& e) {
    FirebaseEventLogger::LogEvent("matchFailed", false);
    if (!e.reason().empty()) overlay_->ShowToast(e.reason());
    Destroy();
    // Passing Division takes the branch that refreshes the account from the server, whatever type
    // the failed match had.
    LoadBackToMenu(MatchType::Division);
}

void MatchDayLoaderGVX::OnTutorialMatchCompleted(const E::TutorialMatchCompleted&) {
    FirebaseEventLogger::LogEvent("matchTutorialComplete", false);
    Destroy();
    // The flag is cleared before the main scene is loaded, so that the scene does not find the
    // tutorial still requested.
    GVX::GVXController::launchTutorial = false;
    MatchSceneHost::Current().LoadScene("Main");
}

void MatchDayLoaderGVX::OnServerPauseDone(const E::OnServerPauseDone&) {
    if (MatchController* controller = seController()) controller->ServerPauseDone();
}

// A friendly switches the overlay's flow at once. Other types first ask the server for fresh
// account data and switch the flow when the request runs its action.
void MatchDayLoaderGVX::LoadBackToMenu(MatchType type) {
    if (type == MatchType::Friendly) {
        overlay_->SwitchFlow(PostMatchFlow::PostFriendlyMatch);
        return;
    }
    if (!serverCalls) {
        Debug::LogError("MatchDayLoaderGVX - no server-call controller to bring the account up to date after the match");
        return;
    }
    // The request may end after the loader is gone: its own overlay goes with the action.
    std::shared_ptr<AppMatchOverlay> keep = ownOverlay_;
    // The action captures these two locals and not the loader, which may be gone by then. For an
    // overlay that was passed in, keep is empty, so its owner must keep it alive until the request
    // has ended.
    AppMatchOverlay* overlay = overlay_;
    serverCalls->RequestServerCall(std::make_shared<GVX::GetMatchReadyData>(
        [keep, overlay] { overlay->SwitchFlow(PostMatchFlow::PostMatch); }));
}

}  // namespace ME
