#pragma once
// The fixed head of a state message: its first 28 bytes, up to the first
// information dictionary. A client reads it once, when the message arrives,
// and queues it with the bytes (ReceivedStateMessage); ordering, the late
// join, the check against the message before and the decode all read these
// fields, never the bytes at an offset.
#include <cstddef>
#include <cstdint>
#include <span>

namespace ME {

struct StateMessageHeader {
    static constexpr std::size_t BYTES = 28;

    float time = 0.0f;
    float nextStateTime = 0.0f;
    std::int32_t stateCount = 0;
    std::int32_t timelineID = 0;
    float prevStateTime = 0.0f;
    float clockTime = 0.0f;
    std::uint16_t flags = 0;  // see cMatch::squishHeaderFlags
    std::int32_t engineState = 0;
    std::int32_t nextEngineState = 0;
    std::int32_t prevEngineState = 0;

    // The header at the start of the bytes; StateFormatError when they are
    // shorter than the header.
    static StateMessageHeader Read(std::span<const std::uint8_t> bytes);
};

}  // namespace ME
