#pragma once
// The player comparison panel: the squad players that can stand where a
// subject player stands, as rows; a press on a row shows that player's
// large card and compares the two through statistics rows, one per
// attribute.
#include "app/players/Player.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

class GameObject;

namespace ui {
class Button;
}

namespace GVX {

class StatisticsRow;

class PlayerComparison : public Component {
public:
    enum class ViewMode { SquadView = 0, ComparisonView = 1, None = 2 };
    enum class BaseAttributes { Tackling = 0, Shooting = 1, Passing = 2, Dribbling = 3, Strength = 4, Pace = 5 };

    Player player;
    std::vector<Player> allPlayers;
    GameObject* comparePlayerCard = nullptr;
    GameObject* squadListContainer = nullptr;
    GameObject* comparisonContent = nullptr;
    GameObject* comparePlayerContainer = nullptr;
    GameObject* squadContent = nullptr;
    ui::Button* backButton = nullptr;
    std::vector<StatisticsRow*> statisticsRows;
    std::vector<float> playerDefaultAttributes;

    void InitaliseComparison(const Player& subject);
    void SwitchView(ViewMode mode);
    // Shows the compared player's large card and fills the rows.
    void PopulateStatRows(const Player& playerToCompare);
    // A player's values and labels in row order: the goalkeeping group for
    // a goalkeeper, else the default group.
    static std::vector<float> GetAttributeValueList(const Player& player);
    static std::vector<std::string> GetAttributeTextList(const Player& player);
    // The positions a row may match: the mask, then its first three
    // fallback positions.
    static std::vector<int> PositionsToMatch(int positionMask);

private:
    void FillRows(const Player& compared);
};

}  // namespace GVX
