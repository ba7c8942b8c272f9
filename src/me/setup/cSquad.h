#pragma once
// One side's squad for a match: sixteen slots (eleven starters, five
// substitutes), what happened to each slot's player and when, and the tactics
// timeline that tells which line-up and instructions were in force at any
// simulation time. Requested changes are tested against the rules, queued
// until the side applies them at a restart, and forgotten from a time on when
// the match rolls back.
//
// Slot s holds player entry s + 1 of the side's match record, player number
// s + 1 everywhere else in the engine.
//
// The members that read the engine root or the side (markTeamSetupChanged,
// injure, getFitness) are defined in flow/cSetupInMatch.cpp.
#include "me/geometry/Ref.h"
#include "me/geometry/cSimClock.h"
#include "me/geometry/meConst.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cInjuries.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cTactics.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ME {

class cSoccerEngine;
class cMatchSetup;

// Additive change flags.
struct tacticChanges {
    static constexpr int CONST_TACTIC_CHANGE_NONE = 0;
    static constexpr int CONST_TACTIC_CHANGE_DEFENSIVE = 1;
    static constexpr int CONST_TACTIC_CHANGE_ATTACKING = 10;
    static constexpr int CONST_TACTIC_CHANGE_SWAPPLAYER = 100;
    static constexpr int CONST_TACTIC_CHANGE_SUB = 1000;
    static constexpr int CONST_TACTIC_CHANGE_HUMAN_INITIATED = 10000;
};

// What happened to one slot's player; every time is -1 until it happens.
struct cSquadPlayer {
    float sentOffTime = -1.0f;
    float offInjuredTime = -1.0f;
    float subbedOnTime = -1.0f;
    float subbedOffTime = -1.0f;
    std::vector<float> ycTimes;  // in order of award
    std::vector<float> warningTimes;
    std::vector<cInjuryData> injuries;
};

class cSquad {
public:
    using LineUp = cTactics::LineUp;
    // [0] and [1] of the substitution and swap lists.
    using IntLists = std::array<std::vector<int>, 2>;

    struct cTestRes {
        bool success = false;
        std::string reason;  // empty when there is nothing to report

        cTestRes() = default;
        cTestRes(bool success_, std::string reason_) : success(success_), reason(std::move(reason_)) {}
    };

    struct cChanges {
        bool success = false;  // both tests succeeded
        cTestRes swapResult;
        cTestRes instResult;
        bool hasChanges = false;
    };

    struct cPendingRes {
        bool success = false;
        cTestRes swapResult;
        cTestRes instResult;
        bool hasChanges = false;
        // [0] player numbers going off, [1] coming on; none when the line-up
        // test failed.
        std::optional<IntLists> subs;
        // [0] slots changing place on the pitch, [1] for each the current
        // line-up's value at the slot's new position; none when it failed.
        std::optional<IntLists> swaps;
        std::vector<int> lineUp;  // the requested values of 1 or more, in slot order
        int instChanges = -1;     // the requested formation id, or -1

        // Whether the change takes that player number off.
        bool takesOff(int playerNum) const {
            return subs && std::find((*subs)[0].begin(), (*subs)[0].end(), playerNum) != (*subs)[0].end();
        }
    };

    struct cInstChange {};

    static constexpr int NUM_SLOTS = cTactics::NUM_SLOTS;

    Ref<SeFixtureInfo::SeFixtureInfoTeamData> teamInfo;  // the side's part of the match record
    TeamID homeAway = TeamID::UNDEFINED;
    int startingFormation = 0;
    int currentFormation = 0;
    std::array<std::optional<cSquadPlayer>, NUM_SLOTS> starting;  // empty without a player
    std::vector<Ref<cTactics>> timeline;  // in creation order; the first starts at 0
    float time = 0.0f;                    // the time the squad was last moved to
    Ref<LineUp> currentLineUp;            // after a move, the entry's own array
    Ref<cInstructions> currentInst;       // after a move, the entry's own set
    Ref<cTactics> pendingChanges;         // an accepted request waiting to be applied
    int numSubsMade = 0;
    bool hasChanges = true;
    int numStart = 11;
    int numSubs = 5;
    int totalPlayers = 16;
    int subsPermitted = 5;
    bool isAI = false;
    cSoccerEngine* soccerEngine = nullptr;  // not owned

    cSquad(TeamID homeAway_, SeFixtureInfo::SeFixtureInfoTeamData* teamInfo_, cSoccerEngine* soccerEngine_);
    cSquad(const cSquad&) = delete;
    cSquad& operator=(const cSquad&) = delete;

