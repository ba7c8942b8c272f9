/*
 * Builds a 16-slot line-up in two ways. For the user's account, a pick object takes rated cards
 * through three passes of loosening fit: exact slot masks for the eleven, fallback masks for the
 * gaps, then whatever is left. The result is written into the account's tactics first, because the
 * captain and set-piece takers are then chosen from the stored line-up, and only after that are
 * the change event and the save issued. For a computer team the records themselves are reordered
 * in place, so that a record's index becomes its slot. Slots 0 to 10 are the eleven and 11 to 15
 * the bench.
 */
#include "ui/club/tactics/AutoPick.h"

#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "me/setup/FormationData.h"
#include "ui/club/tactics/FormationHelper.h"
#include "ui/club/tactics/TacticsEvents.h"

#include <algorithm>
#include <functional>
#include <list>

namespace GVX {
namespace {

// A flat copy of what picking needs from an owned card. Several cards can share one footballer, so
// id tells cards apart while footballer is what must not repeat in a line-up.
struct Card {
    std::int32_t id = -1;
    std::int32_t footballer = 0;
    // A bit mask: a card fits a slot when it shares at least one bit with the slot's mask. A value
    // of exactly 1 is a card with the goalkeeper bit and no other.
    std::int32_t position = 0;
    std::int32_t rating = 0;
};

// Creates whichever of the tactics, instructions and line-up is missing, so callers can
// dereference inst and lineUp without a check. The local handle ends at return, so the reference
// relies on the account holding the object.
ME::cTactics& tacticsOf(GVXAccount& account) {
    auto tactics = account.Tactics();
    if (!tactics) {
        tactics = ME::makeRef<ME::cTactics>(true);
        account.SetTactics(tactics);
    }
    if (!tactics->inst) tactics->inst = ME::makeRef<ME::cInstructions>();
    if (!tactics->lineUp) tactics->lineUp = ME::makeRef<ME::cTactics::LineUp>();
    return *tactics;
}

// The owned cards by level rating, highest first; ties in collection order.
std::vector<Card> cardsByRating(const GVXAccount& account) {
    // The order carries the rating rule: the passes take the first card that matches, which is the
    // best one only while the list stays sorted.
    std::vector<Card> cards;
    for (const Player& p : account.GetPlayersByRatingDescending())
        cards.push_back({p.PlayerID, p.PlayerDataID, p.PlayerData().Position, p.GetLevelRating()});
    return cards;
}

// Bench slots accept any position. For the eleven the formation data decides, and the list can be
// tried in order; if no mask in it matches, the slot stays empty for topUp.
std::vector<int> fallbackMasks(int slot, std::int32_t mask) {
    if (slot > 10) return {AutoPick::AnyPosition};
    return FormationData::GetFallbackPosition(mask);
}

// The line-up being picked and the cards picked into it.
class Pick {
public:
    Pick(const GVXAccount& account, std::array<std::int32_t, 16> masks) : account_(account), masks_(masks) {
        // -1 marks an empty slot in every search below. The member's own initialiser gives 0,
        // which would read as a card id.
        lineUp_.fill(-1);
    }

    // The first eleven, forwards first: the best card matching each empty
    // slot, a better card of a footballer already picked taking his place
    // (unless the picked cards must stay).
    void startingEleven(std::list<Card>& candidates, bool mayDisplace = true) {
        for (int slot = 10; slot >= 0; --slot) {
            if (lineUp_[static_cast<std::size_t>(slot)] != -1) continue;
            for (;;) {
                auto cand = std::find_if(candidates.begin(), candidates.end(),
                                         [&](const Card& c) { return (c.position & masks_[slot]) != 0; });
                if (cand == candidates.end()) break;
                // The result points into picked_, so it must be used before place or erase changes
                // that vector.
                const auto same = samePicked(*cand);
                if (same == picked_.end()) {
                    place(slot, *cand);
                    candidates.erase(cand);
                    break;
                }
                // On equal ratings the card already picked stays. The loser is erased from the
                // candidates, so the loop gets shorter each time and must end.
                if (!mayDisplace || cand->rating <= same->rating) {
                    candidates.erase(cand);
                    continue;
                }
                // The better card takes the other's slot; the card it displaces
                // is no longer picked, and this slot is left for gap filling.
                const int taken = slotOf(same->id);
                // The slot is read before this erase, which invalidates same. Example: a card with
                // position 8192, rated 80, holds slot 10 (mask 57344); at slot 8 (mask 8176) the
                // same footballer's card with position 4096, rated 85, turns up. It goes to slot
                // 10 although it does not match that mask, and slot 8 stays empty.
                picked_.erase(same);
                place(taken, *cand);
                candidates.erase(cand);
                break;
            }
        }
    }

