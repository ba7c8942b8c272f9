#pragma once
// The backend's computer club, the opponent of a match against the
// computer: a squad of sixteen pool players drawn from the home user's id
// (a user meets the same computer side every time), its line-up arranged
// for its formation by the computer team's auto-pick.
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace backend {

inline constexpr const char* kComputerClubName = "Computer";
inline constexpr std::size_t kComputerSquadSize = 16;
inline constexpr std::size_t kStartingPlaces = 11;

// The position masks formation 0 (4-4-2) asks of its eleven places, in
// line-up order: keeper, right back, two centre backs, left back, right
// wing, two centre midfielders, left wing, two centre forwards.
inline constexpr std::array<std::int32_t, kStartingPlaces> kFormationZeroPlaces = {
    1, 72, 4, 4, 18, 37376, 256, 256, 9344, 16384, 16384};

struct SquadPlayer {
    std::int32_t id = 0;
    std::int32_t position = 0; // position mask
    std::int32_t rating = 0;
};

// The computer team's auto-pick: each starting place in order takes the
// best-rated remaining player whose positions share one with the place;
// a place nobody fits then takes the best-rated player left, so the side
// fields eleven while it has players (-1 marks a place left empty); the
// rest follow as substitutes, best rated first. Returns the ids in line-up
// order.
std::vector<std::int32_t> autoPickBotTeam(std::vector<SquadPlayer> squad,
                                          const std::array<std::int32_t, kStartingPlaces>& places);

// The computer club's team record for the pre-match reply.
nlohmann::json computerTeamData(const std::string& homeUid);

} // namespace backend
