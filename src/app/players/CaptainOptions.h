#pragma once
// The two footballers a new user chooses his club's captain from, by their
// player data IDs: the captain choice screen shows the left one on the left
// and the right one on the right, and the onboarding's player models dress
// the same two in the same places.
#include <cstdint>

namespace GVX::CaptainOptions {

inline constexpr std::int32_t Left = 43493;
inline constexpr std::int32_t Right = 36211;

}  // namespace GVX::CaptainOptions
