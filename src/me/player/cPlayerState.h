#pragma once
// One player's part of a saved engine state. Decision sets are shared with
// the player; the timed-action list and the formation vectors are the
// state's own copies, so that a state loaded again restores the same values.
// The person's motion and the timed-action list are held by value: nothing
// but this record holds them, and a match saves some fifteen thousand of
// these records, each made and freed a minute later with its own blocks.
// A side's saved state builds its players' records in its own block
// (cTeamState::newPlayerRecord); a record made alone (makeRef) is freed alone.
#include "me/geometry/Ref.h"
#include "me/geometry/RefBlock.h"
#include "me/geometry/cMatchList.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/pitch/cPerson.h"
#include "me/pitch/cPersonState.h"
#include "me/player/cPlayerActions.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/MatchdayTacticsData.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>

namespace ME {

class cPlayer;

class cPlayerState : public RefCounted {
public:
    std::int32_t playerNum = 0;
    std::int32_t teamPos = 0;
    // Next to the two numbers above rather than with the formation fields,
    // and secondaryMarker beside decisionMade: a match keeps a few thousand
    // of these records, and so they fill 640 bytes instead of 656 (the
    // allocator's size classes step from 640 to 768).
    float formationReactionTime = 0.0f;
    cPersonState personState;
    float freshness = 0.0f;
    float startTime = 0.0f;
    float workDone = 0.0f;
    float energy = 0.0f;
    float dribbleChain = 0.0f;
    std::int32_t blockerNum = 0;
    bool standingOff = false;
    bool makeNewDecision = false;
    Ref<cPlayerDecisions> playerDecisions;
    cPlayerActions playerActions;  // the state's own list, never shared
    cPerson::RotationData currRotationData;
    cPerson::RotationData prevRotationData;
    Ref<v3d> formationPositionTemp;
    Ref<v3d> lastFormationFromBallPos;
    bool independentRun = false;
    indyTypes indyType = indyTypes::NONE;  // kept for the record layout; the save leaves it NONE
    v2d formationNoise{0.0f, 0.0f};
    v2d prevFormationNoise{0.0f, 0.0f};
    MatchdayTacticsData::TacticalPos tacticalPos = MatchdayTacticsData::TacticalPos::UNKNOWN;
    MatchdayTacticsData::PlayerRoles tacticalRole = MatchdayTacticsData::PlayerRoles::EMPTY;

    cPlayerState() = default;

    // The last holder's delete: the record's own block, or its part of the
    // side's block it was built in.
    static void operator delete(cPlayerState* p, std::destroying_delete_t) noexcept;
    static void operator delete(void* p) noexcept { ::operator delete(p); }
    // The plain new that the plain delete above pairs with (so that the
    // compiler sees a new and its delete from one family).
    static void* operator new(std::size_t size) { return ::operator new(size); }
    InRefBlock inBlock;

    // Developer check while re-simulating: every difference from the player
    // (team position, freshness, rotation, run) goes to the debug hook.
    void equals(cPlayer* player) const;

    // ---- team shape: what the shape code carries from one state to the next ----
    std::array<float, 13> formationNoiseValues{};
    float noiseSeedUpdateTime = 0.0f;
    float wideAttackingInfluence = 0.0f;
    float startThreat = 0.0f;
    float endThreat = 0.0f;
    float threat = 0.0f;
    float formationSpeed = 0.0f;
    Ref<v3d> formationPosition;
    Ref<v3d> formationPitchPos;

    // ---- rollback: the decision as this state left it ----
    // The decision record is the player's own and is changed in place by
    // every later decision, so a state simulated again after a rollback would
    // read when the abandoned future decided and for how long. The state
    // keeps what the next state reads of it, and which kind of decision set
    // the player last took.
    float decisionTime = cPlayerDecisions::DEFAULT_TIME;
    float decisionDuration = 0.0f;
    bool decisionMade = false;
    bool secondaryMarker = false;  // of the formation job below
    std::int32_t bestDecisionIndex = -1;
    eDecisionSet prevDecisionSet = eDecisionSet::UNDEFINED;
    // How each option of the decision came out (a decision that holds is
    // chosen again from them, and the shape code sends the player where the
    // winner said); the options' records are refilled by later decisions.
    // Packed (a state saves one for each option of every player's decision,
    // and a match holds a couple of hundred states at a time).
    struct OptionOutcome {
        float score = -1.0f;
        float duration = 0.0f;
        v2d runTarget{0.0f, 0.0f};
        std::uint8_t state = 0;  // an eDecisionState value
        bool pitchSpace = true;
    };
    static constexpr std::size_t MOST_OPTIONS = static_cast<std::size_t>(
        std::max({cPlayerDecisions::TOTAL_ON_BALL_DECISIONS, cPlayerDecisions::TOTAL_ATTACKING_DECISIONS,
                  cPlayerDecisions::TOTAL_DEFENSIVE_DECISIONS}));
    std::array<OptionOutcome, MOST_OPTIONS> decisionOptions{};
    std::int32_t consideredOptions = 0;
    std::int32_t completedOptions = 0;
    // The player's formation job (what it is, whom it is aimed at, how good
    // a marking it is) carries over from state to state, and the marking
    // options of the states so far only grow: the job and how many options
    // there were.
    std::int32_t formationAction = 0;  // a formationActions value (none)
    cPlayer* formationActionTarget = nullptr;  // not owned
    float markingDistanceScore = 0.0f;
    MatchdayTacticsData::PosPriority markingPriority = MatchdayTacticsData::PosPriority::NONE;
    std::size_t markingOptionCount = 0;
};

}  // namespace ME
