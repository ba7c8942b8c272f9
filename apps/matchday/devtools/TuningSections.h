#pragma once
// The tuning editor's table: one section per decision family, each with
// the value its header edits (or none) and its grids of labelled rows,
// bound to the engine's adjustable tuning values.
#include "me/setup/EditableFloat.h"

#include <string>
#include <vector>

namespace game::dev {

struct TuningRow {
    std::string label;
    ME::EditableFloat* value;
};

struct TuningGrid {
    bool separatorBefore = false;
    std::vector<TuningRow> rows;
};

struct TuningSection {
    std::string label;
    ME::EditableFloat* header;  // null: no header field
    std::vector<TuningGrid> grids;
};

// The sections in order (the values of the calling thread, the one that
// runs the match).
std::vector<TuningSection> TuningSections();

}  // namespace game::dev
