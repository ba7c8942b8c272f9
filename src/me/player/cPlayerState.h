#pragma once
// One player's part of a saved engine state. Decision sets are shared with
// the player; the timed-action list and the formation vectors are the
// state's own copies, so that a state loaded again restores the same values.
// The person's motion and the timed-action list are held by value: nothing
// but this record holds them, and a match saves some fifteen thousand of
// these records, each made and freed a minute later with its own blocks.
// A side's saved state builds its players' records in its own block
// (cTeamState::newPlayerRecord); a record made alone (makeRef) is freed alone.
// The fields are laid out to leave few holes (624 bytes a record, 696
// before): a side's block of its state and eleven records is 7,160 bytes,
// inside the allocator's 7,168-byte class where it took one of 8,192, and
// the history holds some four hundred such blocks.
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
    // How the player's facing was chosen, as cPerson::RotationData holds it
    // (the way, whom or what he faces, and yourGoal), in 24 bytes instead of
    // 32; saved and loaded whole.
    struct SavedRotation {
        Ref<v3d> point;
        cPerson* facingPlayer = nullptr;  // not owned
        cPerson::RotationMethod method = cPerson::RotationMethod::VELOCITY;
        bool yourGoal = false;

        SavedRotation() = default;
        explicit SavedRotation(const cPerson::RotationData& from)
            : point(from.point), facingPlayer(from.facingPlayer), method(from.method), yourGoal(from.yourGoal) {}
        void loadInto(cPerson::RotationData& to) const {
            to.method = method;
            to.facingPlayer = facingPlayer;
            to.point = point;
            to.yourGoal = yourGoal;
        }
    };

    // How one option of the decision came out.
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
    // The outcomes of a decision's options, field by field (260 bytes where
    // a list of the records above takes 300); an option never written reads
    // as OptionOutcome's defaults.
    class OptionOutcomes {
    public:
        void set(std::size_t k, const OptionOutcome& o) noexcept {
            scores_[k] = o.score;
            durations_[k] = o.duration;
            runTargets_[k] = o.runTarget;
            states_[k] = o.state;
            const auto bit = static_cast<std::uint16_t>(1u << k);
            groundOnly_ = static_cast<std::uint16_t>(o.pitchSpace ? groundOnly_ & ~bit : groundOnly_ | bit);
        }
        OptionOutcome operator[](std::size_t k) const noexcept {
            return {score(k), duration(k), runTarget(k), state(k), pitchSpace(k)};
        }
        float score(std::size_t k) const noexcept { return scores_[k]; }
        float duration(std::size_t k) const noexcept { return durations_[k]; }
        v2d runTarget(std::size_t k) const noexcept { return runTargets_[k]; }
        std::uint8_t state(std::size_t k) const noexcept { return states_[k]; }
        bool pitchSpace(std::size_t k) const noexcept { return ((groundOnly_ >> k) & 1u) == 0; }

    private:
        static_assert(MOST_OPTIONS <= 16, "one bit each of groundOnly_");
        // Each list starts as OptionOutcome's defaults (a score of -1, the
        // rest 0, pitchSpace true).
        static constexpr std::array<float, MOST_OPTIONS> unscored() {
            std::array<float, MOST_OPTIONS> all{};
            all.fill(-1.0f);
            return all;
        }
        std::array<float, MOST_OPTIONS> scores_ = unscored();
        std::array<float, MOST_OPTIONS> durations_{};
        std::array<v2d, MOST_OPTIONS> runTargets_{};
        std::array<std::uint8_t, MOST_OPTIONS> states_{};
        std::uint16_t groundOnly_ = 0;  // a set bit: that option's pitchSpace is false
    };

    std::int32_t playerNum = 0;
    std::int32_t teamPos = 0;
    float formationReactionTime = 0.0f;
    cPersonState personState;
    float freshness = 0.0f;
    float startTime = 0.0f;
    float workDone = 0.0f;
    float energy = 0.0f;
    float dribbleChain = 0.0f;
    std::int32_t blockerNum = 0;
    Ref<cPlayerDecisions> playerDecisions;
    cPlayerActions playerActions;  // the state's own list, never shared
    SavedRotation currRotationData;
    SavedRotation prevRotationData;
    Ref<v3d> formationPositionTemp;
    Ref<v3d> lastFormationFromBallPos;
    indyTypes indyType = indyTypes::NONE;  // kept for the record layout; the save leaves it NONE
    v2d formationNoise{0.0f, 0.0f};
    v2d prevFormationNoise{0.0f, 0.0f};
    MatchdayTacticsData::TacticalPos tacticalPos = MatchdayTacticsData::TacticalPos::UNKNOWN;
    MatchdayTacticsData::PlayerRoles tacticalRole = MatchdayTacticsData::PlayerRoles::EMPTY;
    bool standingOff = false;
    bool makeNewDecision = false;
    bool independentRun = false;
    bool decisionMade = false;  // of the decision below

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
    std::int32_t formationAction = 0;  // of the formation job below: a formationActions value (none)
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
    std::int32_t bestDecisionIndex = -1;
    eDecisionSet prevDecisionSet = eDecisionSet::UNDEFINED;
    // How each option of the decision came out (a decision that holds is
    // chosen again from them, and the shape code sends the player where the
    // winner said); the options' records are refilled by later decisions.
    // A state saves one for each option of every player's decision, and a
    // match holds a couple of hundred states at a time.
    std::int32_t consideredOptions = 0;
    std::int32_t completedOptions = 0;
    OptionOutcomes decisionOptions;
    bool secondaryMarker = false;  // of the formation job below
    // The player's formation job (what it is, whom it is aimed at, how good
    // a marking it is) carries over from state to state, and the marking
    // options of the states so far only grow: the job and how many options
    // there were.
    float markingDistanceScore = 0.0f;
    MatchdayTacticsData::PosPriority markingPriority = MatchdayTacticsData::PosPriority::NONE;
    std::uint32_t markingOptionCount = 0;
    cPlayer* formationActionTarget = nullptr;  // not owned
};

}  // namespace ME
