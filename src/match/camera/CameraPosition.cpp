/*
 * Sums the qualifying dot products once; a negative cachedVal means not yet summed.
 */
#include "match/camera/CameraPosition.h"

float CameraPosition::GetWeight() {
    if (cachedVal >= 0.0f) return cachedVal;
    float sum = 0.0f;
    for (float d : dots)
        if (d >= PLAYER_DOT_LIMIT) sum += d;
    cachedVal = sum;
    return cachedVal;
}
