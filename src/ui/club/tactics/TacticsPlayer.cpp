/*
 * Draws one footballer's tactics card and turns taps and drags on it into line-up changes. Build
 * makes the object tree, and the Init methods fill it as an owned card, a match card or an empty
 * slot. A drag moves the card to a drag layer; its end finds the card under the pointer, puts the
 * dragged one back home and then performs the swap. Without handlers the card edits the account's
 * tactics through TacticsController, while a panel that sets swapHandler, tapHandler and
 * arrangeHandler takes over those steps. During onboarding a drop is announced on the bus and the
 * star player's card makes the swap.
 */
#include "ui/club/tactics/TacticsPlayer.h"

#include "app/account/GVXAccount.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/events/EventManager.h"
#include "app/launch/AudioController.h"
#include "app/launch/Tutorial.h"
#include "app/launch/Tutorials.h"
#include "me/setup/FormationData.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/club/tactics/CardLooks.h"
#include "ui/club/tactics/FormationHelper.h"
#include "ui/club/tactics/TacticsController.h"
#include "ui/club/tactics/TacticsScreen.h"
#include "ui/widgets/WidgetBuilder.h"

#include <algorithm>

namespace GVX {

using widgets::Place;

namespace {
constexpr Color Light{0.95f, 0.96f, 0.98f, 1};
constexpr Color Boosted{0.30f, 0.85f, 0.40f, 1};
constexpr Color Dark{0.06f, 0.09f, 0.14f, 1};
}  // namespace

// The object names form the paths by which the fill methods find their parts, such as
// PlayerInfo/PlayerRating/InnerContainer/Rating, so renaming a child here means changing those
// paths too. The image on the card's root is the frame, whose colour shows the card type or an
// empty slot.
TacticsPlayer* TacticsPlayer::Build(Transform* parent) {
    GameObject* card = widgets::MakeRect(parent, "TacticsCard", Place::At({0, 0}, CardLooks::TacticsCardSize));
    card->AddComponent<ui::Image>()->color = CardLooks::EmptyFrame;
    GameObject* info = widgets::MakeRect(card->transform(), "PlayerInfo", Place::Fill());
    GameObject* rating = widgets::MakeImage(info->transform(), "PlayerRating",
                                            Place{{0.04f, 0.72f}, {0.42f, 0.96f}, {0, 0}, {0, 0}}, Dark)->gameObject();
    GameObject* inner = widgets::MakeRect(rating->transform(), "InnerContainer", Place::Fill());
    widgets::MakeText(inner->transform(), "Rating", Place::Fill(), "", 26, Light, ui::TextAnchor::MiddleCenter, true);
    widgets::MakeText(info->transform(), "PlayerPosition", Place{{0.46f, 0.74f}, {0.96f, 0.94f}, {0, 0}, {0, 0}}, "",
                      18, Dark, ui::TextAnchor::MiddleCenter, true);
    widgets::MakeImage(info->transform(), "ImageContainer", Place{{0.15f, 0.28f}, {0.85f, 0.70f}, {0, 0}, {0, 0}},
                       {0.30f, 0.36f, 0.46f, 1});
    widgets::MakeText(info->transform(), "PlayerName", Place{{0.02f, 0.04f}, {0.98f, 0.26f}, {0, 0}, {0, 0}}, "", 18,
                      Dark, ui::TextAnchor::MiddleCenter, true);
    widgets::MakeImage(info->transform(), "PlayerFirstXI", Place{{0.82f, 0.30f}, {0.96f, 0.42f}, {0, 0}, {0, 0}},
                       {0.95f, 0.77f, 0.06f, 1});
    widgets::MakeImage(info->transform(), "NewIndicator", Place{{0.04f, 0.30f}, {0.18f, 0.42f}, {0, 0}, {0, 0}},
                       {0.90f, 0.25f, 0.25f, 1});
    GameObject* empty = widgets::MakeRect(card->transform(), "EmptytacticsCard", Place::Fill());
    widgets::MakeText(empty->transform(), "PlayerName", Place{{0, 0.15f}, {1, 0.45f}, {0, 0}, {0, 0}}, "", 18, Light);
    widgets::MakeText(empty->transform(), "PlayerPosition", Place{{0, 0.5f}, {1, 0.85f}, {0, 0}, {0, 0}}, "", 28, Light,
                      ui::TextAnchor::MiddleCenter, true);
    GameObject* drill = widgets::MakeImage(card->transform(), "TrainingDrillIndicator",
                                           Place{{0.70f, 0.60f}, {0.98f, 0.74f}, {0, 0}, {0, 0}}, Boosted)->gameObject();
    widgets::MakeRect(drill->transform(), "Image", Place::Fill());
    GameObject* level = widgets::MakeRect(card->transform(), "PlayerLevel", Place{{0, 0}, {1, 0.04f}, {0, 0}, {0, 0}});
    level->SetActive(false);
    return card->AddComponent<TacticsPlayer>();
}

// Fills the card from the account's own data. An id for which the account has no player turns the
// card into an empty slot.
void TacticsPlayer::InitPlayer(std::int32_t playerID, std::int32_t lineupIndex, Area area) {
    GVXAccount& account = ScreenParts::Account();
    const std::optional<Player> owned = account.GetPlayer(playerID);
    if (!owned) return InitEmptyLineup(lineupIndex);
    const PlayerData& record = owned->PlayerData();
    isSeasonPassCard = owned->CardType == CardConstants::PlayerCardType::SeasonPass;
    ScreenParts::SetActive(gameObject(), "PlayerInfo/NewIndicator",
                           std::find(account.newPlayersIDsList.begin(), account.newPlayersIDsList.end(), playerID) !=
                               account.newPlayersIDsList.end());
    state.PlayerID = playerID;
    state.LineupIndex = lineupIndex;
    state.TacticsArea = area;
    state.playerPosition = record.Position;
    positionString = Helpers::GetPlayerPosString(record.Position);
    const std::vector<std::int32_t> lineUp = account.TacticsLineUpIDs();
    // The first eleven ids are the starters. The bound is the smaller of 11 and the line-up's
    // size, so a short line-up is not read past its end, and reaching the bound means not found. A
    // player at index 12 of 16 gets no badge.
    const bool firstEleven = std::find(lineUp.begin(), lineUp.begin() + std::min<std::size_t>(11, lineUp.size()),
                                       playerID) != lineUp.begin() + std::min<std::size_t>(11, lineUp.size());
    ScreenParts::SetActive(gameObject(), "PlayerInfo/PlayerFirstXI", firstEleven);
    const bool drill = owned->IsTrainingApplied();
    ScreenParts::SetActive(gameObject(), "TrainingDrillIndicator", drill);
    // Set before the visuals, which print playerRating. An applied drill adds its boost, so a
    // level rating of 78 with a boost of 4 shows 82. TrainingDrill is read only when the drill
    // applies.
    playerRating = static_cast<float>(owned->GetLevelRating() + (drill ? owned->TrainingDrill->Boost : 0));
    InitPlayerVisuals(*owned);
    gameObject()->name = onboarding() && isSeasonPassCard ? "StarPlayer" : "TacticsCard";
    // The face is drawn at once: loaded.
    if (onboarding()) ScreenParts::Bus().Emit(TacticsPlayerFullyLoaded());
}

// A card with a swap handler belongs to a panel with its own rules, so onboarding leaves it alone.
// The handler has to be set before the card is filled, since filling picks names and events by
// this answer.
bool TacticsPlayer::onboarding() const { return !swapHandler && TacticsScreen::Onboarding(); }

// Fills the card from the given record without asking the account, so the marks that depend on the
// account (new, first eleven, training) are switched off.
void TacticsPlayer::InitMatchPlayer(const PlayerData& record, std::int32_t lineupIndex, Area area) {
    isSeasonPassCard = false;
    ScreenParts::SetActive(gameObject(), "PlayerInfo/NewIndicator", false);
    ScreenParts::SetActive(gameObject(), "PlayerInfo/PlayerFirstXI", false);
    ScreenParts::SetActive(gameObject(), "TrainingDrillIndicator", false);
    state.PlayerID = record.PlayerID;
    state.LineupIndex = lineupIndex;
    state.TacticsArea = area;
    state.playerPosition = record.Position;
    // Cards are refilled in place, so a block left from an earlier fill has to be lifted here. The
    // match panel sets it again afterwards for a substituted or sent-off player.
    state.allowSwapping = true;
    positionString = Helpers::GetPlayerPosString(record.Position);
    playerRating = static_cast<float>(record.Rating);
    showFace(record, static_cast<CardConstants::PlayerCardType>(record.CardType), false);
    gameObject()->name = "TacticsCard";
}

void TacticsPlayer::InitPlayerVisuals(const Player& player) {
    showFace(player.PlayerData(), player.CardType, player.IsTrainingApplied());
}

// Shared by owned and match cards. It reads positionString and playerRating from the card, so
// callers set both first. Repainting the frame also removes the tint of an empty or dimmed card.
void TacticsPlayer::showFace(const PlayerData& record, CardConstants::PlayerCardType type, bool boosted) {
    ScreenParts::SetActive(gameObject(), "PlayerInfo", true);
    ScreenParts::SetActive(gameObject(), "EmptytacticsCard", false);
    ScreenParts::SetText(gameObject(), "PlayerInfo/PlayerName", record.GetSurname(true));
    ScreenParts::SetText(gameObject(), "PlayerInfo/PlayerPosition", positionString);
    if (ui::Text* r = ScreenParts::Text(gameObject(), "PlayerInfo/PlayerRating/InnerContainer/Rating")) {
        r->text = std::to_string(static_cast<int>(playerRating));
        r->color = boosted ? Boosted : Light;
    }
    if (auto* frame = GetComponent<ui::Image>()) frame->color = CardLooks::FrameOf(type);
}

void TacticsPlayer::InitEmptyLineup(std::int32_t lineupIndex) {
    state.PlayerID = -1;
    state.LineupIndex = lineupIndex;
    ScreenParts::SetActive(gameObject(), "PlayerInfo", false);
    std::string position = " - ";
    // Slots 0 to 10 are named after their cell in the formation. A bench slot has no cell, so it
    // keeps the dash.
    if (lineupIndex >= 0 && lineupIndex <= 10) {
        const auto& cells = FormationCells(TacticsController::GetInstance().GetFormationID());
        position = Helpers::getFormationPositionName(cells[static_cast<std::size_t>(lineupIndex)]);
    }
    ScreenParts::SetText(gameObject(), "EmptytacticsCard/PlayerPosition", position);
    ScreenParts::SetKey(gameObject(), "EmptytacticsCard/PlayerName", "gvx-empty-slot");
    ScreenParts::SetActive(gameObject(), "EmptytacticsCard", true);
    ScreenParts::SetActive(gameObject(), "PlayerLevel", false);
    ScreenParts::SetActive(gameObject(), "TrainingDrillIndicator", false);
    if (auto* frame = GetComponent<ui::Image>()) frame->color = CardLooks::EmptyFrame;
    isSeasonPassCard = false;
    // OnForcedSwap finds its target by the name SwapSlot, so the tutorial's swap depends on this
    // string.
    gameObject()->name = onboarding() ? "SwapSlot" : "TacticsCard";
}

// The range check keeps the index inside the formation's cells; a card outside slots 0 to 10 gives
// 65535 instead.
std::int32_t TacticsPlayer::DialogPosition() const {
    if (state.LineupIndex < 0 || state.LineupIndex > 10) return 65535;
    const auto& cells = FormationCells(TacticsController::GetInstance().GetFormationID());
    return FormationData::GetFormationPosition(cells[static_cast<std::size_t>(state.LineupIndex)].pos);
}

// A click that belongs to a drag, or arrives while a card is being dragged, is dropped. A set
// tapHandler then takes the tap entirely, and the dialog is requested only for a card without one
// and outside onboarding.
void TacticsPlayer::OnPointerClick(ui::PointerEventData& e) {
    if (e.dragging || TacticsScreen::playerDragged) return;
    if (tapHandler) return tapHandler(*this);
    if (onboarding()) return;
    TacticsScreen::RequestSwapDialog({DialogPosition(), state.PlayerID, state.LineupIndex});
}

void TacticsPlayer::OnPointerDown(ui::PointerEventData&) {}

void TacticsPlayer::OnBeginDrag(ui::PointerEventData& e) {
    lastClip = "CardDrag";
    // Parent and sibling index are noted before the card moves to the drag layer, because
    // returnHome needs the old values.
    originalParent = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    childIndex = transform()->GetSiblingIndex();
    if (!TacticsScreen::playerDragged) TacticsScreen::playerDragged = this;
    if (GameObject* layer = dragLayer ? dragLayer.get() : TacticsScreen::DragLayer())
        transform()->SetParent(layer->transform(), false);
    // Comes after the change of parent, since the position is worked out against the current
    // parent's rectangle.
    followPointer(e.position);
}

void TacticsPlayer::OnDrag(ui::PointerEventData& e) { followPointer(e.position); }

// Places the card at the pointer. Screen pixels are divided by the canvas scale and then counted
// from the parent's corner, which the anchors match: at scale 2, with the parent starting at x =
// 100, a pointer at x = 800 gives 800 / 2 - 100 = 300.
void TacticsPlayer::followPointer(ui::Vec2 screen) {
    lastPointer = screen;
    auto* rt = GetComponent<ui::RectTransform>();
    auto* parentRect = transform()->parent() ? transform()->parent()->gameObject()->GetComponent<ui::RectTransform>()
                                             : nullptr;
    ui::Canvas* canvas = gameObject()->GetComponentInParent<ui::Canvas>();
    if (!rt || !parentRect || !canvas) return;
    const float k = canvas->rootCanvas()->scaleFactor();
    const ui::Rect r = parentRect->canvasRect();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({screen.x / k - r.x, screen.y / k - r.y});
}

// Walks the hits under the pointer and returns the first card other than this one. The dragged
// card lies under the pointer itself, so it has to be passed over. A hit may be a card's text or
// image, hence the look-up through the parents.
TacticsPlayer* TacticsPlayer::dropTarget(ui::Vec2 screen) const {
    for (const ui::RaycastHit& hit : ui::EventSystem::RaycastAll(screen)) {
        auto* card = hit.graphic->gameObject()->GetComponentInParent<TacticsPlayer>();
        if (card && card != this) return card;
    }
    return nullptr;
}

void TacticsPlayer::returnHome() {
    if (originalParent) {
        transform()->SetParent(originalParent->transform(), false);
        transform()->SetSiblingIndex(childIndex);
    }
}

void TacticsPlayer::OnEndDrag(ui::PointerEventData& e) {
    lastClip = "CardDrop";
    TacticsPlayer* target = dropTarget(e.position);
    // The card goes home before anything is swapped, because tradePlaces reads its current parent
    // and sibling index, which would otherwise be those of the drag layer. A drop on nothing, or
    // on a card that cannot be swapped, needs no further undoing.
    returnHome();
    bool swapped = false;
    if (target && CanSwapWith(*target) && onboarding()) {
        // The tutorial turns its page, then the star makes the swap itself.
        TacticsScreen::playerDragged = nullptr;
        ScreenParts::Bus().Emit(OnForceNextTutorialStep());
        // OnForcedSwap picks this up on the star's card. An empty card dropped on the star sends
        // -1 as the first id and the star's id as the second.
        ScreenParts::Bus().Emit(ForcedTutorialSwap(state.PlayerID, target->state.PlayerID));
        playDropSound();
        TacticsScreen::ArrangeAll();
        return;
    }
    if (target && CanSwapWith(*target)) {
        // The handler may refuse the swap; the card then simply stays where returnHome put it.
        if (swapHandler) swapped = swapHandler(*this, *target);
        else {
            TacticsController::GetInstance().SwapPlayer(state, target->state);
            swapped = true;
        }
    }
    if (swapped) tradePlaces(*target);
    playDropSound();
    // Taps are ignored while this is set, so it has to be cleared on each way out of the drop.
    TacticsScreen::playerDragged = nullptr;
    if (arrangeHandler) arrangeHandler();
    else TacticsScreen::ArrangeAll();
}

void TacticsPlayer::playDropSound() {
    if (AudioController::Instance) AudioController::Instance->PlayTacticsPlayerDrop();
}

// Exchanges parents and sibling positions, which keeps child index and slot equal for both cards.
// Both need a parent, or nothing is moved.
void TacticsPlayer::tradePlaces(TacticsPlayer& target) {
    // The two cards exchange containers and places among their siblings.
    Transform* own = transform()->parent();
    Transform* other = target.transform()->parent();
    const int a = transform()->GetSiblingIndex(), b = target.transform()->GetSiblingIndex();
    if (!own || !other) return;
    if (other != own) target.transform()->SetParent(own, false);
    // Within one parent the order of the two moves restores the rest. With this card at 2 and the
    // target at 5, putting the target at 2 pushes this card to 3, and moving it on to 5 lets the
    // cards between slide back to 3 and 4.
    target.transform()->SetSiblingIndex(a);
    if (other != own) transform()->SetParent(other, false);
    transform()->SetSiblingIndex(b);
    // The recorded homes follow the trade, so a later returnHome does not lead back to the old
    // place.
    originalParent = other->gameObject();
    childIndex = b;
    target.originalParent = own->gameObject();
    target.childIndex = a;
}

void TacticsPlayer::OnForcedSwap(const ForcedTutorialSwap& e) {
    // The star is the dragged card, or the card an empty one was dropped on.
    const std::int32_t star = e.star != -1 ? e.star : e.swapWith;
    // Every listening card receives the event, and this test leaves just the one holding the
    // star's player to act. Cards with a swap handler stay out of it.
    if (swapHandler || star == -1 || state.PlayerID != star || !TacticsScreen::Instance) return;
    TacticsScreen& screen = *TacticsScreen::Instance;
    TacticsPlayer* slot = nullptr;
    // Pitch slots are searched before the bench and the search stops at the first match, so with
    // several empty slots the lowest one is used, whichever card the drop hit.
    for (int i = 0; i < 16 && !slot; ++i) {
        TacticsPlayer* card = i < 11 ? screen.PitchCard(i) : screen.BenchCard(i - 11);
        if (card && card != this && card->gameObject()->name == "SwapSlot") slot = card;
    }
    if (!slot) return;
    tradePlaces(*slot);
    TacticsController::GetInstance().SwapPlayer(state, slot->state);
    TacticsScreen::ArrangeAll();
}

// Refreshes the first-eleven badge from the account's line-up, with the same bound as InitPlayer
// so that a short line-up is not overrun. Empty cards have no badge to refresh.
void TacticsPlayer::OnLineupChanged(const TacticLineupChanged&) {
    if (state.IsEmpty()) return;
    const std::vector<std::int32_t> lineUp = ScreenParts::Account().TacticsLineUpIDs();
    const auto end = lineUp.begin() + std::min<std::size_t>(11, lineUp.size());
    ScreenParts::SetActive(gameObject(), "PlayerInfo/PlayerFirstXI", std::find(lineUp.begin(), end, state.PlayerID) != end);
    // Marked as a swap, so a listener such as the match panel does not take its formationID of 0
    // for a formation change.
    ScreenParts::Bus().Emit(TacticsChange(true));
}

void TacticsPlayer::OnHighlight(const HighlightEmptyPlayerTacticsCard&) {
    if (state.IsEmpty()) lastClip = "CardDrop";
}

// listening_ keeps a repeated enable from registering the card twice, which would make it answer
// each event twice.
void TacticsPlayer::OnEnable() {
    if (listening_) return;
    ScreenParts::Bus().AddListener(this, &TacticsPlayer::OnLineupChanged);
    ScreenParts::Bus().AddListener(this, &TacticsPlayer::OnHighlight);
    ScreenParts::Bus().AddListener(this, &TacticsPlayer::OnForcedSwap);
    listening_ = true;
}

void TacticsPlayer::OnDisable() {
    if (!listening_) return;
    ScreenParts::Bus().RemoveListener(this, &TacticsPlayer::OnLineupChanged);
    ScreenParts::Bus().RemoveListener(this, &TacticsPlayer::OnHighlight);
    ScreenParts::Bus().RemoveListener(this, &TacticsPlayer::OnForcedSwap);
    listening_ = false;
}

// Covers a card destroyed while still enabled, so the bus keeps no listener for an object that is
// gone. After an earlier disable it does nothing.
void TacticsPlayer::OnDestroy() { OnDisable(); }

}  // namespace GVX
