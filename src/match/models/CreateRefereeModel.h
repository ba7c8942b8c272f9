#pragma once
// The builder of a match official (the referee, a linesman) and of the
// physio: a new instance of the pitch model, or an official already placed
// in a cut-scene, dressed in a fixed appearance (1.8 m, olive skin, short
// brown hair, clean-shaven) and a shirt of the colour that stands out most
// against both teams, with black shorts, socks and stripe; a cyan details
// circle with its collider off.
#include "match/models/PitchModelTemplate.h"
#include "match/models/PlayerModelSelector.h"

namespace GVX {

class CreateRefereeModel : public PlayerModelSelector {
public:
    CreateRefereeModel(PitchPlayerType type, const PitchModelTemplate::DetailsTemplate& detailsPrefab);

    PitchModelTemplate::DetailsTemplate PlayerDetailsPrefab;
    bool floodLitStadium = false;
    float refHeight = 1.8f;
    float refWeight = 80.0f;
    std::int32_t refSkinColour = static_cast<std::int32_t>(PlayerModelData::SkinColour::Olive);
    std::int32_t refHairColour = static_cast<std::int32_t>(PlayerModelData::HairColour::Brown);
    std::int32_t refHairStyle = static_cast<std::int32_t>(PlayerModelData::HairType::Short);
    std::int32_t refFacialHairStyle = static_cast<std::int32_t>(PlayerModelData::BeardType::Clean);
    std::int32_t refID = 0;

    void SetFloodLitConditions(bool floodLit) { floodLitStadium = floodLit; }

    void ApplyPlayerVisuals() override;
    // Dresses an official's object that a cut-scene placed (its model at
    // "PlayerPivot/PlayerCenter/PlayerModel NEW"); nothing else is built.
    void AssignPrefabInstnace(GameObject& model);
    void InitPlayer() override;
    void AssignHair() override;
    void CreateModelKit() override;

    // The shirt colours the officials' shirt is chosen among.
    static const std::vector<Color>& ShirtCandidates();
    // The candidate of highest contrast against the fixture teams' primary colours.
    static Color ShirtColourForFixture();
};

}  // namespace GVX
