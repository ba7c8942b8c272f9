// The state message: one engine state as the match server writes it for its
// clients, and the client's intake of received messages (ordered by state
// count, checked against the message before, decoded into the match). Also
// the side blocks that travel beside the messages: interaction records,
// goals, highlight reports, animation summaries and developer drawing.
//
// Received bytes come from the network. A message (and likewise a side
// block) is decoded completely into plain records first and only then
// applied, so one that is truncated, corrupt, longer than its contents or
// names a player the match does not have is refused with StateFormatError
// and changes nothing.
#include "me/flow/cMatch.h"

#include "me/flow/cMinorityReport.h"
#include "me/geometry/cCurveSection.h"
#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRotSection.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/p3d.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cLinesman.h"
#include "me/pitch/cPerson.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerAnimation.h"
#include "me/team/cTeam.h"
#include "me/wire/StateMessageHeader.h"
#include "platform/Debug.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ME {

namespace {

constexpr std::array<TeamID, 2> kSides = {TeamID::HOME, TeamID::AWAY};
constexpr int kTeamPositions = 11;
// The fixed part of a message, up to the first information dictionary.
constexpr std::size_t kHeaderBytes = StateMessageHeader::BYTES;
// The header's reader and the match's byte positions name the same bytes.
static_assert(cMatch::BYTES_BEFORE_NEXTSTATETIME == 4 && cMatch::BYTES_BEFORE_STATE_COUNT == 8 &&
              cMatch::BYTES_BEFORE_TIMELINE_ID == 10 && cMatch::BYTES_BEFORE_ENGINESTATE == 22);

// The smallest encodings, so that a count the rest of a block cannot hold is
// refused before anything is allocated for it.
constexpr std::size_t kRunSectionBytes = 13;
constexpr std::size_t kRotSectionBytes = 18;
constexpr std::size_t kAnimationBytes = 12;  // id, time, four flags, celebration type
constexpr std::size_t kPieceBytes = 25;      // two 3D vectors, two floats, a count, a float, a byte
constexpr std::size_t kChainBytes = 7 + 31 + 12;
constexpr std::size_t kPauseBytes = 31;
constexpr std::size_t kPhaseBytes = 12;
constexpr std::size_t kResultBytes = 13;
constexpr std::size_t kGoalBytes = 9;
constexpr std::size_t kHighlightBytes = 9;
constexpr std::size_t kAnimationSummaryBytes = 5;
constexpr std::size_t kDebugPointBytes = 9;
constexpr std::size_t kDebugLineBytes = 12;
constexpr std::size_t kTextBytes = 2;

const char* sideName(TeamID side) { return side == TeamID::HOME ? "home" : "away"; }

// ---- reading helpers ------------------------------------------------------------------

// A count at the cursor, refused when negative (or the pattern for -1),
// above the limit both ends keep, or larger than the rest of the block can
// hold at minBytesEach per item.
std::int32_t readCount(cMatch& m, std::size_t minBytesEach, const char* what) {
    const std::int32_t n = m.unsquish();
    if (n < 0 || n > cMatchCodec::MAX_LIST_COUNT)
        throw StateFormatError(std::string("bad count of ") + what + ": " + std::to_string(n) + " (limit " +
                               std::to_string(cMatchCodec::MAX_LIST_COUNT) + ")");
    if (static_cast<std::size_t>(n) * minBytesEach > m.unsquishRemaining())
        throw StateFormatError(std::string("state bytes end early: ") + std::to_string(n) + " " + what +
                               " do not fit in the " + std::to_string(m.unsquishRemaining()) + " bytes left");
    return n;
}

void requireEnd(const cMatch& m, const char* what) {
    if (m.unsquishRemaining() != 0)
        throw StateFormatError(std::to_string(m.unsquishRemaining()) + " bytes follow the end of the " + what);
}

template <class E>
E readEnum(std::int32_t value, std::int32_t last, const char* what) {
    if (value < 0 || value > last) throw StateFormatError(std::string("unknown ") + what + " " + std::to_string(value));
    return static_cast<E>(value);
}

// A side block whose entry count is its last two bytes: the cursor covers
// the entries before the count.
std::int32_t beginTrailingCountBlock(cMatch& m, const cMatch::Bytes& block, std::size_t minEntryBytes,
                                     const char* what) {
    if (block.size() < 2)
        throw StateFormatError(std::string(what) + " block of " + std::to_string(block.size()) +
                               " bytes has no entry count");
    const std::int32_t count = cMatchCodec::unsquish(block, static_cast<std::int32_t>(block.size() - 2));
    m.beginUnsquish(std::span<const std::uint8_t>(block.data(), block.size() - 2));
    if (count < 0 || count > cMatchCodec::MAX_LIST_COUNT ||
        static_cast<std::size_t>(count) * minEntryBytes > m.unsquishRemaining())
        throw StateFormatError(std::string("bad entry count of the ") + what + " block: " + std::to_string(count));
    return count;
}

// A side block whose entry count is its first two bytes.
std::int32_t beginLeadingCountBlock(cMatch& m, const cMatch::Bytes& block, std::size_t minEntryBytes,
                                    const char* what) {
    m.beginUnsquish(block);
    return readCount(m, minEntryBytes, what);
}

// The scene's "on the pitch" mark of a player. The player logic does not
// carry the mark yet; nothing in the engine reads it, so until it does the
// mark is skipped rather than refusing every message.
template <class P>
void setOnPitch(P* player, bool value) {
    if constexpr (requires { player->onPitch = value; }) player->onPitch = value;
}

// ---- writing helpers ------------------------------------------------------------------

// The records a message marks sent as it writes them. A message that fails
// is not queued, so its marks are taken back: otherwise the rotation
// sections and animations it held would never reach the clients.
// A message notes some thousands of records, so the list is the thread's
// own, kept from one message to the next; messages are not written one
// inside another.
// The list is reached once, when the marks are made, and not through the
// thread's storage at every note.
class SentMarks {
public:
    SentMarks() : marked_(threadList()) { marked_.clear(); }
    SentMarks(const SentMarks&) = delete;
    SentMarks& operator=(const SentMarks&) = delete;
    template <class R>
    void note(R* record) {
        if (record && !record->sentToClients) marked_.push_back(&record->sentToClients);
    }
    void undo() {
        for (bool* flag : marked_) *flag = false;
    }
    // For a writer that notes what it marks as it marks it.
    std::vector<bool*>* list() { return &marked_; }

private:
    static std::vector<bool*>& threadList() {
        thread_local std::vector<bool*> list;
        return list;
    }
    std::vector<bool*>& marked_;
};

void checkMessageCount(std::size_t n, const char* what) {
    if (n > static_cast<std::size_t>(cMatchCodec::MAX_LIST_COUNT))
        throw std::logic_error(std::string("cannot write ") + what + ": " + std::to_string(n) +
                               " exceed the format's limit of " + std::to_string(cMatchCodec::MAX_LIST_COUNT));
}

// What a message is written from: the match's fields of the state and, per
// team position, the player with his number, freshness and rotation, as they
// stand once the state is loaded. Either the loaded engine objects
// (`ofEngine`) or a saved record that is not loaded (`ofRecord`): loading a
// state copies its players' and the referee's rotations afresh, so a copy's
// sections are all unsent and of the plain (newtonian) mode, and the record's
// rotation is written as such a copy would be. Runs, animations, the
// linesmen's rotations and the ball are not part of a saved state: loading
// leaves them as they are, so both read the engine's own.
struct MessageSource {
    struct Player {
        cPlayer* player = nullptr;  // none: the position is empty
        std::int32_t number = 0;
        float freshness = 0.0f;
        cRot* rot = nullptr;
    };
    StateMessageHeader head;  // the message's fixed head
    cStateInfo* engineStateInfo = nullptr;
    cStateInfo* nextEngineStateInfo = nullptr;
    cStateInfo* prevEngineStateInfo = nullptr;
    std::int32_t playerOnBall = 0;
    std::int32_t nextPlayerOnBall = 0;
    std::int32_t prevPlayerOnBall = 0;
    actions action = static_cast<actions>(0);
    actions prevAction = static_cast<actions>(0);
    bool homeAttacksPlusX = false;
    std::array<std::array<Player, 2>, kTeamPositions> positions;  // [team position - 1][0 home, 1 away]
    cRot* refereeRot = nullptr;
    bool rotationsAreFreshCopies = false;
    // Fresh copies written so far: a load makes one copy per person, so a
    // person written twice has nothing unsent left the second time.
    std::vector<const cRot*> copiesWritten;
    // The person blocks written so far: each one's place, for the bytes its
    // run sections had in the message before.
    std::size_t personsWritten = 0;
};

MessageSource ofEngine(cMatch& m) {
    MessageSource src;
    src.head.time = m.time;
    src.head.nextStateTime = m.nextStateTime;
    src.head.stateCount = m.stateCount;
    src.head.timelineID = m.timelineID;
    src.head.prevStateTime = m.prevStateTime;
    src.head.clockTime = m.clockTime;
    src.head.flags = m.squishHeaderFlags();
    src.head.engineState = m.engineState;
    src.head.nextEngineState = m.nextEngineState;
    src.head.prevEngineState = m.prevEngineState;
    src.engineStateInfo = m.engineStateInfo;
    src.nextEngineStateInfo = m.nextEngineStateInfo;
    src.prevEngineStateInfo = m.prevEngineStateInfo;
    src.playerOnBall = m.playerOnBall;
    src.nextPlayerOnBall = m.nextPlayerOnBall;
    src.prevPlayerOnBall = m.prevPlayerOnBall;
    src.action = m.action;
    src.prevAction = m.prevAction;
    src.homeAttacksPlusX = m.team(TeamID::HOME)->goalDirection == 1;
    for (int pos = 1; pos <= kTeamPositions; ++pos)
        for (std::size_t side = 0; side < kSides.size(); ++side) {
            MessageSource::Player& slot = src.positions[static_cast<std::size_t>(pos - 1)][side];
            slot.player = m.team(kSides[side])->teamPos.get(pos);
            if (!slot.player) continue;
            slot.number = slot.player->playerNum;
            slot.freshness = slot.player->freshness;
            slot.rot = slot.player->rot.get();
        }
    src.refereeRot = m.referee->rot.get();
    return src;
}

// The source a load of the state would leave, read from its record; none
// when the record lacks anything a load needs or would make up (a load then
// throws or starts a person afresh), so that the caller loads it instead.
std::optional<MessageSource> ofRecord(cMatch& m, const cState& state) {
    MessageSource src;
    src.head.time = state.time;
    src.head.nextStateTime = state.nextStateTime;
    src.head.stateCount = state.stateCount;
    src.head.timelineID = state.timelineID;
    src.head.prevStateTime = state.prevStateTime;
    src.head.clockTime = state.clockTime;
    src.head.flags = cMatch::headerFlagsOf(state.currentPeriod, state.teamInPlay, state.nextTeamInPlay,
                                      state.prevTeamInPlay);
    src.head.engineState = state.engineState;
    src.head.nextEngineState = state.nextEngineState;
    src.head.prevEngineState = state.prevEngineState;
    src.engineStateInfo = state.engineStateInfo;
    src.nextEngineStateInfo = state.nextEngineStateInfo;
    src.prevEngineStateInfo = state.prevEngineStateInfo;
    src.playerOnBall = state.playerOnBall;
    src.nextPlayerOnBall = state.nextPlayerOnBall;
    src.prevPlayerOnBall = state.prevPlayerOnBall;
    src.action = state.action;
    src.prevAction = state.prevAction;
    src.rotationsAreFreshCopies = true;
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        auto it = state.teams.find(kSides[side]);
        if (it == state.teams.end() || !it->second) return std::nullopt;
        const cTeamState& team = *it->second;
        if (kSides[side] == TeamID::HOME) src.homeAttacksPlusX = team.goalDirection == 1;
        cTeam* live = m.team(kSides[side]);
        // As a load fills the side's team positions: in the record's order, a
        // later player taking the position of an earlier one, and each player
        // left with what the last of his saved entries holds.
        for (const Ref<cPlayerState>& saved : team.players) {
            if (!saved || !saved->personState.rot) return std::nullopt;
            cPlayer* player = live->playerCache.get(saved->playerNum);
            if (!player) return std::nullopt;
            if (saved->teamPos >= 1 && saved->teamPos <= kTeamPositions)
                src.positions[static_cast<std::size_t>(saved->teamPos - 1)][side].player = player;
        }
        for (const Ref<cPlayerState>& saved : team.players) {
            cPlayer* player = live->playerCache.get(saved->playerNum);
            for (auto& position : src.positions) {
                MessageSource::Player& slot = position[side];
                if (slot.player != player) continue;
                slot.number = saved->playerNum;
                slot.freshness = saved->freshness;
                slot.rot = saved->personState.rot.get();
            }
        }
    }
    if (!state.referee || !state.referee->personState.rot) return std::nullopt;
    src.refereeRot = state.referee->personState.rot.get();
    return src;
}

