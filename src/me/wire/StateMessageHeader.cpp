/*
 * Decodes the fixed head of a state message: one length check, then reads at fixed offsets through
 * cMatchCodec's static readers, which move no cursor.
 */
#include "me/wire/StateMessageHeader.h"

#include "me/wire/StateFormatError.h"
#include "me/wire/cMatchCodec.h"

#include <string>

namespace ME {

StateMessageHeader StateMessageHeader::Read(std::span<const std::uint8_t> bytes) {
    // Longer input is expected, as the message body follows; 28 bytes suffice because the last
    // read takes bytes 26 and 27.
    if (bytes.size() < BYTES)
        throw StateFormatError("state message of " + std::to_string(bytes.size()) + " bytes is shorter than its " +
                               std::to_string(BYTES) + "-byte header");
    // In message order: two floats, two integers, two floats, the flags and
    // three state codes.
    StateMessageHeader h;
    h.time = cMatchCodec::unsquishFloat(bytes, 0);
    h.nextStateTime = cMatchCodec::unsquishFloat(bytes, 4);
    // Integers are stored high byte first, unlike the floats: bytes 1, 2 give 258. One reserved
    // pattern reads as -1.
    h.stateCount = cMatchCodec::unsquish(bytes, 8);
    h.timelineID = cMatchCodec::unsquish(bytes, 10);
    h.prevStateTime = cMatchCodec::unsquishFloat(bytes, 12);
    h.clockTime = cMatchCodec::unsquishFloat(bytes, 16);
    h.flags = static_cast<std::uint16_t>(cMatchCodec::unsquish(bytes, 20));
    h.engineState = cMatchCodec::unsquish(bytes, 22);
    h.nextEngineState = cMatchCodec::unsquish(bytes, 24);
    h.prevEngineState = cMatchCodec::unsquish(bytes, 26);
    return h;
}

}  // namespace ME
