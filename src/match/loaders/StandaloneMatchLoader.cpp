/*
 * Prepares the shared match-day context for a standalone match and passes match inputs on to the
 * running engine. The constructor sets the run mode, the features and the run listeners;
 * LoadMatchdayData then checks the kit ids, builds the fixture and fills the teams, with the user
 * at home. Inputs are accepted once the stored controller has an engine with a match. The run
 * listeners are kept apart from the base's and last until EndRun or destruction.
 */
#include "match/loaders/StandaloneMatchLoader.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/interaction/MatchInput.h"
#include "me/interaction/MatchInteractions.h"
#include "me/setup/MatchdayData.h"
#include "platform/Debug.h"

#include <cctype>

namespace ME {

namespace E = MatchdayEvent;

namespace {

constexpr int STADIUM_POSITIONS = 8;  // North ... North_West

// Accepts an optional leading minus and then at least one digit: "12" and "-3" pass, while "-",
// "12a" and an empty text do not.
bool isWholeNumber(const std::string& text) {
    if (text.empty()) return false;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

}  // namespace

StandaloneMatchLoader::StandaloneMatchLoader() {
    // Features, run mode and the multiplayer mark go into shared objects, and the destructor does
    // not take them back.
    for (MatchdayFeature f : {MatchdayFeature::Minimap, MatchdayFeature::OverviewStats, MatchdayFeature::Stats,
                              MatchdayFeature::Tactics, MatchdayFeature::Ratings})
        EnableFeature(f);
    matchdayData.SetIsMultiplayerMatch(true);
    matchdayData.SetMatchRunMode(MatchRunMode::Standalone);
    // The formation table's own cells.
    MatchdayData::SetFormationPosHandler({});
    subscribeRun(true);
}

// The base destructor removes only its own list, so these listeners must go here, while the
// derived object still exists. After EndRun this removes them a second time, so RemoveListener has
// to accept an absent listener.
StandaloneMatchLoader::~StandaloneMatchLoader() { subscribeRun(false); }

// These five are not in the base's subscribe, so its removal at the end of a match leaves them in
// place and the run events can still be heard.
void StandaloneMatchLoader::subscribeRun(bool add) {
    using L = StandaloneMatchLoader;
    auto on = [this, add](auto method) {
        if (add) events.AddListener(this, method);
        else events.RemoveListener(this, method);
    };
    on(&L::OnMatchInputEvent);
    on(&L::OnMatchPauseReady);
    on(&L::OnRunStart);
    on(&L::OnRunCompleted);
    on(&L::OnRunFailed);
}

void StandaloneMatchLoader::EndRun() { subscribeRun(false); }

// A style name wins over a number. Any whole number that ParseStyle does not take, such as "12",
// becomes noStripes; any other text gives no style.
std::optional<MatchdayKitStyle> StandaloneMatchLoader::KitStyleOf(const std::string& kitID) {
    if (std::optional<MatchdayKitStyle> style = MatchdayKit::ParseStyle(kitID)) return style;
    if (isWholeNumber(kitID)) return MatchdayKitStyle::noStripes;
    return std::nullopt;
}

bool StandaloneMatchLoader::AddCustomDataToTeam(const SeFixtureInfo::SeFixtureInfoTeamData& teamData,
                                                MatchdayTeam& team) {
    // Both ids are resolved before the kit is touched, so a false result leaves the team as it
    // was.
    std::optional<MatchdayKitStyle> home = KitStyleOf(teamData.kitID), away = KitStyleOf(teamData.kitIDAway);
    if (!home || !away) return false;
    team.kit.SetHomeKits(teamData.colour, teamData.numberColour);
    team.kit.SetAwayKits(teamData.colourAway, teamData.numberColourAway);
    team.kit.SetHomeKitStyle(*home);
    team.kit.SetAwayKitStyle(*away);
    team.kit.SetLogo(teamData.logoFilename);
    return true;
}

Ref<MatchdayFixtureRecord> StandaloneMatchLoader::MatchdayFixtureFactory(std::shared_ptr<SeFixtureInfo> fixtureInfo,
                                                                         DateTime fixtureTime, int fixtureSeed) const {
    Ref<MatchdayFixtureRecord> fixture = makeRef<MatchdayFixtureRecord>();
    // The stadium the record names, full to its capacity.
    const std::string stadium = fixtureInfo && fixtureInfo->fixtureInfo ? fixtureInfo->fixtureInfo->stadium : "";
    // The inner record is checked as well as the outer one; if either is absent the capacity, and
    // with it the attendance, is 0.
    const int capacity = fixtureInfo && fixtureInfo->fixtureInfo ? fixtureInfo->fixtureInfo->capacity : 0;
    // The record is moved away here, so the stadium and capacity have to be read above.
    fixture->SetFixtureInfo(std::move(fixtureInfo));
    fixture->SetRandomSeed(fixtureSeed);
    fixture->SetTime(fixtureTime);
    fixture->SetStadium(stadium, capacity, capacity);
    fixture->SetCompetition(0, "Match", 0, "", 0, false, 0);
    return fixture;
}

bool StandaloneMatchLoader::LoadMatchdayData(std::shared_ptr<SeFixtureInfo> fixtureInfo, DateTime fixtureTime,
                                             int fixtureSeed, Ref<SeFixtureInfo::SeFixtureInfoTeamData> homeTeam,
                                             Ref<SeFixtureInfo::SeFixtureInfoTeamData> awayTeam) {
    // Every kit id is checked before anything of the context changes.
    for (const SeFixtureInfo::SeFixtureInfoTeamData* t : {homeTeam.get(), awayTeam.get()}) {
        // An absent team is skipped, not rejected. The first id without a style ends the load:
        // with home ids "5" and "12a", the "5" passes as a number, and "12a" stops it if
        // ParseStyle does not know it either.
        if (!t) continue;
        for (const std::string* id : {&t->kitID, &t->kitIDAway}) {
            if (KitStyleOf(*id)) continue;
            const std::string message = "StandaloneMatchLoader - kit id \"" + *id + "\" of " + t->name +
                                        " names no kit style; the match data is left unchanged";
            Debug::LogError(message);
            events.Emit(E::MatchdayDataInvalid(message));
            return false;
        }
    }
    matchdayData.SetFixture(MatchdayFixtureFactory(std::move(fixtureInfo), fixtureTime, fixtureSeed));
    // The result of AddCustomDataToTeam can be ignored because the loop above has already proved
    // that both ids resolve.
    if (Ref<MatchdayTeam> home = matchdayData.SetHomeTeam(homeTeam)) AddCustomDataToTeam(*homeTeam, *home);
    if (Ref<MatchdayTeam> away = matchdayData.SetAwayTeam(awayTeam)) AddCustomDataToTeam(*awayTeam, *away);
    // OnMatchInputEvent sends inputs to the home side, so the two must change together.
    matchdayData.SetIsHomeTeam(true);
    // A complete stadium: a stand at each position, none under construction.
    if (MatchdayTeam* home = matchdayData.GetTeamByID(TeamID::HOME)) {
        // Clearing first keeps the list at one piece for each position 0 to 7, however often match
        // data is loaded.
        home->stadium.pieces.clear();
        for (int p = 0; p < STADIUM_POSITIONS; ++p) home->stadium.pieces.push_back({p, 0, false});
    }
    return true;
}

// Each link from controller to interactions may still be null before the match runs, so all are
// tested before use. A dropped input is logged but not queued, so it is not replayed once the
// match starts.
void StandaloneMatchLoader::OnMatchInputEvent(const E::MatchInputEvent& e) {
    MatchController* controller = seController();
    cSoccerEngine* engine = controller ? controller->SoccerEngine() : nullptr;
    if (!engine || !engine->match || !engine->match->interactions || !e.matchInput()) {
        Debug::LogError("StandaloneMatchLoader - a match input arrived with no running match; it is dropped");
        return;
    }
    engine->match->interactions->AddInput(e.matchInput().get(), TeamID::HOME);
}

}  // namespace ME
