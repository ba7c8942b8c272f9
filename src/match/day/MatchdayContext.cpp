/*
 * Gives each thread one match context and passes the values shared with the engine straight
 * through to MatchdayData, so a write here is what the engine reads next. A match is built in
 * order: SetFixture, then SetHomeTeam and SetAwayTeam, which need the fixture's engine record,
 * then Validate. Lookups of teams, tactics and players start from Fixture() and answer null
 * without one. The Execute methods hand a question to a registered callback, or log and give an
 * empty answer.
 */
#include "match/day/MatchdayContext.h"

#include "me/setup/MatchdayData.h"
#include "platform/Debug.h"

namespace ME {

namespace {

// The name must begin with "Execute": substr(7) drops those seven letters, so
// "ExecutePlayerStatHandler" points the reader to "RegisterPlayerStatHandler". A name shorter than
// seven characters would make substr throw.
void logMissing(const char* name) {
    Debug::LogError(std::string(name) + "() called before formation handler set. Make sure Register" +
                    (std::string(name).substr(7)) + "() is called first.");
}

}  // namespace

namespace {
// Constant-initialised, so it may be read after the context is gone.
thread_local bool contextAlive = false;
}  // namespace

// The first call on a thread runs the constructor, which clears the fixture and replaces the
// generator in MatchdayData, so anything put there earlier on that thread is lost.
MatchdayContext& MatchdayContext::instance() {
    thread_local MatchdayContext context;
    return context;
}

bool MatchdayContext::Alive() { return contextAlive; }

MatchdayContext::~MatchdayContext() { contextAlive = false; }

MatchdayContext::MatchdayContext() {
    contextAlive = true;
    // Reset leaves a generator seeded with 3, so the default one has to be assigned after it.
    Reset();
    // The generator a context starts with keeps the default seed.
    MatchdayData::Random = RNG();
}

RNG& MatchdayContext::Random() { return MatchdayData::Random; }

bool MatchdayContext::isHomeTeam() const { return MatchdayData::isHomeTeam; }
void MatchdayContext::SetIsHomeTeam(bool value) { MatchdayData::isHomeTeam = value; }
bool MatchdayContext::isMultiplayerMatch() const { return MatchdayData::isMultiplayerMatch; }
void MatchdayContext::SetIsMultiplayerMatch(bool value) { MatchdayData::SetIsMultiplayerMatch(value); }

void MatchdayContext::SetFixture(Ref<MatchdayFixtureRecord> fixture) {
    // The seed is read before the move empties the parameter. A null fixture clears the current
    // one and seeds with 0; setting the same fixture again restarts its random sequence.
    const int seed = fixture ? fixture->seed : 0;
    MatchdayData::matchFixture = std::move(fixture);
    MatchdayData::Random.SetSeed(seed);
}

bool MatchdayContext::HasFixture() const { return Fixture() != nullptr; }

// Null both for no fixture and for one that is not a MatchdayFixtureRecord, so HasFixture is false
// in either case.
MatchdayFixtureRecord* MatchdayContext::Fixture() const {
    return dynamic_cast<MatchdayFixtureRecord*>(MatchdayData::matchFixture.get());
}

Ref<MatchdayTeam> MatchdayContext::setTeam(Ref<SeFixtureInfo::SeFixtureInfoTeamData> team, bool home) {
    MatchdayFixtureRecord* fixture = Fixture();
    // Tested before anything is written, so a refused call changes neither record. A null team
    // takes this branch too.
    if (!fixture || !fixture->SeFixture || !fixture->SeFixture->fixtureInfo || !team) {
        Debug::LogError(std::string("MatchdayData::") + (home ? "SetHomeTeam" : "SetAwayTeam") +
                        "() No SeFixture. Ensure SetFixture() has been called first.");
        return nullptr;
    }
    // The Ref is copied into the engine record, not moved, because *team is read again below.
    SeFixtureInfo::SeFixtureInfoData& data = *fixture->SeFixture->fixtureInfo;
    (home ? data.home : data.away) = team;
    Ref<MatchdayTeam>& slot = home ? fixture->homeTeam : fixture->awayTeam;
    // A team already in the slot is reused, so pointers to it stay good. An empty slot gets a new
    // team, numbered 0 for home and 1 for away.
    slot = MatchdayTeamFactory(slot ? slot : makeRef<MatchdayTeam>(home ? 0 : 1), *team);
    return slot;
}

Ref<MatchdayTeam> MatchdayContext::SetHomeTeam(Ref<SeFixtureInfo::SeFixtureInfoTeamData> team) {
    return setTeam(std::move(team), true);
}
Ref<MatchdayTeam> MatchdayContext::SetAwayTeam(Ref<SeFixtureInfo::SeFixtureInfoTeamData> team) {
    return setTeam(std::move(team), false);
}

Ref<MatchdayTeam> MatchdayContext::MatchdayTeamFactory(Ref<MatchdayTeam> team,
                                                       SeFixtureInfo::SeFixtureInfoTeamData& record) {
    team->Populate(record.name, record.nameShort, record.nameShort, record.logoFilename);
    // Null entries are skipped and leave no gap: a record list of A, null, B appends A, then B.
    for (const Ref<SeFixtureInfo::SePlayerInfo>& entry : record.players) {
        if (!entry) continue;
        SeFixtureInfo::SePlayerInfo& p = *entry;
        MatchdayPlayer player;
        player.Forename = p.foreName;
        player.Surname = p.surName;
        player.Shortname = p.shortName();
        player.Pos = p.pos;
        player.PlayerID = p.id;
        player.Foot = p.foot;
        player.Rating = p.rating;
        player.Number = p.number;
        player.Weight = p.weight;
        player.PreferredPos = p.preferredPosition;
        player.SkinColour = p.skinColour;
        player.HairStyle = p.hairStyle;
        player.FacialHair = p.facialHair;
        player.LongSleeves = p.longSleeves;
        player.Fitness = p.fitness.value;
        // A reference into player, so the attributes must be filled before player is moved into
        // the team.
        MatchdayPlayerAttributes& a = player.Attributes;
        a.AerialAbility = p.aerialAbility.value;
        a.Pace = p.pace.value;
        a.Strength = p.strength.value;
        a.Aggression = p.aggression.value;
        a.Composure = p.composure.value;
        a.Concentration = p.concentration.value;
        a.Creativity = p.creativity.value;
        a.Leadership = p.leadership.value;
        a.Movement = p.movement.value;
        a.Positioning = p.positioning.value;
        a.WorkRate = p.workRate.value;
        a.Distribution = p.distribution.value;
        a.Handling = p.handling.value;
        a.Flair = p.flair.value;
        a.Marking = p.marking.value;
        a.Tackling = p.tackling.value;
        a.Finishing = p.finishing.value;
        a.Dribbling = p.dribbling.value;
        a.Longshots = p.longshots.value;
        a.Crossing = p.crossing.value;
        a.Control = p.control.value;
        a.LongPassing = p.longPassing.value;
        a.Passing = p.passing.value;
        a.Corners = p.corners.value;
        a.Freekicks = p.freekicks.value;
        a.Penalties = p.penalties.value;
        a.Stamina = p.stamina.value;
        a.Volleying = p.volleying.value;
        // Not a repeat of WorkRate above: the names differ in case and are separate fields with
        // separate sources.
        a.Workrate = p.workrate.value;
        a.CommandOfArea = p.commandOfArea.value;
        a.OneOnOnes = p.oneOnOnes.value;
        a.ShotStopping = p.shotStopping.value;
        a.SavingPenalties = p.savingPenalties.value;
        team->AddPlayer(std::move(player));
    }
    return team;
}

SeFixtureInfo::SeFixtureInfoData* MatchdayContext::GetFixtureInfoData() const {
    MatchdayFixtureRecord* f = Fixture();
    return f && f->SeFixture ? f->SeFixture->fixtureInfo.get() : nullptr;
}

SeFixtureInfo::SeFixtureInfoTeamData* MatchdayContext::GetUserSeFixtureInfoTeamData() const {
    SeFixtureInfo::SeFixtureInfoData* data = GetFixtureInfoData();
    if (!data) return nullptr;
    return (isHomeTeam() ? data->home : data->away).get();
}

// Any value other than HOME, UNDEFINED included, selects the away team. The answer is also null
// while that side's team is not set.
MatchdayTeam* MatchdayContext::GetTeamByID(TeamID team) const {
    MatchdayFixtureRecord* f = Fixture();
    if (!f) return nullptr;
    return (team == TeamID::HOME ? f->homeTeam : f->awayTeam).get();
}

MatchdayTactics* MatchdayContext::GetUserTactics() const {
    MatchdayTeam* t = GetTeamByID(isHomeTeam() ? TeamID::HOME : TeamID::AWAY);
    return t ? &t->tactics : nullptr;
}

MatchdayTactics* MatchdayContext::GetOtherUserTactics() const {
    MatchdayTeam* t = GetTeamByID(isHomeTeam() ? TeamID::AWAY : TeamID::HOME);
    return t ? &t->tactics : nullptr;
}

// Home is searched first, so an id present on both sides gives the home player. The pointer refers
// to the entry in the team's own list; fetch it again after the list changes.
const MatchdayPlayer* MatchdayContext::GetPlayerByID(int playerID) const {
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        const MatchdayTeam* t = GetTeamByID(side);
        if (!t) continue;
        for (const MatchdayPlayer& p : t->players)
            if (p.PlayerID == playerID) return &p;
    }
    return nullptr;
}

