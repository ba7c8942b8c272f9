/*
 * Defines the messages passed on the app bus, one class for each kind of message, so the type says
 * what happened and the public fields say to what. A creator fills the fields through the
 * constructor, and a handler reads them from the event it receives. Classes with fields override
 * DescribeFields to list them by name as text or numbers, sometimes in shortened form. Lists and
 * players are held by value, so an event stays valid after its sender has gone; the two records
 * that are only declared here travel as shared pointers to const.
 */
#pragma once
// The app events of the core: what screens, modals, backend replies and
// services tell each other on the app bus. Each is a small record set by its
// constructor; an event without fields is a pure signal. Some are not
// emitted by their creator but handed to a backend request, player card,
// modal option record or tutorial step, which emits them when it completes.
#include "app/events/EventBase.h"
#include "app/players/Player.h"
#include "app/players/PlayerData.h"
#include "app/records/CardConstants.h"
#include "app/records/InternetHandler.h"
#include "app/records/TimedPack.h"
#include "app/records/UIConstants.h"
#include "me/geometry/meConst.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GVX {

// Records of features that are not built yet; the events carry them shared.
struct PlayerExchangeRequirementsInfo;
// A declaration is enough because the events only store and test shared pointers to these records.
// Code that creates one or reads its members needs the full definition.
struct PostMatchData;

// A signal: an event without fields.
#define GVX_SIGNAL_EVENT(Name) \
    class Name : public EventBase {}

// The type is the whole message here, as there is no payload; a handler that needs the new value
// has to get it from wherever that value is kept. The macro leaves off the closing semicolon, so
// each use must supply it.
GVX_SIGNAL_EVENT(BottomBarTranslationUpdated);
GVX_SIGNAL_EVENT(ClubNameChanged);
GVX_SIGNAL_EVENT(CurrencyValueChanged);
GVX_SIGNAL_EVENT(DraftSelectionPlayerFullyLoaded);
GVX_SIGNAL_EVENT(InternetConnectionFound);
GVX_SIGNAL_EVENT(InternetConnectionLost);
GVX_SIGNAL_EVENT(MatchFindingFinished);
GVX_SIGNAL_EVENT(OnElementClick);
GVX_SIGNAL_EVENT(PlayerPicked);
GVX_SIGNAL_EVENT(PlayersUpdated);
GVX_SIGNAL_EVENT(PostEditClubEvent);
GVX_SIGNAL_EVENT(RefreshTiers);
GVX_SIGNAL_EVENT(SetTopAndBottomBarInteractibility);
GVX_SIGNAL_EVENT(StadiumNameChanged);
GVX_SIGNAL_EVENT(UpdateBadgeKit);
GVX_SIGNAL_EVENT(UpdateDivisionInfo);
GVX_SIGNAL_EVENT(UpdateDivisionSlider);
GVX_SIGNAL_EVENT(UpdateMatchPacks);
GVX_SIGNAL_EVENT(UpdateNameplate);
GVX_SIGNAL_EVENT(UpdateObjectives);
GVX_SIGNAL_EVENT(UpdateSeasonPass);
GVX_SIGNAL_EVENT(UpdateShopNotifications);
GVX_SIGNAL_EVENT(UpdateTranslations);

#undef GVX_SIGNAL_EVENT

// Holds one of three kinds of search, chosen by the constructor: no filter, a set of filters, or a
// name. The fields that a constructor does not take keep their defaults, so a name search still
// shows ratings 50 to 99, codes 0 and an empty position list. A handler should therefore look at
// NoFilters and PlayerName before it applies the other values.
class AdvancedSearchCritera : public EventBase {
public:
    std::vector<std::int32_t> Positions;
    // Passed in beside Positions, not worked out from it; the sender has to keep the two in
    // agreement.
    bool AllPositionsSet = false;
    std::int32_t NationalityCode = 0;
    std::int32_t LeagueCode = 0;
    // Kept in the order given, without swapping or clamping, so index 0 must already hold the
    // lower bound.
    std::array<float, 2> RatingValues{50.0f, 99.0f};  // lowest, highest rating
    std::string PlayerName;
    // True only for a default-constructed record. The other constructors clear it even if every
    // value passed equals its default or the name is empty.
    bool NoFilters = true;

