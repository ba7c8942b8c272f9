/*
 * Tracks one side of a match over time: who stands at which position, the instructions in force,
 * and each player's cards, injuries and substitutions. A line-up is an array indexed by slot whose
 * value is a position; positions below numStart are on the pitch, the rest are the bench. A
 * requested change is tested, held as pending, and written into a time-ordered timeline when it is
 * applied. update then makes the entry in force at a given time current, and the queries answer
 * for that time. Rolling back removes what was stamped at or after a time, except what an earlier
 * accepted change still stands for. init has to run before changes or updates mean anything.
 */
#include "me/setup/cSquad.h"

#include "me/setup/NumberOfSubs.h"
#include "me/setup/cMatchStats.h"
#include "platform/Debug.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

// Gives the shortest text that reads back as the same float, independent of locale: 45 becomes
// "45", not "45.000000". to_chars writes no terminating zero, so the end of the string has to come
// from res.ptr.
std::string floatText(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// Guards the direct indexing of the 16-slot arrays. The name passed in goes into the message, so
// the error points at the public method that was called.
void checkSlot(int slot, const char* what) {
    if (slot < 0 || slot >= cSquad::NUM_SLOTS)
        throw std::out_of_range(std::string("cSquad::") + what + ": slot " + std::to_string(slot) +
                                " is outside 0 to 15");
}

// Only a missing or short array is refused; a longer one passes and its extra places are not read
// by the slot loops. Callers rely on this check before they index without bounds tests.
void checkLineUpSize(const cSquad::LineUp* lineUp, const char* what) {
    if (!lineUp) throw std::invalid_argument(std::string("cSquad::") + what + ": no line-up");
    if (lineUp->size() < static_cast<std::size_t>(cSquad::NUM_SLOTS))
        throw std::invalid_argument(std::string("cSquad::") + what + ": a line-up of " +
                                    std::to_string(lineUp->size()) + " places instead of 16");
}

// Puts slot s at position s, so the first numStart slots start and the others sit on the bench. It
// is the fallback when no earlier timeline entry exists to copy from.
Ref<cTactics::LineUp> identityLineUp() {
    Ref<cTactics::LineUp> lineUp = makeRef<cTactics::LineUp>(cSquad::NUM_SLOTS, 0);
    for (int s = 0; s < cSquad::NUM_SLOTS; ++s) (*lineUp)[static_cast<std::size_t>(s)] = s;
    return lineUp;
}

// Role i of a set, none when the set has fewer roles.
const SeFixtureInfo::TacticsRole* roleAt(const cInstructions* inst, int i) {
    // The pointer is borrowed and lives only as long as the instruction set keeps the role. The
    // result is also null when the list has the place but holds nothing there, so callers need
    // just one null test.
    return i < static_cast<int>(inst->playerRoles.size()) ? inst->playerRoles[static_cast<std::size_t>(i)].get()
                                                          : nullptr;
}

}  // namespace

cSquad::cSquad(TeamID homeAway_, SeFixtureInfo::SeFixtureInfoTeamData* teamInfo_, cSoccerEngine* soccerEngine_)
    : teamInfo(teamInfo_),
      homeAway(homeAway_),
      currentLineUp(makeRef<LineUp>(NUM_SLOTS, 0)),
      currentInst(makeRef<cInstructions>()),
      subsPermitted(NumberOfSubs::GetMaxSubsInGame()),
      soccerEngine(soccerEngine_) {
    // The initialisers above only store the pointer, so this test still comes before its first use
    // on the next line. The zero-filled line-up made there is a placeholder with every slot at
    // position 0, until init fills it.
    if (!teamInfo) throw std::invalid_argument("cSquad: no team record for the side");
    isAI = teamInfo->isAI;
}

SeFixtureInfo::SePlayerInfo* cSquad::playerEntry(int slot) const {
    // The team's player list is shifted by one: slot 0 reads element 1 and slot 15 reads element
    // 16. The slot < 0 test is needed separately, because slot -1 wraps to index 0 and would pass
    // the size test.
    const std::size_t index = static_cast<std::size_t>(slot) + 1;
    if (slot < 0 || index >= teamInfo->players.size()) return nullptr;
    return teamInfo->players[index].get();
}