std::int32_t playerByte(std::int32_t number, const char* what) {
    // 0 stands for "nobody", and only the low byte travels.
    if (number < 1 || number > 255)
        throw std::logic_error(std::string("cannot write ") + what + " with player number " + std::to_string(number));
    return number;
}

// Person block: the run's first section; the window of sections around the
// state (up to 10 either side of [time - 1, nextStateTime + 1]) after the
// count and the stop; then the rotation sections not sent yet (every one of
// a fresh copy).
void squishRunAndRot(cMatch& m, MessageSource& src, cPerson* person, cRot* rot, bool freshCopy,
                     SentMarks& marks) {
    cNewRun* run = person ? person->newRun.get() : nullptr;
    if (!run || run->sections.empty()) throw std::logic_error("cannot write a person without an absolute run");
    if (!rot) throw std::logic_error("cannot write a person without a rotation");

    const std::vector<Ref<cRunSection>>& s = run->sections;
    const int n = static_cast<int>(s.size());
    const float from = src.head.time - 1.0f;
    const float to = src.head.nextStateTime + 1.0f;
    // The run is taken to begin with the section in force a minute before
    // the state: how much of what is older generation has already dropped
    // depends on how far it has got, which a state simulated again after a
    // rollback does not repeat, and the message must not depend on it. (The
    // reader drops the first section; the window never reaches that far
    // back but for a run of few sections.)
    const int z = std::max(0, static_cast<int>(run->firstStartingAfter(src.head.time - cMatch::RUN_HISTORY_SENT, 0)) - 1);
    // The first sections after the first one that start after `from` and after `to`.
    const int afterFrom = static_cast<int>(run->firstStartingAfter(from, static_cast<std::size_t>(z + 1)));
    // Where `to` is not before `from`, every section starting after `to`
    // starts after `from` too, so the first of them is not before afterFrom.
    const int afterTo = static_cast<int>(
        run->firstStartingAfter(to, static_cast<std::size_t>(from <= to ? afterFrom : z + 1)));
    const bool haveA = afterFrom < n;
    const bool haveB = afterTo < n;
    const int a = haveA ? std::max(z + 1, afterFrom - 10) : z + 1;
    const int b = haveB ? std::max(z + 1, std::min(n - 1, afterTo + 10)) : std::max(z + 1, n - 1);
    // A state that ends more than 2 s before it starts would give a window
    // that ends before it begins; it is sent without sections.
    const int count = (n - z != 1 && (haveA || haveB) && b >= a) ? b - a + 1 : 0;
    checkMessageCount(static_cast<std::size_t>(count), "a run window");

    EncodedRecords::Person& kept = m.encoded.person(src.personsWritten++);
    marks.note(s[static_cast<std::size_t>(z)].get());
    m.squishNewSection(s[static_cast<std::size_t>(z)], kept.first);
    m.squish(count);
    m.squishFloat(run->stop);
    // Each section the window's writer marks sent is noted as it is marked
    // (one that stands twice in the window is noted at its first place, and
    // the writer notes up to a missing one before it throws).
    if (count > 0)
        m.squishNewSections(&s[static_cast<std::size_t>(a)], static_cast<std::size_t>(count), kept, marks.list());

    if (freshCopy) {
        // What a copy holds: the sections in use, each new (so unsent) with
        // the plain mode; the copy is thrown away with its marks.
        const bool again =
            std::find(src.copiesWritten.begin(), src.copiesWritten.end(), rot) != src.copiesWritten.end();
        src.copiesWritten.push_back(rot);
        // The sections a copy takes: those in use (inUse(), the count clamped to the list).
        const int inUse =
            again ? 0 : std::clamp(rot->numSections, 0, static_cast<int>(rot->sections.size()));
        checkMessageCount(static_cast<std::size_t>(inUse), "a person's rotation sections");
        m.squish(inUse);
        m.squishFloat(rot->stop);
        m.squish(rot->flag);
        for (int i = 0; i < inUse; ++i) {
            const cRotSection& section = *rot->sections[static_cast<std::size_t>(i)];
            m.squishRotSectionValues(section.t, section.ang, section.vel, section.acc, sectionModes::newtonian);
        }
        return;
    }
    // Gathered before any is written (writing one marks it sent), in a list
    // kept for the next person rather than made for each.
    const int inUse = std::clamp(rot->numSections, 0, static_cast<int>(rot->sections.size()));
    thread_local std::vector<cRotSection*> unsent;
    unsent.clear();
    for (int i = 0; i < inUse; ++i) {
        cRotSection* section = rot->sections[static_cast<std::size_t>(i)];
        if (section && !section->sentToClients) unsent.push_back(section);
    }
    checkMessageCount(unsent.size(), "a person's rotation sections");
    m.squish(static_cast<std::int32_t>(unsent.size()));
    m.squishFloat(rot->stop);
    m.squish(rot->flag);
    for (cRotSection* section : unsent) marks.note(section);
    m.squishRotSections(unsent.data(), unsent.size());
}