    // No filters: every value at its default.
    AdvancedSearchCritera() = default;
    AdvancedSearchCritera(std::vector<std::int32_t> positions, bool allPositions, std::int32_t nationality,
                          std::int32_t league, std::array<float, 2> ratings)
        : Positions(std::move(positions)),
          AllPositionsSet(allPositions),
          NationalityCode(nationality),
          LeagueCode(league),
          RatingValues(ratings),
          NoFilters(false) {}
    // A search by name only.
    explicit AdvancedSearchCritera(std::string playerName) : PlayerName(std::move(playerName)), NoFilters(false) {}

protected:
    void DescribeFields(FieldList& f) const override;
};

// Carries functions instead of data: whoever receives the event can hand a list of players back to
// the sender through them. The functions may be called after the sender has returned, so whatever
// they capture must live as long as the event or a copy of it.
class AdvancedSearchEvent : public EventBase {
public:
    using CardsCallback = std::function<void(const std::vector<Player>&)>;
    // Either callback may be empty, which the description shows as "none". Calling an empty
    // std::function throws std::bad_function_call, so test it first.
    CardsCallback OnCardReorder;
    CardsCallback OnCardReset;

    AdvancedSearchEvent(CardsCallback onReorder, CardsCallback onReset)
        : OnCardReorder(std::move(onReorder)), OnCardReset(std::move(onReset)) {}

protected:
    void DescribeFields(FieldList& f) const override;
};

class ApplyWildCardsCall : public EventBase {
public:
    // A copy of the player taken when the event was made; later changes to the original do not
    // show up here.
    Player updatedPlayer;
    std::int32_t ApplyAmount = 0;

    ApplyWildCardsCall(Player player, std::int32_t amount) : updatedPlayer(std::move(player)), ApplyAmount(amount) {}

protected:
    void DescribeFields(FieldList& f) const override;
};

// The animation events of the badge, kit and name-plate cosmetics.
class BadgeCreationAnimation : public EventBase {
public:
    // The badge, kit and name-plate events share this one field but are separate types, so the
    // type tells which cosmetic is meant and the name only which animation.
    std::string AnimationName;
    explicit BadgeCreationAnimation(std::string name) : AnimationName(std::move(name)) {}

protected:
    void DescribeFields(FieldList& f) const override { f("AnimationName", AnimationName); }
};

class KitCreationAnimation : public EventBase {
public:
    std::string AnimationName;
    explicit KitCreationAnimation(std::string name) : AnimationName(std::move(name)) {}

protected:
    void DescribeFields(FieldList& f) const override { f("AnimationName", AnimationName); }
};

class NameplateAnimation : public EventBase {
public:
    std::string AnimationName;
    explicit NameplateAnimation(std::string name) : AnimationName(std::move(name)) {}

protected:
    void DescribeFields(FieldList& f) const override { f("AnimationName", AnimationName); }
};

class DeselectButtons : public EventBase {
public:
    // Has no default value, so the constructor must supply the screen. The description casts it to
    // its number, which means that log text shows an integer and not the name of the screen.
    UIConstants::Screen screenName;
    explicit DeselectButtons(UIConstants::Screen screen) : screenName(screen) {}

protected:
    void DescribeFields(FieldList& f) const override { f("screenName", static_cast<std::int32_t>(screenName)); }
};

class DisplayDraftPlayers : public EventBase {
public:
    // Each chosen static record with its draft value.
    std::vector<std::pair<PlayerData, std::int32_t>> SelectedDraftPlayers;
    // Passed on as given, with no check against the number of selected players.
    std::int32_t PitchIndex = 0;

    DisplayDraftPlayers(std::vector<std::pair<PlayerData, std::int32_t>> selected, std::int32_t pitchIndex)
        : SelectedDraftPlayers(std::move(selected)), PitchIndex(pitchIndex) {}

protected:
    void DescribeFields(FieldList& f) const override;
};

class NavbarScreenSwipe : public EventBase {
public:
    // The index is paired with ScreenGroup and should be read together with it.
    std::int32_t ScreenIndex = 0;
    UIConstants::ScreenGroups ScreenGroup;

