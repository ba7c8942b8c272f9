#pragma once
// The match-day context: the one object every piece of a match reads. It
// says which side the user plays, how the match runs (app match or
// standalone runner), which match view is shown and who the user is; it holds
// the current fixture with its two match-day teams and its engine match
// record, the two match-day event buses and the callbacks through which
// match code asks the app for data it does not own.
//
// What the engine reads of it (the current fixture, the multiplayer flag,
// the user's side, the match-day generator, the formation-position lookup)
// lives in the engine's ME::MatchdayData, and this context reads and writes
// it there, so there is one copy of each. Like the engine's values it is per
// thread: each thread that runs matches has its own context and buses.
#include "match/day/MatchdayEventManager.h"
#include "match/day/MatchdayEvents.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "me/geometry/RNG.h"
#include "me/setup/SeFixtureInfo.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace ME {

enum class MatchRunMode : int { None = 0, Project = 1, Standalone = 2 };

class MatchdayNotValidException : public std::runtime_error {
public:
    explicit MatchdayNotValidException(const std::string& text) : std::runtime_error("MatchdayData is invalid: " + text) {}
    MatchdayNotValidException() : std::runtime_error("MatchdayNotValidException") {}
};

class MatchdayContext {
public:
    enum MatchAdvertProvider { NO_EXTERNAL_ADS = 0, SELF_HOSTED = 1, BIDSTACK = 2, OTHER = 99 };

    using PlayerStatDelegate = std::function<int(int playerID, int statType)>;
    using GetClubNameDelegate = std::function<std::string(std::int16_t clubID)>;
    using GetLeagueAssociationIDDelegate = std::function<int(int clubID)>;
    using CheckCompetitionExistsDelegate = std::function<bool(int clubID)>;

    // The calling thread's context, made on first use.
    static MatchdayContext& instance();
    // Whether the calling thread's context exists: false before its first
    // use and once the thread's end has destroyed it, when objects that
    // outlive it (the scene's, at the program's exit) must leave its buses
    // alone.
    static bool Alive();
    ~MatchdayContext();
    // The match-day generator (the engine's, seeded from each fixture).
    static RNG& Random();

    MatchRunMode runMode = MatchRunMode::None;
    MatchView currentView = MatchView::Pitch;
    MatchView lastView = MatchView::Pitch;
    bool instantMatchMode = false;
    bool skipMatch = false;
    int matchAdvertType = NO_EXTERNAL_ADS;
    int matchAdvertLength = 30;
    int matchAdsToRequest = 3;
    std::vector<std::string> selfHostedAdvertURLs;
    int percentageOfMatchesToShowOurAds = 0;
    bool DEBUG_TOOLS_PROCESSING_MATCH_ENGINE = false;
    bool hasCustomFixture = true;
    bool debugFast2DPitchEngine = false;
    std::string userUID;
    bool isSpectator = false;

    MatchdayEventManager events;
    MatchdayEventManager uiEvents;

    // ---- flags ----
    bool isHomeTeam() const;
    void SetIsHomeTeam(bool value);
    bool isMultiplayerMatch() const;
    void SetIsMultiplayerMatch(bool value);
    bool isTutorialMatch() const { return isTutorialMatch_; }
    void SetIsTutorialMatch(bool value) { isTutorialMatch_ = value; }
    bool multiplayerMatchReady() const { return multiplayerMatchReady_; }
    void SetMultiplayerMatchReady(bool value) { multiplayerMatchReady_ = value; }
    void SetIsSpectator(bool value) { isSpectator = value; }
    void SetMatchRunMode(MatchRunMode mode) { runMode = mode; }
    bool IsRunningStandalone() const { return runMode == MatchRunMode::Standalone; }

