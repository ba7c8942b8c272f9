/*
 * Fills the parts that the card sizes share and reports when the pictures are in.
 * InitPlayerCardData drives it: the size's InitReferences finds the parts, the texts are written
 * at once, and the frame and photo are requested with callbacks. Each callback sets its own flag
 * and calls FireFullyLoadedEvent, which emits once both flags are set. Ownership, line-up and
 * drill come from the account, so without a loaded customer record the card shows plain static
 * data. defaultRating holds the rating without a drill, for returning to it later.
 */
#include "ui/widgets/PlayerCardView.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/assets/AddressablesController.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/images/ImageController.h"
#include "app/launch/AudioController.h"
#include "app/records/CardData.h"
#include "platform/Debug.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/AttributeLabels.h"
#include "ui/widgets/WidgetParts.h"

#include <algorithm>
#include <cmath>

namespace GVX {

namespace {

// The account, while a customer record is loaded.
const GVXAccount* Account() {
    // Null makes the card behave as if nothing were owned: no first-eleven marker and no drill.
    return CustomerDataController::Instance().CustomerDataHolder ? &GVXController::GVXaccount : nullptr;
}

// Compares the enum's number, so the value given to a card type decides which photo it gets on the
// large sizes.
bool GoldOrAbove(CardConstants::PlayerCardType type) { return static_cast<std::int32_t>(type) >= 4; }

}  // namespace

std::optional<Player> PlayerCardView::OwnedPlayer(std::int32_t playerID) {
    const GVXAccount* account = Account();
    return account ? account->GetPlayer(playerID) : std::nullopt;
}

// The lookup goes by PlayerID; PlayerDataID appears only in the log text. The caller gets its own
// copy of the record.
std::optional<PlayerData> PlayerCardView::RecordOf(const Player& player) {
    auto it = StaticData::PlayerDataDict.find(player.PlayerID);
    if (it != StaticData::PlayerDataDict.end()) return it->second;
    Debug::LogError("Player.PlayerData() - Player ID " + std::to_string(player.PlayerID) + ", Player Data ID " +
                    std::to_string(player.PlayerDataID) + " not found in StaticData.PlayerDataDict.");
    return std::nullopt;
}

// The name and the flag sit at different paths in the sizes' trees, so the caller passes those
// two; the other paths are fixed.
void PlayerCardView::FindCommonParts(std::string_view namePath, std::string_view flagPath) {
    using widgets::Part;
    using widgets::PartObject;
    playerImage = Part<ui::Image>(*this, "ImageContainer/PlayerImage");
    playerRatingContainer = PartObject(*this, "PlayerRating");
    rating = Part<ui::Text>(*this, "PlayerRating/InnerContainer/Rating");
    playerName = Part<ui::Text>(*this, namePath);
    position = Part<ui::Text>(*this, "PlayerPosition");
    flag = Part<ui::Image>(*this, flagPath);
    firstXIIndicator = PartObject(*this, "PlayerFirstXI");
    trainingDrillIndicator = PartObject(*this, "TrainingDrill");
}

void PlayerCardView::InitPlayerCardData(const PlayerData& record) {
    // This has to come first: it sets the part pointers used below and the cardSize by which photo
    // and frame are chosen.
    InitReferences();
    PlayerID = record.PlayerID;
    shownPlayerID = record.PlayerID;
    const auto type = static_cast<PlayerCardType>(record.CardType);
    if (position) position->text = Helpers::GetPlayerPosString(record.Position);
    if (playerName) playerName->text = record.ShortName();
    SetPlayerImage(record.PlayerID, type, cardSize);
    CardData::SetFlag(record.CountryDataID, flag);
    SetPlayerCardImage(type);
    bool inFirstXI = false;
    if (const GVXAccount* account = Account()) {
        const std::vector<std::int32_t> lineUp = account->TacticsLineUpIDs();
        // Only the first 11 entries count as the first eleven: of 18 entries the search covers
        // indexes 0 to 10, of 7 it covers all 7, and in an empty line-up it finds nothing.
        const auto end = lineUp.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(11, lineUp.size()));
        inFirstXI = std::find(lineUp.begin(), end, record.PlayerID) != end;
    }
    widgets::SetShown(firstXIIndicator, inFirstXI);
    defaultRating = record.Rating;
    if (rating) rating->text = std::to_string(record.Rating);
    // This comes after the plain rating has been written, because an applied drill replaces both
    // its text and its colour.
    SetTrainingDrill();
}