    // Empty slots in ascending order from the pool, trying each slot's
    // fallback positions in turn; never a footballer twice, and with 17
    // cards or more never a third pure goalkeeper.
    void fillGaps(std::list<Card> pool) {
        // The pool is the caller's list by value, so it may still contain cards placed by an
        // earlier pass; they are dropped here.
        pool.remove_if([&](const Card& c) { return slotOf(c.id) >= 0; });
        const bool bigSquad = account_.GetNumberOfPlayersOnAccount() >= 17;
        for (int slot = 0; slot < 16; ++slot) {
            if (lineUp_[static_cast<std::size_t>(slot)] != -1) continue;
            const auto masks = fallbackMasks(slot, masks_[static_cast<std::size_t>(slot)]);
            bool searching = true;
            // Dropping an unusable card restarts the search from the first mask, so a preferred
            // position is exhausted before a weaker one is tried. Each restart has removed a card,
            // which bounds the loop.
            while (searching) {
                searching = false;
                for (int mask : masks) {
                    auto cand = std::find_if(pool.begin(), pool.end(),
                                             [&](const Card& c) { return (c.position & mask) != 0; });
                    if (cand == pool.end()) continue;
                    const int keepers = static_cast<int>(std::count_if(
                        picked_.begin(), picked_.end(), [](const Card& c) { return c.position == 1; }));
                    // With 20 cards and two position-1 cards picked, a further card with the
                    // goalkeeper bit is dropped for all remaining slots of this pass. topUp does
                    // not apply this limit.
                    if (samePicked(*cand) != picked_.end() || ((cand->position & 1) && bigSquad && keepers >= 2)) {
                        pool.erase(cand);
                        searching = true;
                        break;
                    }
                    place(slot, *cand);
                    pool.erase(cand);
                    break;
                }
            }
        }
    }

    // Every owned card not in the line-up, in collection order, into the
    // first empty slot; footballers already picked are passed over.
    void topUp(const ClubServices& services) {
        for (const auto& [id, player] : account_.Players()) {
            // picked_ has one entry per filled slot, so 16 entries mean the line-up is full.
            if (picked_.size() > 15) break;
            if (slotOf(id) >= 0) continue;
            const Card card{id, player.PlayerDataID, player.PlayerData().Position, player.GetLevelRating()};
            if (samePicked(card) != picked_.end()) continue;
            const auto empty = std::find(lineUp_.begin(), lineUp_.end(), -1);
            if (empty == lineUp_.end()) {
                services.Error("no available position to fill autopick");
                continue;
            }
            place(static_cast<int>(empty - lineUp_.begin()), card);
        }
    }

    const std::array<std::int32_t, 16>& lineUp() const { return lineUp_; }

private:
    std::vector<Card>::iterator samePicked(const Card& c) {
        return std::find_if(picked_.begin(), picked_.end(), [&](const Card& p) { return p.footballer == c.footballer; });
    }
    // Searching for -1 would find an empty slot, so id must be a real card's id.
    int slotOf(std::int32_t id) const {
        const auto found = std::find(lineUp_.begin(), lineUp_.end(), id);
        return found == lineUp_.end() ? -1 : static_cast<int>(found - lineUp_.begin());
    }
    // Does not remove a previous occupant from picked_; when a slot is taken over, the caller
    // erases the old card first.
    void place(int slot, const Card& card) {
        lineUp_[static_cast<std::size_t>(slot)] = card.id;
        picked_.push_back(card);
    }

