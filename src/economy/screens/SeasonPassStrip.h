#pragma once
// The season pass's ladder as its modal shows it: a strip of level columns,
// each with the free reward's cell on top, the level number and the premium
// reward's cell below. Reached levels are drawn in full with a tick on each
// reward granted; levels ahead at half opacity; premium cells carry a
// padlock while the pass is not premium. Above the strip the progress bar
// of the current level (full at the top level). The levels ahead are also
// spanned by the rows of "Locked", the parts the season pass's tutorial
// points at. Built from code parts.
#include "app/records/BattlePassLevel.h"
#include "app/records/UsersBattlePass.h"
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

class GameObject;
class Transform;

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace GVX {

class SeasonPassStrip : public Component {
public:
    struct Column {
        std::int32_t level = 0;
        ui::Image* freeCell = nullptr;
        ui::Image* premiumCell = nullptr;
        ui::Image* freeTick = nullptr;
        ui::Image* premiumTick = nullptr;
        ui::Image* padlock = nullptr;
        ui::Text* number = nullptr;
        bool reached = false;
    };

    // A strip of `columns` levels from `firstLevel` in the rectangle (x, y, w, h).
    static SeasonPassStrip* Build(Transform* parent, float x, float y, float w, float h, int columns);

    // The colour a reward's cell is drawn in, by its kind; none: a dark cell.
    static Color RewardColour(const BattlePassReward* reward);

    // Draws the levels from `firstLevel` for the pass on the table.
    void Draw(const std::vector<BattlePassLevel>& table, const UsersBattlePass& pass, std::int32_t firstLevel);

    std::vector<Column> columns;
    ui::Image* progressFill = nullptr;
    ui::Text* progressText = nullptr;
    // "Locked" with the rows "RewardRowFree", "RewardLevelRow" and
    // "RewardRowPaid" over the levels ahead (no width when none lies ahead).
    GameObject* lockedRows = nullptr;

private:
    void placeLockedRows();
    float stripWidth_ = 0, columnWidth_ = 0;
};

}  // namespace GVX