    NavbarScreenSwipe(std::int32_t index, UIConstants::ScreenGroups group) : ScreenIndex(index), ScreenGroup(group) {}

protected:
    void DescribeFields(FieldList& f) const override {
        f("ScreenIndex", ScreenIndex);
        f("ScreenGroup", static_cast<std::int32_t>(ScreenGroup));
    }
};

class OnCaptainChange : public EventBase {
public:
    std::int32_t CaptainId = 0;
    // Explicit, as are the other single-value constructors here. Without that a bare integer would
    // convert silently to any of the events that carry just an ID, and a call with the wrong
    // argument would still compile.
    explicit OnCaptainChange(std::int32_t id) : CaptainId(id) {}

protected:
    void DescribeFields(FieldList& f) const override { f("CaptainId", CaptainId); }
};

// Events that carry a list of owned players.
class OnPlayerExchangeAutoPick : public EventBase {
public:
    // The event owns its list. The constructor takes it by value and moves it in, so a sender that
    // is done with its vector can pass it with std::move and avoid copying every player.
    std::vector<Player> PlayerSelection;
    explicit OnPlayerExchangeAutoPick(std::vector<Player> players) : PlayerSelection(std::move(players)) {}

protected:
    void DescribeFields(FieldList& f) const override;
};

class OnSquadPageCardReset : public EventBase {
public:
    // Kept apart from the filtered event below, though both carry a plain list of players, so that
    // a reset and a search result can be told apart by type.
    std::vector<Player> Players;
    explicit OnSquadPageCardReset(std::vector<Player> players) : Players(std::move(players)) {}

protected:
    void DescribeFields(FieldList& f) const override;
};

class OnSquadPageCardsFiltered : public EventBase {
public:
    std::vector<Player> SearchedPlayers;
    explicit OnSquadPageCardsFiltered(std::vector<Player> players) : SearchedPlayers(std::move(players)) {}

protected:
    void DescribeFields(FieldList& f) const override;
};

class OnPlayerExchangeTypeSelected : public EventBase {
public:
    // Shared and const: several handlers can hold the same requirements without copying them, and
    // none can change them through this pointer. It may be null, shown as "none", so check before
    // use.
    std::shared_ptr<const PlayerExchangeRequirementsInfo> requirements;
    explicit OnPlayerExchangeTypeSelected(std::shared_ptr<const PlayerExchangeRequirementsInfo> r)
        : requirements(std::move(r)) {}

protected:
    void DescribeFields(FieldList& f) const override { f("requirements", requirements ? "set" : "none"); }
};

// Events that carry one owned player.
class OnPlayerReleased : public EventBase {
public:
    // Written as GVX::Player because the member takes the name of its own type. From here on a
    // plain Player in this class means the member, which is why the constructor parameter is
    // qualified too.
    GVX::Player Player;
    explicit OnPlayerReleased(GVX::Player player) : Player(std::move(player)) {}

protected:
    void DescribeFields(FieldList& f) const override;
};

class OnPlayerUpgraded : public EventBase {
public:
    // Holds a full copy of the player, not just the ID, so a handler can use the values from the
    // time of the event without a lookup. The description still prints only the ID.
    GVX::Player Player;
    explicit OnPlayerUpgraded(GVX::Player player) : Player(std::move(player)) {}

protected:
    void DescribeFields(FieldList& f) const override;
};

class OnWildCardsApplied : public EventBase {
public:
    GVX::Player Player;
    explicit OnWildCardsApplied(GVX::Player player) : Player(std::move(player)) {}

protected:
    void DescribeFields(FieldList& f) const override;
};

class UpgradePlayerCall : public EventBase {
public:
    // A differently named member, so the type needs no GVX:: prefix here, unlike in the three
    // events above.
    Player UpdatedPlayer;
    explicit UpgradePlayerCall(Player player) : UpdatedPlayer(std::move(player)) {}

protected:
    void DescribeFields(FieldList& f) const override;
};

class OnSquadOpenAtSpecificPlayer : public EventBase {
public:
    std::int32_t PlayerID = 0;
    explicit OnSquadOpenAtSpecificPlayer(std::int32_t id) : PlayerID(id) {}

protected:
    void DescribeFields(FieldList& f) const override { f("PlayerID", PlayerID); }
};

