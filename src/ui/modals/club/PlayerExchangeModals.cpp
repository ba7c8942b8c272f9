/*
 * Lets the user narrow the owned players by rarity, rating, position and country for an exchange,
 * and reveals the player won. The picker dialogs answer over the app bus, and their handlers store
 * each value, rewrite its label and refresh the buttons. Rarity and rating are tied together:
 * choosing a tier refits the rating range, and a narrowed range reselects the tiers. AutoPick then
 * filters the account's players, sends out the criteria and the picks, and closes. The reward
 * modal stores the player's id first, since collecting needs it to open the squad at him.
 */
#include "ui/modals/club/PlayerExchangeModals.h"

#include "app/assets/AddressablesController.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/records/CardConstants.h"
#include "platform/Debug.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalRecords.h"
#include "ui/modals/club/CardInHolder.h"
#include "ui/modals/club/SquadSearchModals.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIController.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace GVX {

namespace {
using CardType = CardConstants::PlayerCardType;
// The order matters in two places: bindRarity uses the enum value as an index into kRarityNames,
// so the values must run from 0 to 4 in this order, and refit walks the tiers from first to last.
constexpr std::array<CardType, 5> kRarities{CardType::Silver, CardType::Green, CardType::Blue, CardType::Purple, CardType::Gold};
constexpr std::array<const char*, 5> kRarityNames{"Silver", "Green", "Blue", "Purple", "Gold"};
constexpr const char* kOptions = "Content/Options/";

void setText(GameObject* go, const std::string& text) {
    if (go)
        if (auto* t = go->GetComponent<ui::Text>()) t->text = text;
}
// Default stream formatting drops needless zeros: 50.0 becomes "50" and 72.5 stays "72.5".
std::string shortest(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
// The rating band of a tier; the widest band while the server's card-type
// table is not known.
std::pair<int, int> band(CardType type) {
    try {
        switch (type) {
            case CardType::Silver: return {CardConstants::SilverMinValue(), CardConstants::SilverMaxValue()};
            case CardType::Green: return {CardConstants::GreenMinValue(), CardConstants::GreenMaxValue()};
            case CardType::Blue: return {CardConstants::BlueMinValue(), CardConstants::BlueMaxValue()};
            case CardType::Purple: return {CardConstants::PurpleMinValue(), CardConstants::PurpleMaxValue()};
            default: return {CardConstants::GoldMinValue(), CardConstants::GoldMaxValue()};
        }
    } catch (const std::out_of_range& e) {
        Debug::LogError(e.what());
        return {50, 99};
    }
}
// A failed lookup gives a default record, so one unknown player does not stop a search or a sort.
PlayerData recordOf(const Player& p) {
    try {
        return p.PlayerData();
    } catch (const std::out_of_range&) {
        return {};
    }
}
}  // namespace

// --- Auto-pick criteria ----------------------------------------------------------

void PlayerExchangeAutoPickCriteriaModal::OnEnable() { listen(true); }

// One list of handlers serves both directions, so what OnEnable subscribes is what
// CloseModalSafely removes. listening_ carries the current state between the calls.
void PlayerExchangeAutoPickCriteriaModal::listen(bool add) {
    ListenOnAppBus(this, add, listening_,
                   &PlayerExchangeAutoPickCriteriaModal::SetSliderCritera,
                   &PlayerExchangeAutoPickCriteriaModal::SetPositionCritera,
                   &PlayerExchangeAutoPickCriteriaModal::SetCountryCritera);
}

// Makes the tier's button a toggle by swapping its single listener. An unchosen tier is bound with
// select true; the click runs OnCardFilterSelect, which binds it again with false, so the next
// click deselects. Without the removal both actions would run on one click.
void PlayerExchangeAutoPickCriteriaModal::bindRarity(CardType type, bool select) {
    const std::size_t i = static_cast<std::size_t>(type);
    if (auto* b = PartComponent<ui::Button>(std::string(kOptions) + "CardQualitySearch/CardTypeFilters/" + kRarityNames[i])) {
        b->onClick.RemoveAllListeners();
        if (select) b->onClick.AddListener([this, type] { OnCardFilterSelect(type, true); });
        else b->onClick.AddListener([this, type] { OnCardFilterDeselected(type, true); });
    }
}

void PlayerExchangeAutoPickCriteriaModal::InitModal(const EventBase* record) {
    BaseModalUI::InitModal(record);
    SetUpModalNew();
    const auto* opts = dynamic_cast<const PlayerExchangeAutoPickCriteriaModalOpts*>(record);
    SetModalTitle(Translation::GetText("gvx-autopick-criteria"));
    setText(Part("Buttons/Cancel/ButtonText"), Translation::GetText("gvx-reset"));
    setText(Part("Buttons/Primary/ButtonText"), Translation::GetText("search"));
    setText(Part(std::string(kOptions) + "CardQualitySearch/Text"), Translation::GetText("gvx-card-rarity"));
    setText(Part(std::string(kOptions) + "NationalitySearch/Text"), Translation::GetText("nationality"));
    setText(Part(std::string(kOptions) + "RatingSearch/Text"), Translation::GetText("Squad-Rating"));
    setText(Part(std::string(kOptions) + "PositionSearch/Text"), Translation::GetText("position"));
    for (const char* b : {"NationalitySearch", "RatingSearch", "PositionSearch"})
        setText(Part(std::string(kOptions) + b + "/Button/ButtonText"), Translation::GetText("gvx-add"));
    // Old listeners go first, so opening the modal again does not make one click act twice.
    auto bind = [this](const std::string& path, std::function<void()> action) {
        if (auto* b = PartComponent<ui::Button>(path)) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(std::move(action));
        }
    };
    bind("Buttons/Primary", [this] { AutoPick(); });
    bind("Buttons/Cancel", [this] { ResetCriteria(); });
    // The pickers are opened with the fields as they stand at the click, so each starts from the
    // current choice.
    bind(std::string(kOptions) + "NationalitySearch/Button",
         [this] { EmitOnAppBus(FilterSelectModalOpts(UIConstants::Modal::CountrySelect, countryID)); });
    bind(std::string(kOptions) + "RatingSearch/Button", [this] { EmitOnAppBus(RatingSliderModalOpts(lowerPlayerRating, upperPlayerRating)); });
    bind(std::string(kOptions) + "PositionSearch/Button", [this] { EmitOnAppBus(SearchPlayerPosModalOpts(positionIds)); });
    for (CardType type : kRarities) bindRarity(type, true);
    // Without a record of the expected type the texts and buttons are ready, but no requirements
    // or earlier criteria are applied.
    if (!opts) return;
    // Set before the criteria are restored, because the handlers below end in updateButtons, which
    // reads the challenge type.
    requirements = opts->requirements;
    const auto& c = opts->AdvancedSearchCritera;
    // Earlier criteria go through the same handlers as the pickers' answers, which keeps fields,
    // labels and buttons in step. The rarities are not restored directly; SetSliderCritera derives
    // them from the rating range.
    if (!c.NoFilters) {
        SetSliderCritera(RatingSliderCriteraSet(c.RatingValues[0], c.RatingValues[1]));
        SetPositionCritera(SearchPositionCriteraSet(c.Positions, c.AllPositionsSet));
        SetCountryCritera(SearchCountryCriteraSet(c.NationalityCode));
    }
    // A standard challenge already prescribes the card type, so the rarity choice is offered for
    // specific challenges only.
    if (GameObject* rarity = Part(std::string(kOptions) + "CardQualitySearch"))
        rarity->SetActive(requirements.challengeType == PlayerExchangeChallengeType::Specific);
    // Needed for the case with no earlier filters, where none of the handlers above has refreshed
    // the buttons.
    updateButtons();
}

