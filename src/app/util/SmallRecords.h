#pragma once
// Plain records shared by several features: a ranked pair of numbers, a
// dated value, one substitution and the player-off notes of the tactics
// information, and the scene marks of a line.
#include "platform/DateTime.h"
#include "platform/Vector3.h"

#include <cstdint>

struct IntPair {
    std::int32_t key = 0;
    std::int32_t value = 0;

    IntPair() = default;
    IntPair(std::int32_t key_, std::int32_t value_) : key(key_), value(value_) {}
};

struct IntValueCache {
    DateTime date;
    std::int32_t value = 0;
};

struct Sub {
    std::int32_t playeronid = 0;
    std::int32_t playeroffid = 0;
    std::int32_t time = 0;
};

struct SubOffInfo {
    std::int32_t plyoff = 0;
};

struct PlayerOffInfo {
    std::int32_t plyoff = 0;
    std::int32_t time = 0;
};

// A line between two scene points, set per scene.
struct Line {
    Vector3 p0, p1;
};

// Markers without fields.
struct Generator {};
struct cMovement {};