    // ---- fixture and teams ----
    // Makes the fixture current and seeds the match-day generator with its seed.
    void SetFixture(Ref<MatchdayFixtureRecord> fixture);
    bool HasFixture() const;
    // The current fixture; none without one.
    MatchdayFixtureRecord* Fixture() const;
    // Stores the team record in the engine record and rebuilds the match-day
    // team from it; without a fixture or engine record, logs and returns none.
    Ref<MatchdayTeam> SetHomeTeam(Ref<SeFixtureInfo::SeFixtureInfoTeamData> team);
    Ref<MatchdayTeam> SetAwayTeam(Ref<SeFixtureInfo::SeFixtureInfoTeamData> team);
    // Fills the team from the record: names, then every present player, appended.
    static Ref<MatchdayTeam> MatchdayTeamFactory(Ref<MatchdayTeam> team, SeFixtureInfo::SeFixtureInfoTeamData& record);

    SeFixtureInfo::SeFixtureInfoData* GetFixtureInfoData() const;
    SeFixtureInfo::SeFixtureInfoTeamData* GetUserSeFixtureInfoTeamData() const;
    TeamID GetUserTeamID() const { return isHomeTeam() ? TeamID::HOME : TeamID::AWAY; }
    MatchdayTeam* GetTeamByID(TeamID team) const;
    MatchdayTactics* GetUserTactics() const;
    MatchdayTactics* GetOtherUserTactics() const;
    const MatchdayPlayer* GetPlayerByID(int playerID) const;
    bool IsNightMatch() const;

    // ---- lifecycle ----
    // New empty buses, the generator seeded with 3, then ResetData.
    void Reset();
    // The per-match part: home side, not spectator, not tutorial, not ready,
    // no user, no fixture. Buses, views, run mode, multiplayer flag,
    // callbacks and generator stay.
    void ResetData();
    void ResetUIEvents() { uiEvents.RemoveAllListeners(); }
    // Throws MatchdayNotValidException for the first missing or invalid part.
    void Validate() const;

    // ---- app callbacks; without one registered, Execute logs and answers 0, "" or false ----
    void RegisterPlayerStatHandler(PlayerStatDelegate handler) { playerStatHandler_ = std::move(handler); }
    void RegisterPlayerStatAverageHandler(PlayerStatDelegate handler) { playerStatAverageHandler_ = std::move(handler); }
    void RegisterGetClubShortNameHandler(GetClubNameDelegate handler) { clubShortNameHandler_ = std::move(handler); }
    void RegisterGetClubNameHandler(GetClubNameDelegate handler) { clubNameHandler_ = std::move(handler); }
    void RegisterGetLeagueAssociationIDHandler(GetLeagueAssociationIDDelegate handler) {
        leagueAssociationHandler_ = std::move(handler);
    }
    void RegisterCheckCompetitionExistsHandler(CheckCompetitionExistsDelegate handler) {
        competitionExistsHandler_ = std::move(handler);
    }
    int ExecutePlayerStatHandler(int playerID, int statType) const;
    int ExecutePlayerStatAverageHandler(int playerID, int statType) const;
    std::string ExecuteGetClubShortNameHandler(std::int16_t clubID) const;
    std::string ExecuteGetClubNameHandler(std::int16_t clubID) const;
    int ExecuteGetLeagueAssociationIDHandler(int clubID) const;
    bool ExecuteCheckCompetitionExistsHandler(int clubID) const;

    MatchdayContext(const MatchdayContext&) = delete;
    MatchdayContext& operator=(const MatchdayContext&) = delete;

private:
    MatchdayContext();
    Ref<MatchdayTeam> setTeam(Ref<SeFixtureInfo::SeFixtureInfoTeamData> team, bool home);

    bool isTutorialMatch_ = false;
    bool multiplayerMatchReady_ = false;
    PlayerStatDelegate playerStatHandler_, playerStatAverageHandler_;
    GetClubNameDelegate clubShortNameHandler_, clubNameHandler_;
    GetLeagueAssociationIDDelegate leagueAssociationHandler_;
    CheckCompetitionExistsDelegate competitionExistsHandler_;
};

}  // namespace ME
