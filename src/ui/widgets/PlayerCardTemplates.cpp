/*
 * Builds the card trees in code and registers makers for them. Both builders check the size and
 * create the root, then hand it to FillCard, which adds the frame and button, the shared parts,
 * the size's own parts and last the card component. The child names are a contract: the components
 * find their parts by path, so renaming or re-nesting a child here means the matching part is no
 * longer found there. Texts start empty and wait for the card's initialisation.
 */
#include "ui/widgets/PlayerCardTemplates.h"

#include "app/assets/AddressablesController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/PlayerCardLarge.h"
#include "ui/widgets/PlayerCardLargeElite.h"
#include "ui/widgets/PlayerCardSmall.h"
#include "ui/widgets/WidgetBuilder.h"

namespace GVX {

namespace {

using widgets::MakeImage;
using widgets::MakeRect;
using widgets::MakeText;
using widgets::Place;

constexpr Color Frame{0.16f, 0.22f, 0.36f, 1};
constexpr Color Photo{0.30f, 0.36f, 0.48f, 1};
constexpr Color Badge{0.08f, 0.10f, 0.16f, 1};
constexpr Color Light{1, 1, 1, 1};
constexpr Color Marker{0.95f, 0.75f, 0.10f, 1};
constexpr Color Drill{0.10f, 0.80f, 0.30f, 1};

// One attribute: its label and its number in a hexagon badge.
void AttributeContainer(Transform* column, int index, float rowHeight) {
    // Rows hang from the top edge of the column with their pivot in the middle: at a row height of
    // 24, row 0 is centred at y -12, row 1 at -36 and row 2 at -60.
    GameObject* box = MakeRect(column, std::to_string(index),
                               Place{{0, 1}, {1, 1}, {0, -rowHeight * (index + 0.5f)}, {0, rowHeight}, {0.5f, 0.5f}});
    MakeText(box->transform(), "Text", Place{{0.4f, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}}, "", 11, Light,
             ui::TextAnchor::MiddleLeft);
    GameObject* hex = MakeRect(box->transform(), "RatingHexagon", Place{{0, 0}, {0.38f, 1}, {0, 0}, {0, 0}});
    // The nesting spells out RatingHexagon/HexagonOuter/Hexagon/Number, the path by which
    // ShowAttributes finds the number.
    GameObject* outer = MakeImage(hex->transform(), "HexagonOuter", Place::Fill(1), Badge)->gameObject();
    GameObject* inner = MakeRect(outer->transform(), "Hexagon", Place::Fill());
    MakeText(inner->transform(), "Number", Place::Fill(), "", 12, Light, ui::TextAnchor::MiddleCenter, true);
}

void AttributeColumns(Transform* card, Place area) {
    GameObject* attributes = MakeRect(card, "Attributes", area);
    GameObject* left = MakeRect(attributes->transform(), "left", Place{{0, 0}, {0.5f, 1}, {0, 0}, {-4, 0}});
    GameObject* right = MakeRect(attributes->transform(), "right", Place{{0.5f, 0}, {1, 1}, {0, 0}, {-4, 0}});
    // The order of creation matters, because AttributeContainers takes the rows by child index and
    // not by name: the left column gives slots 0 to 2 and the right one slots 3 to 5. Another
    // child placed before a row would shift the slots.
    for (int i = 0; i < 3; ++i) {
        AttributeContainer(left->transform(), i, 24);
        AttributeContainer(right->transform(), i, 24);
    }
}

// The parts every size has, in proportion to the card.
void CommonParts(Transform* card, bool large, bool nameOnInfoBar) {
    const float name = large ? 18.0f : 11.0f;
    GameObject* photoBox = MakeRect(card, "ImageContainer", Place{{0.3f, large ? 0.5f : 0.32f}, {0.95f, 0.95f}, {0, 0}, {0, 0}});
    MakeImage(photoBox->transform(), "PlayerImage", Place::Fill(), Photo);
    GameObject* badge = MakeImage(card, "PlayerRating", Place{{0.04f, 0.78f}, {0.3f, 0.95f}, {0, 0}, {0, 0}}, Badge)
                            ->gameObject();
    GameObject* inner = MakeRect(badge->transform(), "InnerContainer", Place::Fill());
    MakeText(inner->transform(), "Rating", Place::Fill(), "", large ? 26.0f : 15.0f, Light,
             ui::TextAnchor::MiddleCenter, true);
    if (large) {
        // This text fills the same box as the normal rating, so it starts inactive to keep the two
        // from being drawn over each other.
        GameObject* animationRating =
            MakeText(inner->transform(), "AnimationRating", Place::Fill(), "", 26, Light)->gameObject();
        animationRating->SetActive(false);
    }
    MakeText(card, "PlayerPosition", Place{{0.04f, 0.68f}, {0.3f, 0.78f}, {0, 0}, {0, 0}}, "", large ? 15.0f : 10.0f,
             Light, ui::TextAnchor::MiddleCenter, true);
    const Place namePlace{{0.04f, large ? 0.4f : 0.05f}, {0.96f, large ? 0.5f : 0.3f}, {0, 0}, {0, 0}};
    // The name's path depends on the component: PlayerCardLargeElite looks for
    // PlayerInfoBar/PlayerName, PlayerCardSmall for PlayerName directly on the card. The place on
    // the card is the same in both branches.
    if (nameOnInfoBar) {
        GameObject* bar = MakeImage(card, "PlayerInfoBar", namePlace, Badge)->gameObject();
        MakeText(bar->transform(), "PlayerName", Place::Fill(), "", name, Light, ui::TextAnchor::MiddleCenter, true);
    } else {
        MakeText(card, "PlayerName", namePlace, "", name, Light, ui::TextAnchor::MiddleCenter, true);
    }
    const Place flagPlace{{0.06f, 0.56f}, {0.28f, 0.66f}, {0, 0}, {0, 0}};
    // PlayerInformation fills the whole card, so the flag's anchors mean the same in both branches
    // and only its path differs.
    if (large) {
        GameObject* info = MakeRect(card, "PlayerInformation", Place::Fill());
        MakeImage(info->transform(), "PlayerCountry", flagPlace, Light);
    } else {
        MakeImage(card, "PlayerCountry", flagPlace, Light);
    }
    // This marker and the drill marker below start inactive; InitPlayerCardData decides for each
    // player whether they show.
    MakeImage(card, "PlayerFirstXI", Place{{0.8f, 0.02f}, {0.96f, 0.12f}, {0, 0}, {0, 0}}, Marker)->gameObject()->SetActive(false);
    GameObject* drill = MakeRect(card, "TrainingDrill", Place{{0.04f, 0.02f}, {0.2f, 0.12f}, {0, 0}, {0, 0}});
    MakeImage(drill->transform(), "Image", Place::Fill(), Drill);
    drill->SetActive(false);
}

// Both builders ask this before they create anything. CardPlace would take another size for a
// large one, and FillCard would give it the small component.
bool IsCardFamily(CardConstants::CardSize size) {
    using CardSize = CardConstants::CardSize;
    return size == CardSize::Large || size == CardSize::LargeElite || size == CardSize::Small;
}

Place CardPlace(CardConstants::CardSize size) {
    const bool large = size != CardConstants::CardSize::Small;
    return Place::At({0.5f, 0.5f}, large ? ui::Vec2{240, 340} : ui::Vec2{120, 160});
}

// The frame, button, parts and card component of the size on the card object.
PlayerCardView* FillCard(CardConstants::CardSize size, GameObject* card) {
    using CardSize = CardConstants::CardSize;
    const bool large = size != CardSize::Small;
    card->AddComponent<ui::Image>()->color = Frame;
    card->AddComponent<ui::Button>();
    CommonParts(card->transform(), large, size == CardSize::LargeElite);
    // On the 340 high card this band is (0.39 - 0.14) x 340 = 85 high, which leaves room for three
    // rows of 24, 72 together. Higher rows need a higher band.
    const Place attributes{{0.04f, 0.14f}, {0.96f, 0.39f}, {0, 0}, {0, 0}};
    PlayerCardView* view = nullptr;
    if (size == CardSize::Large) {
        AttributeColumns(card->transform(), attributes);
        GameObject* cost = MakeImage(card->transform(), "PlayerDraftPointsBox",
                                     Place{{0.3f, 0.02f}, {0.7f, 0.12f}, {0, 0}, {0, 0}}, Badge)->gameObject();
        GameObject* inner = MakeRect(cost->transform(), "InnerContainer", Place::Fill());
        MakeText(inner->transform(), "DraftPointCost", Place::Fill(), "", 12, Light);
        view = card->AddComponent<PlayerCardLarge>();
    } else if (size == CardSize::LargeElite) {
        AttributeColumns(card->transform(), attributes);
        MakeImage(card->transform(), "AttributesBtn", Place{{0.3f, 0.02f}, {0.7f, 0.12f}, {0, 0}, {0, 0}}, Badge)
            ->gameObject()->AddComponent<ui::Button>();
        view = card->AddComponent<PlayerCardLargeElite>();
    } else {
        view = card->AddComponent<PlayerCardSmall>();
    }
    return view;
}

}  // namespace

PlayerCardView* BuildPlayerCard(CardConstants::CardSize size, Transform* parent) {
    if (!IsCardFamily(size)) return nullptr;
    return FillCard(size, MakeRect(parent, "PlayerCard", CardPlace(size)));
}

GameObject* BuildPlayerCardTemplate(CardConstants::CardSize size) {
    if (!IsCardFamily(size)) return nullptr;
    GameObject* card = GameObject::CreateTemplate("PlayerCard");
    // MakeRect needs a parent, which a template root does not have, so the root's rectangle is set
    // by hand here. It uses the same CardPlace as BuildPlayerCard, which keeps the two kinds of
    // card equal in size and position.
    const Place place = CardPlace(size);
    auto* rt = card->AddComponent<ui::RectTransform>();
    rt->SetAnchors(place.anchorMin, place.anchorMax);
    rt->SetPivot(place.pivot);
    rt->SetAnchoredPosition(place.position);
    rt->SetSizeDelta(place.size);
    FillCard(size, card);
    return card;
}

void InstallPlayerCardTemplates() {
    using CardSize = CardConstants::CardSize;
    // Each maker is assigned under its size's key, so a repeated call overwrites the entry with an
    // equal one. The lambda captures the size by value because it runs after the loop variable is
    // gone.
    for (CardSize size : {CardSize::Large, CardSize::LargeElite, CardSize::Small})
        AddressablesController::CardTemplateMakers[AddressablesController::CardTemplateKey(size)] = [size] {
            return BuildPlayerCardTemplate(size);
        };
}

}  // namespace GVX
