/*
 * Puts a two-byte id, low byte first, before the engine match record, and steps over it again on
 * reading.
 */
#include "net/wire/FixtureMessage.h"

#include "net/transport/MessageId.h"

namespace QuillonSpace {

Bytes WriteFixtureMessage(ME::EngineMatchRecord* record) {
    // Changes the caller's record, and must run before the record is written below.
    if (record) record->Pack();
    ME::RecordByteWriter w;
    constexpr std::uint16_t id = MessageId("FixtureMessage");
    w.writeByte(static_cast<std::uint8_t>(id & 0xFF));
    w.writeByte(static_cast<std::uint8_t>(id >> 8));
    ME::WriteEngineMatchRecord(w, record);
    // A member is not moved out by a plain return, which would copy the bytes.
    return std::move(w.bytes);
}

std::optional<ME::EngineMatchRecord> ReadFixtureMessage(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2) return std::nullopt;
    return ME::ReceiveEngineMatchRecord(bytes.subspan(2));
}

}  // namespace QuillonSpace
