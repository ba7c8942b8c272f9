#pragma once
// Fixtures for the assistant manager tests: a current match-day fixture with
// named players (looked up by matchday player id), and a running match whose
// score and user's side a test sets, whose players on the pitch it
// describes and whose recorded events (passes, challenges, shots) it adds
// and counts as the statistics do.
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "match/day/MatchdayPlayer.h"
#include "match/day/MatchdayTeam.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "me/player/cPlayer.h"
#include "me/setup/cMatchStats.h"
#include "me/team/cTeam.h"
#include "support/StatsStates.h"

#include <cstdint>
#include <memory>
#include <string>

namespace assistanttest {

// A current fixture whose home team holds the given players; cleared again
// when the object goes.
class NamedPlayers {
public:
    NamedPlayers() {
        fixture->SetRandomSeed(1);
        ME::MatchdayContext::instance().SetFixture(fixture);
    }
    ~NamedPlayers() { ME::MatchdayContext::instance().ResetData(); }

    void Add(int id, std::string forename, std::string surname, int rating = 0) {
        ME::MatchdayPlayer player;
        player.PlayerID = id;
        player.Forename = std::move(forename);
        player.Surname = std::move(surname);
        player.Rating = rating;
        fixture->homeTeam->AddPlayer(std::move(player));
    }

    ME::Ref<ME::MatchdayFixtureRecord> fixture = ME::makeRef<ME::MatchdayFixtureRecord>();
};

// A running match (attached as the match the statistics present) with a
// settable score and user's side.
class RunningMatch : public statstest::StatsMatchFixture {
public:
    void Score(ME::TeamID managed, int home, int away) {
        match().managedTeam = managed;
        match().matchStats->teams[ME::TeamID::HOME].score = static_cast<std::uint8_t>(home);
        match().matchStats->teams[ME::TeamID::AWAY].score = static_cast<std::uint8_t>(away);
    }

    // The side's player on the pitch with the number.
    ME::cPlayer& Player(ME::TeamID side, int number) { return *match().team(side)->players.get(number); }
    // Gives the side's player on the pitch a matchday id and a tactical position.
    void Describe(ME::TeamID side, int number, int id, ME::MatchdayTacticsData::TacticalPos position) {
        Player(side, number).attributes->id = id;
        Player(side, number).currentTacticalPos = position;
    }

    // Passes of the side's player: `made` reach number 1 of his side, `failed`
    // are intercepted by number 1 of the other.
    void Passes(ME::TeamID side, int number, int made, int failed) {
        for (int i = 0; i < made; ++i) {
            auto pass = std::make_shared<stats::PassEvent>(blank, number);
            Record(pass, side, 1);
        }
        for (int i = 0; i < failed; ++i) {
            auto intercept = std::make_shared<stats::InterceptedPassEvent>(blank);
            intercept->teamLostBall = side;
            intercept->playerPassing = number;
            Record(intercept, stats::OtherSide(side), 1);
        }
    }
    // Challenges of the side's player with number 1 of the other side: he
    // wins `won` (tackles) and loses `lost` (is tackled).
    void Challenges(ME::TeamID side, int number, int won, int lost) {
        for (int i = 0; i < won; ++i) Tackle(side, number, 1);
        for (int i = 0; i < lost; ++i) Tackle(stats::OtherSide(side), 1, number);
    }
    // A shot of the side's player at the time.
    void Shot(ME::TeamID side, int number, float time) {
        auto shot = std::make_shared<stats::ShotEvent>(blank, true, false);
        shot->eventTime = time;
        Record(shot, side, number);
    }

private:
    void Tackle(ME::TeamID side, int tackler, int tackled) {
        auto tackle = std::make_shared<stats::TackleEvent>(blank, tackler, side, false, stats::StatsVector{0, 0, 0});
        tackle->playerTackled = tackled;
        Record(tackle, side, tackler);
    }
    // Records the event and counts it at once, as when the viewer reaches it.
    void Record(const stats::MatchEventPtr& event, ME::TeamID side, int onBall) {
        event->team = side;
        event->playerOnBall = onBall;
        stats::MatchEventManager::Instance().AddNewEvent(event, true);
        stats::MatchEventManager::Instance().EventWaitingRoom(1e9f, 0.0f);
    }

    ME::cState blank;
};

}  // namespace assistanttest