void PlayerExchangeAutoPickCriteriaModal::showRating() {
    // The full range of 50 to 99 counts as no rating filter, here and in AnyCriteraEntered.
    const bool none = lowerPlayerRating == 50 && upperPlayerRating == 99;
    setText(Part(std::string(kOptions) + "RatingSearch/Button/ButtonText"),
            none ? Translation::GetText("gvx-add") : shortest(lowerPlayerRating) + " - " + shortest(upperPlayerRating));
}

// Takes the range as given and brings the chosen tiers into line with it. At the full range the
// loop is skipped and cardTypes stays as it is, which is why ResetCriteria empties that list
// itself.
void PlayerExchangeAutoPickCriteriaModal::SetSliderCritera(const RatingSliderCriteraSet& e) {
    lowerPlayerRating = e.LowerSliderVal;
    upperPlayerRating = e.UpperSliderVal;
    showRating();
    if (!(lowerPlayerRating == 50 && upperPlayerRating == 99))
        for (CardType type : kRarities) {
            const auto [low, high] = band(type);
            // Touching at one end is enough. For a band of 70 to 79 and a range of 75 to 85, 75 <=
            // 79 and 85 >= 70 both hold, so the tier is chosen.
            const bool overlaps = lowerPlayerRating <= high && upperPlayerRating >= low;
            const bool chosen = std::find(cardTypes.begin(), cardTypes.end(), type) != cardTypes.end();
            // Passing false keeps the user's range. With true, refit would replace 75 to 85 by the
            // edges of the tiers' bands.
            if (overlaps && !chosen) OnCardFilterSelect(type, false);
            if (!overlaps && chosen) OnCardFilterDeselected(type, false);
        }
    updateButtons();
}