class PlayerExchangePickPlayerEvent : public EventBase {
public:
    std::int32_t PickedPlayerID = 0;
    std::int32_t PlayerToBeSwappedID = 0;
    std::int32_t SlotIndex = 0;

    // All three arguments are 32-bit integers, so the compiler cannot notice a swapped pair. A
    // call with (12, 34, 2) means that player 12 was picked, player 34 is to be swapped and the
    // slot index is 2.
    PlayerExchangePickPlayerEvent(std::int32_t picked, std::int32_t swapWith, std::int32_t slot)
        : PickedPlayerID(picked), PlayerToBeSwappedID(swapWith), SlotIndex(slot) {}

protected:
    void DescribeFields(FieldList& f) const override {
        f("PickedPlayerID", PickedPlayerID);
        f("PlayerToBeSwappedID", PlayerToBeSwappedID);
        f("SlotIndex", SlotIndex);
    }
};

class PlayerPossessionEvent : public EventBase {
public:
    std::int32_t playerID = 0;
    explicit PlayerPossessionEvent(std::int32_t id) : playerID(id) {}

protected:
    void DescribeFields(FieldList& f) const override { f("playerID", playerID); }
};

class PlayerScoredEvent : public EventBase {
public:
    // The player's ID, which is a different number from playerNumber. Both are integers, and the
    // team stands between them in the constructor.
    std::int32_t playerID = 0;
    // No default value is given; the constructor sets it, and the description prints its number.
    ME::TeamID teamScored;
    std::int32_t playerNumber = 0;  // shirt number

    PlayerScoredEvent(std::int32_t id, ME::TeamID team, std::int32_t number)
        : playerID(id), teamScored(team), playerNumber(number) {}

protected:
    void DescribeFields(FieldList& f) const override {
        f("playerID", playerID);
        f("teamScored", static_cast<std::int32_t>(teamScored));
        f("playerNumber", playerNumber);
    }
};

class PostMatchDataEvent : public EventBase {
public:
    // The member has the same name as the record type, so the type has to be written
    // GVX::PostMatchData throughout the class. The pointer may be null and is then described as
    // "none".
    std::shared_ptr<const GVX::PostMatchData> PostMatchData;
    explicit PostMatchDataEvent(std::shared_ptr<const GVX::PostMatchData> data) : PostMatchData(std::move(data)) {}

protected:
    void DescribeFields(FieldList& f) const override { f("PostMatchData", PostMatchData ? "set" : "none"); }
};

class RatingSliderCriteraSet : public EventBase {
public:
    float LowerSliderVal = 0.0f;
    float UpperSliderVal = 0.0f;

    // Takes the two slider values as they are; nothing here makes the lower one smaller than the
    // upper. AdvancedSearchCritera holds the same kind of range as an array, lower value first.
    RatingSliderCriteraSet(float lower, float upper) : LowerSliderVal(lower), UpperSliderVal(upper) {}

protected:
    void DescribeFields(FieldList& f) const override {
        f("LowerSliderVal", LowerSliderVal);
        f("UpperSliderVal", UpperSliderVal);
    }
};

class RefreshCardsCount : public EventBase {
public:
    // Names the card type and carries no count, so a handler has to work out the new number
    // itself.
    CardConstants::PlayerCardType cardType;
    explicit RefreshCardsCount(CardConstants::PlayerCardType type) : cardType(type) {}

protected:
    void DescribeFields(FieldList& f) const override { f("cardType", static_cast<std::int32_t>(cardType)); }
};

class RefreshSpotlight : public EventBase {
public:
    // Always false: no constructor sets it.
    bool forcedRefresh = false;

protected:
    void DescribeFields(FieldList& f) const override { f("forcedRefresh", forcedRefresh); }
};

class ReleasePlayersCall : public EventBase {
public:
    // A flag only: the players to be released are not part of the event, so the handler must know
    // them from elsewhere.
    bool PlayerInTactics = false;
    explicit ReleasePlayersCall(bool inTactics) : PlayerInTactics(inTactics) {}

protected:
    void DescribeFields(FieldList& f) const override { f("PlayerInTactics", PlayerInTactics); }
};

