#pragma once
// The builder of a cut-scene or menu figure: dresses the modular model a
// cut-scene's person object holds from a static player record, at once on
// construction: skin, head shape, hair, beard, kit colours and pattern,
// goalkeeper gloves, badge, and inside a match the name and number. Side 0
// wears the user's club kit and badge (what the menu scenes show), side 1
// the match fixture's away kit. A kept builder can put the figure into
// another kit (the onboarding's kit choice).
#include "app/players/PlayerData.h"
#include "match/models/PlayerModelSelector.h"

#include <optional>

namespace GVX {

class CreateCutSceneModel : public PlayerModelSelector {
public:
    // Set while a match scene controller exists: its kit text creator.
    // None: a menu scene, whose figures show no names or numbers.
    static inline std::optional<Handle<KitTextCreator>> matchKitText;

    CreateCutSceneModel(const GVX::PlayerData& playerData, Transform* modelRoot, int teamID, PitchPlayerType type,
                        int shirtNumber);

    GVX::PlayerData PlayerData;
    int TeamID = 0;

    // Re-dresses the kit with the forced colours of another kit and badge;
    // a kit without a cosmetic record leaves the model as it is.
    void UpdateKitAndBadge(std::int32_t newBadgeID, std::int32_t newKitID);

    void InitPlayer() override;
    void AssignHair() override;
    void ApplyPlayerVisuals() override {}
    void CreateModelKit() override;
    void SetLayerToParent(GameObject& object) override;
    // The nationality text of the player's country record.
    std::string GetPlayerNationality(std::int32_t playerID) override;
};

}  // namespace GVX