bool animationSendable(const cPlayerAnimation* animation, float time, float nextStateTime) {
    return animation && !animation->sentToClients && animation->time > time - 0.01f &&
           animation->time <= nextStateTime;
}

// Player block: number (0 for an empty position), freshness in hundredths,
// person block, the animations of this state not sent yet.
void squishPlayerBlock(cMatch& m, MessageSource& src, const MessageSource::Player& slot, SentMarks& marks) {
    cPlayer* player = slot.player;
    if (!player) {
        m.squishByte(0);
        return;
    }
    const std::int32_t number = playerByte(slot.number, "a player block");
    const float hundredths = slot.freshness * 100.0f;
    if (!std::isfinite(hundredths) || hundredths < 0.0f || hundredths > 32766.0f)
        throw std::logic_error("cannot write the freshness " + std::to_string(slot.freshness) + " of player " +
                               std::to_string(number));
    m.squishByte(number);
    m.squish(static_cast<std::int32_t>(std::nearbyint(hundredths)));
    squishRunAndRot(m, src, player, slot.rot, src.rotationsAreFreshCopies, marks);

    thread_local std::vector<cPlayerAnimation*> sendable;
    sendable.clear();
    for (const Ref<cPlayerAnimation>& animation : player->animationList)
        if (animationSendable(animation, src.head.time, src.head.nextStateTime)) sendable.push_back(animation);
    checkMessageCount(sendable.size(), "a player's animations");
    m.squish(static_cast<std::int32_t>(sendable.size()));
    for (cPlayerAnimation* animation : sendable) {
        marks.note(animation);
        animation->sentWith = src.head.time;
        m.SquishPlayerAnimation(animation);
    }
}

// The whole message into the match's byte list.
void squishMessage(cMatch& m, MessageSource& src, SentMarks& marks) {
    src.copiesWritten.clear();
    src.personsWritten = 0;
    m.beginSquish();
    m.squishFloat(src.head.time);
    m.squishFloat(src.head.nextStateTime);
    m.squish(src.head.stateCount);
    m.squish(src.head.timelineID);
    m.squishFloat(src.head.prevStateTime);
    m.squishFloat(src.head.clockTime);
    m.squish(src.head.flags);
    m.squish(src.head.engineState);
    m.squish(src.head.nextEngineState);
    m.squish(src.head.prevEngineState);
    m.squishDictionary(src.engineStateInfo);
    m.squishDictionary(src.nextEngineStateInfo);
    m.squishDictionary(src.prevEngineStateInfo);
    m.squishByte(src.playerOnBall);
    m.squishByte(src.nextPlayerOnBall);
    m.squishByte(src.prevPlayerOnBall);
    m.squishByte(static_cast<std::int32_t>(src.action));
    m.squishByte(static_cast<std::int32_t>(src.prevAction));
    m.squishBool(src.homeAttacksPlusX);

    for (const auto& position : src.positions)
        for (const MessageSource::Player& slot : position) squishPlayerBlock(m, src, slot, marks);
    squishRunAndRot(m, src, m.referee.get(), src.refereeRot, src.rotationsAreFreshCopies, marks);
    squishRunAndRot(m, src, m.linesmen[0].get(), m.linesmen[0]->rot.get(), false, marks);
    squishRunAndRot(m, src, m.linesmen[1].get(), m.linesmen[1]->rot.get(), false, marks);

    if (cPlayer* holder = m.ball->player) {
        if (!holder->team) throw std::logic_error("cannot write the ball's holder: the player has no side");
        m.squishByte(playerByte(holder->playerNum, "the ball's holder"));
        m.squishHomeAway(holder->team->homeAway);
    } else {
        m.squishByte(0);
    }
    // The flight from the piece in force a while before the state on, for the
    // same reason as a run's first section: what generation has dropped of
    // older pieces depends on how far it has got.
    const std::size_t total = m.ball->sections ? m.ball->sections->size() : 0;
    std::size_t first = 0;
    while (first + 1 < total && !(src.head.time - cMatch::FLIGHT_HISTORY_SENT < (*m.ball->sections)[first + 1]->t))
        ++first;
    const std::size_t pieceCount = total - first;
    checkMessageCount(pieceCount, "the ball's flight pieces");
    m.squish(static_cast<std::int32_t>(pieceCount));
    m.encoded.startFlight();
    // The writer notes each curve section it marks sent.
    for (std::size_t k = first; k < total; ++k) m.squishKeptP3D((*m.ball->sections)[k], marks.list());
    m.encoded.finishFlight();
}