    const GVXAccount& account_;
    std::array<std::int32_t, 16> masks_;
    std::array<std::int32_t, 16> lineUp_{};
    // In order of picking, not of slots. Its size must match the number of slots in lineUp_ that
    // are not -1.
    std::vector<Card> picked_;
};

std::array<std::int32_t, 16> masksOfAccount(GVXAccount& account) {
    const auto formation = PlayableFormationID(tacticsOf(account).inst->formationid);
    return AutoPick::GetPositionsRequired(FormationHelperFactory::GetFormationHelper(formation));
}

void store(GVXAccount& account, const std::array<std::int32_t, 16>& lineUp) {
    // Writes all 16 entries, keeping -1 for the slots nobody could fill.
    tacticsOf(account).lineUp->assign(lineUp.begin(), lineUp.end());
}

// Call it once the line-up and instructions are in the account, so the event and the save both
// reflect the finished pick.
void announceAndSave(const ClubServices& services) {
    services.Events().Emit(TacticsChange(false));
    services.Save();
}

// The first of the players whose attribute is highest.
template <class Get>
std::int32_t bestBy(const std::vector<Player>& players, Get attribute) {
    // players must not be empty, or best stays null at the return. The strict comparison below
    // keeps the earlier player on a tie.
    const Player* best = nullptr;
    for (const Player& p : players)
        if (!best || attribute(p.PlayerData().PlayerAttributes) > attribute(best->PlayerData().PlayerAttributes))
            best = &p;
    return best->PlayerID;
}

std::uint8_t firstSlotOf(const ME::cTactics& tactics, std::int32_t id) {
    for (std::size_t i = 0; i < tactics.lineUp->size(); ++i)
        if ((*tactics.lineUp)[i] == id) return static_cast<std::uint8_t>(i);
    // The result for a player who is not in the line-up.
    return 7;
}

}  // namespace

std::array<std::int32_t, 16> AutoPick::GetPositionsRequired(const FormationHelper& helper) {
    std::array<std::int32_t, 16> masks{};
    masks[0] = GoalkeeperMask;
    for (int slot = 1; slot <= 10; ++slot) masks[static_cast<std::size_t>(slot)] = helper.formationPositions[static_cast<std::size_t>(slot)];
    for (int slot = 11; slot < 16; ++slot) {
        // Slots 11 to 15 give remainders 2, 0, 1, 2, 0, so the bench asks for forward, defender,
        // midfielder, forward, defender.
        const int r = slot % 3;
        masks[static_cast<std::size_t>(slot)] = r == 2 ? Fwd : (r == 0 ? AnyDef : AnyMid);
    }
    return masks;
}

void AutoPick::AutoPickTeam(const ClubServices& services) {
    GVXAccount& account = services.Account();
    Pick pick(account, masksOfAccount(account));
    const auto cards = cardsByRating(account);
    std::list<Card> candidates(cards.begin(), cards.end());
    pick.startingEleven(candidates);
    // startingEleven has erased the cards it placed or rejected, so this works on what is left,
    // still sorted by rating.
    pick.fillGaps(candidates);
    pick.topUp(services);
    store(account, pick.lineUp());
    PickBestPlayerInstructions(services);
    announceAndSave(services);
    services.Log("autopick");
}

void AutoPick::AutoPickBasedOnOptions(std::int32_t leagueID, std::int32_t countryID, std::int32_t clubID,
                                      const ClubServices& services) {
    if (leagueID == 0 && countryID == 0 && clubID == 0) return AutoPickTeam(services);
    GVXAccount& account = services.Account();
    Pick pick(account, masksOfAccount(account));
    std::list<Card> chosen, others;
    for (const Card& card : cardsByRating(account)) {
        // Looked up by card id; a filter value of 0 leaves its condition out, and the others must
        // all hold.
        const PlayerData& data = StaticData::PlayerDataDict.at(card.id);
        const bool fits = (leagueID == 0 || data.LeagueID == leagueID) &&
                          (countryID == 0 || data.CountryDataID == countryID) && (clubID == 0 || data.ClubID == clubID);
        (fits ? chosen : others).push_back(card);
    }
    pick.startingEleven(chosen);
    // Also fills the bench, so fitting chosen cards get the reserve slots before any other card is
    // considered.
    pick.fillGaps(chosen);
    // Without displacement, a better card of a footballer already picked from the chosen ones is
    // discarded instead of replacing him.
    pick.startingEleven(others, false);
    // chosen still lists the cards the gap filling placed, since that worked on a copy; the next
    // fillGaps filters them out.
    std::list<Card> rest = chosen;
    rest.insert(rest.end(), others.begin(), others.end());
    pick.fillGaps(rest);
    pick.topUp(services);
    store(account, pick.lineUp());
    PickBestPlayerInstructions(services);
    announceAndSave(services);
}

// Reads the stored line-up, so it must run after store. With nobody on the pitch the old
// instructions stay. It neither emits nor saves; the pick methods do that afterwards.
void AutoPick::PickBestPlayerInstructions(const ClubServices& services) {
    GVXAccount& account = services.Account();
    const auto onPitch = account.GetTacticsPlayersOnPitch();
    if (onPitch.empty()) return;
    ME::cTactics& tactics = tacticsOf(account);
    ME::cInstructions& inst = *tactics.inst;
    const std::int32_t captain = bestBy(onPitch, [](const PlayerAttributes& a) { return a.Leadership; });
    const std::int32_t penalties = bestBy(onPitch, [](const PlayerAttributes& a) { return a.Penalties; });
    const std::int32_t freeKicks = bestBy(onPitch, [](const PlayerAttributes& a) { return a.Freekicks; });
    const std::int32_t corners = bestBy(onPitch, [](const PlayerAttributes& a) { return a.Corners; });
    inst.captainid = captain;
    // Each role is kept twice, as a player id and as a line-up slot, and the two must be set
    // together.
    inst.captain.value = firstSlotOf(tactics, captain);
    inst.penaltytakerid = penalties;
    inst.penaltytaker.value = firstSlotOf(tactics, penalties);
    inst.deadballtakerleftid = inst.deadballtakerrightid = freeKicks;
    inst.deadballtakerleft.value = inst.deadballtakerright.value = firstSlotOf(tactics, freeKicks);
    inst.cornertakerleftid = inst.cornertakerrightid = corners;
    inst.cornertakerleft.value = inst.cornertakerright.value = firstSlotOf(tactics, corners);
}

void AutoPick::PickBestCaptainRole(const ClubServices& services) {
    GVXAccount& account = services.Account();
    const auto onPitch = account.GetTacticsPlayersOnPitch();
    if (onPitch.empty()) {
        services.Toast(Translation::GetText("gvx-no-players-lineup"));
        return;
    }
    ME::cTactics& tactics = tacticsOf(account);
    const std::int32_t captain = bestBy(onPitch, [](const PlayerAttributes& a) { return a.Leadership; });
    tactics.inst->captainid = captain;
    tactics.inst->captain.value = firstSlotOf(tactics, captain);
    // Emits the change but does not call Save, unlike the full picks.
    services.Events().Emit(TacticsChange(false));
}

// Gives only the first empty slot, or -1 when there is none: for 5, -1, 9, -1 the result is 1.
std::int32_t AutoPick::GetAllEmptyPositionsIndex(const ClubServices& services) {
    const auto lineUp = services.Account().TacticsLineUpIDs();
    const auto found = std::find(lineUp.begin(), lineUp.end(), -1);
    return found == lineUp.end() ? -1 : static_cast<std::int32_t>(found - lineUp.begin());
}

TeamData& AutoPick::AutoPickBotTeam(TeamData& team, const ClubServices& services) {
    if (!team.Tactics || !team.PlayerData) return team;
    const auto masks = GetPositionsRequired(
        FormationHelperFactory::GetFormationHelper(PlayableFormationID(team.Tactics->FormationID)));
    auto& records = *team.PlayerData;
    std::vector<Player> cards;
    if (team.Tactics->Lineup)
        for (const auto& entry : *team.Tactics->Lineup)
            if (entry) cards.push_back(*entry);
    // The team's own record takes precedence over the static data; a player found in neither
    // counts as 0.
    auto ratingOf = [&](const Player& p) {
        for (const auto& r : records)
            if (r && r->PlayerID == p.PlayerID) return r->Rating;
        const auto found = StaticData::PlayerDataDict.find(p.PlayerID);
        return found == StaticData::PlayerDataDict.end() ? 0 : found->second.Rating;
    };
    std::stable_sort(cards.begin(), cards.end(), [&](const Player& a, const Player& b) { return ratingOf(a) > ratingOf(b); });
    // The rank of a record among the rated line-up cards. Empty records and players outside the
    // line-up get -1 and therefore sort to the front.
    auto placeOf = [&](const std::optional<PlayerData>& r) {
        if (!r) return -1;
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (cards[i].PlayerID == r->PlayerID) return static_cast<int>(i);
        return -1;
    };
    std::vector<PlayerData> pool;
    std::stable_sort(records.begin(), records.end(),
                     [&](const auto& a, const auto& b) { return placeOf(a) < placeOf(b); });
    for (const auto& r : records)
        if (r) pool.push_back(*r);
    // The pool must already hold its copies here, because this wipes the records. Players left in
    // the pool at the end are not put back.
    records.assign(16, std::nullopt);
    auto takeFirst = [&](const std::function<bool(const PlayerData&)>& fits) -> std::optional<PlayerData> {
        const auto found = std::find_if(pool.begin(), pool.end(), fits);
        if (found == pool.end()) return std::nullopt;
        // Copied before the erase, which invalidates found. Removing the player from the pool
        // keeps a record from being used for two slots.
        PlayerData taken = *found;
        pool.erase(found);
        return taken;
    };
    for (std::size_t slot = 0; slot <= 10; ++slot)
        records[slot] = takeFirst([&](const PlayerData& p) { return (p.Position & masks[slot]) != 0; });
    for (std::size_t slot = 0; slot < 16; ++slot) {
        if (records[slot]) continue;
        std::vector<int> fallbacks = fallbackMasks(static_cast<int>(slot), masks[slot]);
        if (fallbacks.empty()) fallbacks = {AnyOutfield};
        for (int mask : fallbacks) {
            auto found = takeFirst([&](const PlayerData& p) { return (p.Position & mask) != 0; });
            // Tried straight after each mask, so a later fallback mask is reached only once no
            // player with a bit other than the goalkeeper's is left.
            if (!found) found = takeFirst([](const PlayerData& p) { return (p.Position & ~1) != 0; });
            if (found) {
                records[slot] = found;
                break;
            }
            services.Error("No available player for position " + std::to_string(masks[slot]) + " and any position failed");
        }
    }
    return team;
}

}  // namespace GVX
