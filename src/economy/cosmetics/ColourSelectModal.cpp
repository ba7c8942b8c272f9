/*
 * Wires a row of swatches to one cosmetic selector. `Awake` finds the swatch container, `Start`
 * gives each button in it a listener, and `InitModal` takes the selector and title from the
 * options; a click then closes the modal and plays the selector's animation.
 */
#include "economy/cosmetics/ColourSelectModal.h"

#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/modals/ModalController.h"

namespace GVX {

void ColourSelectModal::Awake() {
    SetUpModalNew();
    // If the path is not found the handle stays empty, and `Start` then wires nothing.
    if (Transform* t = transform()->Find("Modal_Template/Content/ColourList/Viewport/Container"))
        colourContainer = t->gameObject();
}

void ColourSelectModal::Start() {
    GameObject* container = colourContainer.get();
    if (!container) return;
    for (int i = 0; i < container->transform()->childCount(); ++i) {
        GameObject* swatch = container->transform()->GetChild(i)->gameObject();
        auto* button = swatch->GetComponent<ui::Button>();
        if (!button) continue;
        Transform* inner = swatch->transform()->Find("Image");
        // A handle is captured, not a pointer, so a click does nothing once the image is gone or
        // if the swatch had none.
        Handle<ui::Image> image(inner ? inner->gameObject()->GetComponent<ui::Image>() : nullptr);
        button->onClick.AddListener([this, image] {
            if (ui::Image* i = image.get()) SetSelection(i->color);
        });
    }
}

void ColourSelectModal::InitModal(const EventBase* record) {
    const auto* opts = dynamic_cast<const ColourSelectModalOpts*>(record);
    // A record of another type leaves the selector and title as they were.
    if (!opts) return;
    UserCreationObject = opts->CreationObject;
    SetText(opts->Type);
}

void ColourSelectModal::SetText(SelectionColourType type) {
    const char* name = type == SelectionColourType::Primary     ? "Primary"
                       : type == SelectionColourType::Secondary ? "Secondary"
                                                                : "Tertiary";
    SetModalTitle(std::string("Select ") + name + " Colour");
}

void ColourSelectModal::SetSelection(const Color&) {
    // Keep the selector while this modal goes.
    const std::shared_ptr<UserCosmetic> selector = UserCreationObject;
    // The modal may be destroyed by this release, so only the local `selector` is used after it.
    if (ModalController::Instance) ModalController::Instance->ReleaseModal(UIConstants::Modal::ColourSelect);
    if (selector) selector->PlayCreationAnimation();
}

}  // namespace GVX