// Hour 20 is the first that counts: 19:45 is a day match, 20:00 a night match. Without a fixture
// the answer is false.
bool MatchdayContext::IsNightMatch() const {
    MatchdayFixtureRecord* f = Fixture();
    return f && f->time.Hour() > 19;
}

void MatchdayContext::Reset() {
    events.RemoveAllListeners();
    uiEvents.RemoveAllListeners();
    MatchdayData::Random = RNG(3);
    ResetData();
}

void MatchdayContext::ResetData() {
    SetIsHomeTeam(true);
    isSpectator = false;
    isTutorialMatch_ = false;
    multiplayerMatchReady_ = false;
    userUID.clear();
    // Assigned directly because SetFixture(nullptr) would also reseed the generator with 0, and
    // ResetData must leave the generator alone.
    MatchdayData::matchFixture = nullptr;
}

// The order of the checks matters: each one reads through a pointer that an earlier one proved
// present.
void MatchdayContext::Validate() const {
    const std::string tail = " Check this is being set by MatchdayDataLoader.";
    MatchdayFixtureRecord* f = Fixture();
    if (!f) throw MatchdayNotValidException("MatchdayNotValidException - Match 'fixture' is missing." + tail);
    if (!f->SeFixture) throw MatchdayNotValidException("MatchdayNotValidException - Match 'SeFixtureInfo' is missing." + tail);
    const SeFixtureInfo::SeFixtureInfoData* data = f->SeFixture->fixtureInfo.get();
    if (!data)
        throw MatchdayNotValidException(
            "MatchdayNotValidException - Match 'SeFixtureInfoData' inside 'SeFixtureInfo' is missing." + tail);
    if (!data->home)
        throw MatchdayNotValidException("MatchdayNotValidException - Match 'homeTeam' is missing from 'SeFixture'." + tail);
    if (!data->away)
        throw MatchdayNotValidException("MatchdayNotValidException - Match 'awayTeam' is missing from 'SeFixture'." + tail);
    // A match-day team that has not been built passes; only an existing one is asked for its
    // error.
    if (f->homeTeam)
        if (auto error = f->homeTeam->ValidationError())
            throw MatchdayNotValidException("MatchdayNotValidException - Match 'homeTeam' data is invalid. " + *error);
    if (f->awayTeam)
        if (auto error = f->awayTeam->ValidationError())
            throw MatchdayNotValidException("MatchdayNotValidException - Match 'awayTeam' data is invalid. " + *error);
}

