/*
 * Fills the modal's slots with cards for the offered players and turns a tap on a slot's button
 * into a backend request. Awake has to find the card parent first, since InitModal does nothing
 * without it. InitModal gives each filled slot's button a listener that calls Pick with that
 * slot's player. Pick only sends the choice; its success callback announces the pick on the app
 * bus and closes the modal.
 */
#include "economy/screens/PlayerPickModal.h"

#include "app/assets/AddressablesController.h"
#include "app/backend/requests/AddPlayerPick.h"
#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "platform/Debug.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/AppBus.h"
#include "ui/widgets/PlayerCardTemplates.h"
#include "ui/widgets/PlayerCardView.h"
#include "ui/widgets/WidgetParts.h"

namespace GVX {

void PlayerPickModal::Awake() {
    SetUpModalNew();
    cardPickParent = widgets::PartObject(modalTemplate.get(), "Content/CardPickParent");
    GameObject* text = widgets::PartObject(modalTemplate.get(), "Content/ContentText");
    pickPlayerText = text ? text->GetComponent<ui::Text>() : nullptr;
    if (ui::Text* t = pickPlayerText.get()) t->text = "Choose a player";
}

void PlayerPickModal::InitModal(const EventBase* record) {
    const auto* opts = dynamic_cast<const PlayerPickModalOpts*>(record);
    GameObject* parent = cardPickParent.get();
    if (!opts || !parent) return;
    playerPicks = opts->playerPick;
    const auto& slots = parent->transform()->children();
    // Players and slots are paired by index and the shorter list ends the loop: with four players
    // and three slots the fourth player gets no card, and a spare slot is left as it is.
    for (std::size_t i = 0; i < playerPicks.PlayerData.size() && i < slots.size(); ++i) {
        const PlayerData data = playerPicks.PlayerData[i];
        Handle<GameObject> slot(slots[i]->gameObject());
        // Handed on as the card's callback, so it may run after the loop has moved on; the slot
        // handle and the id are therefore captured by value.
        auto hook = [this, slot, id = data.PlayerID](GameObject*) {
            GameObject* s = slot.get();
            GameObject* buy = widgets::PartObject(s, "x_Button_Primary");
            auto* button = buy ? buy->GetComponent<ui::Button>() : nullptr;
            if (!button) return;
            // Old listeners go first, so a slot filled again does not also pick the earlier
            // player.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, id] { Pick(id); });
        };
        if (AddressablesController* assets = AddressablesController::Instance.get()) {
            assets->CreatePlayerCard(data, CardConstants::CardSize::Large, slot->transform(), {}, hook);
        } else {
            // Without the asset service: the card's own part tree.
            PlayerCardView* card = BuildPlayerCard(CardConstants::CardSize::Large, slot->transform());
            if (card) card->InitPlayerCard(data);
            hook(card ? card->gameObject() : nullptr);
        }
    }
}

void PlayerPickModal::Pick(std::int32_t playerID) {
    GVXController* app = GVXController::Instance.get();
    if (!app || !app->ServerCallController) return;
    Handle<GameObject> self(gameObject());
    try {
        // On a failure the request's retry dialog opens and the modal stays.
        app->ServerCallController->RequestServerCall(std::make_shared<AddPlayerPick>(playerID, [self] {
            // The event goes out first, and a listener may take the modal away, so the handle is
            // tested again before closing.
            EmitOnAppBus(PlayerPicked());
            if (self && ModalController::Instance) ModalController::Instance->CloseModal(UIConstants::Modal::PlayerPick);
        }));
    } catch (const ServerCallException& refused) {
        Debug::Log(std::string("PlayerPickModal: ") + refused.what());
    }
}

}  // namespace GVX
