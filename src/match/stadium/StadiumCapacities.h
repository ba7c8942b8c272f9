#pragma once
// The seats of each kind of piece at one level: a corner, a stand behind a
// goal, a stand along the pitch; the record form keyed by piece id, from
// which the table entry is made.
#include <cstdint>

class StadiumPieceCapacitiesRec {
public:
    std::int32_t Id = 0;
    std::int16_t pieceId = 0;
    std::int32_t cornerAmount = 0, goalAmount = 0, standAmount = 0;

    void Add(std::int16_t key, std::int32_t corner, std::int32_t goal, std::int32_t stand) {
        pieceId = key;
        cornerAmount = corner;
        goalAmount = goal;
        standAmount = stand;
    }
};

class StadiumCapacities {
public:
    std::int32_t cornerAmount = 0, goalAmount = 0, standAmount = 0;

    StadiumCapacities() = default;
    explicit StadiumCapacities(const StadiumPieceCapacitiesRec& rec)
        : cornerAmount(rec.cornerAmount), goalAmount(rec.goalAmount), standAmount(rec.standAmount) {}
};
