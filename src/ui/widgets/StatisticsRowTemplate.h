#pragma once
// The default part tree of a statistics row, built in code: the label in
// the middle, each side's value at its end and, below, the two bars, the
// first filling from the middle towards the left, the second towards the
// right.
class Transform;

namespace GVX {

class StatisticsRow;

// A new row under the parent (its rectangle 600 x 56, centred); its
// component is returned.
StatisticsRow* BuildStatisticsRow(Transform* parent);

}  // namespace GVX
