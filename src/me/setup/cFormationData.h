#pragma once
// A 9 x 7 formation grid with the eleven default cells (column, row), the
// keeper's cell first.
#include "me/geometry/meConst.h"

#include <array>

namespace ME {

struct cFormationData {
    int numrows = 9;
    int numcols = 7;
    std::array<v2d, 11> positions = {v2d(3, 0), v2d(0, 0), v2d(2, 0), v2d(4, 0), v2d(6, 0), v2d(0, 1),
                                     v2d(2, 1), v2d(4, 1), v2d(6, 1), v2d(2, 2), v2d(4, 2)};
};

}  // namespace ME