// Only the three texts change here; the frame is requested separately through SetCardImage.
void PlayerCardView::InitBlankCard() {
    InitReferences();
    if (position) position->text = " - ";
    if (rating) rating->text = " - ";
    if (playerName) playerName->text = Translation::GetText("gvx-empty");
}

void PlayerCardView::UpdateRating(std::int32_t value) {
    if (rating) rating->text = value == -1 ? "?" : std::to_string(value);
}

void PlayerCardView::InitDraftPlayerCard(std::int32_t ratingValue, PlayerCardType) { UpdateRating(ratingValue); }

void PlayerCardView::SetCardImage(PlayerCardType type) {
    PlayerCardBase::SetCardImage(type);
    // A blank card gets its frame without a parts search first.
    if (!card) InitImageComponent();
    SetPlayerCardImage(type);
}

void PlayerCardView::SetPlayerCardImage(PlayerCardType type) {
    shownCardType = type;
    // The sprite can arrive after the card is gone, so the callback holds a Handle and stops when
    // that is empty. When no sprite comes, cardImageLoaded is not set by this request.
    Handle<PlayerCardView> self(this);
    CardData::GetPlayerCardSprite(type, cardSize, card, [self](std::optional<render::Sprite> sprite) {
        if (!self || !sprite) return;
        self->cardImageLoaded = true;
        self->FireFullyLoadedEvent();
    });
}

// With an unknown player or no image controller no load starts, so this call does not lead to
// playerImageLoaded being set.
void PlayerCardView::SetPlayerImage(std::int32_t playerID, PlayerCardType type, CardSize size) {
    auto it = StaticData::PlayerDataDict.find(playerID);
    if (it == StaticData::PlayerDataDict.end()) return;
    const bool large = size == CardSize::Large || size == CardSize::LargeElite;
    const std::string& photo = GoldOrAbove(type) && large ? it->second.PhotoFileNameAction : it->second.PhotoFileName;
    ImageController* images = ImageController::GetInstance();
    if (!images) return;
    Handle<PlayerCardView> self(this);
    images->GVXLoadPlayerImage(photo, playerID, playerImage, [self] {
        if (!self) return;
        self->playerImageLoaded = true;
        self->FireFullyLoadedEvent();
    });
}

// Both loads end here and the one that finishes second passes the check, so their order does not
// matter. Without an event or an app controller nothing is sent.
void PlayerCardView::FireFullyLoadedEvent() {
    if (!cardImageLoaded || !playerImageLoaded || !FullyLoadedEvent) return;
    if (GVXController* app = GVXController::Instance) app->Events.Emit(*FullyLoadedEvent);
}

std::optional<std::int32_t> PlayerCardView::ChevronNumber(const TrainingDrill& drill) {
    const auto& levels = StaticData::FacilitiesUpgradeData;
    // Levels count from 1 and the table from 0. For a drill of level 2 with Duration 1, where
    // levels[1] has a BoostDuration of 3, the result is 10 x 3 + 1 = 31. Level 0 or a level beyond
    // the table gives none.
    if (drill.Level < 1 || static_cast<std::size_t>(drill.Level) > levels.size()) return std::nullopt;
    return 10 * levels[static_cast<std::size_t>(drill.Level - 1)].BoostDuration + drill.Duration;
}

void PlayerCardView::SetTrainingDrill() {
    const std::optional<Player> owned = OwnedPlayer(PlayerID);
    const bool applied = owned && owned->IsTrainingApplied();
    widgets::SetShown(trainingDrillIndicator, applied);
    if (!applied) {
        // Only the colour is reset here, since InitPlayerCardData has written the plain rating
        // just before its call.
        if (rating) rating->color = RatingWhite;
        return;
    }
    // defaultRating stays free of the boost: a rating of 70 with a boost of 5 shows 75, and
    // DisableTrainingObject can still go back to 70.
    if (std::optional<PlayerData> record = RecordOf(*owned)) defaultRating = record->Rating;
    const TrainingDrill& drill = *owned->TrainingDrill;
    SetTrainingDrillChevron(drill);
    if (rating) {
        rating->text = std::to_string(defaultRating + drill.Boost);
        rating->color = RatingBoosted;
    }
}

void PlayerCardView::SetTrainingDrillChevron(const TrainingDrill& drill) {
    const std::optional<std::int32_t> number = ChevronNumber(drill);
    // Without a chevron number the marker keeps the image it has.
    if (!number) return;
    auto* chevron = widgets::Part<ui::Image>(trainingDrillIndicator ? trainingDrillIndicator->transform() : nullptr, "Image");
    if (AddressablesController* assets = AddressablesController::Instance; assets && chevron)
        assets->LoadAddressableByType(AddressablesController::SpriteType::DrillChevron, *number, chevron);
}