// ---- the decoded message ----------------------------------------------------------------

struct ReceivedPerson {
    std::int32_t count = 0;  // run sections sent (0: only the stop is new)
    float stop = 0.0f;
    std::vector<Ref<cRunSection>> sections;
    float rotStop = 0.0f;
    std::int32_t rotFlag = 0;
    std::vector<Ref<cRotSection>> rotSections;
};

struct ReceivedPlayer {
    cPlayer* player = nullptr;  // none: the position is empty
    std::int32_t number = 0;
    std::int32_t freshness = 0;  // hundredths
    ReceivedPerson person;
    std::vector<Ref<cPlayerAnimation>> animations;
};

struct ReceivedState {
    float time = 0.0f;
    float nextStateTime = 0.0f;
    std::int32_t stateCount = 0;
    std::int32_t timelineID = 0;
    float prevStateTime = 0.0f;
    float clockTime = 0.0f;
    std::uint16_t flags = 0;
    std::int32_t engineState = 0;
    std::int32_t nextEngineState = 0;
    std::int32_t prevEngineState = 0;
    Ref<cStateInfo> engineStateInfo;
    Ref<cStateInfo> nextEngineStateInfo;
    Ref<cStateInfo> prevEngineStateInfo;
    std::int32_t playerOnBall = 0;
    std::int32_t nextPlayerOnBall = 0;
    std::int32_t prevPlayerOnBall = 0;
    std::int32_t action = 0;
    std::int32_t prevAction = 0;
    bool homeAttacksPlusX = false;
    // [team position - 1][0 home, 1 away]
    std::array<std::array<ReceivedPlayer, 2>, kTeamPositions> positions;
    std::array<ReceivedPerson, 3> officials;  // referee, first and second linesman
    cPlayer* holder = nullptr;
    std::vector<Ref<p3d>> pieces;
};

// Reading a person block (the reading half; applyRunAndRot applies it).
void unsquishRunAndRot(cMatch& m, ReceivedPerson& out) {
    m.unsquishNewSection();  // the first section: the client keeps its own
    out.count = readCount(m, kRunSectionBytes, "run sections");
    out.stop = m.unsquishFloat();
    out.sections.reserve(static_cast<std::size_t>(out.count));
    for (std::int32_t k = 0; k < out.count; ++k) out.sections.push_back(m.unsquishNewSection());
    const std::int32_t rotCount = readCount(m, kRotSectionBytes, "rotation sections");
    out.rotStop = m.unsquishFloat();
    out.rotFlag = m.unsquish();
    out.rotSections.reserve(static_cast<std::size_t>(rotCount));
    for (std::int32_t k = 0; k < rotCount; ++k) out.rotSections.push_back(m.unsquishRotSection());
}

void applyRunAndRot(cMatch& m, cPerson* person, ReceivedPerson& in) {
    cNewRun& run = *person->newRun;
    run.stop = in.stop;
    if (in.count > 0) {
        run.chopEnd(in.sections.front()->t);
        for (Ref<cRunSection>& section : in.sections) run.appendSection(section);
        run.stop = run.sections.back()->t;
    }
    if (run.stop < m.time) cDebugMatch::breaky();

    cRot& rot = *person->rot;
    rot.stop = in.rotStop;
    rot.flag = in.rotFlag;
    // Sections past the in-use count are dead; the received ones follow the live ones.
    rot.sections.resize(
        static_cast<std::size_t>(std::clamp(rot.numSections, 0, static_cast<int>(rot.sections.size()))));
    for (Ref<cRotSection>& section : in.rotSections) rot.sections.push_back(std::move(section));
    rot.numSections = static_cast<std::int32_t>(rot.sections.size());
}

void requirePerson(const cPerson* person, const char* who) {
    if (!person || !person->newRun || person->newRun->sections.empty() || !person->rot)
        throw std::logic_error(std::string("cMatch::unsquishMatchState: ") + who + " has no run or rotation");
}

// The header comes read already; the rest is read from the bytes after it.
template <class FindPlayer>
void readStateMessage(cMatch& m, const StateMessageHeader& h, std::span<const std::uint8_t> bytes, ReceivedState& s,
                      FindPlayer findPlayer) {
    if (bytes.size() < kHeaderBytes)
        throw StateFormatError("state message of " + std::to_string(bytes.size()) + " bytes is shorter than its " +
                               std::to_string(kHeaderBytes) + "-byte header");
    s.time = h.time;
    s.nextStateTime = h.nextStateTime;
    s.stateCount = h.stateCount;
    s.timelineID = h.timelineID;
    s.prevStateTime = h.prevStateTime;
    s.clockTime = h.clockTime;
    s.flags = h.flags;
    s.engineState = h.engineState;
    s.nextEngineState = h.nextEngineState;
    s.prevEngineState = h.prevEngineState;
    m.beginUnsquish(bytes);
    m.squishIdx = static_cast<std::int32_t>(kHeaderBytes);
    s.engineStateInfo = m.unsquishDictionary();
    s.nextEngineStateInfo = m.unsquishDictionary();
    s.prevEngineStateInfo = m.unsquishDictionary();
    s.playerOnBall = m.unsquishByte();
    s.nextPlayerOnBall = m.unsquishByte();
    s.prevPlayerOnBall = m.unsquishByte();
    s.action = m.unsquishByte();
    s.prevAction = m.unsquishByte();
    s.homeAttacksPlusX = m.unsquishBool();

    for (int pos = 0; pos < kTeamPositions; ++pos) {
        for (std::size_t side = 0; side < kSides.size(); ++side) {
            ReceivedPlayer& rp = s.positions[static_cast<std::size_t>(pos)][side];
            rp.number = m.unsquishByte();
            if (rp.number == 0) continue;
            rp.player = findPlayer(kSides[side], rp.number);
            if (!rp.player)
                throw StateFormatError("the " + std::string(sideName(kSides[side])) + " side has no player " +
                                       std::to_string(rp.number) + " (team position " + std::to_string(pos + 1) + ")");
            for (int earlier = 0; earlier < pos; ++earlier)
                if (s.positions[static_cast<std::size_t>(earlier)][side].player == rp.player)
                    throw StateFormatError("player " + std::to_string(rp.number) + " of the " +
                                           sideName(kSides[side]) + " side holds two team positions");
            requirePerson(rp.player, "a player");
            rp.freshness = m.unsquish();
            unsquishRunAndRot(m, rp.person);
            const std::int32_t k = readCount(m, kAnimationBytes, "player animations");
            rp.animations.reserve(static_cast<std::size_t>(k));
            for (std::int32_t i = 0; i < k; ++i) rp.animations.push_back(m.UnsquishPlayerAnimation(nullptr));
        }
    }
    for (ReceivedPerson& official : s.officials) unsquishRunAndRot(m, official);

    if (const std::int32_t number = m.unsquishByte(); number != 0) {
        const TeamID side = m.unsquishHomeAway();
        s.holder = findPlayer(side, number);
        if (!s.holder)
            throw StateFormatError("the ball's holder, player " + std::to_string(number) + " of the " +
                                   sideName(side) + " side, is unknown");
    }
    const std::int32_t pieces = readCount(m, kPieceBytes, "ball-flight pieces");
    // Every state has the ball somewhere: a writer always sends the piece in
    // force, so a state without one could only leave the ball nowhere.
    if (pieces == 0) throw StateFormatError("the state holds no ball-flight piece");
    s.pieces.reserve(static_cast<std::size_t>(pieces));
    for (std::int32_t k = 0; k < pieces; ++k) s.pieces.push_back(m.unsquishP3D());
    requireEnd(m, "state message");
}

