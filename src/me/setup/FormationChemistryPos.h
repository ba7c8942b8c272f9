#pragma once
// A chemistry link of a formation: two line-up slots whose players are rated
// against each other.
#include <array>

struct FormationChemistryPos {
    std::array<int, 2> pos{0, 0};

    FormationChemistryPos() = default;
    FormationChemistryPos(int slot1, int slot2) : pos{slot1, slot2} {}

    bool operator==(const FormationChemistryPos&) const = default;
};