// A bad slot throws, while a valid but empty one gives null. The pointer leads into the squad's
// own storage, so it must not be kept across init, which empties that storage.
const cSquadPlayer* cSquad::player(int slot) const {
    checkSlot(slot, "player");
    const auto& entry = starting[static_cast<std::size_t>(slot)];
    return entry ? &*entry : nullptr;
}

// The writing counterpart of player: events such as cards need someone to be recorded against, so
// an empty slot throws here instead of giving null.
cSquadPlayer& cSquad::existingPlayer(int slot, const char* what) {
    checkSlot(slot, what);
    auto& entry = starting[static_cast<std::size_t>(slot)];
    if (!entry)
        throw std::invalid_argument(std::string("cSquad::") + what + ": slot " + std::to_string(slot) +
                                    " has no player");
    return *entry;
}

// An empty name for a missing entry lets the refusal texts be built without further checks.
std::string cSquad::shortNameOf(int slot) const {
    SeFixtureInfo::SePlayerInfo* entry = playerEntry(slot);
    return entry ? entry->shortName() : std::string();
}

void cSquad::init(const cMatchSetup* /*setup*/) {
    starting = {};
    currentLineUp = makeRef<LineUp>(NUM_SLOTS, 0);
    pendingChanges = nullptr;
    numSubsMade = 0;
    hasChanges = true;
    timeline.clear();

    // The timeline was just emptied, so this makes a new entry at time 0 instead of returning an
    // old one. It guarantees that every later time from 0 on finds an entry in force.
    cTactics* first = createTimelineData(0.0f);
    for (int s = 0; s < NUM_SLOTS; ++s) {
        if (SeFixtureInfo::SePlayerInfo* entry = playerEntry(s)) {
            // Slots without a team entry stay empty, yet they still get their own position below,
            // so both line-ups hold 16 distinct positions.
            starting[static_cast<std::size_t>(s)] = createStartingData();
            if (entry->injType != 0) injure(s, 0.0f, entry->injType, 1.0f);
        }
        (*currentLineUp)[static_cast<std::size_t>(s)] = s;
        (*first->lineUp)[static_cast<std::size_t>(s)] = s;
    }

    // Two separate sets are made, so that replacing an option in the current one does not alter
    // the entry at time 0. The role objects inside are still shared with the team record, because
    // instructionDataToStringKeys hands them on.
    currentInst = createInstructionData(instructionDataToStringKeys(teamInfo->inst.get()).get());
    first->inst = createInstructionData(instructionDataToStringKeys(teamInfo->inst.get()).get());
}

// The current line-up and instructions become the entry's own objects, not copies, so a later
// write into that entry shows through them at once. The time is stored even when no entry is
// found, since the queries for cards, injuries and substitutions compare against it.
void cSquad::update(float t) {
    cTactics* entry = getPrevTimelineEntry(t);
    time = t;
    if (!entry) return;
    currentLineUp = entry->lineUp;
    currentInst = entry->inst;
}

// Depends on the timeline being in ascending time. With entries at 0, 30 and 60, a time of 29
// gives the entry at 0, 30 gives the one at 30, and 90 gives the last. A time before the first
// entry gives null.
cTactics* cSquad::getPrevTimelineEntry(float t) const {
    cTactics* previous = nullptr;
    for (const Ref<cTactics>& entry : timeline) {
        if (entry->time > t) return previous;
        previous = entry.get();
    }
    return previous;
}

cTactics* cSquad::createTimelineData(float t) {
    cTactics* inForce = getPrevTimelineEntry(t);
    // Changes at exactly the same time share one entry, which is how a line-up and instructions
    // from one request end up together.
    if (inForce && inForce->time == t) return inForce;

    Ref<cTactics> entry = makeRef<cTactics>();
    entry->time = t;
    if (inForce) {
        // Begins as the entry in force, so that an entry written with only a
        // line-up or only instructions still holds both.
        if (inForce->lineUp) *entry->lineUp = *inForce->lineUp;
        // This makes a new set, so replacing options in the new entry leaves the old one
        // untouched. If the entry in force has no instructions, the defaults are used.
        entry->inst = createInstructionData(inForce->inst.get());
    } else {
        entry->inst = makeRef<cInstructions>();
        entry->lineUp = identityLineUp();
    }
    // The entry goes to the end without sorting, so callers must not pass a time earlier than the
    // last entry's; getPrevTimelineEntry stops at the first later one.
    timeline.push_back(entry);
    return entry.get();
}