void PlayerExchangeAutoPickCriteriaModal::SetPositionCritera(const SearchPositionCriteraSet& e) {
    GameObject* label = Part(std::string(kOptions) + "PositionSearch/Button/ButtonText");
    // An empty choice removes the filter and puts the add label back.
    if (e.PositionCritera.empty()) {
        positionIds.clear();
        setText(label, Translation::GetText("gvx-add"));
        updateButtons();
        return;
    }
    allPositionsSelected = e.AllPositionsSelected;
    positionIds = e.PositionCritera;
    updateButtons();
    std::string shown;
    // A full selection is shown as one word instead of a long row of position names.
    if (allPositionsSelected) shown = Translation::GetText("all");
    else
        for (std::int32_t mask : positionIds) shown += Helpers::GetPlayerPositionString(mask) + " ";
    setText(label, shown);
}

// Code 0 means no country: the label returns to add, and the search skips this filter.
void PlayerExchangeAutoPickCriteriaModal::SetCountryCritera(const SearchCountryCriteraSet& e) {
    countryID = e.CountryCode;
    updateButtons();
    setText(Part(std::string(kOptions) + "NationalitySearch/Button/ButtonText"),
            countryID == 0 ? Translation::GetText("gvx-add") : ToUpperText(StaticData::GetNationality(countryID)));
}

// The fit flag tells who is asking. A click on the tier passes true and moves the rating range;
// SetSliderCritera passes false because the range is already settled. A tier already in the list
// is not added again, but its button is still bound to deselect.
void PlayerExchangeAutoPickCriteriaModal::OnCardFilterSelect(CardType type, bool fit) {
    if (std::find(cardTypes.begin(), cardTypes.end(), type) == cardTypes.end()) cardTypes.push_back(type);
    bindRarity(type, false);
    if (fit) refit();
    updateButtons();
}

void PlayerExchangeAutoPickCriteriaModal::OnCardFilterDeselected(CardType type, bool fit) {
    cardTypes.erase(std::remove(cardTypes.begin(), cardTypes.end(), type), cardTypes.end());
    bindRarity(type, true);
    if (fit) refit();
    updateButtons();
}

