#pragma once
// One side of the match day: names, badge, kit, manager, players, the user's
// in-match tactics bookkeeping (cards and injuries per player id), the
// stadium the side plays in and, after the match, its goals.
#include "match/day/MatchdayKit.h"
#include "match/day/MatchdayPlayer.h"
#include "me/geometry/Ref.h"
#include "me/setup/cTactics.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ME {

class MatchdayManager {
public:
    std::string Name;
    int Appearance = 0;
    void SetName(std::string name) { Name = std::move(name); }
    void SetAppearance(int value) { Appearance = value; }
};

class MatchdayGoal {
public:
    int playerid = 0;
    int time = 0;  // match minute
    int type = 0;  // 0 open play, 1 penalty, 4 own goal
};

// The user's in-match tactics: cards and injuries of the side's players
// during the match, by player id, and the change the tactics screen made.
class MatchdayTactics {
public:
    // The changed tactics the next confirmation hands to the engine; none
    // when nothing was changed.
    Ref<cTactics> ModifiedMatchTactics;
    // A confirmed change the engine has not brought on yet.
    bool TacticsPending = false;

    void RecordYellowCard(int playerID) { ++yellowCards_[playerID]; }
    void RecordSendingOff(int playerID) { sentOff_.insert(playerID); }
    void RecordInjury(int playerID) { injured_.insert(playerID); }
    int YellowCards(int playerID) const;
    bool IsSentOff(int playerID) const { return sentOff_.count(playerID) != 0; }
    bool IsInjured(int playerID) const { return injured_.count(playerID) != 0; }

private:
    std::map<int, int> yellowCards_;
    std::set<int> sentOff_;
    std::set<int> injured_;
};

// One stand of the match stadium.
struct MatchdayStadiumPiece {
    int position = 0;  // North 0 ... North_West 7
    int level = 0;
    bool underConstruction = false;
    int roofType = 1;
    bool isCorner = false;
    bool leftCap = true;
    bool rightCap = true;
};

class MatchdayStadium {
public:
    std::string name;
    int capacity = 0;
    int attendance = 0;
    int pitchType = -1;  // the grass cut; -1: not set
    std::vector<MatchdayStadiumPiece> pieces;
    void Populate(std::string stadiumName, int stadiumCapacity, int stadiumAttendance) {
        name = std::move(stadiumName);
        capacity = stadiumCapacity;
        attendance = stadiumAttendance;
    }
};

class MatchdayTeam : public RefCounted {
public:
    explicit MatchdayTeam(int teamID) : teamID_(teamID) {}

    int TeamID() const { return teamID_; }
    void Populate(std::string name, std::string nameMedium, std::string nameShort, std::string logoFilename);
    void AddPlayer(MatchdayPlayer player) { players.push_back(std::move(player)); }
    // The side's club colours (hexadecimal colour texts), apart from its kits.
    void SetTeamColours(std::string primary, std::string secondary, std::string tertiary) {
        primaryColour = std::move(primary);
        secondaryColour = std::move(secondary);
        tertiaryColour = std::move(tertiary);
    }

    // The reason the team cannot be played, or none when it can.
    std::optional<std::string> ValidationError() const;

    std::string name, nameMedium, nameShort, logoFilename;
    MatchdayKit kit;
    std::string primaryColour, secondaryColour, tertiaryColour;
    int badgeID = 0;
    int bannerID = 0;
    MatchdayManager manager;
    std::vector<MatchdayPlayer> players;
    MatchdayTactics tactics;
    MatchdayStadium stadium;
    std::vector<MatchdayGoal> goals;
    int score = 0;
    int pens = 0;

private:
    int teamID_;
};

}  // namespace ME