Ref<cInstructions> cSquad::getCurrentInstStringKeys() const {
    return instructionDataToStringKeys(currentInst.get());
}

// --- Change requests -------------------------------------------------------

bool cSquad::requestHasChanges(const cTactics* changes, const cChanges& result) const {
    // Only a part the request carries can change anything: an unchanged
    // line-up without instructions has nothing to apply.
    return (changes->lineUp && result.swapResult.reason != "no-changes") ||
           (changes->inst && result.instResult.reason != "no-changes");
}

// The instructions are converted into a separate copy, so later edits by the caller do not reach
// the pending change, whereas the line-up array stays shared with it. With force the change is
// applied at t right away; without it, it only becomes pending.
cSquad::cChanges cSquad::requestChanges(const cTactics* changes, float t, bool force) {
    if (!changes) return _requestChangesInternal(nullptr, t, force);
    Ref<cTactics> request = makeRef<cTactics>();
    request->lineUp = changes->lineUp;  // the very same array, or none
    request->inst = changes->inst ? instructionDataFromStringKeys(changes->inst.get()) : nullptr;
    return _requestChangesInternal(request.get(), t, force);
}

// Tests both parts without altering anything. "no-swaps" means the request carries no line-up,
// while "no-changes" means it carries one equal to the current. A request with instructions alone
// gives "no-swaps" and an empty reason, which counts as a change. An empty request succeeds.
cSquad::cChanges cSquad::_testChangesInternal(const cTactics* changes) const {
    cChanges result;
    result.swapResult = cTestRes(true, "no-swaps");
    result.instResult = cTestRes(true, "no-inst");
    if (changes) {
        if (changes->lineUp) result.swapResult = _testSwaps(changes->lineUp.get());
        if (changes->inst) result.instResult = _testInst(changes->inst.get());
        // This can be true for a refused request too, for example one that fails with "used-subs",
        // so callers have to look at success as well.
        result.hasChanges = requestHasChanges(changes, result);
    }
    result.success = result.swapResult.success && result.instResult.success;
    return result;
}

cSquad::cChanges cSquad::_requestChangesInternal(cTactics* changes, float t, bool force) {
    Ref<cTactics> request(changes);  // kept alive while it replaces the pending change
    cChanges result = _testChangesInternal(changes);
    if (changes && result.hasChanges && result.success) {
        // The starting time is renewed only for a different request. doPendingInstructions passes
        // the pending change itself back in, and its original time has to survive because
        // invalidateFuture uses it to decide whether the change was already waiting.
        if (pendingChanges != request) pendingSince = cSimClock::simTime;
        pendingChanges = request;
        // Both steps write into the same timeline entry, since the second call to
        // createTimelineData finds the one made for t.
        if (force) {
            if (request->lineUp) {
                _doSwaps(request->lineUp.get(), t);
                markTeamSetupChanged();
            }
            if (request->inst) {
                _doInst(request->inst.get(), t);
                markTeamSetupChanged();
            }
        }
    }
    return result;
}

// Applies the pending change at t and records it for a later rollback. A refused change stays
// pending, so it can be tried again; with nothing pending, the call succeeds and records nothing.
cSquad::cChanges cSquad::doPendingInstructions(float t) {
    Ref<cTactics> pending = pendingChanges;
    // Who is on and off before, to tell whom the change brings on and takes off.
    std::array<std::pair<float, float>, NUM_SLOTS> before{};
    for (int s = 0; s < NUM_SLOTS; ++s)
        if (const auto& p = starting[static_cast<std::size_t>(s)])
            before[static_cast<std::size_t>(s)] = {p->subbedOnTime, p->subbedOffTime};
    cChanges result = _requestChangesInternal(pending.get(), t, true);
    if (result.success) {
        if (pending) {
            // Two clocks are noted: when the change was taken up, by the simulation clock, and the
            // time t it applies from. A change taken up at 48 may apply at 52, and
            // invalidateFuture treats the span between them specially.
            TakenChange taken{pendingSince, cSimClock::simTime, pending, t, {}, {}};
            for (int s = 0; s < NUM_SLOTS; ++s) {
                const auto& p = starting[static_cast<std::size_t>(s)];
                if (!p) continue;
                // Comparing the stamps with those saved before finds the players moved by this
                // change without going through the line-ups again.
                if (p->subbedOnTime != before[static_cast<std::size_t>(s)].first) taken.broughtOn.push_back(s);
                if (p->subbedOffTime != before[static_cast<std::size_t>(s)].second) taken.takenOff.push_back(s);
            }
            takenChanges.push_back(std::move(taken));
        }
        pendingChanges = nullptr;
    }
    return result;
}