// Recomputes the rating range from the chosen tiers; with none chosen it goes back to 50 to 99. It
// writes the two fields directly instead of calling SetSliderCritera, which would in turn choose
// and drop tiers.
void PlayerExchangeAutoPickCriteriaModal::refit() {
    float lower = 50, upper = 99;
    for (CardType type : kRarities) {
        if (std::find(cardTypes.begin(), cardTypes.end(), type) == cardTypes.end()) continue;
        const auto [low, high] = band(type);
        if (lower == 50) lower = static_cast<float>(low);
        // Overwritten at each chosen tier, so the last one in kRarities order decides: with Green
        // and Purple chosen, it ends at Purple's maximum.
        upper = static_cast<float>(high);
    }
    lowerPlayerRating = lower;
    upperPlayerRating = upper;
    showRating();
}

bool PlayerExchangeAutoPickCriteriaModal::AnyCriteraEntered() const {
    return !cardTypes.empty() || countryID != 0 || !positionIds.empty() || !(lowerPlayerRating == 50 && upperPlayerRating == 99);
}

void PlayerExchangeAutoPickCriteriaModal::updateButtons() {
    const bool any = AnyCriteraEntered();
    if (GameObject* reset = Part("Buttons/Cancel")) reset->SetActive(any);
    // A standard challenge can be searched with nothing entered, since its required card type is a
    // filter in itself. A specific one shows the button only once a criterion is set.
    if (GameObject* search = Part("Buttons/Primary"))
        search->SetActive(any || requirements.challengeType == PlayerExchangeChallengeType::Standard);
}

// The tiers are rebound and cleared by hand, as the full range leaves them alone in
// SetSliderCritera. The three handlers then reset fields and labels, and the last of them finds no
// criterion left and hides the reset button.
void PlayerExchangeAutoPickCriteriaModal::ResetCriteria() {
    for (CardType type : kRarities) bindRarity(type, true);
    cardTypes.clear();
    SetSliderCritera(RatingSliderCriteraSet(50, 99));
    SetPositionCritera(SearchPositionCriteraSet({}, false));
    SetCountryCritera(SearchCountryCriteraSet(0));
}

// A player must pass every filter that is set; an empty list or a country of 0 lets everyone
// through.
std::vector<Player> PlayerExchangeAutoPickCriteriaModal::SearchByCriteria(const std::vector<Player>& players) const {
    std::vector<Player> found;
    for (const Player& p : players) {
        const PlayerData d = recordOf(p);
        if (!positionIds.empty() && std::find(positionIds.begin(), positionIds.end(), d.Position) == positionIds.end()) continue;
        if (countryID != 0 && d.CountryDataID != countryID) continue;
        if (!cardTypes.empty() && std::find(cardTypes.begin(), cardTypes.end(), static_cast<CardType>(d.CardType)) == cardTypes.end())
            continue;
        // The challenge's own demand comes on top of the user's choice of tiers, so both must
        // hold.
        if (requirements.challengeType == PlayerExchangeChallengeType::Standard && p.CardType != requirements.requiredPlayerCard) continue;
        const float rating = static_cast<float>(d.Rating);
        // Both ends belong to the range: with 75 to 85, ratings of 75 and 85 pass.
        if (rating < lowerPlayerRating || rating > upperPlayerRating) continue;
        found.push_back(p);
    }
    // Lowest ratings first, and players of equal rating keep their order. Sorting has to precede
    // the cut below, which then drops the highest rated and leaves the least valuable players to
    // be exchanged.
    std::stable_sort(found.begin(), found.end(), [](const Player& a, const Player& b) { return recordOf(a).Rating < recordOf(b).Rating; });
    if (found.size() > kMostPicked) found.resize(kMostPicked);
    return found;
}

