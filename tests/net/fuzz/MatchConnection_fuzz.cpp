// Fuzzes every reader of what arrives on the match connection: the frame
// header, the arguments of each server call and client command (team,
// result, tactics, input, pause and skip records among them), the fixture
// message with the engine match record inside it, and the chunk receiver
// fed a run of frames, and the seal of a state message. A reader may refuse
// bytes only with the wire's own errors; anything else that escapes, and any
// sanitizer report, is a finding. Where a property holds it is checked too:
// what a reader takes, written again, reads back to the same bytes; a sealed
// message opens to what was sealed, and with any one bit flipped does not.
#include "net/client/LargeNetworkTransmitter.h"
#include "net/transport/TransportFrame.h"
#include "net/wire/FixtureMessage.h"
#include "net/wire/MatchCalls.h"
#include "net/wire/StateSeal.h"
#include "platform/Debug.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace QuillonSpace;

namespace {

template <class Call>
Bytes encode(const typename Call::Args& args) {
    return std::apply([](const auto&... a) { return Call::Encode(a...); }, args);
}

template <class Call>
void decode(std::span<const std::uint8_t> payload) {
    typename Call::Args args;
    try {
        args = Call::Decode(payload);
    } catch (const WireFormatError&) {
        return;
    } catch (const std::invalid_argument&) {
        return;  // a record its own checks refuse
    }
    // Written again, what was read reads back to the same bytes. A value the
    // writer refuses to write (over its own limits) ends the check.
    Bytes written;
    try {
        written = encode<Call>(args);
    } catch (const WireFormatError&) {
        return;
    } catch (const std::invalid_argument&) {
        return;
    }
    Bytes again;
    try {
        again = encode<Call>(Call::Decode(written));
    } catch (const std::exception&) {
        std::abort();  // the reader refuses what the writer wrote
    }
    if (again != written) std::abort();
}

template <class... Call>
void decodeAll(std::span<const std::uint8_t> payload) {
    (decode<Call>(payload), ...);
}

void everyCall(std::span<const std::uint8_t> p) {
    using namespace Calls;
    decodeAll<FoundOpp, RejoinMatch, SendLog, ScoreSync, ReceiveEmote, TacticsChangeCount, TacticsResult,
              PauseTimerUpdated, UserMsgTacticsUnpause, MatchEnd, MatchErrorReported, OnMatchReplaySkipEvent,
              OnOtherPlayerWantsToSkip, SetTutorial, SetTutorialDribbleState, RejoinedMatch, DisallowJoin,
              UpdateMatchTime, SetPausesCompleted, SetPausesCompleted_Target, SetPauseCompleted, SetPausesActivated,
              UserMsgTacticsOpened, SpectatorUpdate, ServerLiveTime, PingAllTest, PingTest>(p);
    decodeAll<UserMsgTacticsPause, UserMsgTactics, SendEmote, InitialPlayerData, InitialClanPlayerData,
              AskServerForLatestStates, SendMatchInput, SendMatchInputShoot, SendMatchInputPass,
              SendMatchInputLongPass, SendMatchInputDribble, SendTutorialInfo, SendMatchPauseReady,
              SendSkippableReplayInput>(p);
    decodeAll<RpcPrepareToReceiveBytes, RpcReceiveBytes, RpcPrepareToReceiveBytes_Target, RpcReceiveBytes_Target>(p);
}

// The input as frames for the chunk receiver: a uint16 call id and a uint16
// length, then that many payload bytes, again and again.
void chunkReceiver(std::span<const std::uint8_t> bytes) {
    LargeNetworkTransmitter receiver(NetObject::StateTransmitter,
                                     LargeNetworkTransmitter::Limits{1 << 16, 1u << 18, 30.0});
    double now = 0.0;
    std::size_t at = 0;
    while (at + 4 <= bytes.size()) {
        const std::uint16_t id = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
        std::size_t length = static_cast<std::size_t>(bytes[at + 2] | (bytes[at + 3] << 8));
        at += 4;
        if (length > bytes.size() - at) length = bytes.size() - at;
        receiver.HandleFrame(id, bytes.subspan(at, length), now);
        at += length;
        now += 1.0;
        if (id % 7 == 0) receiver.ExpireStale(now + 40.0);
    }
}

// A sealed message opens to the bytes sealed; one bit flipped anywhere in
// it, and it is refused. A message with no compressed bytes holds no
// state, and is refused even sealed.
void seal(std::span<const std::uint8_t> bytes) {
    const Bytes body(bytes.begin(), bytes.end());
    Bytes sealed = SealStateMessage(body);
    std::string why;
    if (body.empty()) {
        if (OpenStateMessage(sealed, why)) std::abort();
        return;
    }
    const auto opened = OpenStateMessage(sealed, why);
    if (!opened || !std::equal(opened->begin(), opened->end(), body.begin(), body.end())) std::abort();
    if (sealed.empty()) return;
    const std::size_t at = body.empty() ? 0 : (static_cast<std::size_t>(body[0]) * 131u) % sealed.size();
    sealed[at] ^= static_cast<std::uint8_t>(1u << (at % 8));
    if (OpenStateMessage(sealed, why)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Debug::SetSink([](Debug::Level, std::string_view) {});
        return true;
    }();
    (void)quiet;
    if (size < 1) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            if (const auto frame = TransportFrame::Decode(rest)) everyCall(frame->payload);
            else everyCall(rest);
            break;
        case 1:
            try {
                (void)ReadFixtureMessage(rest);
            } catch (const WireFormatError&) {
            } catch (const std::invalid_argument&) {
                // a malformed match record, refused as a whole
            }
            break;
        case 2: chunkReceiver(rest); break;
        default: seal(rest); break;
    }
    return 0;
}