// Reports what the pending change would do without applying it, and throws when there is none. The
// lists of substitutions and swaps are filled only when the line-up passes its test.
cSquad::cPendingRes cSquad::testPendingInstructions() const {
    if (!pendingChanges) throw std::logic_error("cSquad::testPendingInstructions: no change is pending");
    const cTactics* pending = pendingChanges.get();
    cPendingRes result;
    result.swapResult = cTestRes(true, "no-swaps");
    result.instResult = cTestRes(true, "no-inst");
    if (pending->lineUp) {
        result.swapResult = _testSwaps(pending->lineUp.get());
        if (result.swapResult.success) {
            result.subs = getSubsFromSwapData(currentLineUp.get(), pending->lineUp.get());
            result.swaps = getOnPitchSwaps(currentLineUp.get(), pending->lineUp.get());
            // Positions are listed in slot order with position 0, the goal, left out: a line-up
            // starting 0, 1, 2 gives 1, 2.
            for (std::int32_t v : *pending->lineUp)
                if (v >= 1) result.lineUp.push_back(v);
        }
    }
    if (pending->inst) {
        result.instResult = _testInst(pending->inst.get());
        result.instChanges =
            result.instResult.success ? getChangesFromInstructionData(currentInst.get(), pending->inst.get()) : -1;
    }
    result.success = result.swapResult.success && result.instResult.success;
    // The two results are wrapped so that requestHasChanges applies the same rule here as for a
    // new request.
    cChanges asChanges;
    asChanges.swapResult = result.swapResult;
    asChanges.instResult = result.instResult;
    result.hasChanges = requestHasChanges(pending, asChanges);
    return result;
}

// Gives null when nothing is pending. The line-up is the pending change's own array, so writing to
// it would edit that change.
Ref<cTactics> cSquad::getPendingChangesStringKeys() const {
    if (!pendingChanges) return nullptr;
    Ref<cTactics> copy = makeRef<cTactics>();
    copy->lineUp = pendingChanges->lineUp;  // the same array, or none
    copy->inst = pendingChanges->inst ? instructionDataToStringKeys(pendingChanges->inst.get()) : nullptr;
    copy->pending = true;
    return copy;
}

// --- Line-up and instruction tests -------------------------------------------

