// libFuzzer target for the side-block readers of the online client: the
// interaction chains, pauses, phases and pause results, the goal records,
// the minority report, the player animations and the debug points, lines
// and logs that travel beside the state messages. The first byte picks the
// reader, the rest is the block; every block must be read or refused with
// StateFormatError. Run it with
//
//   ./dev fuzz SideBlocks 60
#include "support/StateMessageHarness.h"

#include "me/wire/StateFormatError.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<state_message::Client> client;
    static int read = 0;
    // What a block adds stays with the client; a fresh one keeps memory bounded.
    if (!client || read == 500) {
        client = std::make_unique<state_message::Client>(41);
        read = 0;
    }
    if (size == 0) return 0;
    ME::cMatch& c = client->m();
    const ME::cMatch::Bytes block(data + 1, data + size);
    try {
        switch (data[0] % 10) {
            case 0: c.UnsquishInteractionChains(c.interactions.get(), block); break;
            case 1: c.UnsquishInteractionPauses(c.interactions.get(), block); break;
            case 2: c.UnsquishInteractionPhases(c.interactions.get(), block); break;
            case 3: c.UnsquishInteractionPauseResult(c.interactions.get(), block); break;
            case 4: c.UnsquishGoalScoredData(block); break;
            case 5: c.UnsquishMinorityReport(&c, block); break;
            case 6: c.UnsquishAnimations(block); break;
            case 7: c.UnsquishDebugPoints(block); break;
            case 8: c.UnsquishDebugLines(block); break;
            default: c.UnsquishDebugLogs(block); break;
        }
        ++read;
    } catch (const ME::StateFormatError&) {
        // Refused as a whole.
    }
    return 0;
}
