/*
 * Takes the step from the length of the number's decimal text and rounds up to it: 137.4 becomes
 * 137, whose three characters give a step of 50, and ends at 150.
 */
#include "ui/widgets/ChartScale.h"

#include "app/core/MonetaryHelpers.h"

#include <cmath>
#include <string>

namespace ChartScale {

std::int64_t StepFor(std::int64_t roundedSize) {
    const std::size_t n = std::to_string(roundedSize).size();
    if (n <= 2) return 5;
    std::int64_t step = 5;
    for (std::size_t i = 2; i < n; ++i) step *= 10;
    return step;
}

std::int64_t NiceSize(double size) {
    const auto rounded = static_cast<std::int64_t>(MonetaryHelpers::ToNearest(size, 1.0));
    return MonetaryHelpers::toNearestUp(static_cast<double>(rounded), static_cast<double>(StepFor(rounded)));
}

}  // namespace ChartScale
