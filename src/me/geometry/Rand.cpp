/*
 * Averages uniform draws, so a larger n clusters results nearer zero.
 */
#include "me/geometry/Rand.h"

namespace ME {

float Rand::bellCurve(int n) {
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) sum += Float();
    return sum / static_cast<float>(n) - 0.5f;
}

}  // namespace ME