// ---- side-block entries -------------------------------------------------------------------

using Conclusion = InteractionConstants::Conclusion;
using ePhaseType = InteractionPhase::ePhaseType;

struct PauseEntry {
    std::int32_t chainID = 0, pauseID = 0, timelineID = 0, engineState = 0;
    float duration = 0.0f, stateTime = 0.0f, pauseTime = 0.0f;
    Ref<v3d> position, endPosition;
    eInteractionType type = eInteractionType::Unknown;
};

struct PhaseEntry {
    std::int32_t chainID = 0;
    float startTime = 0.0f, endTime = 0.0f;
    ePhaseType type = ePhaseType::Default;
};

struct ResultEntry {
    std::int32_t chainID = 0;
    Conclusion conclusion = Conclusion::None;
    float time = 0.0f;
    Ref<v3d> position;
};

struct ChainEntry {
    std::int32_t chainID = 0;
    float startTime = 0.0f;
    TeamID team = TeamID::AWAY;
    PauseEntry pause;
    PhaseEntry phase;
};

PauseEntry readPauseEntry(cMatch& m) {
    PauseEntry e;
    e.chainID = m.unsquish();
    e.pauseID = m.unsquish();
    e.timelineID = m.unsquish();
    e.engineState = m.unsquish();
    e.duration = m.unsquishFloat();
    e.stateTime = m.unsquishFloat();
    e.pauseTime = m.unsquishFloat();
    e.position = m.unsquishV3d();
    e.endPosition = m.unsquishV3d();
    e.type = readEnum<eInteractionType>(m.unsquishByte(), static_cast<std::int32_t>(eInteractionType::Corner),
                                        "interaction type");
    return e;
}

PhaseEntry readPhaseEntry(cMatch& m) {
    PhaseEntry e;
    e.chainID = m.unsquish();
    e.startTime = m.unsquishFloat();
    e.endTime = m.unsquishFloat();
    e.type = readEnum<ePhaseType>(m.unsquish(), static_cast<std::int32_t>(ePhaseType::Celebration), "phase type");
    return e;
}

ResultEntry readResultEntry(cMatch& m) {
    ResultEntry e;
    e.chainID = m.unsquish();
    e.conclusion = readEnum<Conclusion>(m.unsquish(), static_cast<std::int32_t>(Conclusion::Dribble), "conclusion");
    e.time = m.unsquishFloat();
    e.position = m.unsquishV3d();
    return e;
}

bool isKnownChain(const MatchInteractions& reg, const InteractionChain* chain) {
    return chain && chain != reg.UNASSIGNED_CHAIN.get();
}

// A received pause joins its chain, or waits on the placeholder chain until
// the chain arrives.
Ref<InteractionPause> addReceivedPause(MatchInteractions& reg, const PauseEntry& e) {
    InteractionChain* chain = reg.GetChain(e.chainID);
    Ref<InteractionPause> pause;
    if (isKnownChain(reg, chain)) {
        pause = reg.AddPause(e.type, chain, e.engineState, e.timelineID, e.pauseTime, e.stateTime, e.duration,
                             e.position, e.endPosition, nullptr, 5.0f);
    } else {
        pause = makeRef<InteractionPause>(e.type, reg.UNASSIGNED_CHAIN.get(), e.engineState, e.timelineID,
                                          e.pauseTime, e.stateTime, e.duration, e.position, e.endPosition, nullptr,
                                          5.0f);
        reg.unassignedPauses.push_back({e.chainID, pause});
    }
    pause->beforePauseInteractionType = e.type;
    pause->OverwritePauseID(e.pauseID);
    return pause;
}

// Gives a newly arrived chain the records that were parked waiting for it.
void adoptParked(MatchInteractions& reg, InteractionChain* chain) {
    const std::int32_t id = chain->chainID;
    for (auto it = reg.unassignedPauses.begin(); it != reg.unassignedPauses.end();) {
        if (it->chainID != id) {
            ++it;
            continue;
        }
        it->pause->chain = chain;
        reg.AddPause(it->pause.get());
        it = reg.unassignedPauses.erase(it);
    }
    for (auto it = reg.unassignedPauseResults.begin(); it != reg.unassignedPauseResults.end();) {
        if (it->chainID != id) {
            ++it;
            continue;
        }
        it->result->chain = chain;
        reg.AddPauseResult(it->result.get());
        it = reg.unassignedPauseResults.erase(it);
    }
    for (auto it = reg.unassignedPhases.begin(); it != reg.unassignedPhases.end();) {
        if (it->chainID != id) {
            ++it;
            continue;
        }
        it->phase->chain = chain;
        chain->AddPhase(it->phase.get());
        it = reg.unassignedPhases.erase(it);
    }
}

MatchInteractions& requireRegistry(MatchInteractions* interactions, const char* who) {
    if (!interactions) throw std::invalid_argument(std::string(who) + ": no interaction registry");
    return *interactions;
}

// Writes one side-block entry into a scratch list first, so that an entry
// that cannot be written leaves the caller's list as it was.
template <class F>
void appendEntry(cMatch::Bytes& out, F&& write) {
    cMatch::Bytes entry;
    write(entry);
    out.insert(out.end(), entry.begin(), entry.end());
}

}  // namespace

// ---- writing a message ----------------------------------------------------------------------

bool cMatch::IsAnimationValidToSquish(const cPlayerAnimation* animation) const {
    return animationSendable(animation, time, nextStateTime);
}

