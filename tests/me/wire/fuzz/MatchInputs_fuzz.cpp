// libFuzzer target for the inputs a peer sends during a match: the bytes are
// read as input records with the connection's reader (MatchInputWire, each
// record after a byte naming its kind) and handed to a running match at its
// next pause (MatchInteractions::AddInput, which checks them), as the match
// server hands a client's inputs on; a pause left unanswered then times out,
// and the match plays on to its next pause, so that the kicks, the set
// pieces and the rollbacks use whatever was taken. Run it with
//
//   ./dev fuzz MatchInputs 60
//
// The match runs on from one input to the next (see RunningMatch.h): a
// finding is replayed with the inputs that came before it.
//
// Two of libFuzzer's defaults do not suit a match that keeps its memory
// from one input to the next, and the target turns them off unless the
// command line names them:
// - the leak check after each input that allocated more than it freed:
//   the running match's history grows with every input, so every input
//   looked like a leak, was run a second time (playing the match on and
//   handing it the inputs twice, so that a finding was not what it
//   replays) and had the whole heap scanned; libFuzzer gives the check up
//   by itself after a thousand such inputs. The leak check at the end of
//   the run stays.
// - the entropic schedule's per-feature bookkeeping, which on the tens of
//   thousands of features a match's pause touches cost as much as the
//   match itself; it only weighs which inputs are mutated more often.
// So the target runs about three times as many inputs a second, each
// checked as before.
#include "RunningMatch.h"

#include "me/interaction/InteractionChain.h"
#include "me/interaction/MatchInputWire.h"
#include "support/ByteStream.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

ME::Ref<ME::MatchInput> readRecord(std::uint8_t kind, ByteReader& r) {
    using namespace ME;
    switch (kind % 4) {
        case 0: return MatchInputWire::read<MatchInputPass>(r);
        case 1: return MatchInputWire::read<MatchInputLongPass>(r);
        case 2: return MatchInputWire::read<MatchInputShoot>(r);
        default: return MatchInputWire::read<MatchInputDribble>(r);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args(*argv, *argv + *argc);
    static char leaks[] = "-detect_leaks=0", entropic[] = "-entropic=0";
    const auto named = [](const char* flag) {
        for (const char* arg : args)
            if (arg && std::strncmp(arg, flag, std::strlen(flag)) == 0) return true;
        return false;
    };
    if (!named("-detect_leaks=")) args.push_back(leaks);
    if (!named("-entropic=")) args.push_back(entropic);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzmatch::RunningMatch* running = new fuzzmatch::RunningMatch();
    ME::InteractionPause* pause = running->nextPause();
    const std::vector<std::uint8_t> bytes(data, data + size);
    ByteReader r(bytes);
    try {
        while (r.remaining() > 0) {
            // How the record is sent: bit 2 keeps the record's own pause id
            // (else the pause's), bit 3 sends it for the other side.
            const std::uint8_t how = r.readByte();
            ME::Ref<ME::MatchInput> input = readRecord(how, r);
            if (!input) continue;
            if (!(how & 4)) input->SetPauseID(pause->pauseID);
            ME::TeamID side = pause->chain ? pause->chain->team : ME::TeamID::HOME;
            if (how & 8) side = side == ME::TeamID::HOME ? ME::TeamID::AWAY : ME::TeamID::HOME;
            running->match().interactions->AddInput(input, side);
        }
    } catch (const std::out_of_range&) {
        // The bytes ended inside a record: the connection drops such a record.
    }
    if (running->match().interactions->GetNextUnresolvedPause() == pause) running->timeOut();
    running->frame();
    return 0;
}
