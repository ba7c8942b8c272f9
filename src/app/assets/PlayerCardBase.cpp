/*
 * Looks up or adds the UI components of a card and reads its size from the template fields.
 */
#include "app/assets/PlayerCardBase.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace GVX {

ui::Button* PlayerCardBase::button() const { return gameObject()->GetComponentInChildren<ui::Button>(true); }

void PlayerCardBase::SetupImageComponent() {
    if (!gameObject()->GetComponent<ui::Image>()) gameObject()->AddComponent<ui::Image>();
}

void PlayerCardBase::ReadFields(const nlohmann::json& fields) {
    // Without the field the card keeps the size it already has.
    cardSize = static_cast<CardConstants::CardSize>(fields.value("cardSize", static_cast<std::int32_t>(cardSize)));
}

}  // namespace GVX
