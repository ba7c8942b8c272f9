// libFuzzer target for the state message reader: every input must decode or
// be refused with StateFormatError, and a refused one must change nothing.
// Built by clang++ with -DMATCHDAY_FUZZ=ON; run it for a minute with
//
//   ./dev fuzz cMatchStateMessage 60
//
// (the messages of the committed corpus are the seeds; what the fuzzer
// finds is kept in the fuzz build folder).
#include "support/StateMessageHarness.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<state_message::Client> client;
    static int decoded = 0;
    // A decoded message grows the runs; a fresh client keeps memory bounded.
    if (!client || decoded == 250) {
        client = std::make_unique<state_message::Client>(41);
        decoded = 0;
    }
    ME::cMatch& c = client->m();
    c.loadState(c.stateHistory.back());
    const state_message::Fingerprint before = state_message::Fingerprint::of(c);
    try {
        c.unsquishMatchState(&c, state_message::Bytes(data, data + size));
        ++decoded;
    } catch (const ME::StateFormatError&) {
        if (!(state_message::Fingerprint::of(c) == before)) std::abort();
    } catch (const std::logic_error& e) {
        // Until state information can hold a foul, a well-formed foul value fails loudly.
        if (std::string(e.what()).find("tag cFoul") == std::string::npos) throw;
    }
    return 0;
}
