// libFuzzer target for the state message reader: every input must decode or
// be refused with StateFormatError, and a refused one must change nothing.
// Not part of the CMake build; with clang's libFuzzer, after building `me`
// in BUILD, from the project folder:
//
//   clang++ -std=c++20 -g -O1 -ffp-contract=off -fsanitize=fuzzer,address,undefined \
//       -Isrc -Itests/me/wire tests/me/wire/fuzz/cMatchStateMessage_fuzz.cpp \
//       src/me/wire/cMatchStateMessage.cpp src/me/wire/cMatchCodec.cpp \
//       BUILD/libme.a BUILD/libplatform.a -o BUILD/cMatchStateMessage_fuzz
//   BUILD/cMatchStateMessage_fuzz -max_total_time=60 \
//       -artifact_prefix=BUILD/ BUILD/message-corpus tests/me/wire/corpus
//
// (the reader is compiled into the target so that it is instrumented; the
// messages of the committed corpus are the seeds).
#include "StateMessageHarness.h"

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
