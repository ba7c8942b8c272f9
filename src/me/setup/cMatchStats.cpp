/*
 * Turns match events into running totals for the two sides and their players. init has to run
 * first, because it creates the side entries that team() looks up, and a lookup for an absent side
 * throws. Event times pass through toClockTime before they are stored. The register methods raise
 * hasChanges, and those that add something to the match timeline also raise timingEventsChanged,
 * so readers can tell which data to fetch again.
 */
#include "me/setup/cMatchStats.h"

#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

// AWAY for HOME, and HOME for anything else (as the engine root's otherTeam).
TeamID otherSide(TeamID side) { return side == TeamID::HOME ? TeamID::AWAY : TeamID::HOME; }

// Nearest integer, halves to the even neighbour, whatever the rounding mode.
double roundHalfEven(double v) {
    double r = std::round(v);  // halves away from zero
    // For 2.5 the half is 1.25, which rounds to 1 and doubles to 2; for 3.5 it is 1.75, which
    // gives 2 and then 4. Only exact halves are recomputed here.
    if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
    return r;
}

void checkNumberSlot(int playerNum, const char* what) {
    if (playerNum < 0 || playerNum >= cTeamStats::NUMBER_SLOTS)
        throw std::out_of_range(std::string("cMatchStats::") + what + ": player number " + std::to_string(playerNum) +
                                " is outside 1 to 16");
}

}  // namespace

void cMatchStats::init(cSoccerEngine* soccerEngine_) {
    soccerEngine = soccerEngine_;
    teams.clear();
    domination.clear();
    // operator[] creates each side here and team() never does, so a side that is not in KEY::teams
    // makes later lookups throw.
    for (TeamID side : KEY::teams) {
        cTeamStats& stats = teams[side];
        initPlayerStats(stats);
    }
    time = 0.0f;
    hasChanges = true;
    timingEvents.clear();
    timingEventsChanged = true;
}

void cMatchStats::initPlayerStats(cTeamStats& teamStats) {
    if (!fixtureInfo) fixtureInfo = SeFixtureInfo().fixtureInfo;
    teamStats.playerStats = {};
    // Starting at 1 leaves entry 0 empty, which lets number 0 stand for nobody.
    for (int n = 1; n < cTeamStats::PLAYER_STATS_SIZE; ++n)
        teamStats.playerStats[static_cast<std::size_t>(n)] = createPlayerStatsEntry();
}

cTeamStats& cMatchStats::team(TeamID side) {
    auto it = teams.find(side);
    if (it == teams.end())
        throw std::out_of_range("cMatchStats: no statistics for side " + std::to_string(static_cast<int>(side)));
    return it->second;
}

cPlayerStats& cMatchStats::playerStatsOf(cTeamStats& stats, int playerNum) const {
    if (playerNum < 1 || playerNum >= cTeamStats::PLAYER_STATS_SIZE ||
        !stats.playerStats[static_cast<std::size_t>(playerNum)])
        throw std::out_of_range("cMatchStats: player number " + std::to_string(playerNum) + " is outside 1 to 16");
    return *stats.playerStats[static_cast<std::size_t>(playerNum)];
}

float cMatchStats::toClockTime(float t, bool FTclamp) const {
    float c = matchClockTime(t);
    // In period 1 a clock of 5520 becomes 5400. Any other period keeps its time, so extra time can
    // run on past 90:00.
    if (FTclamp && matchPeriod() == 1 && c > FULL_TIME_CLOCK) c = FULL_TIME_CLOCK;
    return c;
}

void cMatchStats::registerTimingEvent(float t, int type) {
    // The key is left unclamped: with the clamp, two events in the second half's added time would
    // both land on 5400 and the later one would be dropped below.
    float key = toClockTime(t, false);
    for (const auto& [when, existing] : timingEvents)
        if (existing == type) return;
    if (timingEvents.count(key)) return;
    timingEvents.emplace(key, type);
    hasChanges = true;
    timingEventsChanged = true;
}

