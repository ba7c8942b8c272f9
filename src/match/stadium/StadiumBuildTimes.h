#pragma once
// The build days of each kind of piece at one level (corner, stand behind
// a goal, stand along the pitch); the record form keyed by level, from
// which the table entry is made.
#include <cstdint>

class StadiumBuildTimesRec {
public:
    std::int32_t Id = 0;
    std::int16_t level = 0;
    std::int32_t cornerDays = 0, goalDays = 0, standDays = 0;

    void Add(std::int16_t key, std::int32_t corner, std::int32_t goal, std::int32_t stand) {
        level = key;
        cornerDays = corner;
        goalDays = goal;
        standDays = stand;
    }
};

class StadiumBuildTimes {
public:
    std::int32_t cornerDays = 0, goalDays = 0, standDays = 0;

    StadiumBuildTimes() = default;
    explicit StadiumBuildTimes(const StadiumBuildTimesRec& rec)
        : cornerDays(rec.cornerDays), goalDays(rec.goalDays), standDays(rec.standDays) {}
};
