#pragma once
// The client-side bookkeeping of tactics edits during a match: the user's
// match tactics and an edited copy of them, the substitutions pending in
// the edit and used since the last reset (three at most), card swaps on the
// edited copy, committing or throwing away the edit, and bookings and
// sendings-off on the cards.
//
// The seam to the match: the match-day side owns a MatchTacticsState for
// the user's side, hands it to InitMatchTactics when the starting tactics
// are announced (every match starts afresh: no used or pending
// substitutions, only its own cards), calls ConfirmedTactics when the
// engine or the match server accepted an edit, CancelTactics on a cancel,
// ResetSubValues at the end of the half-time break, and installs hooks for
// what it records itself (bookings, sendings-off) and for redrawing cards.
// A confirmed edit becomes the committed state: a later cancel returns to
// it, never to the tactics of the kick-off.
#include "me/geometry/Ref.h"
#include "me/setup/cTactics.h"
#include "ui/club/ClubServices.h"
#include "ui/club/tactics/TacticsConstants.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace GVX {

// The user's side's in-match tactics state.
struct MatchTacticsState {
    ME::Ref<ME::cTactics> MatchTactics;                 // engine line-up (squad index by slot) and instructions
    ME::Ref<ME::cTactics> MatchPlayerIdTactics;         // the same line-up as player ids by slot
    ME::Ref<ME::cTactics> ModifiedMatchTactics;         // the edited copy; what a confirmed change sends
    ME::Ref<ME::cTactics> ModifiedMatchPlayerIdTactics; // the edited copy of the player-id line-up
    std::vector<std::int32_t> MatchPlayerStats;         // kept as handed over
    bool TacticsPending = false;
};

// An in-match tactics card.
struct TacticsMatchPlayer {
    std::int32_t PlayerID = -1;
    std::int32_t LineupIndex = -1;
    TacticsConstants::TacticsUsage TacticsArea = TacticsConstants::TacticsUsage::LINEUP;
    std::vector<TacticsConstants::TacticsInstructionRole> InstructionRoles;
    std::int32_t YellowCardCount = 0;
    bool SubbedOff = false;
    bool SentOff = false;
};

struct MatchTacticsHooks {
    std::function<void(std::int32_t playerID)> recordYellowCard;
    std::function<void(std::int32_t playerID)> recordSendingOff;
    std::function<void(TacticsMatchPlayer& card)> refreshCard;
};

class MatchTacticsController {
public:
    using Role = TacticsConstants::TacticsInstructionRole;
    using SwapType = TacticsConstants::TacticSwapType;
    using Area = TacticsConstants::TacticsUsage;
    static constexpr int SubstitutionLimit = 3;

    std::vector<std::int32_t> pendingSubs;
    std::vector<std::int32_t> subPlayers;
    std::int32_t subsUsed = 0;
    std::int32_t pendingSubCount = 0;
    std::int32_t captainPlayerID = 0, penaltyPlayerID = 0, freeKickLeftPlayerID = 0, freeKickRightPlayerID = 0,
                 cornerLeftPlayerID = 0, cornerRightPlayerID = 0;
    // The in-match cards; each adds itself once when it is set up.
    std::vector<std::shared_ptr<TacticsMatchPlayer>> TacticsPlayers;
    MatchTacticsHooks hooks;

    static MatchTacticsController& GetInstance();
    explicit MatchTacticsController(const ClubServices& services = ClubServices::Current());

    // Starts a match: the state takes the match tactics, a player-id copy of
    // the account's line-up and instructions, and edited copies of both; the
    // substitution counters, the cards and the role holders start afresh
    // (the holders from the account's instructions).
    void InitMatchTactics(const ME::cTactics& accountTactics, const ME::Ref<ME::cTactics>& matchTactics,
                          std::vector<std::int32_t> playerStats, MatchTacticsState& state);
    void AddCard(const std::shared_ptr<TacticsMatchPlayer>& card);
    bool SubsLeft() const { return subsUsed + pendingSubCount < SubstitutionLimit; }
    static SwapType GetSwapType(Area first, Area second);
    bool SwapPlayer(TacticsMatchPlayer& a, TacticsMatchPlayer& b);
    static void SwapTacticsArea(TacticsMatchPlayer& a, TacticsMatchPlayer& b) { std::swap(a.TacticsArea, b.TacticsArea); }
    void SwapInstructionRoles(TacticsMatchPlayer& a, TacticsMatchPlayer& b);
    void ConfirmedTactics();
    void CancelTactics();
    void ResetSubValues();
    void SetTacticsAreas();
    std::vector<Role> GetInstructionRoles(std::int32_t playerID) const;
    void SetPlayerYellowCards(std::int32_t playerID);
    void SetPlayerToSentOff(std::int32_t playerID);
    void UpdateAllPlayersMatchStats() {}

    MatchTacticsState* State() const { return state_; }

private:
    bool bookSubstitution(TacticsMatchPlayer& onPitch, TacticsMatchPlayer& onBench);
    TacticsMatchPlayer* cardOf(std::int32_t playerID) const;
    std::int32_t* holder(Role role);

    const ClubServices* services_;
    MatchTacticsState* state_ = nullptr;
};

}  // namespace GVX