void cMatchStats::updatePossession(TeamID side, float timeOnBall) {
    cTeamStats& own = team(side);
    cTeamStats& other = team(otherSide(side));
    own.realPoss += timeOnBall;
    float total = own.realPoss + other.realPoss;
    // Before either side has had the ball the shares are equal, not 0/0.
    float d = total == 0.0f ? 0.0f : (own.realPoss - other.realPoss) / total;
    // The square root widens small leads. With 60 and 40 seconds on the ball d is 0.2, a is about
    // 0.447, and the shares become 1.447 and 0.553. The root needs a non-negative input, so the
    // sign is put back afterwards.
    float a = std::sqrt(std::fabs(d));
    if (d < 0.0f) a = -a;
    own.poss = 1.0f + a;
    other.poss = 1.0f - a;
    domination.emplace_back(side, timeOnBall);
    if (domination.size() > MAX_DOMINATION) domination.erase(domination.begin());
    hasChanges = true;
}

void cMatchStats::updateFitness(TeamID side, int playerNum, float fitness) {
    playerStatsOf(team(side), playerNum).fitness = static_cast<float>(roundHalfEven(fitness));
}

void cMatchStats::updatePerf(TeamID side, int playerNum, float perf) {
    float tenths = perf * 10.0f;
    playerStatsOf(team(side), playerNum).performance = static_cast<float>(roundHalfEven(tenths)) / 10.0f;
}

void cMatchStats::updateShootout(const std::array<TeamID, 2>& order, const std::array<int, 2>& score) {
    team(order[0]).shootout = static_cast<std::uint8_t>(score[0]);
    team(order[1]).shootout = static_cast<std::uint8_t>(score[1]);
}

void cMatchStats::registerGoal(TeamID credited, TeamID scorerSide, int n, int goalType, float t, TeamID assistSide,
                               int assistNum, int prevAction) {
    // The side and scorer lookups that can throw come before the first counter changes, so a bad
    // side or scorer number leaves the statistics as they were.
    float c = toClockTime(t, true);
    cTeamStats& creditedStats = team(credited);
    const bool ownGoal = goalType == GOAL_TYPE_OWN_GOAL;
    // The scorer's entry is on the credited side, under his own number, even
    // for an own goal: readers resolve goal type 4 against the other side.
    TeamID entrySide = ownGoal ? otherSide(scorerSide) : scorerSide;
    cTeamStats& entry = team(entrySide);
    cPlayerStats& scorer = playerStatsOf(entry, n);

    int assister = 0;
    cPlayerStats* assisterStats = nullptr;
    // Own goals, an assist from the side not credited and a scorer named as his own assister all
    // leave assister at 0.
    if (!ownGoal && assistSide == credited && assistNum != n) {
        // A number without a player entry (0 is "nobody") credits no assist
        // instead of losing the goal.
        cTeamStats& assisting = team(assistSide);
        if (assistNum >= 1 && assistNum < cTeamStats::PLAYER_STATS_SIZE &&
            assisting.playerStats[static_cast<std::size_t>(assistNum)]) {
            assisterStats = &*assisting.playerStats[static_cast<std::size_t>(assistNum)];
            assister = assistNum;
        }
    }

    countMatchGoal(credited, goalType);
    creditedStats.score = static_cast<std::uint8_t>(creditedStats.score + 1);
    if (assisterStats) assisterStats->assists += 1;

    auto& goals = entry.scorerInfo[static_cast<std::size_t>(n)];
    // The list is created with the first goal, so a player with three goals appears only once in
    // scorerIDs.
    if (!goals) {
        goals.emplace();
        entry.scorerIDs.push_back(n);
    }
    goals->emplace_back(std::floor(c), goalType, assister, n);

    if (ownGoal) {
        scorer.ownGoals += 1;
    } else {
        scorer.goalsScored += 1;
        // A goal from a shot is counted here as one shot and one shot on target, so reporting the
        // same shot separately would count it twice.
        if (prevAction == ACTION_SHOOT) registerEvent(entrySide, n, "shotot");
    }
    hasChanges = true;
    timingEventsChanged = true;
}

