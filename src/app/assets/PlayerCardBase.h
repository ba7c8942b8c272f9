#pragma once
// The card components the addressables controller needs on the player-card
// templates: the card base (owned and static player cards and blank cards)
// and the two tactics cards. Each reports, when destroyed, the size under
// which its template was counted. The screens that own the cards fill them
// through the virtual calls; here they only keep what they were given.
#include "app/players/Player.h"
#include "app/players/PlayerData.h"
#include "app/records/CardConstants.h"
#include "platform/scene/Component.h"
#include "platform/ui/Signal.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace ui {
class Button;
class Image;
}  // namespace ui

namespace GVX {

class PlayerCardBase : public Component {
public:
    PlayerCardBase() = default;
    // A copy of a card is not counted: it keeps the size and no subscribers.
    PlayerCardBase(const PlayerCardBase& o) : Component(o), cardSize(o.cardSize) {}
    // Set on the template: the size the card gives back.
    CardConstants::CardSize cardSize = CardConstants::CardSize::Large;
    ui::Signal<CardConstants::CardSize> Destroyed;

    virtual void InitUsersPlayerCard(const Player& player) { shownPlayerID = player.PlayerID; }
    virtual void InitPlayerCard(const PlayerData& data) { shownPlayerID = data.PlayerID; }
    // The card's button (on its object or a child), if any.
    ui::Button* button() const;
    // The card's image component, made ready for a card type.
    void SetupImageComponent();
    virtual void SetCardImage(CardConstants::PlayerCardType type) { shownCardType = type; }

    std::optional<std::int32_t> shownPlayerID;
    std::optional<CardConstants::PlayerCardType> shownCardType;

    void ReadFields(const nlohmann::json& fields);

protected:
    void OnDestroy() override { Destroyed.Invoke(cardSize); }
};

// The count keeper of a tactics screen card's template (layout type
// "TacticsPlayer"): gives its count back as SmallTactics when the card goes.
// The card itself is the UI's.
class TacticsCardRelease : public Component {
public:
    TacticsCardRelease() = default;
    TacticsCardRelease(const TacticsCardRelease& o) : Component(o) {}  // a copy is not counted
    ui::Signal<CardConstants::CardSize> Destroyed;

protected:
    void OnDestroy() override { Destroyed.Invoke(CardConstants::CardSize::SmallTactics); }
};

// The count keeper of a match tactics card's template (layout type
// "TacticsMatchPlayer"): gives its count back as MatchTactics.
class MatchTacticsCardRelease : public Component {
public:
    MatchTacticsCardRelease() = default;
    MatchTacticsCardRelease(const MatchTacticsCardRelease& o) : Component(o) {}  // a copy is not counted
    ui::Signal<CardConstants::CardSize> Destroyed;

protected:
    void OnDestroy() override { Destroyed.Invoke(CardConstants::CardSize::MatchTactics); }
};

}  // namespace GVX
