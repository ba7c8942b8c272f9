/*
 * Fills the modal from the selector carried by the opening record. InitModal shows the one list
 * container that fits the selector's class, lets the selector build its buttons there, and then
 * wires the scroll view, the confirm button and the bus. Picks go straight into the selector
 * through its own buttons, so OnConfirm only hands the selector its current ItemID and closes.
 * Closing and destruction both end in unlisten, which takes the modal off the bus.
 */
#include "economy/cosmetics/SelectorModal.h"

#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "economy/cosmetics/ClubCosmeticSelectors.h"
#include "economy/cosmetics/CosmeticModalRecords.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/shell/AppBus.h"
#include "ui/widgets/WidgetParts.h"

namespace GVX {

void SelectorModal::Awake() { SetUpModalNew(); }

// The index is the child position under the scroll viewport, so it depends on the order of the
// lists in the layout. A null selector fails both casts and gives 0.
int SelectorModal::GetContainer(const UserCosmetic* selector) {
    if (dynamic_cast<const KitCosmetic*>(selector)) return 1;
    if (dynamic_cast<const NamePlateCosmetic*>(selector)) return 2;
    return 0;
}

void SelectorModal::InitModal(const EventBase* record) {
    const auto* opts = dynamic_cast<const CreationModalOpts*>(record);
    if (!opts || !opts->UserCreationObject) return;
    creationObject = opts->UserCreationObject;
    GameObject* root = modalTemplate.get();
    optionsContainer = widgets::PartObject(root, "Content/OptionsContainer");
    GameObject* confirm = widgets::PartObject(root, "Buttons/Primary");
    confrimButton = confirm ? confirm->GetComponent<ui::Button>() : nullptr;
    scrollRect = widgets::PartObject(optionsContainer.get(), "CosmeticContainer/ScrollView");
    GameObject* viewport = widgets::PartObject(optionsContainer.get(), "CosmeticContainer/ScrollView/Viewport");
    const int wanted = GetContainer(creationObject.get());
    if (viewport)
        for (int i = 0; i < viewport->transform()->childCount(); ++i) {
            // Exactly the wanted child stays active: for a KitCosmetic child 1 is shown and
            // becomes buttonContainer, while children 0 and 2 are hidden.
            GameObject* list = viewport->transform()->GetChild(i)->gameObject();
            list->SetActive(i == wanted);
            if (i == wanted) buttonContainer = list;
        }
    if (GameObject* text = widgets::PartObject(confirm, "ButtonText"))
        if (auto* t = text->GetComponent<ui::Text>()) t->text = Translation::GetText("confirm");
    // Must follow the loop above, which decides the container the selector fills.
    creationObject->InitSelectionList(buttonContainer.get());
    if (GameObject* view = scrollRect.get(); view && buttonContainer) {
        auto* scroll = view->GetComponent<ui::ScrollRect>();
        if (!scroll) scroll = view->AddComponent<ui::ScrollRect>();
        scroll->content = buttonContainer->GetComponent<ui::RectTransform>();
        if (viewport) scroll->viewport = viewport->GetComponent<ui::RectTransform>();
        scroll->horizontal = false;
        scroll->movementType = ui::ScrollRect::MovementType::Clamped;
        scroll->ScrollToTop();
    }
    SetModalTitle(creationObject->Name);
    if (ui::Button* b = confrimButton.get()) b->onClick.AddListener([this] { OnConfirm(); });
    // The bus_ test keeps a second InitModal from registering twice; without a bus the pointer
    // stays null and unlisten has nothing to do.
    if (!bus_ && (bus_ = AppBus())) bus_->AddListener(this, &SelectorModal::onElementClick);
}

void SelectorModal::OnConfirm() {
    if (creationObject) creationObject->InitSelectionOnclick(creationObject->ItemID);
    CloseModalSafely();
}

void SelectorModal::unlisten() {
    // The stored pointer is compared with the current bus before use, because the bus may have
    // gone first. Clearing it afterwards makes a second call harmless, as when OnDestroy follows
    // CloseModalSafely.
    if (bus_ && AppBus() == bus_) bus_->RemoveListener(this, &SelectorModal::onElementClick);
    bus_ = nullptr;
}

void SelectorModal::CloseModalSafely() {
    unlisten();
    BaseModalUI::CloseModalSafely();
}

void SelectorModal::OnDestroy() { unlisten(); }

}  // namespace GVX