void cMatchStats::registerEvent(TeamID side, int n, const std::string& type) {
    // One call stands for one event, because the narrower types include the wider ones: "cpass"
    // also adds a pass, "shotot" and "shotBlocked" also add a shot. "inter" and "tackle" have
    // player figures only, "corner" a side counter only. The side counters wrap to 0 after 255.
    cTeamStats& stats = team(side);
    auto bump = [](std::uint8_t& counter) { counter = static_cast<std::uint8_t>(counter + 1); };
    if (type == "pass") {
        bump(stats.pass);
    } else if (type == "cpass") {
        bump(stats.pass);
        bump(stats.cpass);
    } else if (type == "shot") {
        bump(stats.shot);
    } else if (type == "shotot") {
        bump(stats.shot);
        bump(stats.shotot);
    } else if (type == "shotBlocked") {
        bump(stats.shot);
        bump(stats.shotBlocked);
    } else if (type == "corner") {
        bump(stats.corner);
    }

    // A number without a player entry, such as 0, has been counted for the side by now but has no
    // figures of its own to raise.
    if (n < 0 || n >= cTeamStats::PLAYER_STATS_SIZE || !stats.playerStats[static_cast<std::size_t>(n)]) return;
    cPlayerStats& player = *stats.playerStats[static_cast<std::size_t>(n)];
    if (type == "pass") {
        player.passes += 1;
    } else if (type == "cpass") {
        player.passes += 1;
        player.successfulPasses += 1;
    } else if (type == "shot") {
        player.shots += 1;
    } else if (type == "shotot") {
        player.shots += 1;
        player.shotsOnTarget += 1;
    } else if (type == "inter") {
        player.intercepts += 1;
    } else if (type == "tackle") {
        player.tackles += 1;
    }
    hasChanges = true;
}

void cMatchStats::registerInjury(TeamID side, int n, int injuryId, int length, float t) {
    // Checked before anything changes, since n indexes injInfo directly. An injury needs no player
    // entry, so the wider range of 0 to 18 applies.
    checkNumberSlot(n, "registerInjury");
    float c = toClockTime(t, true);
    cTeamStats& stats = team(side);
    auto& injuries = stats.injInfo[static_cast<std::size_t>(n)];
    if (!injuries) {
        injuries.emplace();
        stats.injIDs.push_back(n);
    }
    injuries->emplace_back(std::floor(c), length, injuryId);
    hasChanges = true;
    timingEventsChanged = true;
}

void cMatchStats::registerCard(TeamID side, int n, const std::string& cardType, float t) {
    float c = toClockTime(t, true);
    cTeamStats& stats = team(side);
    cPlayerStats& player = playerStatsOf(stats, n);
    const std::size_t slot = static_cast<std::size_t>(n);
    bool red = cardType == "rc";
    if (cardType == "yc") {
        stats.yc = static_cast<std::uint8_t>(stats.yc + 1);
        player.yellowCards += 1;
        if (!stats.ycInfo[slot]) {
            stats.ycInfo[slot].emplace();
            stats.ycIDs.push_back(n);
        }
        stats.ycInfo[slot]->push_back(std::floor(c));
        // A second yellow is also a red.
        if (player.yellowCards >= 2) red = true;
    }
    // Reached by a direct red or by a second yellow. With yellows at 1200 and 3000, yc is 2, rc is
    // 1, ycInfo holds both times and rcInfo holds 3000.
    if (red) {
        stats.rc = static_cast<std::uint8_t>(stats.rc + 1);
        player.redCards += 1;
        // rcInfo is a plain float that starts at 0, so rcIDs is what tells a player sent off from
        // one without a red card.
        stats.rcInfo[slot] = std::floor(c);
        stats.rcIDs.push_back(n);
    }
    hasChanges = true;
    timingEventsChanged = true;
}

void cMatchStats::registerSub(TeamID side, int playerOn, int playerOff, float t) {
    cTeamStats& stats = team(side);
    stats.sub.emplace_back(std::floor(toClockTime(t, true)), playerOn, playerOff);
    hasChanges = true;
    timingEventsChanged = true;
}

}  // namespace ME