class RemovePlayerFromPlayerExchangeEvent : public EventBase {
public:
    std::int32_t PlayerID = 0;
    explicit RemovePlayerFromPlayerExchangeEvent(std::int32_t id) : PlayerID(id) {}

protected:
    void DescribeFields(FieldList& f) const override { f("PlayerID", PlayerID); }
};

class ScreenSelectedOutsideOfButton : public EventBase {
public:
    UIConstants::Screen screenName;
    explicit ScreenSelectedOutsideOfButton(UIConstants::Screen screen) : screenName(screen) {}

protected:
    void DescribeFields(FieldList& f) const override { f("screenName", static_cast<std::int32_t>(screenName)); }
};

class SearchCountryCriteraSet : public EventBase {
public:
    std::int32_t CountryCode = 0;
    explicit SearchCountryCriteraSet(std::int32_t code) : CountryCode(code) {}

protected:
    void DescribeFields(FieldList& f) const override { f("CountryCode", CountryCode); }
};

class SearchLeagueCriteraSet : public EventBase {
public:
    std::int32_t LeagueCode = 0;
    explicit SearchLeagueCriteraSet(std::int32_t code) : LeagueCode(code) {}

protected:
    void DescribeFields(FieldList& f) const override { f("LeagueCode", LeagueCode); }
};

class SearchPositionCriteraSet : public EventBase {
public:
    // Matches Positions and AllPositionsSet of AdvancedSearchCritera, so both values can be copied
    // across unchanged. Here too the flag is independent of the list and is not derived from it.
    std::vector<std::int32_t> PositionCritera;
    bool AllPositionsSelected = false;

    SearchPositionCriteraSet(std::vector<std::int32_t> positions, bool all)
        : PositionCritera(std::move(positions)), AllPositionsSelected(all) {}

protected:
    void DescribeFields(FieldList& f) const override {
        f("PositionCritera", PositionCritera);
        f("AllPositionsSelected", AllPositionsSelected);
    }
};

class StartStopShopUpdatingEvent : public EventBase {
public:
    // One event serves both directions: true asks for the updating to stop, false for it to start.
    bool ShouldStop = false;
    explicit StartStopShopUpdatingEvent(bool stop) : ShouldStop(stop) {}

protected:
    void DescribeFields(FieldList& f) const override { f("ShouldStop", ShouldStop); }
};

class SwapPlayerEvent : public EventBase {
public:
    std::int32_t SwappingPlayerID = 0;
    explicit SwapPlayerEvent(std::int32_t id) : SwappingPlayerID(id) {}

protected:
    void DescribeFields(FieldList& f) const override { f("SwappingPlayerID", SwappingPlayerID); }
};

class UpdateDraftPoints : public EventBase {
public:
    // Remaining and spent are sent as two separate totals. Nothing here checks that they add up to
    // a budget, so the sender must update both.
    std::int64_t DraftPointsRemaining = 0;
    std::int64_t DraftPointsSpent = 0;

    UpdateDraftPoints(std::int64_t remaining, std::int64_t spent)
        : DraftPointsRemaining(remaining), DraftPointsSpent(spent) {}

protected:
    void DescribeFields(FieldList& f) const override {
        f("DraftPointsRemaining", DraftPointsRemaining);
        f("DraftPointsSpent", DraftPointsSpent);
    }
};

class UpdateLoadingText : public EventBase {
public:
    std::string LoadingText;  // already translated
    explicit UpdateLoadingText(std::string text) : LoadingText(std::move(text)) {}

protected:
    void DescribeFields(FieldList& f) const override { f("LoadingText", LoadingText); }
};

// The sale modal's option record: emitting it opens the modal. Times are
// milliseconds after the Unix epoch.
class ShopSaleModalOpts : public EventBase {
public:
    std::string Header;
    std::string Description;
    // Needs 64 bits, as a 32-bit count of milliseconds ends after about 24.9 days. A sale of one
    // day has an end 86,400,000 above its start; the constructor does not check that the end comes
    // later.
    std::int64_t SaleStartTime = 0;
    std::int64_t SaleEndTime = 0;
    std::string ProductImage;
    std::string BackgroundImage;

