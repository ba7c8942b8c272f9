#pragma once
// The stadium viewer with its upgrade picker: which piece a slot name
// stands for, how far a picked stand or corner may be upgraded (a stand to
// one level more, at most 8; a corner never above the lower of its two
// stands), and the picker panel beside it. Drawing, the opponent's stadium
// and the upgrade itself do nothing: the club's stadium screens build and
// upgrade the stadium.
#include "match/stadium/StadiumPiece.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

class GameObject;
class Transform;
namespace ui {
class Text;
}

class StadiumBuilderModel : public Component {
public:
    int MAX_UPGRADE_LEVEL = 8;
    int MIN_UPGRADE_LEVEL = 8;
    float rotationSpeed = 50.0f;
    float previewSpeed = 0.3f;
    float previewPosMax = 60.0f;
    float previewRotMax = 20.0f;
    // Set in the scene.
    const GameObject* pitchModelPrefab = nullptr;
    bool onlyShowPitch = false;

    StadiumPiece selectedPiece;
    StadiumPos selectedPieceLoc = StadiumPos::NORTH;
    int selectionLevel = 0;
    bool selectionIsCorner = false;
    GameObject* pickerModal = nullptr;
    bool pickerModalOpen = false;
    bool redrawStadium = false;
    ui::Text* levelText = nullptr;
    Transform* stadiumScaler = nullptr;
    GameObject* currentStadiumModel = nullptr;

    // "StandN" 0, "CornerNE" 1, ... "CornerNW" 7; any other name 0.
    static int GetPieceIDFromName(std::string_view name);
    // The reverse; "StandN" for a number outside 1 to 7.
    static std::string GetPieceIDFromName(int id);
    // The lower level of the user's stands beside the corner: -1 for an id
    // below 1 and for a stadium not filled in, -2 for a stand.
    static int GetLowestAdjacentStandLevel(int cornerID);

    // Picks the piece and bounds its upgrade; a corner at level 0 first
    // takes the lower level of its stands.
    void ShowStadiumPartPickerModal(StadiumPiece& piece);
    void HideStadiumPartPickerModal();
    void RequestStadiumRedraw() { redrawStadium = true; }
    // The resource named resourceName + level (the stadium's content
    // shelf) under the parent; none when it is missing.
    GameObject* LoadFromResources(const std::string& resourceName, int newLevel, Transform* parent);

    void DrawStadium() {}
    void GenerateOppStadium() {}
    void ViewUpgradeLevel() {}
    void ConfirmUpgrade() {}

protected:
    // The picker (the sibling "UpgradeModal") with its close and build
    // buttons and its level text and stand scaler, unless only the pitch
    // shows; then the pitch model under the viewer, and the picker hidden.
    void Start() override;
};
