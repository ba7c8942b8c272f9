/*
 * Builds a selector's list of cosmetic buttons and keeps the picked id. BuildList copies a
 * template button per unlocked id, hides the copies, draws their sprites in a chain where each
 * finished draw starts the next, and then reveals the list at once. A click runs SaveID and then
 * Select. buttons and buttonIDs share one index, which selectedButton also uses, and alive_ lets
 * clicks and pending draws notice that the selector has been destroyed.
 */
#include "economy/cosmetics/UserCosmetic.h"

#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "app/launch/LaunchFlow.h"
#include "app/launch/Tutorial.h"
#include "economy/cosmetics/CosmeticArt.h"
#include "economy/cosmetics/CosmeticGrid.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/shell/AppBus.h"

#include <algorithm>
#include <functional>

namespace GVX {

namespace {

// A LaunchFlow is judged by its player game state, another kind of flow by its pendingState.
// Without a controller or a flow the answer is false, so no id is withheld.
bool newUser() {
    GVXController* app = GVXController::Instance.get();
    if (!app || !app->MainSceneLaunchFlow) return false;
    if (const auto* flow = dynamic_cast<const LaunchFlow*>(app->MainSceneLaunchFlow.get()))
        return flow->playerGameStateData.gameState == GameStatePending::NewUser;
    return app->MainSceneLaunchFlow->pendingState == GameStatePending::NewUser;
}

GameObject* child(GameObject* root, const char* name) {
    Transform* t = root ? root->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// Clicks and draw callbacks hold weak pointers to this flag and return early once it is false or
// gone.
UserCosmetic::~UserCosmetic() { *alive_ = false; }

void UserCosmetic::InitSelectionList(GameObject*) {}

void UserCosmetic::SaveID(std::int32_t id) {
    ItemID = id;
    EmitOnAppBus(OnElementClick());
}

// An index that matches no button, such as -1, clears every "Selected" mark.
void UserCosmetic::Select(int index) {
    selectedButton = index;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (ui::Button* b = buttons[i].get())
            if (GameObject* look = child(b->gameObject(), "Selected")) look->SetActive(static_cast<int>(i) == index);
}

void UserCosmetic::BuildList(GameObject* container, const ListLook& look) {
    buttons.clear();
    buttonIDs.clear();
    selectedButton = -1;
    listReady_ = false;
    GameObject* templ = child(container, look.buttonName);
    // With no container or template there is nothing to draw, so the empty list counts as ready at
    // once.
    if (!container || !templ) {
        listReady_ = true;
        return;
    }
    GameObject* spinner = child(container, "Spinner");
    if (spinner) spinner->SetActive(true);
    // A new user chooses among the badges a new club may start with.
    if (look.badgeRules && newUser())
        UnlockedIDs.erase(std::remove(UnlockedIDs.begin(), UnlockedIDs.end(), 21), UnlockedIDs.end());
    // One copy per id, the last id first; each stays hidden until all are drawn.
    std::vector<GameObject*> copies;
    // The test comes before the decrement, so the unsigned counter stops cleanly at 0. Ids {3, 5,
    // 8} give buttons for 8, 5 and 3 at indexes 0, 1 and 2.
    for (std::size_t n = UnlockedIDs.size(); n-- > 0;) {
        const std::int32_t id = UnlockedIDs[n];
        GameObject* copy = Object::Instantiate(templ, container->transform());
        copy->name = std::string(look.buttonName) + std::to_string(id);
        copy->SetActive(false);
        CosmeticGrid::Place(copy, container, static_cast<int>(copies.size()));
        auto* button = copy->GetComponent<ui::Button>();
        if (!button) button = copy->AddComponent<ui::Button>();
        const int index = static_cast<int>(copies.size());
        // The button belongs to the container and can outlive the selector, so the flag is checked
        // before this is used.
        button->onClick.AddListener([this, id, index, alive = std::weak_ptr<bool>(alive_)] {
            if (auto a = alive.lock(); !a || !*a) return;
            SaveID(id);
            Select(index);
        });
        buttons.emplace_back(button);
        buttonIDs.push_back(id);
        copies.push_back(copy);
        // If the current id is not among the unlocked ones, selectedButton stays -1 and ItemID
        // keeps its value.
        if (id == look.currentID) {
            selectedButton = index;
            ItemID = id;
        }
    }
    CosmeticGrid::FitRows(container, templ, static_cast<int>(copies.size()));
    // The sprites are drawn one after the other; the last one shows the list.
    auto images = std::make_shared<std::vector<Handle<ui::Image>>>();
    for (GameObject* copy : copies) {
        GameObject* imageObject = child(copy, look.imageName);
        // A copy without an image still gets an entry, which keeps images in step with buttonIDs.
        images->emplace_back(imageObject ? imageObject->GetComponent<ui::Image>() : nullptr);
    }
    auto handles = std::make_shared<std::vector<Handle<GameObject>>>();
    for (GameObject* copy : copies) handles->emplace_back(copy);
    const Kind kind = CosmeticKind();
    const bool badgeRules = look.badgeRules;
    Handle<GameObject> spinnerHandle(spinner);
    auto step = std::make_shared<std::function<void(std::size_t)>>();
    // Each pending draw holds the chain; the chain holds itself only weakly.
    std::weak_ptr<std::function<void(std::size_t)>> weakStep = step;
    *step = [this, images, handles, kind, badgeRules, spinnerHandle, weakStep, alive = std::weak_ptr<bool>(alive_)](
                std::size_t at) {
        // This strong reference passes into the draw callback and keeps the chain alive until the
        // next step. A strong self-capture would form a cycle that never frees.
        auto chain = weakStep.lock();
        if (!chain) return;
        if (auto a = alive.lock(); !a || !*a) return;
        if (at < images->size()) {
            ui::Image* image = (*images)[at].get();
            const std::int32_t id = buttonIDs[at];
            // A missing image is skipped, since stopping here would leave the whole list hidden
            // behind the spinner.
            if (!image) {
                (*chain)(at + 1);
                return;
            }
            CosmeticArt::Draw(kind, id, image, [chain, at] { (*chain)(at + 1); });
            return;
        }
        // Reached once the index passes the last image, or immediately for an empty list.
        for (const auto& h : *handles)
            if (GameObject* go = h.get()) go->SetActive(true);
        if (badgeRules && tutorialObject && !buttons.empty() && !UnlockedIDs.empty()) {
            // Button 0 stands for the last unlocked id because the list was built in reverse, so
            // the two assignments name the same cosmetic.
            selectedButton = 0;
            ItemID = UnlockedIDs.back();
        }
        Select(selectedButton);
        if (GameObject* s = spinnerHandle.get()) s->SetActive(false);
        listReady_ = true;
        // Sent last, when the buttons are visible and the selection is marked.
        if (badgeRules) EmitOnAppBus(TutorialHighlightEvent());
    };
    (*step)(0);
}

}  // namespace GVX
