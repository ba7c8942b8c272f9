#pragma once
// Fixtures for the assistant manager tests: a current match-day fixture with
// named players (looked up by matchday player id), and a running match whose
// score and user's side a test sets.
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "match/day/MatchdayPlayer.h"
#include "match/day/MatchdayTeam.h"
#include "me/setup/cMatchStats.h"
#include "support/StatsStates.h"

#include <cstdint>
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

    void Add(int id, std::string forename, std::string surname) {
        ME::MatchdayPlayer player;
        player.PlayerID = id;
        player.Forename = std::move(forename);
        player.Surname = std::move(surname);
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
};

}  // namespace assistanttest
