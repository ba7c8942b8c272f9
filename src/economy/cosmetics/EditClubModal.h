#pragma once
// The club profile modal: the club's record and statistics, its name and
// its stadium's name to edit, and its badge, home kit and name plate to
// choose among the cosmetics the account owns. Saving checks that
// something changed and that both names pass the name rules, writes the
// sends the profile save; the account takes the changes and the modal
// closes when the backend has saved them. A save the backend does not make
// leaves the account as the backend has it, so the next save finds the
// changes again. The objectives tab beside the profile is the objectives' own.
#include "economy/cosmetics/EditCosmetics.h"
#include "ui/modals/BaseModalUI.h"

#include <optional>

namespace ui {
class InputField;
}

namespace GVX {

class EventManager;
class BadgeCreationAnimation;
class KitCreationAnimation;
class NameplateAnimation;
class PostEditClubEvent;
class ForceBadgeSelectorTutorial;
class ClubProfileSave;

class EditClubModal : public BaseModalUI {
public:
    Handle<GameObject> customiseClubPanel, badgeContainer, kitContainer, namePlateContainer, contentPanel,
        objectivesPanel;
    Handle<ui::Image> badgeSpriteImg, kitSpriteLayer, bannerSpriteImg, divCrest;
    Handle<ui::InputField> clubNameInput, stadiumNameInput;
    Handle<ui::Button> confirmBadgeAndKitEditBtn, chooseBadgeBtn, chooseKitBtn, chooseNamePlateBtn, userProfileBtn,
        objectivesBtn;
    EditCosmetics editCosmetics;
    // The division crest drawn (the highest division reached, counted from 1).
    std::int32_t crestShown = 0;
    // The creation animations heard, by container ("badge", "kit", "name plate").
    std::vector<std::string> animationsPlayed;

    void CheckOnConfirm();
    void SwtichTab(bool isUserProfile);
    void CloseModalSafely() override;
    // Whether anything differs from the account (logs one event per difference).
    bool CheckForaDifference();
    bool CheckNameValidilty();
    void ConfirmBadgeAndKitEdits();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayBadgeCreationAnimation(const BadgeCreationAnimation& e);
    void PlayKitCreationAnimation(const KitCreationAnimation& e);
    void PlayNameplateAnimation(const NameplateAnimation& e);
    void PostClubEditSuccess(const PostEditClubEvent& e);
    void ForceBadgeSelectorForTutorial(const ForceBadgeSelectorTutorial& e);
    void fillStatistics();
    void setLabels();
    void listen(bool on);

    EventManager* bus_ = nullptr;
    // The save running: the club and stadium the account takes once it succeeds.
    std::shared_ptr<ClubProfileSave> saving_;
    bool panelButtonWasInteractable_ = true;
};

}  // namespace GVX
