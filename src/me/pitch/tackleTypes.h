#pragma once
// Kinds of tackle the referee judges.

namespace ME {

enum class tackleTypes : int {
    NONE = 0,
    FIFTY_FIFTY = 1,
    SLIDE = 2,
    HEADER = 3,
    SHORT_SLIDE = 4,
    CHOP = 5,
    BARGE = 6,
    CUT_OFF = 7,
};

}  // namespace ME