namespace {

void requireInitialised(cMatch& m, const char* who) {
    if (!m.team(TeamID::HOME) || !m.team(TeamID::AWAY) || !m.referee || !m.linesmen[0] || !m.linesmen[1] || !m.ball)
        throw std::logic_error(std::string(who) + ": the match is not initialised");
}

// Writes the message; one that fails takes its sent marks back.
cMatch::Bytes writeMessage(cMatch& m, MessageSource src) {
    SentMarks marks;
    try {
        squishMessage(m, src, marks);
    } catch (...) {
        marks.undo();
        throw;
    }
    return cMatch::Bytes(m.squishList.begin(), m.squishList.end());
}

void queueBytes(cMatch& m, cState* state, cMatch::Bytes bytes) {
    m.matchStateList.push_back(std::move(bytes));
    m.matchStateOriginalList.push_back(Ref<cState>(state));
    m.masterStateReady = true;
}

// Writes the message and queues it with its state; a message that fails is
// not queued.
void queueMessage(cMatch& m, cState* state, MessageSource src) { queueBytes(m, state, writeMessage(m, std::move(src))); }

}  // namespace

namespace {

// The message carries the engine objects as they stand, so they must stand
// as this state left them.
void requireLoaded(cMatch& m, const cState* state, const char* who) {
    if (!state) throw std::invalid_argument(std::string(who) + ": no state");
    requireInitialised(m, who);
    if (!m.stateLoaded(state))
        throw std::logic_error(std::string(who) + ": the state of " + std::to_string(state->time) +
                               " s is not the one loaded; its message would carry another state");
}

}  // namespace

void cMatch::squishMatchState(cState* state) {
    requireLoaded(*this, state, "cMatch::squishMatchState");
    queueMessage(*this, state, ofEngine(*this));
}

void cMatch::writeStateMessage(cState* state) {
    requireLoaded(*this, state, "cMatch::writeStateMessage");
    state->message = writeMessage(*this, ofEngine(*this));
    state->messageWritten = true;
}

void cMatch::queueWrittenMessage(cState* state) {
    if (!state || !state->messageWritten)
        throw std::logic_error("cMatch::queueWrittenMessage: the state's message has not been written");
    queueBytes(*this, state, std::move(state->message));
    state->message.clear();
}

bool cMatch::squishSavedMatchState(cState* state) {
    if (!state) throw std::invalid_argument("cMatch::squishSavedMatchState: no state");
    requireInitialised(*this, "cMatch::squishSavedMatchState");
    std::optional<MessageSource> src = ofRecord(*this, *state);
    if (!src) return false;
    queueMessage(*this, state, *src);
    return true;
}

// ---- reading a message ----------------------------------------------------------------------

void cMatch::unsquishMatchState(cMatch* match, const Bytes& block) { decodeStateMessage(match, nullptr, block); }

void cMatch::unsquishMatchState(cMatch* match, const ReceivedStateMessage& message) {
    decodeStateMessage(match, &message.header, message.bytes);
}

void cMatch::decodeStateMessage(cMatch* match, const StateMessageHeader* header, std::span<const std::uint8_t> bytes) {
    if (!match) throw std::invalid_argument("cMatch::unsquishMatchState: no match");
    // The match decodes with its own reader and finds players in its own sides.
    if (match != this) {
        match->decodeStateMessage(match, header, bytes);
        return;
    }
    if (!team(TeamID::HOME) || !team(TeamID::AWAY) || !referee || !linesmen[0] || !linesmen[1] || !ball)
        throw std::logic_error("cMatch::unsquishMatchState: the match is not initialised");
    if (!statRecorder)
        throw std::logic_error(
            "cMatch::unsquishMatchState: no statistics recorder (GVXStats::ProcessStatChanges) was given to the "
            "match");
    requirePerson(referee.get(), "the referee");
    requirePerson(linesmen[0].get(), "the first linesman");
    requirePerson(linesmen[1].get(), "the second linesman");

    ReceivedState s;
    // Bytes that come without a header have it read here, once.
    readStateMessage(*this, header ? *header : StateMessageHeader::Read(bytes), bytes, s,
                     [this](TeamID side, std::int32_t number) { return findPlayerByNumber(side, number); });

    // Everything is read and checked; from here on nothing can be refused.
    // The state's start, seen from the one the players were prepared from.
    const float sincePrepared = s.time - time;
    time = s.time;
    nextStateTime = s.nextStateTime;
    stateCount = s.stateCount;
    timelineID = s.timelineID;
    prevStateTime = s.prevStateTime;
    clockTime = s.clockTime;
    unsquishHeaderFlags(s.flags);
    engineState = s.engineState;
    nextEngineState = s.nextEngineState;
    prevEngineState = s.prevEngineState;
    engineStateInfo = std::move(s.engineStateInfo);
    nextEngineStateInfo = std::move(s.nextEngineStateInfo);
    prevEngineStateInfo = std::move(s.prevEngineStateInfo);
    playerOnBall = s.playerOnBall;
    nextPlayerOnBall = s.nextPlayerOnBall;
    prevPlayerOnBall = s.prevPlayerOnBall;
    action = static_cast<actions>(s.action);
    prevAction = static_cast<actions>(s.prevAction);
    team(TeamID::HOME)->setGoalDirection(s.homeAttacksPlusX ? 1 : -1);
    team(TeamID::AWAY)->setGoalDirection(s.homeAttacksPlusX ? -1 : 1);

    // The players this match prepared for the state (its own line-up); a
    // player the state puts on the pitch who is not among them (a substitute
    // come on) was not, and his facing starts afresh here as a prepared
    // player's does, or the received turns would pile up behind the old ones.
    std::vector<const cPlayer*> prepared;
    for (TeamID side : kSides)
        for (const auto& entry : team(side)->players) prepared.push_back(entry.second);
    for (TeamID side : kSides) {
        cTeam* t = team(side);
        t->players.clear();
        t->teamPos.clear();
        for (auto& entry : t->playerCache)
            if (entry.second) setOnPitch(entry.second, false);
    }
    for (int pos = 0; pos < kTeamPositions; ++pos) {
        for (std::size_t side = 0; side < kSides.size(); ++side) {
            ReceivedPlayer& rp = s.positions[static_cast<std::size_t>(pos)][side];
            if (!rp.player) continue;
            cPlayer* p = rp.player;
            cTeam* t = team(kSides[side]);
            setOnPitch(p, true);
            p->playerNum = rp.number;
            p->freshness = static_cast<float>(rp.freshness) / 100.0f;
            t->players.set(rp.number, p);
            t->teamPos.set(pos + 1, p);
            p->teamPos = pos + 1;
            p->playerMoved(false, false);
            if (std::find(prepared.begin(), prepared.end(), p) == prepared.end()) {
                const float angVel = std::clamp(p->rot->angvel(sincePrepared), -60.0f, 60.0f);
                p->rot = cRot::slowToStop(p->rot->angle(sincePrepared), angVel, 30.0f);
            }
            applyRunAndRot(*this, p, rp.person);
            for (const Ref<cPlayerAnimation>& animation : rp.animations) addPlayerAnimation(p, animation);
        }
    }
    applyRunAndRot(*this, referee.get(), s.officials[0]);
    applyRunAndRot(*this, linesmen[0].get(), s.officials[1]);
    applyRunAndRot(*this, linesmen[1].get(), s.officials[2]);

    ball->setPlayer(s.holder);
    // A new list: a list the ball shared with anyone else stays as it was.
    ball->sections = makeRef<cBall::PieceList>();
    for (const Ref<p3d>& piece : s.pieces) ball->AddSection(piece);

    if (currentState) statRecorder->ProcessStatChanges(currentState);
}

