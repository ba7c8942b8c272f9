#include "me/player/cPlayerConstants.h"

namespace ME {

namespace {

template <std::size_t N>
std::array<Ref<v3d>, N> makeOffsets(const float (&xy)[N][2]) {
    std::array<Ref<v3d>, N> out;
    for (std::size_t i = 0; i < N; ++i) out[i] = makeRef<v3d>(xy[i][0], xy[i][1], 0.0f);
    return out;
}

constexpr float kShowForBall[10][2] = {{0, 0}, {3, -3}, {3, 0}, {3, 3}, {0, -4}, {0, 4},
                                       {-3, -3}, {-3, 0}, {-3, 3}, {-6, 0}};
constexpr float kSupport[9][2] = {{0, 0}, {2.5f, -2.5f}, {3, 0}, {2.5f, 2.5f}, {0, -3},
                                  {0, 3}, {-2.5f, -2.5f}, {-3, 0}, {-2.5f, 2.5f}};

}  // namespace

// Vectors are reference objects with unshared counts, so each thread keeps
// its own copies of the tables.
thread_local const std::array<Ref<v3d>, 10> cPlayerConstants::showForBallOffsets = makeOffsets(kShowForBall);
thread_local const std::array<Ref<v3d>, 10> cPlayerConstants::lookForSpaceOffsets = makeOffsets(kShowForBall);
thread_local const std::array<Ref<v3d>, 9> cPlayerConstants::supportPlayerOffsets = makeOffsets(kSupport);

}  // namespace ME
