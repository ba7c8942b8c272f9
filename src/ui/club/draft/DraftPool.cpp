/*
 * Deals the backend's players out to the markers and keeps the picks made from them. Start loads
 * the pool, BuildCandidates then moves players from it to the markers, and Choose, Place and
 * Remove work on the selection and the pitch map. Choose has to run before Place, which finds
 * ratings through the selection.
 */
#include "ui/club/draft/DraftPool.h"

#include "app/records/CardConstants.h"

#include <algorithm>

namespace GVX {

void DraftPool::Start(std::vector<PlayerData> fromBackend) {
    pool = std::move(fromBackend);
    for (auto& c : candidates) c.clear();
    selection.clear();
    pitchPlayers.clear();
}

// A player fits when its position shares at least one bit with the mask: 18 is 16 + 2, so either
// bit will do. Taken players leave the pool, and erase returns the next entry, so only the other
// branch advances.
std::vector<PlayerData> DraftPool::TakeCandidates(std::int32_t mask) {
    std::vector<PlayerData> out;
    for (auto it = pool.begin(); it != pool.end() && out.size() < CandidatesPerMarker;) {
        const bool captain = static_cast<CardConstants::PlayerCardType>(it->CardType) == CardConstants::PlayerCardType::CaptainCard;
        if ((it->Position & mask) != 0 && !captain) {
            out.push_back(*it);
            it = pool.erase(it);
        } else {
            ++it;
        }
    }
    return out;
}

void DraftPool::BuildCandidates(bool firstDraft) {
    for (auto& c : candidates) c.clear();
    if (firstDraft) {
        candidates[10] = TakeCandidates(MarkerMasks[10]);
        return;
    }
    // Markers draw in index order from one shrinking pool. With twelve players for mask 4, marker
    // 2 gets nine and marker 3 the other three.
    for (std::size_t i = 0; i < MarkerMasks.size(); ++i) candidates[i] = TakeCandidates(MarkerMasks[i]);
}

std::int32_t DraftPool::LevelOf(std::int32_t playerID) const {
    for (const Pick& p : selection)
        if (p.player.PlayerID == playerID) return p.level;
    return 0;
}

// The level replaces the stored one and is not added to it: 2 followed by 3 gives 3. Zero or less
// drops the player from the selection and the pitch.
void DraftPool::Choose(const PlayerData& player, std::int32_t level) {
    for (auto it = selection.begin(); it != selection.end(); ++it)
        if (it->player.PlayerID == player.PlayerID) {
            if (level <= 0) {
                selection.erase(it);
                std::erase_if(pitchPlayers, [&](const auto& e) { return e.second == player.PlayerID; });
            } else {
                it->level = level;
            }
            return;
        }
    if (level > 0) selection.push_back({player, level});
}

std::int64_t DraftPool::Remove(std::int32_t playerID, const std::function<std::int64_t(const PlayerData&)>& levelCost) {
    for (auto it = selection.begin(); it != selection.end(); ++it)
        if (it->player.PlayerID == playerID) {
            // Worked out before the erase, which invalidates the iterator. Level 3 at 50 a level
            // gives 150.
            const std::int64_t refund = static_cast<std::int64_t>(it->level) * levelCost(it->player);
            selection.erase(it);
            for (auto p = pitchPlayers.begin(); p != pitchPlayers.end(); ++p)
                if (p->second == playerID) {
                    pitchPlayers.erase(p);
                    break;
                }
            return refund;
        }
    return 0;
}

// Twins are markers with equal masks: 2 gives {2, 3}, 10 gives {10}. The marker must be 0 to 10,
// as it indexes the array unchecked.
std::vector<int> DraftPool::TwinsOf(int marker) {
    std::vector<int> out;
    for (std::size_t i = 0; i < MarkerMasks.size(); ++i)
        if (MarkerMasks[i] == MarkerMasks[static_cast<std::size_t>(marker)]) out.push_back(static_cast<int>(i));
    return out;
}

// Say marker 2 is empty and the picks are rated 80, 85 and 82. The 80 takes marker 2, the 85
// replaces it, and the 82 goes to the free twin 3. The replaced 80 is not moved and stays only in
// the selection.
void DraftPool::Place(int marker, const std::vector<Pick>& picks) {
    auto ratingOf = [this](std::int32_t id) {
        for (const Pick& p : selection)
            if (p.player.PlayerID == id) return p.player.Rating;
        return 0;
    };
    auto onPitch = [this](std::int32_t id) {
        return std::any_of(pitchPlayers.begin(), pitchPlayers.end(), [&](const auto& e) { return e.second == id; });
    };
    const std::vector<int> twins = TwinsOf(marker);
    for (const Pick& p : picks) {
        if (p.level <= 0) continue;
        const std::int32_t id = p.player.PlayerID;
        if (!pitchPlayers.contains(marker)) {
            pitchPlayers[marker] = id;
        } else if (p.player.Rating > ratingOf(pitchPlayers[marker])) {
            pitchPlayers[marker] = id;
        } else if (!onPitch(id)) {
            for (int j : twins) {
                if (!pitchPlayers.contains(j)) {
                    pitchPlayers[j] = id;
                    break;
                }
                if (ratingOf(pitchPlayers[j]) < p.player.Rating) {
                    pitchPlayers[j] = id;
                    break;
                }
            }
        }
    }
}

}  // namespace GVX
