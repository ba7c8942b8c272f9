#pragma once
// The builder of a match footballer: a new instance of the pitch model
// dressed from the player's static record (appearance, position mask,
// surname, height) in his side's club kit cosmetic of the match fixture:
// pattern, shirt, stripe, trim, shorts and sock colours, with the surname
// and shirt number drawn on; goalkeepers (by position mask) wear gloves and
// keeper colours. It attaches the details circle, the look-at control and
// the animation overrides, and fills the model's visual record.
#include "app/players/PlayerData.h"
#include "match/models/PitchModelTemplate.h"
#include "match/models/PlayerModelSelector.h"

#include <memory>
#include <optional>
#include <vector>

class AnimationClip;

namespace GVX {

class CreateMatchPlayerModel : public PlayerModelSelector {
public:
    // With override data the model takes its face preset and six colours
    // and no team (TeamID -1), and its kit material is its own.
    CreateMatchPlayerModel(const GVX::PlayerData& playerData, const PitchModelTemplate::DetailsTemplate& detailsPrefab, int teamID,
                           PitchPlayerType type, int shirtNumber, KitTextCreator* kitTextCreator = nullptr,
                           const AdditionalCharacterData* additionalData = nullptr);

    GVX::PlayerData PlayerData;
    PitchModelTemplate::DetailsTemplate PlayerDetailsPrefab;
    int TeamID = 0;
    std::vector<std::shared_ptr<const AnimationClip>> playerIdleAnimations;
    bool floodLitStadium = false;
    render::TexturePtr badgeTexture;

    void SetBadgeTexture(render::TexturePtr texture) { badgeTexture = std::move(texture); }
    void SetPlayerType(PitchPlayerType type) { PlayerType = type; }
    void SetFloodLitConditions(bool floodLit) { floodLitStadium = floodLit; }
    void SetPlayerIdleAnimations(std::vector<std::shared_ptr<const AnimationClip>> idles) {
        playerIdleAnimations = std::move(idles);
    }

    void ApplyPlayerVisuals() override;
    void InitPlayer() override;
    void AssignHair() override;
    void CreateModelKit() override;
    void SetLayerToParent(GameObject& object) override;
    // The match-day player's nationality; "English" without one.
    std::string GetPlayerNationality(std::int32_t playerID) override;

    // The model's scale for a height in centimetres: clamp(h / 100, 1.626, 2.04) / 1.8.
    static float ScaleForHeight(std::int32_t heightCm);
    // The idle clip for a draw r in [0, 1) among n clips, each and the
    // default idle (-1) equally likely.
    static int PickIdle(float r, std::size_t n);
    // Half way between black and the side's primary colour at alpha 0.5;
    // black at 0.5 for any other type.
    static Color CircleColour(PitchPlayerType type);
};

}  // namespace GVX
