// libFuzzer target for the online client's intake of state messages: the
// bytes arrive as the connection hands an inflated message on
// (cMatch::InsertNewlyReceivedState, which reads the header and queues the
// message by its state count), and the client's generation step takes in
// what is queued (InjectServerStates, then each message decoded in turn, a
// newer timeline rolling the client back). A message must be taken or
// dropped with an error line; nothing else may reach the caller. Run it with
//
//   ./dev fuzz ClientIntake 60
#include "support/StateMessageHarness.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<state_message::Client> client;
    static int taken = 0;
    // Decoded messages grow the client's history; a fresh one keeps memory bounded.
    if (!client || taken == 250) {
        client = std::make_unique<state_message::Client>(41);
        taken = 0;
    }
    ME::cMatch& c = client->m();
    c.InsertNewlyReceivedState(ME::cMatch::Bytes(data, data + size));
    try {
        c.InjectServerStates(0.0f);
        while (!c.serverStates.empty())
            if (c.GetServerState()) ++taken;
    } catch (const std::logic_error& e) {
        // Until state information can hold a foul, a well-formed foul value fails loudly.
        if (std::string(e.what()).find("tag cFoul") == std::string::npos) throw;
        c.serverStates.clear();
    }
    return 0;
}