cSquad::cTestRes cSquad::_testSwaps(const LineUp* swapData) const {
    // Checks slot by slot and stops at the first refusal, whose code goes into the reason,
    // sometimes with details after it. Only an empty reason and "no-changes" count as success.
    checkLineUpSize(swapData, "_testSwaps");
    cTestRes result(false, "");
    // Starts from the substitutions already made and adds one per player coming from the bench.
    // With 2 made, 3 permitted and 2 more asked for, it reaches 4 and the request fails with
    // "used-subs".
    int count = numSubsMade;
    bool changed = false;
    std::array<bool, 18> slotMarked{};
    std::array<bool, 18> posMarked{};

    for (int s = 0; s < NUM_SLOTS; ++s) {
        const cSquadPlayer* p = player(s);
        // A slot without a player is never marked, so a changed line-up for a squad with fewer
        // than 16 players ends as "missing-pos".
        if (!p) continue;
        const int c = (*swapData)[static_cast<std::size_t>(s)];
        const int old = (*currentLineUp)[static_cast<std::size_t>(s)];

        // Requests can come from a peer: a position outside the line-up is
        // refused before it can index anything.
        if (c < 0 || c >= NUM_SLOTS) {
            result.reason = "invalid-pos " + std::to_string(c);
            return result;
        }
        if (posMarked[static_cast<std::size_t>(c)]) {
            result.reason = "duplicate-pos";
            return result;
        }
        slotMarked[static_cast<std::size_t>(s)] = true;
        posMarked[static_cast<std::size_t>(c)] = true;

        const SeFixtureInfo::SePlayerInfo* entry = playerEntry(s);
        const int playerPos = entry ? entry->pos : 0;
        // A player whose pos is 1 is the keeper and may stand only at position 0 or on the bench;
        // anyone else is kept out of position 0. If numStart is 11, a keeper asked for at position
        // 4 gives "keeper-outfield 5|1", with the position counted from 1.
        if (playerPos == 1) {
            if (c != 0 && c < numStart) {
                result.reason = "keeper-outfield " + std::to_string(c + 1) + "|" + std::to_string(playerPos);
                return result;
            }
        } else if (c == 0) {
            result.reason = "outfield-in-goal";
            return result;
        }

        // A sent-off player has to keep a pitch position, so a side cannot replace him with
        // someone from the bench.
        if (isSentOff(s) && c >= numStart) {
            result.reason = "sent-off-player-off-pitch";
            return result;
        }

        // Unlike isSubbedOff, this does not compare with the current time: a stamp that lies ahead
        // already bars a return.
        if (p->subbedOffTime != -1.0f && c < numStart) {
            // Name the player who stands at that position now.
            int occupant = -1;
            for (int o = 0; o < NUM_SLOTS; ++o)
                if ((*currentLineUp)[static_cast<std::size_t>(o)] == c) {
                    occupant = o;
                    break;
                }
            result.reason = "subbed-off-player-on-pitch " + shortNameOf(s) + "|" + std::to_string(c) + "|" +
                            floatText(p->subbedOffTime) + "|" + (occupant >= 0 ? shortNameOf(occupant) : "");
            return result;
        }

        // Only a move from bench to pitch uses up a substitution; position changes on the pitch
        // and moves to the bench do not count.
        if (old >= numStart && c < numStart) {
            if (isOffInjured(s)) {
                result.reason = "injured-player-on-pitch";
                return result;
            }
            ++count;
        }
        changed = changed || old != c;
    }

    // An unchanged line-up is settled first, so it succeeds even when the limit is used up or
    // slots are empty.
    if (!changed) {
        result.reason = "no-changes";
    } else if (count > subsPermitted) {
        result.reason = "used-subs";
    } else {
        bool missing = false;
        for (int i = 0; i < NUM_SLOTS; ++i)
            if (!slotMarked[static_cast<std::size_t>(i)] || !posMarked[static_cast<std::size_t>(i)]) missing = true;
        result.reason = missing ? "missing-pos" : "";
    }
    result.success = result.reason.empty() || result.reason == "no-changes";
    return result;
}

cSquad::cTestRes cSquad::_testInst(const cInstructions* /*instData*/) const {
    // Any instruction set in a request counts as a change.
    return cTestRes(true, "");
}

// Gives the requested formation id, whatever the current set holds; -1 stands for no requested
// set.
int cSquad::getChangesFromInstructionData(const cInstructions* /*current*/, const cInstructions* reqInst) {
    return reqInst ? reqInst->formationid : -1;
}

// Compares roles by value, not by object, over as many places as the current set holds. Two
// missing roles match, a missing one and a present one do not.
bool cSquad::PlayerRolesEqual(const cInstructions* current, const cInstructions* reqInst) {
    for (int i = 0; i < static_cast<int>(current->playerRoles.size()); ++i) {
        const SeFixtureInfo::TacticsRole* a = roleAt(current, i);
        const SeFixtureInfo::TacticsRole* b = roleAt(reqInst, i);
        if (!a || !b) {
            if (a != b) return false;
            continue;
        }
        if (a->value != b->value) return false;
    }
    return true;
}