    // Prepares the squad for the match; the set-up is not consulted.
    void init(const cMatchSetup* setup);
    // Moves the squad to time t.
    void update(float t);
    // The entry in force at the time, or none.
    cTactics* getPrevTimelineEntry(float t) const;
    // The entry starting at the time, made when there is none.
    cTactics* createTimelineData(float t);
    cInstructions* getCurrentInst() const { return currentInst.get(); }
    Ref<cInstructions> getCurrentInstStringKeys() const;

    // Change requests; either part of a request may be missing.
    cChanges requestChanges(const cTactics* changes, float t, bool force);
    cChanges _requestChangesInternal(cTactics* changes, float t, bool force);
    cChanges _testChangesInternal(const cTactics* changes) const;
    // Only while a change is pending.
    cPendingRes testPendingInstructions() const;
    cChanges doPendingInstructions(float t);
    bool hasPendingInstructions() const { return pendingChanges != nullptr; }
    void clearPendingChanges() { pendingChanges = nullptr; }
    Ref<cTactics> getPendingChangesStringKeys() const;

    cTestRes _testSwaps(const LineUp* swapData) const;
    cTestRes _testInst(const cInstructions* instData) const;
    cTestRes _doSwaps(const LineUp* swapData, float t);
    cTestRes _doInst(cInstructions* instData, float t);

    IntLists getSubsFromSwapData(const LineUp* lineUp, const LineUp* swapData) const;
    IntLists getOnPitchSwaps(const LineUp* lineUp, const LineUp* swapData) const;
    static int getChangesFromInstructionData(const cInstructions* current, const cInstructions* reqInst);
    static bool PlayerRolesEqual(const cInstructions* current, const cInstructions* reqInst);

    // Events of a slot's player.
    void injure(int slot, float t, int injuryId, float length);
    void sendOff(int slot, float t);
    // True when this card sends the player off.
    bool giveYC(int slot, float t);
    void giveWarning(int slot, float t);

    // Queries, at the squad's time.
    bool playerExists(int slot) const;
    bool isSentOff(int slot) const;
    bool isOffInjured(int slot) const;
    bool isSubbedOff(int slot) const;
    bool isAvailable(int slot) const;
    std::vector<float> getYCs(int slot) const;
    bool usedAllSubs() const { return numSubsMade >= subsPermitted; }
    std::vector<int> getPlayersOnPitch() const;
    // Refreshes and returns the statistics' fitness of player number 1 to 16.
    float getFitness(int playerNum);
    bool isValidKeeperPos(int pos) const { return pos == 1 || pos > numStart; }
    bool isValidOutfieldPos(int pos) const { return pos != 1; }
    void addFitnessEvent(int player, float t, float fitness) {}

    // Rollback: forgets everything at or after t and moves there, except the
    // application of a change taken up before t (see TakenChange).
    void invalidateFuture(float t);
    // Drops the timeline entries from t on, but the one a change taken up
    // before t applies from.
    void clearFutureTimeline(float t);

    static cSquadPlayer createStartingData() { return cSquadPlayer(); }
    static cInjuryData createInjuryData() { return cInjuryData(); }

    // The squad's copies of instruction sets.
    // Fresh roles with the source's values.
    static Ref<cInstructions> instructionDataFromStringKeys(const cInstructions* inst);
    // The source's own role objects, modded state included.
    static Ref<cInstructions> instructionDataToStringKeys(cInstructions* inst);
    // The overrides' string-key copy, or the defaults with penalty taker 9
    // and 18 player instructions.
    static Ref<cInstructions> createInstructionData(cInstructions* overrides);

    // ---- rollback ----
    // Each pending change applied so far, with the simulation times at which
    // it became pending and at which it was taken up, so that a rollback to
    // between the two has it pending again: the states simulated again come
    // to its application once more. A change is taken up in one state and
    // applied later (appliedAt, when the players are in place); a rollback to
    // between the two keeps the application that the taking up wrote (the
    // slots it brought on and took off, and the line-up from then), since
    // the states simulated again do not take it up again.
    struct TakenChange {
        float pendingSince = 0.0f;
        float takenAt = 0.0f;
        Ref<cTactics> change;
        float appliedAt = 0.0f;
        std::vector<int> broughtOn;  // slots
        std::vector<int> takenOff;   // slots
    };
    std::vector<TakenChange> takenChanges;
    float pendingSince = 0.0f;  // when the change now pending became pending

private:
    const cSquadPlayer* player(int slot) const;
    cSquadPlayer& existingPlayer(int slot, const char* what);
    SeFixtureInfo::SePlayerInfo* playerEntry(int slot) const;
    std::string shortNameOf(int slot) const;
    void markTeamSetupChanged();
    bool requestHasChanges(const cTactics* changes, const cChanges& result) const;
};

}  // namespace ME
