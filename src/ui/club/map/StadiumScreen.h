#pragma once
// The club's stadium seen on the club map: its level and capacity, the
// countdown of a running stand upgrade, the five cosmetic choices (seats,
// pitch pattern, corner flags, nets, pitch lines) with a save button that
// appears once a choice differs from the club record. The screen follows
// the upgrade; the facilities screen starts and finishes it.
#include "app/events/AppEvents.h"
#include "platform/Color.h"
#include "ui/club/map/StadiumRecord.h"
#include "ui/shell/BaseScreenUI.h"

#include <cstdint>
#include <functional>
#include <map>

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace GVX {

// The stadium cosmetic kinds the screen edits (the values of the cosmetic types).
enum class StadiumCosmetic : std::int32_t { Seat = 3, CornerFlag = 4, PitchStyle = 5, PitchLine = 6, NetColour = 7 };

// A pick of the stadium cosmetic chooser.
class SetStadiumCosmeticChanges : public EventBase {
public:
    StadiumCosmetic kind;
    std::int32_t id;
    SetStadiumCosmeticChanges(StadiumCosmetic k, std::int32_t i) : kind(k), id(i) {}
};

class StadiumScreen : public BaseScreenUI {
public:
    enum class ViewMode : std::int32_t { Overview = 0, Stadium = 1, UpgradeStands = 2 };
    // The map's view point of the stadium.
    static constexpr int StadiumArea = 2;

    ViewMode currentViewMode = ViewMode::Stadium;
    bool showingUI = true;
    bool cosmeticChangesMade = false;
    bool timerRunning = false;
    std::map<StadiumCosmetic, std::int32_t> stadiumCosmeticDictionary;
    Handle<GameObject> stadiumLevelContainer, upgradeTimerContainer;
    Handle<ui::Button> upgradeStandsBtn, saveChangesBtn;

    void ToggleUpgradeButton();
    void InitCosmeticDictionary();
    void SetSelectedCosmeticsImages();
    void UpdateCosmeticImage(StadiumCosmetic kind, std::int32_t id);
    void UpdateStadiumCosmeticDict(const SetStadiumCosmeticChanges& e);
    void CheckIfSaveApplicable();
    std::int32_t GetSavedIDByType(StadiumCosmetic kind) const;
    void Save();
    void OnPostSave(const OnPostStadiumSave&);
    void UpdateStadiumData(const UpdateTranslations&);
    void CheckStadiumUpgradeStatus(const InitStadiumUpgradeTimer&);
    // The colour a cosmetic id is drawn in.
    static Color CosmeticColour(std::int32_t id);
    // Opens the chooser of a slot, given the id the screen shows for it;
    // a slot's button calls it. The shop's cosmetics install it (their
    // stadium cosmetic modal); without them the buttons do nothing.
    static inline std::function<void(StadiumCosmetic kind, std::int32_t id)> OpenCosmeticChooser =
        [](StadiumCosmetic, std::int32_t) {};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace GVX