// ---- client intake --------------------------------------------------------------------------

void cMatch::InsertNewlyReceivedState(Bytes block) {
    // Ordering needs the header; a message without one could never be decoded.
    if (block.size() < kHeaderBytes) {
        Debug::LogError("cMatch::InsertNewlyReceivedState: a received state of " + std::to_string(block.size()) +
                        " bytes was dropped: it is shorter than the " + std::to_string(kHeaderBytes) +
                        "-byte header");
        return;
    }
    ReceivedStateMessage message{StateMessageHeader::Read(block), std::move(block)};
    const std::int32_t count = message.header.stateCount;
    auto at = std::find_if(freshServerStates.begin(), freshServerStates.end(),
                           [&](const ReceivedStateMessage& queued) { return queued.header.stateCount >= count; });
    freshServerStates.insert(at, std::move(message));
}

void cMatch::InjectServerStates(float /*targetTime*/) {
    while (!freshServerStates.empty()) {
        ReceivedStateMessage message = std::move(freshServerStates.front());
        freshServerStates.pop_front();
        if (clientJoiningLate) {
            stateCount = message.header.stateCount;
            clientJoiningLate = false;
        }
        ValidateServerState(std::move(message));
    }
    loadAllStates = false;
}

void cMatch::ValidateServerState(ReceivedStateMessage message) {
    const float x = message.header.time;
    if (!serverStates.empty()) {
        // The previous message ends where this one starts, never later.
        StateMessageHeader& last = serverStates.back().header;
        if (last.nextStateTime > x) last.nextStateTime = x;
    } else if (!stateHistory.empty() && stateHistory.back()->nextStateTime > x) {
        stateHistory.back()->nextStateTime = x;
    }
    serverStates.push_back(std::move(message));
}

// ---- side blocks: writers ---------------------------------------------------------------------

void cMatch::SquishInteractionChain(InteractionChain* chain, Bytes& out) {
    if (!chain) throw std::invalid_argument("cMatch::SquishInteractionChain: no chain");
    // Checked first, so that the pause is not marked sent for an entry that is never written.
    const InteractionPause* pause = chain->firstPause;
    const InteractionPhase* phase = chain->phases.empty() ? nullptr : chain->phases.front().get();
    if (!pause || !pause->chain || !pause->position || !pause->endPosition || !phase || !phase->chain)
        throw std::logic_error("cMatch::SquishInteractionChain: chain " + std::to_string(chain->chainID) +
                               " has no complete first pause or first phase to send");
    appendEntry(out, [&](Bytes& e) {
        squish(chain->chainID, e);
        squishFloat(chain->startTime, e);
        squishByte(chain->team == TeamID::HOME ? 1 : 0, e);
        SquishInteractionPause(chain->firstPause, e);
        SquishInteractionPhase(chain->phases.front(), e);
    });
    chain->sentToClients = true;
}

void cMatch::SquishInteractionPause(InteractionPause* pause, Bytes& out) {
    if (!pause) throw std::invalid_argument("cMatch::SquishInteractionPause: no pause");
    if (!pause->chain) throw std::logic_error("cMatch::SquishInteractionPause: the pause has no chain");
    appendEntry(out, [&](Bytes& e) {
        squish(pause->chain->chainID, e);
        squish(pause->pauseID, e);
        squish(pause->timelineID, e);
        squish(pause->engineState, e);
        squishFloat(pause->duration, e);
        squishFloat(pause->stateTime, e);
        squishFloat(pause->pauseTime, e);
        squishV3d(pause->position, e);
        squishV3d(pause->endPosition, e);
        squishByte(static_cast<std::int32_t>(pause->beforePauseInteractionType), e);
    });
    pause->sentToClients = true;
}

void cMatch::SquishInteractionPhase(InteractionPhase* phase, Bytes& out) {
    if (!phase) throw std::invalid_argument("cMatch::SquishInteractionPhase: no phase");
    if (!phase->chain) throw std::logic_error("cMatch::SquishInteractionPhase: the phase has no chain");
    appendEntry(out, [&](Bytes& e) {
        squish(phase->chain->chainID, e);
        squishFloat(phase->startTime, e);
        squishFloat(phase->endTime, e);
        squish(static_cast<std::int32_t>(phase->type), e);
    });
    phase->sentToClients = true;
}

void cMatch::SquishInteractionPauseResult(MatchPauseResult* result, Bytes& out) {
    if (!result) throw std::invalid_argument("cMatch::SquishInteractionPauseResult: no result");
    if (!result->chain) throw std::logic_error("cMatch::SquishInteractionPauseResult: the result has no chain");
    appendEntry(out, [&](Bytes& e) {
        squish(result->chain->chainID, e);
        squish(static_cast<std::int32_t>(result->conclusion), e);
        squishFloat(result->time, e);
        squishV3d(result->position, e);
    });
    result->sentToClients = true;
}

void cMatch::SquishGoalScoredData(GoalScoredData* goal, Bytes& out) {
    if (!goal) throw std::invalid_argument("cMatch::SquishGoalScoredData: no goal");
    appendEntry(out, [&](Bytes& e) {
        squishFloat(goal->time, e);
        squishV3d(goal->position, e);
    });
    goal->sentToClients = true;
}

void cMatch::SquishDebugPoint(const MatchDebugSettings::pitchDebugPoint& point, Bytes& out) {
    appendEntry(out, [&](Bytes& e) {
        squishV3d(point.point, e);
        SquishColor(point.color, e);
        squish(static_cast<std::int32_t>(point.shape), e);
    });
}

void cMatch::SquishDebugLine(v3d* start, v3d* end, const std::array<float, 4>& color, Bytes& out) {
    appendEntry(out, [&](Bytes& e) {
        squishV3d(start, e);
        squishV3d(end, e);
        SquishColor(color, e);
    });
}

bool cMatch::HasPlayerAnimationsToBroadcast(float /*matchTime*/) {
    playerAnimationBytes = Bytes();
    std::int32_t count = 0;
    for (TeamID side : kSides) {
        cTeam* t = team(side);
        if (!t) continue;
        for (const auto& entry : t->teamPos) {
            cPlayer* p = entry.second;
            if (!p || p->animationList.empty()) continue;
            squishByte(side == TeamID::HOME ? 1 : 0, playerAnimationBytes);
            squish(p->playerNum, playerAnimationBytes);
            squish(static_cast<std::int32_t>(p->animationList.size()), playerAnimationBytes);
            ++count;
        }
    }
    squish(count, playerAnimationBytes);
    return count >= 1;
}

// ---- side blocks: readers ---------------------------------------------------------------------