// With nothing entered, a specific challenge just resets and closes without a search, while a
// standard one goes on with its required card type.
void PlayerExchangeAutoPickCriteriaModal::AutoPick() {
    if (!AnyCriteraEntered() && requirements.challengeType == PlayerExchangeChallengeType::Specific) {
        ResetCriteria();
        CloseModalSafely();
        return;
    }
    std::vector<Player> players;
    for (const auto& [id, p] : GVXController::GVXaccount.Players()) players.push_back(p);
    const std::vector<Player> chosen = SearchByCriteria(players);
    // The modal stays open with its criteria intact, so the user can loosen them and try again; no
    // event is sent.
    if (chosen.empty()) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-no-results"));
        return;
    }
    // The criteria are sent ahead of the picks, and only for a search that found someone.
    EmitOnAppBus(AdvancedSearchCritera(positionIds, allPositionsSelected, countryID, 0, {lowerPlayerRating, upperPlayerRating}));
    EmitOnAppBus(OnPlayerExchangeAutoPick(chosen));
    CloseModalSafely();
}

void PlayerExchangeAutoPickCriteriaModal::CloseModalSafely() {
    // Unsubscribes before closing, so a picker's answer no longer reaches a modal on its way out.
    listen(false);
    BaseModalUI::CloseModalSafely();
}

// --- The reward -------------------------------------------------------------------

void PlayerExchangeRewardModal::Awake() {
    SetUpModalNew();
    if (auto* collect = PartComponent<ui::Button>("CollectButton")) {
        collect->onClick.RemoveAllListeners();
        collect->onClick.AddListener([this] { OnCollect(); });
    }
}

void PlayerExchangeRewardModal::InitModal(const EventBase* record) {
    BaseModalUI::InitModal(record);
    const auto* opts = dynamic_cast<const RewardedPlayerModalEvent*>(record);
    if (!opts) return;
    SetModalTitle(Translation::GetText("gvx-challenge-completed"));
    // Stored before the early return below, so collecting still has the id when the player is not
    // among the account's players.
    rewardPlayerID = opts->RewardInfo.RewardPlayerID;
    // The reward here is a player, so the pictures for the other kinds of reward are hidden.
    for (const char* hidden : {"Reward/PackImage", "Reward/WildCardImage"})
        if (GameObject* go = Part(hidden)) go->SetActive(false);
    const auto players = GVXController::GVXaccount.Players();
    const auto player = players.find(rewardPlayerID);
    if (player == players.end()) return; // nothing to reveal
    const int type = static_cast<int>(player->second.CardType);
    auto* anim = gameObject()->GetComponent<ClipAnimation>();
    // The clips are queued to play one after another in list order. queuedClips records them even
    // when the object has no animation component.
    for (const std::string& clip : PlayerExchangeData::GetAnimationList(type)) {
        queuedClips.push_back(clip);
        if (anim) anim->PlayQueued(clip);
    }
    const Color colour = PlayerExchangeData::GetNewPlayerColour(type);
    for (const char* glow : {"Reward/Glow", "Reward/Stars1", "Reward/Stars2"})
        if (auto* image = PartComponent<ui::Image>(glow)) image->color = colour;
    // The card comes through a callback that captures nothing from the modal, so it does not
    // depend on the modal still being open. A card that could not be made is passed over, and the
    // rest of the reveal stands.
    if (GameObject* holder = Part("Reward/PlayerCardContainer"); holder && AddressablesController::Instance)
        AddressablesController::Instance->CreatePlayerCard(recordOf(player->second), CardConstants::CardSize::Large, holder->transform(), {},
                                                          [](GameObject* card) {
                                                              if (!card) return;
                                                              CardInHolder::Fit(card);
                                                              card->SetActive(true);
                                                          });
}

void PlayerExchangeRewardModal::OnCollect() {
    // Copied because the screen change may call back after this modal has closed; the lambda must
    // not read the member through this.
    const std::int32_t id = rewardPlayerID;
    if (UIController::Instance)
        UIController::Instance->ChangeScreen(UIConstants::Screen::Squad, false, [id] { EmitOnAppBus(OnSquadOpenAtSpecificPlayer(id)); });
    CloseModalSafely();
}

}  // namespace GVX