// Compares who is on the bench before and after. If numStart is 11 and slots 5 and 12 trade
// places, slot 5 is new on the bench and slot 12 has left it, giving {6} going off and {13} coming
// on: the lists hold slot + 1.
cSquad::IntLists cSquad::getSubsFromSwapData(const LineUp* lineUp, const LineUp* swapData) const {
    checkLineUpSize(lineUp, "getSubsFromSwapData");
    checkLineUpSize(swapData, "getSubsFromSwapData");
    std::vector<int> benchBefore, benchAfter;
    for (int s = 0; s < NUM_SLOTS; ++s) {
        if ((*lineUp)[static_cast<std::size_t>(s)] >= numStart) benchBefore.push_back(s);
        if ((*swapData)[static_cast<std::size_t>(s)] >= numStart) benchAfter.push_back(s);
    }
    auto contains = [](const std::vector<int>& list, int v) {
        return std::find(list.begin(), list.end(), v) != list.end();
    };
    IntLists result;  // [0] going off, [1] coming on
    for (int a = 0; a < numSubs; ++a) {
        const std::size_t i = static_cast<std::size_t>(a);
        if (i < benchAfter.size() && !contains(benchBefore, benchAfter[i])) result[0].push_back(benchAfter[i] + 1);
        if (i < benchBefore.size() && !contains(benchAfter, benchBefore[i])) result[1].push_back(benchBefore[i] + 1);
    }
    return result;
}

// Covers only players who stay on the pitch and change position; bench moves belong to
// getSubsFromSwapData. Both lists grow in step, and the first holds slots counted from 0, not from
// 1.
cSquad::IntLists cSquad::getOnPitchSwaps(const LineUp* lineUp, const LineUp* swapData) const {
    checkLineUpSize(lineUp, "getOnPitchSwaps");
    checkLineUpSize(swapData, "getOnPitchSwaps");
    IntLists result;
    for (int s = 0; s < NUM_SLOTS; ++s) {
        const int requested = (*swapData)[static_cast<std::size_t>(s)];
        const int current = (*lineUp)[static_cast<std::size_t>(s)];
        if (requested >= 0 && requested < numStart && current < numStart && requested != current) {
            result[0].push_back(s);
            result[1].push_back((*lineUp)[static_cast<std::size_t>(requested)]);
        }
    }
    return result;
}

// Tests again before writing, because nothing here can be undone halfway. When a new entry is
// made, the current line-up changes only at the next update that reaches t.
cSquad::cTestRes cSquad::_doSwaps(const LineUp* swapData, float t) {
    cTestRes result = _testSwaps(swapData);
    if (!result.success) return result;
    // Keep the values: the entry may be handed the request's own array back.
    const std::vector<std::int32_t> values(swapData->begin(), swapData->end());
    cTactics* entry = createTimelineData(t);
    // This has to come before the entry is written. When the entry at t is already in force, the
    // current line-up is that very array, and after the assignment the comparison would find no
    // one moving.
    IntLists subs = getSubsFromSwapData(currentLineUp.get(), swapData);
    for (int number : subs[1]) {
        if (auto& p = starting[static_cast<std::size_t>(number - 1)]) {
            // The limit counts players coming on, so one exchange costs one substitution; the
            // player going off below only gets a time.
            p->subbedOnTime = t;
            ++numSubsMade;
        }
    }
    for (int number : subs[0])
        if (auto& p = starting[static_cast<std::size_t>(number - 1)]) p->subbedOffTime = t;
    if (!entry->lineUp) entry->lineUp = makeRef<LineUp>(NUM_SLOTS, 0);
    entry->lineUp->assign(values.begin(), values.end());
    return result;
}

// The entry gets its own copy of the set, so the request and the timeline do not share one object,
// and any line-up already written for t stays in place.
cSquad::cTestRes cSquad::_doInst(cInstructions* instData, float t) {
    cTestRes result = _testInst(instData);
    if (!result.success) return result;
    createTimelineData(t)->inst = createInstructionData(instData);
    return result;
}

// --- Events and queries --------------------------------------------------------

void cSquad::sendOff(int slot, float t) { existingPlayer(slot, "sendOff").sentOffTime = t; }

// The second card also sends the player off at the same time, so cards at 20 and 70 stamp a
// sending-off at 70 and give true. The test is for exactly two, so a further card would not move
// that stamp.
bool cSquad::giveYC(int slot, float t) {
    cSquadPlayer& p = existingPlayer(slot, "giveYC");
    p.ycTimes.push_back(t);
    if (p.ycTimes.size() == 2) {
        sendOff(slot, t);
        return true;
    }
    return false;
}

void cSquad::giveWarning(int slot, float t) { existingPlayer(slot, "giveWarning").warningTimes.push_back(t); }