void cMatch::UnsquishInteractionChains(MatchInteractions* interactions, const Bytes& block) {
    MatchInteractions& reg = requireRegistry(interactions, "cMatch::UnsquishInteractionChains");
    const std::int32_t n = beginTrailingCountBlock(*this, block, kChainBytes, "interaction chain");
    std::vector<ChainEntry> entries(static_cast<std::size_t>(n));
    for (ChainEntry& e : entries) {
        e.chainID = unsquish();
        e.startTime = unsquishFloat();
        e.team = unsquishByte() == 1 ? TeamID::HOME : TeamID::AWAY;
        e.pause = readPauseEntry(*this);
        e.phase = readPhaseEntry(*this);
    }
    requireEnd(*this, "interaction chain block");

    for (const ChainEntry& e : entries) {
        // The constructor takes a chain id; the server's replaces it.
        Ref<InteractionChain> chain = makeRef<InteractionChain>(&reg, false);
        chain->OverwriteChainID(e.chainID);
        chain->startTime = e.startTime;
        chain->team = e.team;
        reg.interactionChains.push_back(chain);
        Ref<InteractionPause> pause = addReceivedPause(reg, e.pause);
        chain->firstPause = pause;
        pause->firstPauseInChain = true;
        chain->AddPhase(makeRef<InteractionPhase>(chain.get(), e.phase.startTime, e.phase.endTime, e.phase.type));
        adoptParked(reg, chain);
    }
}

void cMatch::UnsquishInteractionPauses(MatchInteractions* interactions, const Bytes& block) {
    MatchInteractions& reg = requireRegistry(interactions, "cMatch::UnsquishInteractionPauses");
    const std::int32_t n = beginTrailingCountBlock(*this, block, kPauseBytes, "interaction pause");
    std::vector<PauseEntry> entries;
    entries.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) entries.push_back(readPauseEntry(*this));
    requireEnd(*this, "interaction pause block");
    for (const PauseEntry& e : entries) addReceivedPause(reg, e);
}

void cMatch::UnsquishInteractionPhases(MatchInteractions* interactions, const Bytes& block) {
    MatchInteractions& reg = requireRegistry(interactions, "cMatch::UnsquishInteractionPhases");
    const std::int32_t n = beginTrailingCountBlock(*this, block, kPhaseBytes, "interaction phase");
    std::vector<PhaseEntry> entries;
    entries.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) entries.push_back(readPhaseEntry(*this));
    requireEnd(*this, "interaction phase block");
    for (const PhaseEntry& e : entries) {
        InteractionChain* chain = reg.GetChain(e.chainID);
        if (isKnownChain(reg, chain)) {
            chain->AddPhase(makeRef<InteractionPhase>(chain, e.startTime, e.endTime, e.type));
        } else {
            reg.unassignedPhases.push_back(
                {e.chainID, makeRef<InteractionPhase>(reg.UNASSIGNED_CHAIN.get(), e.startTime, e.endTime, e.type)});
        }
    }
}

void cMatch::UnsquishInteractionPauseResult(MatchInteractions* interactions, const Bytes& block) {
    MatchInteractions& reg = requireRegistry(interactions, "cMatch::UnsquishInteractionPauseResult");
    const std::int32_t n = beginTrailingCountBlock(*this, block, kResultBytes, "pause result");
    std::vector<ResultEntry> entries;
    entries.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) entries.push_back(readResultEntry(*this));
    requireEnd(*this, "pause result block");
    for (const ResultEntry& e : entries) {
        InteractionChain* chain = reg.GetChain(e.chainID);
        if (isKnownChain(reg, chain)) {
            reg.AddPauseResult(chain, e.conclusion, e.time, e.position);
        } else {
            reg.unassignedPauseResults.push_back(
                {e.chainID, makeRef<MatchPauseResult>(reg.UNASSIGNED_CHAIN.get(), e.conclusion, e.time, e.position)});
        }
    }
}

void cMatch::UnsquishGoalScoredData(const Bytes& block) {
    const std::int32_t n = beginTrailingCountBlock(*this, block, kGoalBytes, "goal");
    std::vector<Ref<GoalScoredData>> goals;
    goals.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) {
        const float t = unsquishFloat();
        Ref<v3d> position = unsquishV3d();
        goals.push_back(makeRef<GoalScoredData>(t, position));
    }
    requireEnd(*this, "goal block");
    goalsScored.insert(goalsScored.end(), goals.begin(), goals.end());
}

void cMatch::UnsquishMinorityReport(cMatch* match, const Bytes& block) {
    if (!match || !match->minorityReport)
        throw std::invalid_argument("cMatch::UnsquishMinorityReport: no match with a highlight list");
    beginUnsquish(block);
    if (block.size() != kHighlightBytes)
        throw StateFormatError("highlight report block of " + std::to_string(block.size()) + " bytes (expected " +
                               std::to_string(kHighlightBytes) + ")");
    const float start = unsquishFloat();
    const float end = unsquishFloat();
    const auto type = readEnum<MatchEventType>(unsquishByte(), static_cast<std::int32_t>(MatchEventType::Tutorial),
                                               "highlight event type");
    Ref<cMinorityReport::Report> report = match->minorityReport->CreateNewReport();
    report->startTime = start;
    report->endTime = end;
    report->minorityReportType = type;
    report->shownReport = false;
}

void cMatch::UnsquishAnimations(const Bytes& block) {
    const std::int32_t n = beginTrailingCountBlock(*this, block, kAnimationSummaryBytes, "animation summary");
    for (std::int32_t k = 0; k < n; ++k) {
        const TeamID side = unsquishByte() == 1 ? TeamID::HOME : TeamID::AWAY;
        const std::int32_t number = unsquish();
        unsquish();  // the number of animations; nothing on the client uses it
        if (!findPlayerByNumber(side, number))
            throw StateFormatError("animation summary names player " + std::to_string(number) + " of the " +
                                   sideName(side) + " side, who is unknown");
    }
    requireEnd(*this, "animation summary block");
}

void cMatch::UnsquishDebugPoints(const Bytes& block) {
    const std::int32_t n = beginLeadingCountBlock(*this, block, kDebugPointBytes, "debug points");
    std::vector<MatchDebugSettings::pitchDebugPoint> points;
    points.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) {
        Ref<v3d> point = unsquishV3d();
        const std::array<float, 4> color = unsquishColor();
        const auto shape = readEnum<MatchDebugSettings::pitchDebugPoint::Shape>(
            unsquish(), MatchDebugSettings::pitchDebugPoint::Cross, "debug point shape");
        points.emplace_back(point, color, shape);
    }
    requireEnd(*this, "debug point block");
    debugPoints.insert(debugPoints.end(), points.begin(), points.end());
}

void cMatch::UnsquishDebugLines(const Bytes& block) {
    const std::int32_t n = beginLeadingCountBlock(*this, block, kDebugLineBytes, "debug lines");
    std::vector<MatchDebugSettings::pitchDebugLine> lines;
    lines.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) {
        Ref<v3d> start = unsquishV3d();
        Ref<v3d> end = unsquishV3d();
        const std::array<float, 4> color = unsquishColor();
        lines.emplace_back(start, end, color[0], color[1], color[2], color[3]);
    }
    requireEnd(*this, "debug line block");
    debugLines.insert(debugLines.end(), lines.begin(), lines.end());
}

void cMatch::UnsquishDebugLogs(const Bytes& block) {
    const std::int32_t n = beginLeadingCountBlock(*this, block, kTextBytes, "debug texts");
    std::vector<std::string> logs;
    logs.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) logs.push_back(unsquishString());
    requireEnd(*this, "debug text block");
    debugLogs.insert(debugLogs.end(), logs.begin(), logs.end());
}

}  // namespace ME
