#pragma once
// The draft's rules apart from its screen: the eleven markers and their
// position masks, the candidates each marker takes from the backend's pool
// (the first nine of its positions, never a captain card; the pool keeps
// every other entry, the next one after a taken entry included), and the
// selection with the levels bought, where a removed pick gives back every
// level it was bought at.
#include "app/players/PlayerData.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace GVX {

class DraftPool {
public:
    static constexpr std::array<std::int32_t, 11> MarkerMasks{1, 18, 4, 4, 72, 32, 256, 256, 9216, 36864, 16384};
    static constexpr std::size_t CandidatesPerMarker = 9;

    std::vector<PlayerData> pool;                      // in the order of the backend's reply
    std::array<std::vector<PlayerData>, 11> candidates;  // by marker
    struct Pick {
        PlayerData player;
        std::int32_t level = 0;
    };
    std::vector<Pick> selection;                        // in the order chosen
    std::map<int, std::int32_t> pitchPlayers;           // marker to player id

    // A fresh draft: the pool given, no candidates, nothing chosen.
    void Start(std::vector<PlayerData> fromBackend);
    std::vector<PlayerData> TakeCandidates(std::int32_t mask);
    void BuildCandidates(bool firstDraft);
    // The level the player is chosen at (0: not chosen).
    std::int32_t LevelOf(std::int32_t playerID) const;
    void Choose(const PlayerData& player, std::int32_t level);
    // Takes the pick back; the points of every level bought, by the cost of
    // one level of the card's colour.
    std::int64_t Remove(std::int32_t playerID, const std::function<std::int64_t(const PlayerData&)>& levelCost);
    // The marker's twins, itself included, in marker order.
    static std::vector<int> TwinsOf(int marker);
    // Places the picks of a marker's dialog: the marker, or a twin, goes to
    // the higher rated.
    void Place(int marker, const std::vector<Pick>& picks);
};

}  // namespace GVX