    ShopSaleModalOpts(std::string header, std::string description, std::int64_t start, std::int64_t end,
                      std::string productImage, std::string backgroundImage)
        : Header(std::move(header)), Description(std::move(description)), SaleStartTime(start), SaleEndTime(end),
          ProductImage(std::move(productImage)), BackgroundImage(std::move(backgroundImage)) {}

protected:
    // Leaves out ProductImage and BackgroundImage, so two sales that differ only in their pictures
    // have the same description.
    void DescribeFields(FieldList& f) const override {
        f("Header", Header);
        f("Description", Description);
        f("SaleStartTime", SaleStartTime);
        f("SaleEndTime", SaleEndTime);
    }
};

// Opens the banned-word modal naming the field (its translation key).
class BannedWordModalOpts : public EventBase {
public:
    // The key and not the translated text, so whoever shows the modal has to translate it.
    std::string InputTranslationID;
    explicit BannedWordModalOpts(std::string id) : InputTranslationID(std::move(id)) {}

protected:
    void DescribeFields(FieldList& f) const override { f("InputTranslationID", InputTranslationID); }
};

// A timed match pack landed in a slot (1-based).
class PlayPackRecieved : public EventBase {
public:
    // Since the first slot is 1, code that indexes a zero-based list must subtract one: key 3 is
    // element 2.
    std::int32_t packslotKey;
    explicit PlayPackRecieved(std::int32_t slot) : packslotKey(slot) {}

protected:
    void DescribeFields(FieldList& f) const override { f("packslotKey", packslotKey); }
};

// Opens the match-packs-full modal with the pack that found no slot.
class MatchPacksFullOpts : public EventBase {
public:
    // A full copy of the pack, as it has no slot from which it could be fetched later. The
    // description prints just its PackID.
    TimedPack packData;
    explicit MatchPacksFullOpts(TimedPack pack) : packData(std::move(pack)) {}

protected:
    void DescribeFields(FieldList& f) const override { f("packData", packData.PackID); }
};

// Opens the generic modal with the match's disconnected warning.
class DisconnectedWarningOpts : public EventBase {
public:
    // Shown text is supplied by the sender in full; the event adds nothing to it.
    std::string Text;
    explicit DisconnectedWarningOpts(std::string text) : Text(std::move(text)) {}

protected:
    void DescribeFields(FieldList& f) const override { f("Text", Text); }
};

class UpdateNavBar : public EventBase {
public:
    UIConstants::Screen ScreenID;
    explicit UpdateNavBar(UIConstants::Screen screen) : ScreenID(screen) {}

protected:
    void DescribeFields(FieldList& f) const override { f("ScreenID", static_cast<std::int32_t>(ScreenID)); }
};

class WifiConnectionStatusChanged : public EventBase {
public:
    // The connection type + 1: 1 for no connection up to 5 for a good one.
    std::int32_t connectionLevel = 0;
    // Depends on the numeric order of InternetHandler::ConnectionType: a type with value 3 becomes
    // level 4. Reordering or inserting enum values would change the levels without any compile
    // error.
    explicit WifiConnectionStatusChanged(InternetHandler::ConnectionType type)
        : connectionLevel(static_cast<std::int32_t>(type) + 1) {}

protected:
    void DescribeFields(FieldList& f) const override { f("connectionLevel", connectionLevel); }
};

// Tells the launch flow that its current step is done; Data is the next
// step's input (FlowStepCompletedDebug for a step without data).
class OnCompletedFlowStep : public EventBase {
public:
    // The receiver must name the exact stored type in std::any_cast; a near match throws
    // std::bad_any_cast, or gives null in the pointer form. A string literal, for example, is
    // stored as const char* and cannot be read back as std::string. The stored value must also be
    // copyable.
    std::any Data;
    explicit OnCompletedFlowStep(std::any data) : Data(std::move(data)) {}

protected:
    void DescribeFields(FieldList& f) const override { f("Data", Data.has_value() ? "set" : "none"); }
};

// An empty marker type. Passing it keeps Data filled, so a step that has no result still reads as
// "set" and differs from an empty std::any.
struct FlowStepCompletedDebug {};

}  // namespace GVX
