#pragma once
// The value axis of the charts: a top that is a "nice" number at or above
// what the chart must hold. The size is rounded to a whole number (halves
// to even) and then up to a multiple of a step that grows with its digits:
// 5 up to two characters, else 5 x 10^(characters - 2) (50 for 140, 500 for
// 1400). Rounding up keeps the highest value inside the chart.
#include <cstdint>

namespace ChartScale {

// The step of a whole number by the characters of its text.
std::int64_t StepFor(std::int64_t roundedSize);
// The size rounded as above.
std::int64_t NiceSize(double size);

}  // namespace ChartScale