bool cSquad::playerExists(int slot) const { return player(slot) != nullptr; }

// A stamp of -1 means it has not happened. Others count only once the current time reaches them: a
// sending-off at 70 is false at 69 and true at 70.
bool cSquad::isSentOff(int slot) const {
    const cSquadPlayer* p = player(slot);
    return p && p->sentOffTime != -1.0f && p->sentOffTime <= time;
}

bool cSquad::isOffInjured(int slot) const {
    const cSquadPlayer* p = player(slot);
    return p && p->offInjuredTime != -1.0f && p->offInjuredTime <= time;
}

bool cSquad::isSubbedOff(int slot) const {
    const cSquadPlayer* p = player(slot);
    return p && p->subbedOffTime != -1.0f && p->subbedOffTime <= time;
}

// Being substituted is not considered here; the line-up already keeps such a player at a bench
// position.
bool cSquad::isAvailable(int slot) const { return playerExists(slot) && !isSentOff(slot) && !isOffInjured(slot); }

// Cards stamped after the current time are left out, and an empty slot gives an empty list.
std::vector<float> cSquad::getYCs(int slot) const {
    std::vector<float> cards;
    if (const cSquadPlayer* p = player(slot))
        for (float t : p->ycTimes)
            if (t <= time) cards.push_back(t);
    return cards;
}

std::vector<int> cSquad::getPlayersOnPitch() const {
    std::vector<int> slots;
    slots.reserve(NUM_SLOTS);
    // Gives slots in ascending order, not positions. A sent-off player still has a pitch position
    // in the line-up, so the availability test is what drops him.
    for (int s = 0; s < NUM_SLOTS; ++s)
        if (isAvailable(s) && (*currentLineUp)[static_cast<std::size_t>(s)] < numStart) slots.push_back(s);
    return slots;
}

// --- Rollback ----------------------------------------------------------------------

void cSquad::invalidateFuture(float t) {
    // A change taken up before the time and applied at or after it stands:
    // what its taking up wrote for the application stays.
    auto standsApplied = [&](int slot, float when, bool on) {
        // For a cut at 50, a change taken up at 48 and applied at 52 keeps its stamps of 52; one
        // taken up at 50 does not. The exact comparison of times works because the stamps were
        // written with that same value.
        for (const TakenChange& c : takenChanges) {
            if (!(c.takenAt < t && c.appliedAt >= t) || c.appliedAt != when) continue;
            const std::vector<int>& slots = on ? c.broughtOn : c.takenOff;
            if (std::find(slots.begin(), slots.end(), slot) != slots.end()) return true;
        }
        return false;
    };
    for (int slot = 0; slot < NUM_SLOTS; ++slot) {
        auto& entry = starting[static_cast<std::size_t>(slot)];
        if (!entry) continue;
        cSquadPlayer& p = *entry;
        // Sendings-off and injuries get no such exception, since they are not written by a change
        // request.
        for (float* when : {&p.sentOffTime, &p.offInjuredTime})
            if (*when >= t) *when = -1.0f;
        if (p.subbedOnTime >= t && !standsApplied(slot, p.subbedOnTime, true)) p.subbedOnTime = -1.0f;
        if (p.subbedOffTime >= t && !standsApplied(slot, p.subbedOffTime, false)) p.subbedOffTime = -1.0f;
        std::erase_if(p.ycTimes, [t](float when) { return when >= t; });
        std::erase_if(p.warningTimes, [t](float when) { return when >= t; });
        std::erase_if(p.injuries, [t](const cInjuryData& injury) { return injury.t >= t; });
    }
    // Substitutions undone by the cut no longer count against the limit: the
    // count is what still stands, one per player brought on.
    numSubsMade = 0;
    for (const auto& entry : starting)
        if (entry && entry->subbedOnTime != -1.0f) ++numSubsMade;
    // A change taken up at or after the time was pending at it, when it had
    // become pending before: the states simulated again take it up again. A
    // change pending now stays (a request may have come in since).
    for (auto it = takenChanges.begin(); it != takenChanges.end(); ++it) {
        // Records are added in the order changes are taken up, so the first one at or after t
        // marks where the rest can be dropped too. Only that first one can be restored, and only
        // if no newer request is waiting.
        if (it->takenAt < t) continue;
        if (!pendingChanges && it->pendingSince < t) {
            pendingChanges = it->change;
            pendingSince = it->pendingSince;
        }
        // The change is copied back before its record is erased, and the loop must end here
        // because the erase invalidates the iterator.
        takenChanges.erase(it, takenChanges.end());
        break;
    }
    // Cut first, so that the squad does not stand on an entry that is removed.
    clearFutureTimeline(t);
    // Points the current line-up and instructions at the entry now in force and moves the current
    // time back, so the queries answer for t as well.
    update(t);
}

