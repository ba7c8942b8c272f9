/*
 * Drives the modal in which one piece of the stadium is picked for an upgrade. Start finds the
 * modal beside this object, connects its close button, places the pitch model and leaves the modal
 * hidden. ShowStadiumPartPickerModal then records the chosen piece with the lowest and highest
 * level on offer, and opens the modal. Hiding it changes only the open flag and the modal object,
 * so the last selection stays readable.
 */
#include "match/stadium/StadiumBuilderModel.h"

#include "match/stadium/Stadium.h"
#include "match/stadium/StadiumResources.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>

namespace {

// A name's index is its piece position, running clockwise from the north stand. Even entries are
// stands and odd ones corners, which the parity checks below depend on, so the order must not
// change.
constexpr std::array<std::string_view, 8> SLOTS{"StandN",  "CornerNE", "StandE",  "CornerSE",
                                                "StandS", "CornerSW", "StandW", "CornerNW"};

// A null parent gives null, so lookups can be chained without a check at each step.
GameObject* childObject(Transform* under, std::string_view path) {
    Transform* t = under ? under->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

int StadiumBuilderModel::GetPieceIDFromName(std::string_view name) {
    const auto it = std::find(SLOTS.begin(), SLOTS.end(), name);
    // An unknown name gives 0, the same as "StandN", so a caller cannot tell the two apart.
    return it == SLOTS.end() ? 0 : static_cast<int>(it - SLOTS.begin());
}

std::string StadiumBuilderModel::GetPieceIDFromName(int id) {
    return std::string(id >= 1 && id <= 7 ? SLOTS[static_cast<std::size_t>(id)] : SLOTS[0]);
}

int StadiumBuilderModel::GetLowestAdjacentStandLevel(int cornerID) {
    // Negative results are codes, not levels: -1 for a position below 1 or a stadium without the
    // stands asked for, -2 for an even position, which is a stand.
    if (cornerID < 1) return -1;
    if (cornerID % 2 == 0) return -2;
    const auto& stadium = Stadium::yourStadium;
    if (stadium.size() < Stadium::PIECES || cornerID >= Stadium::PIECES) {
        Debug::LogError("StadiumBuilderModel - the user's stadium has no stands beside corner " +
                        std::to_string(cornerID));
        return -1;
    }
    const auto id = static_cast<std::size_t>(cornerID);
    // The remainder closes the ring: corner 7 lies between stand 6 and stand (7 + 1) % 8 = 0.
    return std::min(stadium[id - 1].pieceLevel, stadium[(id + 1) % Stadium::PIECES].pieceLevel);
}

void StadiumBuilderModel::ShowStadiumPartPickerModal(StadiumPiece& piece) {
    const int position = static_cast<int>(piece.pieceLocation);
    selectionIsCorner = position % 2 != 0;
    const int cornerCap = selectionIsCorner ? GetLowestAdjacentStandLevel(position) : Stadium::MAX_STAND_LEVEL;
    if (selectionIsCorner && piece.pieceLevel == 0) piece.pieceLevel = cornerCap;
    selectionLevel = piece.pieceLevel;
    selectedPiece = piece;
    selectedPieceLoc = piece.pieceLocation;
    MIN_UPGRADE_LEVEL = piece.pieceLevel;
    // At most one level can be gained at a time. A stand at level 8 gets min(9, 8) = 8, equal to
    // the minimum, so nothing higher is offered.
    MAX_UPGRADE_LEVEL = std::min(piece.pieceLevel + 1, cornerCap);
    pickerModalOpen = true;
    if (pickerModal) pickerModal->SetActive(true);
}

void StadiumBuilderModel::HideStadiumPartPickerModal() {
    pickerModalOpen = false;
    if (pickerModal) pickerModal->SetActive(false);
}

GameObject* StadiumBuilderModel::LoadFromResources(const std::string& resourceName, int newLevel, Transform* parent) {
    return StadiumResources::InstantiatePiece(resourceName + std::to_string(newLevel), parent);
}

void StadiumBuilderModel::Start() {
    if (!onlyShowPitch) {
        Transform* parent = transform()->parent();
        pickerModal = childObject(parent, "UpgradeModal");
        Transform* picker = pickerModal ? pickerModal->transform() : nullptr;
        if (GameObject* close = childObject(picker, "TopPanel/CloseBtn"))
            if (auto* b = close->GetComponent<ui::Button>()) b->onClick.AddListener([this] { HideStadiumPartPickerModal(); });
        if (GameObject* build = childObject(picker, "BottomPanel/BuildButton"))
            if (auto* b = build->GetComponent<ui::Button>()) {
                b->onClick.RemoveAllListeners();
                b->onClick.AddListener([] {});
            }
        if (GameObject* text = childObject(picker, "ScrollView/Content/LevelText")) levelText = text->GetComponent<ui::Text>();
        if (GameObject* scaler = childObject(picker, "ScrollView/Content/StandScaler")) stadiumScaler = scaler->transform();
        if (!pickerModal) Debug::LogError("StadiumBuilderModel - no \"UpgradeModal\" beside the viewer");
    }
    // The pitch model is placed in both modes, while the modal is looked up only when more than
    // the pitch is shown.
    if (pitchModelPrefab) currentStadiumModel = Object::Instantiate(pitchModelPrefab, transform());
    // This comes after the lookup because the modal can be switched off only once pickerModal is
    // set.
    HideStadiumPartPickerModal();
}
