#pragma once
// The fixture message: the two id bytes of "FixtureMessage" (0xB5 0x49),
// then the engine match record. The match server packs the record's player
// map into its two arrays and writes it; a client reads the id bytes without
// comparing them, then reads, unpacks and checks the record.
#include "match/record/EngineMatchRecord.h"
#include "net/wire/WireBytes.h"

#include <optional>
#include <span>

namespace QuillonSpace {

// Packs the record (absent: written as absent) and gives the message bytes.
Bytes WriteFixtureMessage(ME::EngineMatchRecord* record);
// None for fewer than two bytes; otherwise the record, or
// ME::MalformedMatchRecord when the bytes are not one the engine can play
// (an absent record included).
std::optional<ME::EngineMatchRecord> ReadFixtureMessage(std::span<const std::uint8_t> bytes);

}  // namespace QuillonSpace
