#pragma once
// What every size of player card shows and does: the frame of the card
// type, the photo, short name, position, rating, flag, the first-eleven and
// training-drill markers, and the "fully loaded" event once frame and photo
// have both arrived. It stands on the app core's card base, which the asset
// controller makes and counts; the sizes (large, elite, small) find their
// own parts and fill what only they show.
#include "app/assets/PlayerCardBase.h"
#include "app/events/EventBase.h"
#include "app/players/Player.h"
#include "app/players/PlayerData.h"
#include "app/records/CardConstants.h"
#include "app/records/TrainingDrill.h"
#include "platform/Color.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class GameObject;

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace GVX {

class PlayerCardView : public PlayerCardBase {
public:
    using PlayerCardType = CardConstants::PlayerCardType;
    using CardSize = CardConstants::CardSize;

    // The rating's colours: white, and green while a drill lifts it.
    static constexpr Color RatingWhite{1, 1, 1, 1};
    static constexpr Color RatingBoosted{0, 1, 0, 1};

    std::int32_t PlayerID = 0;
    ui::Text* playerName = nullptr;
    ui::Text* position = nullptr;
    ui::Text* rating = nullptr;
    ui::Text* level = nullptr;
    ui::Text* oldLevel = nullptr;
    ui::Text* draftPointCost = nullptr;
    ui::Button* cardButton = nullptr;
    ui::Image* card = nullptr;
    ui::Image* playerImage = nullptr;
    ui::Image* flag = nullptr;
    GameObject* firstXIIndicator = nullptr;
    GameObject* newCardIndicator = nullptr;
    GameObject* trainingDrillIndicator = nullptr;
    GameObject* playerRatingContainer = nullptr;
    GameObject* levelCrest = nullptr;
    std::shared_ptr<EventBase> FullyLoadedEvent;
    bool cardImageLoaded = false;
    bool playerImageLoaded = false;
    bool isSeasonPassCard = false;
    std::int32_t defaultRating = 0;

    // Finds the size's parts (every initialisation does it again).
    virtual void InitReferences() = 0;
    void InitPlayerCard(const PlayerData& data) override = 0;
    virtual void InitPlayerCard(const Player& player) = 0;
    void InitUsersPlayerCard(const Player& player) override = 0;
    virtual void SetFullyLoadedEvent(std::shared_ptr<EventBase> event) { FullyLoadedEvent = std::move(event); }

    // An empty slot: " - " as position and rating, the text of "gvx-empty"
    // as the name.
    void InitBlankCard();
    // The number, or "?" for -1.
    void UpdateRating(std::int32_t value);
    void InitDraftPlayerCard(std::int32_t ratingValue, PlayerCardType type);
    // Loads the frame of the type at the card's size.
    void SetPlayerCardImage(PlayerCardType type);
    void SetCardImage(PlayerCardType type) override;
    // Loads the photo: the action photo for gold and above on the large
    // sizes, the plain one otherwise; nothing for an unknown player.
    void SetPlayerImage(std::int32_t playerID, PlayerCardType type, CardSize size);
    // The training marker, boosted rating and its colour.
    void SetTrainingDrill();
    // Loads the drill's chevron into the marker's "Image" (asynchronously).
    void SetTrainingDrillChevron(const TrainingDrill& drill);
    void DisableTrainingObject();
    void OverrideOnclick(std::function<void()> action);
    void DisableButtonComponent();
    void EnableButtonComponent();
    // The frame image is the card object's own image.
    void InitImageComponent();
    // 1 turns on the card canvas's own sorting; anything else turns it off.
    void OverrideCanvasSorting(int value);
    void PlayStatUpgradeSFX();
    void PlayCardFlipSFX();
    void PlayUpgradeReadySFX();

    // The chevron key number of a drill: 10 x the boost duration of the
    // facility level of the drill's level + the drill's remaining duration;
    // none when the facility table lacks that level.
    static std::optional<std::int32_t> ChevronNumber(const TrainingDrill& drill);
    // Emits the fully-loaded event once frame and photo are in.
    void FireFullyLoadedEvent();

protected:
    // Everything every size does first: parts, ID, texts, photo, flag,
    // frame, first-eleven marker, rating and drill.
    void InitPlayerCardData(const PlayerData& record);
    // The owned player behind a card's static record, when there is an
    // account that owns it.
    static std::optional<Player> OwnedPlayer(std::int32_t playerID);
    // The static record of an owned player; none (logged) when missing.
    static std::optional<PlayerData> RecordOf(const Player& player);
    void FindCommonParts(std::string_view namePath, std::string_view flagPath);
    // The six attribute containers: children 0, 1, 2 of the left part, then
    // of the right part (none where the template lacks one).
    static std::array<GameObject*, 6> AttributeContainers(GameObject* left, GameObject* right);
    // Writes label i into "Text" and value i, rounded half to even, into
    // "RatingHexagon/HexagonOuter/Hexagon/Number" of container i: the six
    // goalkeeping attributes (saving penalties left out) for a goalkeeper,
    // else the six of the card face. Returns the values shown.
    static std::array<std::int32_t, 6> ShowAttributes(const PlayerData& record,
                                                      const std::array<GameObject*, 6>& containers);
};

}  // namespace GVX
