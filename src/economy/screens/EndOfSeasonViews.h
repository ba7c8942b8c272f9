#pragma once
// The end of a season as its two screens show it: the overview (wins, draws
// and losses, the highest division, the season-pass level reached, the club
// value) and the reward ladder, one row per tier by club-value threshold,
// lowest at the bottom, with the club's tier marked. An overview without a
// season record shows dashes; a club value below every threshold marks no
// tier. Built from code parts.
#include "app/records/SeasonEndData.h"
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <vector>

class Transform;

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace GVX {

class EndOfSeasonOverview : public Component {
public:
    static EndOfSeasonOverview* Build(Transform* parent, float x, float y, float w, float h);
    // The season record (none: the screen shows dashes) and the club value.
    void Draw(const std::optional<SeasonEndData>& record, std::int64_t clubValue);

    ui::Text* wins = nullptr;
    ui::Text* draws = nullptr;
    ui::Text* losses = nullptr;
    ui::Text* division = nullptr;
    ui::Text* passLevel = nullptr;
    ui::Text* clubValue = nullptr;
};

class EndOfSeasonLadder : public Component {
public:
    static constexpr Color CurrentTier{0.95f, 0.75f, 0.15f, 1};
    static constexpr Color OtherTier{0.18f, 0.21f, 0.30f, 1};

    static EndOfSeasonLadder* Build(Transform* parent, float x, float y, float w, float h, int rows);
    // The tiers (objects with "ClubValue", "PackName"), sorted by threshold,
    // lowest in the bottom row; the club's tier marked. The position of the
    // club's tier in the sorted list, none when it has none.
    std::optional<std::size_t> Draw(std::vector<nlohmann::json> tiers, std::int64_t clubValue);

    std::vector<ui::Image*> rows;
    std::vector<ui::Text*> thresholds;
};

}  // namespace GVX