// A 0 can be a real statistic or the sign of an absent handler; only the log line tells them
// apart.
int MatchdayContext::ExecutePlayerStatHandler(int playerID, int statType) const {
    if (playerStatHandler_) return playerStatHandler_(playerID, statType);
    logMissing("ExecutePlayerStatHandler");
    return 0;
}
int MatchdayContext::ExecutePlayerStatAverageHandler(int playerID, int statType) const {
    if (playerStatAverageHandler_) return playerStatAverageHandler_(playerID, statType);
    logMissing("ExecutePlayerStatAverageHandler");
    return 0;
}
// The club id is 16 bits wide here, while the association and competition lookups take an int, so
// a larger id is narrowed before the callback sees it.
std::string MatchdayContext::ExecuteGetClubShortNameHandler(std::int16_t clubID) const {
    if (clubShortNameHandler_) return clubShortNameHandler_(clubID);
    logMissing("ExecuteGetClubShortNameHandler");
    return {};
}
std::string MatchdayContext::ExecuteGetClubNameHandler(std::int16_t clubID) const {
    if (clubNameHandler_) return clubNameHandler_(clubID);
    logMissing("ExecuteGetClubNameHandler");
    return {};
}
int MatchdayContext::ExecuteGetLeagueAssociationIDHandler(int clubID) const {
    if (leagueAssociationHandler_) return leagueAssociationHandler_(clubID);
    logMissing("ExecuteGetLeagueAssociationIDHandler");
    return 0;
}
bool MatchdayContext::ExecuteCheckCompetitionExistsHandler(int clubID) const {
    if (competitionExistsHandler_) return competitionExistsHandler_(clubID);
    logMissing("ExecuteCheckCompetitionExistsHandler");
    return false;
}

}  // namespace ME
