/*
 * Holds a player's identity, looks, attributes and match figures as plain public fields with
 * defaults. Nothing here checks ranges or keeps related fields in step, so whoever fills a player
 * must do both. The full name and time played are worked out from the current fields on each call,
 * so later edits show at once.
 */
#pragma once
// One player of a match-day team, with his attribute values, as the overlay,
// the 3D scene and the statistics read him.
#include <cstdint>
#include <string>
#include <vector>

namespace ME {

class MatchdayPlayerAttributes {
public:
    float AerialAbility = 0, Pace = 0, Strength = 0, Aggression = 0, Composure = 0, Concentration = 0,
          Creativity = 0, Leadership = 0, Movement = 0, Positioning = 0, WorkRate = 0, Distribution = 0,
          Handling = 0, Flair = 0, Marking = 0, Tackling = 0, Finishing = 0, Dribbling = 0, Longshots = 0,
          Crossing = 0, Control = 0, LongPassing = 0, Passing = 0, Corners = 0, Freekicks = 0, Penalties = 0,
          Stamina = 0, Volleying = 0, Workrate = 0, CommandOfArea = 0, OneOnOnes = 0, ShotStopping = 0,
          SavingPenalties = 0;

    // Overwrites the four keeper values rather than adding to them. All parameters are floats, so
    // swapped arguments would compile unnoticed.
    void AddKeeperAttributes(float commandOfArea, float oneOnOnes, float shotStopping, float savingPenalties) {
        CommandOfArea = commandOfArea;
        OneOnOnes = oneOnOnes;
        ShotStopping = shotStopping;
        SavingPenalties = savingPenalties;
    }
};

class MatchdayPlayer {
public:
    int PlayerID = 0;  // 0 marks an empty line-up entry of a post-match fixture
    std::string Forename, Surname, Shortname, KitName;
    std::uint8_t Height = 0;
    float Weight = 0.0f;
    int SkinColour = 0, HairStyle = 0, HairColour = 0, FacialHair = 0;
    bool LongSleeves = false;
    int Number = 0, Role = 0, Pos = 0, PreferredPos = 0, Rating = 0;
    float Fitness = 0.0f, Morale = 0.0f;
    std::string Foot;
    MatchdayPlayerAttributes Attributes;
    std::vector<int> Chemistry;
    int CountryID = 0;
    std::string Nationality = "English";
    std::string Ethnicity;
    bool IsInjured = false;
    std::int16_t timeStarted = 0, timeFinished = 0;
    std::uint8_t performance = 0;
    std::int16_t GoalsScored = 0;

    // The space is added even when a name is empty, so a lone surname comes back with a leading
    // space.
    std::string Fullname() const { return Forename + " " + Surname; }
    // Start 60 and finish 90 give 30. While timeFinished is still 0, a player with start 60 gives
    // -60, so read this only after both are set.
    std::int16_t TimePlayed() const { return static_cast<std::int16_t>(timeFinished - timeStarted); }
};

}  // namespace ME