void PlayerCardView::DisableTrainingObject() {
    widgets::SetShown(trainingDrillIndicator, false);
    if (rating) {
        rating->color = RatingWhite;
        rating->text = std::to_string(defaultRating);
    }
}

void PlayerCardView::OverrideOnclick(std::function<void()> action) {
    // The button is looked up on demand because not every initialisation sets it; the small card
    // does so only for an owned player.
    if (!cardButton) cardButton = gameObject()->GetComponent<ui::Button>();
    if (!cardButton) return;
    // All listeners added at run time go, not just the one from an earlier override. An empty
    // action therefore leaves a button that does nothing when pressed.
    cardButton->onClick.RemoveAllListeners();
    if (action) cardButton->onClick.AddListener(std::move(action));
}

void PlayerCardView::DisableButtonComponent() {
    if (!cardButton) cardButton = gameObject()->GetComponent<ui::Button>();
    if (cardButton) cardButton->SetEnabled(false);
}

void PlayerCardView::EnableButtonComponent() {
    if (!cardButton) cardButton = gameObject()->GetComponent<ui::Button>();
    if (cardButton) cardButton->SetEnabled(true);
}

void PlayerCardView::InitImageComponent() {
    SetupImageComponent();
    card = gameObject()->GetComponent<ui::Image>();
}

void PlayerCardView::OverrideCanvasSorting(int value) {
    if (auto* canvas = gameObject()->GetComponent<ui::Canvas>()) canvas->overrideSorting = value == 1;
}

void PlayerCardView::PlayStatUpgradeSFX() {
    if (AudioController::Instance) AudioController::Instance->PlaySFX(AudioController::SoundEffect::PLAYER_UPGRADE_STAT);
}
void PlayerCardView::PlayCardFlipSFX() {
    if (AudioController::Instance) AudioController::Instance->PlaySFX(AudioController::SoundEffect::PLAYER_CARD_FLIP);
}
void PlayerCardView::PlayUpgradeReadySFX() {
    if (AudioController::Instance) AudioController::Instance->PlaySFX(AudioController::SoundEffect::PLAYER_CARD_UPGRADE_READY);
}

}  // namespace GVX

namespace GVX {

// A missing side leaves its three slots null, and ShowAttributes skips null slots.
std::array<GameObject*, 6> PlayerCardView::AttributeContainers(GameObject* left, GameObject* right) {
    std::array<GameObject*, 6> out{};
    for (int i = 0; i < 3; ++i) {
        Transform* l = left ? left->transform()->GetChild(i) : nullptr;
        Transform* r = right ? right->transform()->GetChild(i) : nullptr;
        out[static_cast<std::size_t>(i)] = l ? l->gameObject() : nullptr;
        out[static_cast<std::size_t>(i + 3)] = r ? r->gameObject() : nullptr;
    }
    return out;
}

std::array<std::int32_t, 6> PlayerCardView::ShowAttributes(const PlayerData& record,
                                                           const std::array<GameObject*, 6>& containers) {
    std::vector<std::string> labels;
    std::array<float, 6> values{};
    if (record.PlayerIsGoalKeeper()) {
        labels = UIConstants::GKPlayerAttributes();
        const std::vector<float> gk = record.GetGoalKeepingAttributes();
        // The list's length is not fixed: with fewer than six entries the remaining values stay 0,
        // and entries after the sixth are ignored.
        for (std::size_t i = 0; i < 6 && i < gk.size(); ++i) values[i] = gk[i];
    } else {
        labels = UIConstants::PlayerCardAttributes();
        values = record.GetPlayerCardAttributes();
    }
    std::array<std::int32_t, 6> shown{};
    for (std::size_t i = 0; i < 6; ++i) {
        // In the default rounding mode halves go to the even neighbour: 70.5 becomes 70, 71.5
        // becomes 72, and 70.6 becomes 71. The value is stored before the container is checked, so
        // the returned array is complete even where a container is missing.
        shown[i] = static_cast<std::int32_t>(std::nearbyint(values[i]));
        if (!containers[i]) continue;
        if (auto* label = widgets::Part<ui::Text>(containers[i]->transform(), "Text"); label && i < labels.size())
            label->text = labels[i];
        if (auto* number = widgets::Part<ui::Text>(containers[i]->transform(), "RatingHexagon/HexagonOuter/Hexagon/Number"))
            number->text = std::to_string(shown[i]);
    }
    return shown;
}

}  // namespace GVX
