#pragma once
// A player's form (a rating from 3 to 10 built from weighted successes and
// tries plus bonuses) and confidence (a level around a base that jumps after
// events and decays back). Both are timelines in simulation time, so states
// simulated again after a rollback rebuild them identically.
#include "me/geometry/Ref.h"
#include "me/geometry/cMatchList.h"

#include <array>
#include <cstdint>

namespace ME {

class cPlayer;

// A player's line; form events name the lines they apply to as a mask.
enum class formPlayerTypes : std::int32_t { keeper = 1, defender = 2, midfield = 4, forward = 8 };
enum class formAddonTypes : std::int32_t { GOAL = 1, YELLOW_CARD = 2, OWN_GOAL = 3, RED_CARD = 4, LOSING = 5 };

class cFormSection : public cMatchSection {
public:
    float success = 0.0f;
    float tries = 0.0f;
    float addons = 0.0f;
    // Starts at cMatch::simTime + timeOffset.
    cFormSection(float success_, float tries_, float addons_, float timeOffset);
};

class cConfidenceSection : public cMatchSection {
public:
    float level = 0.0f;  // magnitude, 0 or more
    std::int32_t sign = 1;
    cConfidenceSection(float level_, std::int32_t sign_, float timeOffset);
};

class cForm {
public:
    cMatchList formList;
    cPlayer* player;  // the owner; not owned

    explicit cForm(cPlayer* player_);

    // The rating from the section in force now; `time` weighs it by time played.
    float get(float time) const;
    void adjust(float successChange, float triesChange, float addonsChange);
    // Pairs are {failure, success}; no confidence pair leaves confidence alone.
    void AddWinOrLoss(std::int32_t types, bool succeeded, const std::array<float, 2>* confidence,
                      const std::array<float, 2>& form);
    void AddWin(std::int32_t types, float confidenceChange, float formWeight);
    void AddLoss(std::int32_t types, float confidenceChange, float formWeight);
    // GOAL +1, OWN_GOAL -1; YELLOW_CARD -1 and RED_CARD / LOSING -2 each on
    // one draw of the match generator above 0.8 / 0.9.
    void updateAddons(formAddonTypes type);

private:
    bool matches(std::int32_t types) const;
};

class cConfidence {
public:
    cMatchList matchList;
    float baseLevel;
    float halfLife;
    // The cache of the last answer: the level at currentTime. A new player's
    // cache holds the base level, the level every time has before a change.
    float currentLevel;
    float currentTime = 0.0f;
    cPlayer* player;  // the owner; not owned

    explicit cConfidence(cPlayer* player_);

    // Level at cMatch::simTime + offset (cached per time).
    float get(float offset);
    // Applies a change now; returns the new magnitude plus the base level.
    float set(float delta);
};

}  // namespace ME
