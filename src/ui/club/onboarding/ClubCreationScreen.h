#pragma once
// The club creation screen of a new user's onboarding: first one of six
// colour schemes (a fixed badge with a fixed kit), then the club name,
// tested against the banned words and the name rules; then the club is
// created on the backend, whose reply fills the account and completes the
// launch-flow step. A creation the backend refused is shown, and the name
// step stays for another try, with the captain's 3D model back in the
// scheme chosen when the model was there at the submit.
#include "ui/club/onboarding/ModelStageBackdrop.h"
#include "ui/shell/BaseScreenUI.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ui {
class Button;
class InputField;
}  // namespace ui

class Scene;

namespace GVX {

class ClubCreationScreen : public BaseScreenUI {
public:
    struct Scheme {
        std::int32_t badgeID, kitID;
        const char* colour;  // the badge and kit colour drawn
    };
    static constexpr std::array<Scheme, 6> Schemes{{{3, 15, "#C0392B"},
                                                    {4, 19, "#2E86C1"},
                                                    {5, 17, "#27AE60"},
                                                    {1, 36, "#F1C40F"},
                                                    {2, 30, "#8E44AD"},
                                                    {6, 12, "#E67E22"}}};
    static constexpr int NameLimit = 18;

    Handle<ui::InputField> clubNameInput;
    Handle<ui::Button> continueBtn;
    Handle<GameObject> cosmeticSelectionContainer, nameEntryContainer, colourSelection;
    std::vector<Handle<GameObject>> screenListOrder;
    std::size_t currentStep = 0;
    std::int32_t selectedBadgeID = 3, selectedKitID = 15;
    bool clubNameEntered = false;
    std::string savedStadiumName;
    // A request is on its way: continue waits for its answer.
    bool creating = false;

    void UpdateSelection(std::int32_t badgeID, std::int32_t kitID);
    void ContinueClubCreation();
    bool CheckForValidation();
    void CreateClub();
    void PostCreateClub();
    void CheckClubInput(const std::string& text);

    // A scene has loaded: the player-model scene, loaded again for a retry,
    // hears that it shows the club creation and the scheme chosen, and the
    // screen stops listening.
    void ModelSceneLoaded(Scene& scene);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void stopListening();
    ModelStageBackdrop backdrop_;
    int sceneListener_ = -1;
    // The model scene was loaded when the request went: a refusal brings it back.
    bool modelsAtSubmit_ = false;
};

}  // namespace GVX
