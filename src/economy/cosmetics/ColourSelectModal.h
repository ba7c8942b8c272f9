#pragma once
// The colour select modal: a row of colour swatches tied to one cosmetic
// selector. A swatch closes the modal and replays the selector's creation
// animation; what the chosen colour should change is not settled, so the
// colour itself changes nothing.
#include "economy/cosmetics/UserCosmetic.h"
#include "platform/Color.h"
#include "ui/modals/BaseModalEvent.h"
#include "ui/modals/BaseModalUI.h"

#include <memory>

namespace GVX {

class ColourSelectModal : public BaseModalUI {
public:
    enum class SelectionColourType : std::int32_t { Primary = 0, Secondary = 1, Tertiary = 2 };

    Handle<GameObject> colourContainer;
    std::shared_ptr<UserCosmetic> UserCreationObject;

    void InitModal(const EventBase* record) override;
    // "Select Primary Colour", "Select Secondary Colour", "Select Tertiary Colour".
    void SetText(SelectionColourType type);
    void SetSelection(const Color& colour);

protected:
    void Awake() override;
    void Start() override;
};

class ColourSelectModalOpts : public BaseModalEvent {
public:
    ColourSelectModal::SelectionColourType Type;
    std::shared_ptr<UserCosmetic> CreationObject;
    ColourSelectModalOpts(ColourSelectModal::SelectionColourType type, std::shared_ptr<UserCosmetic> selector)
        : BaseModalEvent(UIConstants::Modal::ColourSelect), Type(type), CreationObject(std::move(selector)) {}
};

}  // namespace GVX