void cSquad::clearFutureTimeline(float t) {
    // At 0 the timeline is left alone; the condition below would otherwise match the starting
    // entry too and leave nothing in force.
    if (t == 0.0f) return;
    // The line-up and instructions a change taken up before the time applies
    // from then on stay in force.
    auto standing = [&](const Ref<cTactics>& entry) {
        return std::any_of(takenChanges.begin(), takenChanges.end(), [&](const TakenChange& c) {
            return c.takenAt < t && c.appliedAt >= t && c.appliedAt == entry->time;
        });
    };
    // The cut includes t itself. With entries at 0, 40, 50 and 52, a cut at 50 and a change taken
    // up at 48 for 52, the entry at 50 goes and the one at 52 stays.
    std::erase_if(timeline, [&](const Ref<cTactics>& entry) { return t <= entry->time && !standing(entry); });
}

// --- Instruction copies --------------------------------------------------------------

Ref<cInstructions> cSquad::instructionDataFromStringKeys(const cInstructions* inst) {
    // Builds new role objects from the values alone, so the result shares no roles with the
    // source. The list always gets NUM_PLAYER_ROLES places, with value 0 for a missing role.
    Ref<cInstructions> result = makeRef<cInstructions>();
    if (!inst) return result;
    result->copy(inst);
    std::vector<Ref<SeFixtureInfo::TacticsRole>> roles;
    roles.reserve(cInstructions::NUM_PLAYER_ROLES);
    for (int i = 0; i < cInstructions::NUM_PLAYER_ROLES; ++i) {
        const SeFixtureInfo::TacticsRole* role = roleAt(inst, i);
        roles.push_back(makeRef<SeFixtureInfo::TacticsRole>(role ? role->value : 0));
    }
    result->playerRoles = std::move(roles);
    return result;
}

Ref<cInstructions> cSquad::instructionDataToStringKeys(cInstructions* inst) {
    // Unlike the copy made by instructionDataFromStringKeys, the result holds the source's own
    // role objects, so changing a role's value in one shows in the other.
    if (!inst) return makeRef<cInstructions>();
    // The values copy() gives, made without the default array and roles that
    // copy() and the role list below would replace at once.
    Ref<cInstructions> result = makeRef<cInstructions>(cInstructions::Unfilled{});
    result->copyOptions(inst);
    std::vector<Ref<SeFixtureInfo::TacticsRole>> roles;
    roles.reserve(cInstructions::NUM_PLAYER_ROLES);
    for (int i = 0; i < cInstructions::NUM_PLAYER_ROLES; ++i) {
        // The source's own role objects; a missing one is logged as copy()
        // logs it and becomes the default role.
        Ref<SeFixtureInfo::TacticsRole> role =
            i < static_cast<int>(inst->playerRoles.size()) ? inst->playerRoles[static_cast<std::size_t>(i)] : nullptr;
        if (!role) {
            Debug::LogError("Player roles was null in inst " + std::to_string(i));
            role = makeRef<SeFixtureInfo::TacticsRole>(0);
        }
        roles.push_back(std::move(role));
    }
    result->playerRoles = std::move(roles);
    return result;
}

// Given a set, this returns a copy of it; the defaults below are for the case of none, so they are
// not merged into a set that lacks something.
Ref<cInstructions> cSquad::createInstructionData(cInstructions* overrides) {
    if (overrides) return instructionDataToStringKeys(overrides);
    Ref<cInstructions> result = makeRef<cInstructions>();
    result->penaltytaker = SeFixtureInfo::TacticsOption(9);
    result->plyrinst = makeRef<cInstructions::IntArray>(18, 0);
    return result;
}

}  // namespace ME
