#pragma once
// The goal-scorer overlay of a match: the scorer's small card, the scoring
// club's name on its nameplate and the scorer's goal count. The screen
// controller makes it once and shows it for each goal; it hides itself once
// the match clock has passed the goal by two seconds, outside replays and
// highlights. A goal while it shows changes nothing but the stored number.
#include "app/players/PlayerData.h"
#include "me/geometry/meConst.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <string>

class Animator;
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace GVX {

class PlayerCardSmall;

class PlayerScorePopup : public Component {
public:
    std::optional<PlayerData> playerScoredData;
    std::int32_t playerNumber = -1;
    ME::TeamID scorerTeam = ME::TeamID::HOME;
    std::optional<std::string> scoreTeamName = std::string("default");
    std::int32_t teamBannerID = 1;
    Handle<PlayerCardSmall> playerCard;
    Handle<ui::Image> nameplateImage;
    Handle<ui::Text> clubName, goalInfo;
    Handle<Animator> anim;
    // The running display: the time the popup waits to pass, or none.
    std::optional<float> playerScoredRoutine;

    void SetPlayerData(const std::optional<PlayerData>& data);
    void SetTeamData(ME::TeamID teamScored);
    void ShowGoalScorer(std::int32_t number);
    void OverridePlayerRating(std::int32_t val);
    static bool IsPlayerInUserLineup(std::int32_t playerID);

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void findParts();
    void SetTeamUI();
    void SetupPlayerCard();
};

}  // namespace GVX
