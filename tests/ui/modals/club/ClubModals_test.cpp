// The player profile with its release, and the swap of a line-up entry from
// the paged list of candidates, opened on the menu shell from their shipped
// layouts over an account of the test's own.
#include "app/core/GVXController.h"
#include "app/account/GVXMetaData.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "me/setup/FormationData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/FreshStaticData.h"
#include "app/backend/ServerCallServices.h"
#include "support/MenuShellScene.h"

#include <numeric>
#include "ui/club/tactics/TacticsEvents.h"
#include "ui/modals/club/ClubModalRecords.h"
#include "ui/modals/club/PlayerProfileModal.h"
#include "ui/modals/club/SwapPlayerModal.h"

using namespace GVX;
using nlohmann::json;
using M = UIConstants::Modal;

namespace {

// Plain aggregate, so member order is part of its use: the tests build cards as {id, position,
// rating, cardType} and leave trailing values to the defaults. {21, 1, 60}, for example, is card
// 21 with position 1, rating 60 and card type 0. A member inserted in the middle would silently
// shift those initialisers.
struct Card {
    std::int32_t id;
    // A bit mask rather than an index: 1 is a keeper, and combined values such as 18 (16 + 2) are
    // used further down for entries that accept several positions.
    std::int32_t position = 4; // a centre back
    std::int32_t rating = 50;
    // Written as a number into the account's JSON. The tests below use 0 for silver, 1 for green,
    // 4 for gold and 6 for a season-pass card.
    int cardType = 0;
};

// Fixture that joins the menu shell to an account built by account(). A test emits a modal's
// opening record on the bus, runs frame() so the shell can act on it, then finds the result with
// modal(). The two handlers write what they hear into one shared list, so a test can check the
// order of different events as well as their presence.
struct ClubModals : shelltest::MenuShellScene {
    // One log for both events, in order of arrival. A test that runs several cases clears it
    // between them, since the listeners stay registered for the whole life of the fixture.
    std::vector<std::string> heard;
    void released(const OnPlayerReleased& e) { heard.push_back("released " + std::to_string(e.Player.PlayerID)); }
    void removed(const PlayerRemovedFromTactics&) { heard.push_back("removed from tactics"); }

    ClubModals() {
        bus().AddListener(this, &ClubModals::released);
        bus().AddListener(this, &ClubModals::removed);
    }
    // The bus was given pointers to this object, so both listeners must go before the object does.
    // The static data is process-wide and is reset here so that cards, drills and facility levels
    // set by one test do not reach the next.
    ~ClubModals() override {
        bus().RemoveListener(this, &ClubModals::released);
        bus().RemoveListener(this, &ClubModals::removed);
        ResetStaticData();
    }
    // An account of these cards; the line-up names card ids (-1 empty).
    void account(const std::vector<Card>& cards, std::vector<std::int32_t> lineUp = {}, std::int32_t captain = 0) {
        // Starts from empty static data, because tests call account() repeatedly in a loop and a
        // smaller squad must not keep card records from a larger one before it.
        ResetStaticData();
        json players = json::object();
        for (const Card& c : cards) {
            PlayerData record;
            record.PlayerID = c.id;
            // Kept different from the card's own id (card 5 gets 9005), so code that confuses the
            // two ids finds a wrong value instead of passing by accident.
            record.PlayerDataID = 9000 + c.id;
            record.Position = c.position;
            record.Rating = c.rating;
            record.Forename = "Ben";
            record.Surname = "Card" + std::to_string(c.id);
            // The dictionary is keyed by the card id, not by PlayerDataID. Later tests rely on
            // this when they change a record through PlayerDataDict[19] or PlayerDataDict[1]. The
            // card type is not copied into this static record, so a test that needs it there sets
            // it itself.
            StaticData::PlayerDataDict[c.id] = record;
            // JSON object keys must be strings, hence to_string on the id. The statistics are the
            // same for each card, which lets a test compare against fixed texts such as "11" for
            // the games played whichever player it opens.
            players[std::to_string(c.id)] = {{"PlayerID", c.id}, {"PlayerDataID", record.PlayerDataID}, {"CardType", c.cardType},
                                             {"GoalsScored", 7}, {"CleanSheets", 3}, {"Assists", 2}, {"GamesPlayed", 11}};
        }
        // An omitted line-up becomes sixteen empty places, so the account still has a line-up of
        // full length and every card counts as outside it.
        if (lineUp.empty()) lineUp.assign(16, -1);
        // Loads players, club and tactics as one customer record. Formation 1 is the stored one,
        // which the formation tests depend on. Captain 0 matches no card, as the ids built here
        // start at 1, and so stands for no captain.
        CustomerDataController::Instance().LoadCustomerRecord(
            {{"userdata", {{"GVX_Players", players}, {"GVX_Club", {{"Name", "Harbour Town"}}},
                           {"GVX_Tactics", {{"lineUp", lineUp}, {"inst", {{"formationid", 1}, {"captainid", captain}}}}}}}});
    }
    // Cards 1 to n, the first `keepers` of them goalkeepers and the rest centre backs. The rating
    // is 40 + id, so a higher id is a better player and expected orders can be read off the ids:
    // in squad(36, 2) cards 1 and 2 are keepers and card 36 leads with 76.
    static std::vector<Card> squad(int n, int keepers = 1) {
        std::vector<Card> cards;
        for (int i = 1; i <= n; ++i) cards.push_back({i, i <= keepers ? 1 : 4, 40 + i});
        return cards;
    }
    // Returns a copy of the account's player, which a test can put into an opening record without
    // holding on to the account's own entry. The id must be one the last account() call created.
    Player owned(std::int32_t id) { return GVXController::GVXaccount.Players().at(id); }
    // Looks below the modal panel by object name and gives a null pointer when no such modal is
    // there, which is why callers assert on it before going on. The pointer belongs to the open
    // modal, so it is fetched again after each close and reopen.
    GameObject* modal(const char* name) { return Find(shell().ModalPanel.get(), name); }
    // A copy of the sixteen entries taken at the time of the call, so it has to be called again
    // after an event to see a change. It dereferences the tactics and their line-up, so an account
    // must have been loaded first.
    std::vector<std::int32_t> lineUp() {
        std::vector<std::int32_t> ids;
        for (auto id : *GVXController::GVXaccount.Tactics()->lineUp) ids.push_back(id);
        return ids;
    }
};

}  // namespace

// Checks the three separate conditions for a release, one at a time. Each refused case breaks
// exactly one of them and meets the other two, so a failure points at the rule concerned.
TEST_F(ClubModals, TheReleaseButtonKeepsSixteenPlayersAKeeperAndSeasonPassCards) {
    struct Case { const char* what; std::vector<Card> cards; std::int32_t shown; bool releasable; };
    std::vector<Card> withPass = squad(18);
    // Index 5 is card 6. The squad has 18 players and card 6 is no keeper, so the card type is the
    // one thing that can refuse the release.
    withPass[5].cardType = 6;
    const Case cases[] = {
        {"17 players: 16 stay", squad(17), 5, true},
        {"16 players", squad(16), 5, false},
        {"the only keeper", squad(18, 1), 1, false},
        {"one of two keepers", squad(18, 2), 2, true},
        {"a season-pass card", withPass, 6, false},
    };
    for (const Case& c : cases) {
        account(c.cards);
        bus().Emit(PlayerProfileModalOpts(owned(c.shown), false));
        frame();
        GameObject* m = modal("PlayerProfileModal");
        ASSERT_TRUE(m) << c.what;
        // The rule and its display are checked separately: the method must give the answer, and
        // the button must be shown or hidden to match.
        EXPECT_EQ(m->GetComponent<PlayerProfileModal>()->CanReleasePlayer(), c.releasable) << c.what;
        EXPECT_EQ(Find(m, "Modal_Template/Content/PlayerInfoContainer/ReleasePlayerBtn")->activeSelf(), c.releasable) << c.what;
        // The modal is closed and a frame run before the next case, so that the next lookup by
        // name finds the newly opened modal and not this one.
        modals().CloseAllModal();
        frame();
    }
}

TEST_F(ClubModals, AKeeperShowsCleanSheetsAndOthersGoals) {
    account(squad(17));
    // Card 1 is the squad's single keeper and card 5 a centre back, so the two runs must show
    // opposite statistics while the appearances and the title follow the same pattern.
    for (std::int32_t id : {1, 5}) {
        bus().Emit(PlayerProfileModalOpts(owned(id), false));
        frame();
        GameObject* m = modal("PlayerProfileModal");
        const std::string stats = "Modal_Template/Content/PlayerContent/PlayerStats/";
        EXPECT_EQ(Find(m, stats + "Goals")->activeSelf(), id != 1);
        EXPECT_EQ(Find(m, stats + "CleanSheets")->activeSelf(), id == 1);
        EXPECT_EQ(Find(m, stats + "Apps/Apps/Apps")->GetComponent<ui::Text>()->text, "11");
        EXPECT_EQ(Find(m, "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text, "Ben Card" + std::to_string(id));
        modals().CloseAllModal();
        frame();
    }
}

// Each case opens the profile, then emits the event that follows the backend's answer, and checks
// the line-up, the captain and the events heard. The player is not taken out of the account's
// squad here, so the emptied entry is the work of the event's listeners alone.
TEST_F(ClubModals, AReleasedLineUpPlayerLeavesHisEntryAndACaptainIsPickedAgain) {
    // Released from the bench, from the pitch as captain, and from outside
    // the line-up: only a line-up player's entry is emptied.
    struct Case { std::int32_t id; std::int32_t captain; std::vector<std::string> heard; };
    for (const Case& c : {Case{14, 0, {"released 14", "removed from tactics"}},
                          Case{3, 3, {"released 3", "removed from tactics"}},
                          Case{17, 0, {"released 17"}}}) {
        std::vector<std::int32_t> ids;
        // Entry i holds card i + 1, so cards 1 to 16 are all fielded or on the bench and card 17
        // is the one player outside.
        for (int i = 1; i <= 16; ++i) ids.push_back(i);
        account(squad(17), ids, c.captain);
        heard.clear();
        bus().Emit(PlayerProfileModalOpts(owned(c.id), false));
        frame();
        auto* profile = modal("PlayerProfileModal")->GetComponent<PlayerProfileModal>();
        // The flag covers all sixteen entries, bench included, despite its name: card 14 sits at
        // entry 13 and must still set it. It is passed on with the release event below and decides
        // whether the line-up is touched.
        EXPECT_EQ(profile->playerIsInFirstTeam, c.id <= 16);
        // The backend's reply to the release arrives as its post-callback event.
        bus().Emit(ReleasePlayersCall(profile->playerIsInFirstTeam));
        frame();
        EXPECT_EQ(heard, c.heard) << c.id;
        const auto now = lineUp();
        // Two counts together describe the change: the released card must be gone, and exactly one
        // entry must have become -1 for a line-up player. For card 17 no entry may be empty, which
        // shows that the line-up was left alone.
        EXPECT_EQ(std::count(now.begin(), now.end(), c.id), 0) << c.id;
        EXPECT_EQ(std::count(now.begin(), now.end(), -1), c.id <= 16 ? 1 : 0) << c.id;
        // Checks just that the released captain no longer holds the role, not who follows him. It
        // is skipped for captain 0, where there was nobody to replace.
        if (c.captain) {
            EXPECT_NE(GVXController::GVXaccount.Tactics()->inst->captainid, c.captain);
        }
        EXPECT_EQ(modals().ModalCount(), 0) << "every modal closes";
    }
}

TEST_F(ClubModals, TheReleaseConfirmationNamesThePlayerAndHisPoints) {
    account(squad(17));
    // A braced list of pairs that each begin with a string becomes a JSON object, so this is a
    // table from card type to points. The same table serves all three sections, as the test does
    // not depend on the exact sum.
    const json tiers = {{"0", 100}, {"1", 200}, {"2", 300}, {"3", 400}, {"4", 500}, {"LimitedEdition", 600}};
    for (const char* table : {"BaseCardClubValuePoints", "CardClubValuePointsIncreases", "ClubValueBaseRating"})
        GVXMetaData::Sections[table] = tiers;
    bus().Emit(ReleasePlayerOpts(owned(5), false));
    frame();
    GameObject* m = modal("GenericModal");
    ASSERT_TRUE(m);
    EXPECT_EQ(Find(m, "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text, "Release player");
    const std::string body = Find(m, "Modal_Template/Content/ContentText")->GetComponent<ui::Text>()->text;
    EXPECT_NE(body.find("Card5"), std::string::npos) << body;
    const std::string label = Find(m, "Modal_Template/Buttons/ConfirmButton/ButtonText")->GetComponent<ui::Text>()->text;
    // The label must begin with a plus sign and must not be the "+-" that stands for unknown
    // points. The exact number is left open, so a change to the points formula does not break this
    // test.
    EXPECT_EQ(label.substr(0, 1), "+");
    EXPECT_NE(label, "+-") << "the points are known";
    // The metadata sections are shared by the whole process and the fixture's destructor resets
    // just the static data, so the test clears them itself.
    GVXMetaData::Sections.clear();
}

// Covers the list's contents and order, the paging text, a refused filter and finally the swap
// itself.
TEST_F(ClubModals, TheSwapListsPlayersOutsideTheLineUpFifteenToAPage) {
    // 20 cards out of the line-up: two pages, the best rated first; no
    // keeper is offered for an outfield entry on the pitch.
    std::vector<Card> cards = squad(36, 2);
    std::vector<std::int32_t> ids;
    for (int i = 1; i <= 16; ++i) ids.push_back(i);
    account(cards, ids);
    // The arguments are the entry's position mask, the id of the player shown, and the index in
    // the line-up. The index decides which entry is replaced, as the check on lineUp()[5] below
    // shows.
    bus().Emit(SwapPlayerModalOpts(4, 5, 5));
    frame();
    auto* swap = modal("SwapPlayerModal")->GetComponent<SwapPlayerModal>();
    ASSERT_TRUE(swap);
    // The member holds all candidates, not one page: 36 cards less the 16 in the line-up gives 20.
    // Divided by 15 that makes two pages, which the "1/2" below confirms.
    EXPECT_EQ(swap->bestPlayersPlayerList.size(), 20u);
    EXPECT_EQ(swap->bestPlayersPlayerList.front().PlayerID, 36) << "the highest rating first";
    for (const Player& p : swap->bestPlayersPlayerList) EXPECT_GT(p.PlayerID, 16) << "only players outside the line-up";
    EXPECT_EQ(Find(modal("SwapPlayerModal"), "Modal_Template/Content/PlayersAvailable/PlayerList/PageUI/PageNumber")
                  ->GetComponent<ui::Text>()->text.find("1/2") != std::string::npos, true);
    // On the pitch an outfield player cannot take the goalkeeper option.
    EXPECT_FALSE(swap->enabledOptions.at(1));
    // Index 1 is the goalkeeper option, disabled for this entry. Calling the method directly
    // bypasses the disabled control, so the method has to refuse by itself and leave the list of
    // 20 as it was.
    swap->UpdatePositionSelection(1);
    EXPECT_EQ(swap->bestPlayersPlayerList.size(), 20u) << "the refused option changes nothing";
    // The chosen candidate takes the entry.
    bus().Emit(SwapPlayerEvent(30));
    frame();
    EXPECT_EQ(lineUp()[5], 30);
    EXPECT_EQ(modals().ModalCount(), 0);
}

// Follows one keeper entry through a refused and an accepted swap, then uses the keeper who was
// replaced to fill a bench entry. The steps build on each other's line-up, so their order matters.
TEST_F(ClubModals, OnThePitchAKeeperIsSwappedOnlyForAKeeperAndABenchEntryTakesAnyone) {
    std::vector<Card> cards = squad(20, 1);
    // The squad's own keeper, card 1, is in the line-up, so without this card no swap of the
    // keeper entry could succeed.
    cards.push_back({21, 1, 60}); // a second keeper outside the line-up
    std::vector<std::int32_t> ids;
    for (int i = 1; i <= 16; ++i) ids.push_back(i);
    account(cards, ids);
    bus().Emit(SwapPlayerModalOpts(1, 1, 0));
    frame();
    auto* swap = modal("SwapPlayerModal")->GetComponent<SwapPlayerModal>();
    // The comparison i == 1 demands that the goalkeeper option is on and each other option off,
    // the reverse of an outfield entry.
    for (std::size_t i = 0; i < swap->enabledOptions.size(); ++i) EXPECT_EQ(swap->enabledOptions[i], i == 1) << i;
    bus().Emit(SwapPlayerEvent(18)); // an outfield player for the keeper: refused
    frame();
    EXPECT_EQ(lineUp()[0], 1);
    // An assertion rather than an expectation, because the next event is answered by the modal
    // still being open. If it had closed, the accepted swap below would tell nothing.
    ASSERT_EQ(modals().ModalCount(), 1) << "the modal stays open";
    bus().Emit(SwapPlayerEvent(21));
    frame();
    EXPECT_EQ(lineUp()[0], 21);

    // The mask 0xFFFF has all sixteen position bits set, which is how a bench entry accepts any
    // player. Entry 14 lies behind the pitch entries.
    bus().Emit(SwapPlayerModalOpts(0xFFFF, 14, 14));
    frame();
    swap = modal("SwapPlayerModal")->GetComponent<SwapPlayerModal>();
    for (bool on : swap->enabledOptions) EXPECT_TRUE(on);
    // Card 1 left the line-up when card 21 took entry 0, so he is a candidate again. On the bench
    // no rule about keepers stops him.
    bus().Emit(SwapPlayerEvent(1)); // the former keeper onto the bench
    frame();
    EXPECT_EQ(lineUp()[14], 1);
}

// Shows that the two kinds of entry treat an empty match differently: a keeper entry stays empty
// and shows its note, while an outfield entry falls back to the whole list.
TEST_F(ClubModals, AGoalkeeperSlotListsNoOutfieldPlayersEvenWhenNoKeeperIsLeft) {
    std::vector<std::int32_t> ids;
    for (int i = 1; i <= 16; ++i) ids.push_back(i);
    // Card 1 is the one keeper and is already in the line-up, so the candidates 17 to 20 are all
    // centre backs and none of them fits a keeper entry.
    account(squad(20, 1), ids);
    bus().Emit(SwapPlayerModalOpts(1, 1, 0));
    frame();
    auto* swap = modal("SwapPlayerModal")->GetComponent<SwapPlayerModal>();
    EXPECT_TRUE(swap->bestPlayersPlayerList.empty());
    EXPECT_TRUE(Find(modal("SwapPlayerModal"), "Modal_Template/Content/PlayersAvailable/NoPlayershop")->activeSelf());
    // An outfield entry whose position nobody plays lists every candidate.
    modals().CloseAllModal();
    frame();
    // The cards here have positions 1 and 4, so nobody matches 16384. The modal then offers all
    // four players outside the line-up instead of an empty list.
    bus().Emit(SwapPlayerModalOpts(16384, 10, 10));
    frame();
    swap = modal("SwapPlayerModal")->GetComponent<SwapPlayerModal>();
    EXPECT_EQ(swap->bestPlayersPlayerList.size(), 4u);
}

// --- Drawn in a window --------------------------------------------------------

#include "app/assets/AddressablesController.h"
#include "platform/math/ColorConversions.h"
#include "platform/ui/RectTransform.h"
#include "support/MesaLeakSuppressions.h"
#include "support/OverlayPixels.h"

#include <cmath>

namespace {
using testsupport::OverlayPixels;
// Shortens the colour comparison for the tests below. The default tolerance of 0.08 allows for
// small differences in drawing; a call may widen it, as the position picker does with 0.15.
bool near(const Color& a, const Color& b, float tolerance = 0.08f) { return OverlayPixels::Near(a, b, tolerance); }

// Adds drawing and pixel checks to the account fixture. OverlayPixels supplies Draw and the
// helpers that read a region of the picture, while ClubModals still supplies the account and the
// modals.
struct ClubModalScreenshot : ClubModals, OverlayPixels {
    ClubModalScreenshot() : OverlayPixels("club modals", "club-modal-frames") {
        // The asset controller has to exist before a modal asks for player cards. Plain ClubModals
        // tests have none, so those that need loaded cards create their own.
        GameObject::Create("Assets")->AddComponent<AddressablesController>();
    }
};
}  // namespace

TEST_F(ClubModalScreenshot, TheProfileAndTheSwapList) {
    std::vector<std::int32_t> ids;
    for (int i = 1; i <= 16; ++i) ids.push_back(i);
    account(squad(24, 2), ids);
    bus().Emit(PlayerProfileModalOpts(owned(5), false));
    // Ten frames rather than one, because player cards are loaded over several frames and the
    // picture should be taken when the modal has settled.
    for (int i = 0; i < 10; ++i) frame();
    GameObject* profile = modal("PlayerProfileModal");
    ASSERT_TRUE(profile);
    const render::Texture& p = Draw("player-profile");
    EXPECT_GT(Brightest(p, Find(profile, "Modal_Template/TopPanel/Text")), 0.7f);
    EXPECT_GT(Brightest(p, Find(profile, "Modal_Template/Content/PlayerContent/PlayerStats/Goals/Goals")), 0.7f);
    // Either sign is enough: the red of the button at its centre, or a bright label. The centre
    // pixel may fall on a letter of the label, where the background colour cannot be read.
    EXPECT_TRUE(near(Centre(p, Find(profile, "Modal_Template/Content/PlayerInfoContainer/ReleasePlayerBtn")),
                     *ColorConversions::ParseHex("#C0392B")) ||
                Brightest(p, Find(profile, "Modal_Template/Content/PlayerInfoContainer/ReleasePlayerBtn/ButtonText")) > 0.7f);
    modals().CloseAllModal();
    frame();

    bus().Emit(SwapPlayerModalOpts(4, 5, 5));
    for (int i = 0; i < 10; ++i) frame();
    GameObject* swap = modal("SwapPlayerModal");
    ASSERT_TRUE(swap);
    const render::Texture& s = Draw("swap-player");
    EXPECT_GT(Brightest(s, Find(swap, "Modal_Template/Content/PlayersAvailable/PlayerList/Title")), 0.7f);
    EXPECT_GT(Brightest(s, Find(swap, "Modal_Template/Content/PlayersAvailable/PlayerList/PageUI/PageNumber")), 0.6f);
    EXPECT_TRUE(near(Centre(s, Find(swap, "Modal_Template/Content/PlayerInfoContainer/ActionButtons/RemovePlayer")),
                     *ColorConversions::ParseHex("#C0392B")) ||
                Brightest(s, Find(swap, "Modal_Template/Content/PlayerInfoContainer/ActionButtons/RemovePlayer/ButtonText")) > 0.7f);
    modals().CloseAllModal();
    frame();

    // Opened by its modal number, as it needs no opening record; it reads what it shows from the
    // account.
    modals().ShowModal(M::SquadCapSell);
    for (int i = 0; i < 5; ++i) frame();
    GameObject* cap = modal("SquadCapSellModal");
    ASSERT_TRUE(cap);
    const render::Texture& c = Draw("squad-cap-sell");
    const std::string row = "Modal_Template/Content/CustomSell/Viewport/OptionsPanel/CardBox/";
    EXPECT_GT(Brightest(c, Find(cap, row + "RewardTitle")), 0.7f);
    EXPECT_GT(Brightest(c, Find(cap, row + "Buttons/Sell5/ButtonText")), 0.6f);
    EXPECT_GT(Brightest(c, Find(cap, "Modal_Template/TopPanel/CurrentPlayers/Title")), 0.6f);
}

// --- The squad-cap sale ---------------------------------------------------------

#include "ui/modals/club/SquadCapSellModal.h"

namespace {
// Cards of one type each: `silver` silver ones (ids from 1) and the rest green.
std::vector<Card> typed(int total, int silver, int keepers = 2) {
    std::vector<Card> cards;
    // Silver cards take the low ids and keepers the last ones, so with the default two keepers a
    // sale of low ids does not touch them. typed(40, 20) gives silver 1 to 20, green 21 to 40 and
    // keepers 39 and 40, with card 20 the best silver at 60.
    for (int i = 1; i <= total; ++i) cards.push_back({i, i > total - keepers ? 1 : 4, 40 + i, i <= silver ? 0 : 1});
    return cards;
}
// Finds one sale button by its row and batch size. The layout names the first row "CardBox" and
// the later ones "CardBox (1)", "CardBox (2)" and so on, so row 0 needs its own case. The row and
// batch must exist in the layout, since the result is dereferenced at once.
ui::Button* sell(GameObject* m, int row, int batch) {
    const std::string box = row == 0 ? "CardBox" : "CardBox (" + std::to_string(row) + ")";
    return shelltest::MenuShellScene::Find(m, "Modal_Template/Content/CustomSell/Viewport/OptionsPanel/" + box + "/Buttons/Sell" +
                                                  std::to_string(batch))
        ->GetComponent<ui::Button>();
}
}  // namespace

// The button looks at the whole squad after a full batch, and more than 16 must remain: 27 - 10 =
// 17 is enabled, but 26 - 10 = 16 is not. A batch of 25 out of 30 would leave 5.
TEST_F(ClubModals, SellButtonsKeepMoreThanSixteenPlayersAfterAFullBatch) {
    struct Case { int owned; int silver; int batch; bool enabled; };
    for (const Case& c : {Case{30, 12, 10, true}, Case{30, 12, 25, false}, Case{26, 12, 10, false}, Case{27, 12, 10, true},
                          Case{30, 12, 5, true}}) {
        account(typed(c.owned, c.silver));
        modals().ShowModal(M::SquadCapSell);
        frame();
        GameObject* m = modal("SquadCapSellModal");
        ASSERT_TRUE(m);
        // Row 0 is the silver row, of which each case owns 12. The batches of 5 and 10 can
        // therefore be filled, and the squad size alone decides between them.
        EXPECT_EQ(sell(m, 0, c.batch)->interactable(), c.enabled) << c.owned << " owned, sell " << c.batch;
        modals().CloseAllModal();
        frame();
    }
}

// Calls the sale's checks directly and reads the outcome from the toasts, since a refused sale
// changes nothing else that could be observed.
TEST_F(ClubModals, ABatchTakesTheBestOfItsTypeOutsideTheLineUpAndKeepsAKeeper) {
    // Three of the twenty silver cards, and the best three, are placed in the line-up. That makes
    // a batch that ignored the line-up easy to tell from one that respects it.
    account(typed(40, 20), {20, 19, 18, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    std::vector<std::string> toasts;
    // Toasts go through a replaceable function. The test puts in its own, so that the messages can
    // be compared as text and in order.
    ServerCallServices::ShowToast = [&](const std::string& t) { toasts.push_back(t); };
    modals().ShowModal(M::SquadCapSell);
    frame();
    auto* m = modal("SquadCapSellModal")->GetComponent<SquadCapSellModal>();
    // The keepers are the two last green cards: selling both is refused.
    EXPECT_FALSE(SquadCapSellModal::ValidateGK({39, 40}));
    // Selling one of the two keepers is allowed because the other remains; the rule looks at who
    // is left, not at whether a keeper is sold.
    EXPECT_TRUE(SquadCapSellModal::ValidateGK({39}));
    m->ValidatePlayerSelling({39, 40}, CardConstants::PlayerCardType::Green);
    EXPECT_EQ(toasts.back(), "Your squad needs a goalkeeper.");
    // Cards 1 to 30 of 40 would leave 10 players. Both keepers are among those left, so the keeper
    // rule is satisfied and the message must come from the squad size.
    std::vector<std::int32_t> many(30);
    std::iota(many.begin(), many.end(), 1);
    m->ValidatePlayerSelling(many, CardConstants::PlayerCardType::Silver);
    EXPECT_EQ(toasts.back(), "A squad needs at least 16 players.");
    // A batch of 25 silver finds only 17 outside the line-up (20, 19 and 18 stay).
    toasts.clear();
    // There are 20 silver cards and 3 of them are in the line-up, so 17 can go. 40 - 17 = 23
    // players would remain, and the shortage of silver cards is therefore the first thing
    // reported.
    m->ReleaseCurrentSelectedPlayers(25, CardConstants::PlayerCardType::Silver);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.front(), "Only 17 players can be sold.");
}

// The modal stays open while the account changes beneath it. It must take its new numbers from the
// account when the event arrives, not from what it counted when it was opened.
TEST_F(ClubModals, AfterASaleTheCountsReadTheAccountsNewSquad) {
    account(typed(30, 12));
    modals().ShowModal(M::SquadCapSell);
    frame();
    GameObject* m = modal("SquadCapSellModal");
    // The backend's reply removed five silver cards; its event arrives.
    json record = {{"GVX_Players", json::object()}};
    // Builds the new record from the current players without cards 1 to 5, which are all silver.
    // That leaves 25 players and 12 - 5 = 7 silver ones, the two numbers checked below.
    for (const auto& [id, p] : GVXController::GVXaccount.Players())
        if (id > 5) record["GVX_Players"][std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", p.PlayerDataID},
                                                                  {"CardType", static_cast<int>(p.CardType)}};
    CustomerDataController::Instance().LoadCustomerRecord({{"userdata", record}});
    // Loading the record changes the account; this event is what makes the open modal read it. The
    // texts are checked straight after it, without a frame in between.
    bus().Emit(RefreshCardsCount(CardConstants::PlayerCardType::Silver));
    EXPECT_EQ(Find(m, "Modal_Template/TopPanel/CurrentPlayers/Title")->GetComponent<ui::Text>()->text, "Players: 25/500");
    EXPECT_EQ(Find(m, "Modal_Template/Content/CustomSell/Viewport/OptionsPanel/CardBox/Contents/BottomPanelPlayers/Title")
                  ->GetComponent<ui::Text>()->text,
              "Owned: 7");
    EXPECT_FALSE(sell(m, 0, 10)->interactable()) << "25 owned: a batch of 10 would leave 15";
}

// --- Tactics dialogs --------------------------------------------------------------

#include "ui/club/tactics/TacticsEvents.h"
#include "ui/modals/club/TacticsModals.h"

namespace {
// Records the formation number of each change event, so a test can tell one announcement from
// several.
struct Formations {
    std::vector<int> heard;
    void on(const TacticsChange& e) { heard.push_back(e.formationID); }
};
// Reads the formation stored in the account, as opposed to the one highlighted in the modal. The
// two differ between a choice and its confirmation.
std::int32_t formationNow() { return GVXController::GVXaccount.Tactics()->inst->formationid; }
}  // namespace

// First checks which formation is current at each stage of the tutorial, then the normal path of
// choosing and confirming.
TEST_F(ClubModals, TheFormationIsWrittenOnConfirmationAndATutorialStageSetsItsOwn) {
    Formations f;
    bus().AddListener(&f, &Formations::on);
    using Stage = TacticsFormationModalOpts::InitialSetup;
    struct Case { Stage stage; int shown; };
    // The first three stages replace the stored formation 1 with their own, 0 or 4, as soon as the
    // modal opens; formationNow() below proves that it is written and not just displayed. Stage
    // None keeps what is stored.
    for (const Case& c : {Case{Stage::SelectingFormation, 0}, Case{Stage::SelectingPlayStyle, 4}, Case{Stage::ConfirmingChanges, 4},
                          Case{Stage::None, 1}}) {
        // Reloaded for each case, because a tutorial stage writes to the account and the following
        // case must again start from formation 1.
        account(squad(17));  // formation 1 stored
        bus().Emit(TacticsFormationModalOpts(c.stage));
        frame();
        GameObject* m = modal("TacticsFormationModal");
        ASSERT_TRUE(m);
        const std::string box = "Modal_Template/Content/OptionsContainer/CosmeticContainer/ScrollView/Viewport/Formations/Container/Formation " +
                                std::to_string(c.shown);
        ASSERT_TRUE(Find(m, box)) << box;
        EXPECT_TRUE(Find(m, box + "/CellHighlight")->activeSelf());
        EXPECT_FALSE(Find(m, box)->GetComponent<ui::Button>()->interactable()) << "the current formation is not clickable";
        EXPECT_EQ(formationNow(), c.shown);
        modals().CloseAllModal();
        frame();
    }
    // A choice changes the account only when confirmed.
    account(squad(17));
    bus().Emit(TacticsFormationModalOpts());
    frame();
    GameObject* m = modal("TacticsFormationModal");
    const std::string boxes = "Modal_Template/Content/OptionsContainer/CosmeticContainer/ScrollView/Viewport/Formations/Container/";
    EXPECT_EQ(Find(m, boxes + "Formation 4/Title")->GetComponent<ui::Text>()->text, "4-3-3");
    // Runs the click handler of another formation. The account must still say 1 afterwards, while
    // the box of formation 1 becomes clickable again because it is no longer the selected one.
    Find(m, boxes + "Formation 4")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(formationNow(), 1);
    EXPECT_TRUE(Find(m, boxes + "Formation 1")->GetComponent<ui::Button>()->interactable()) << "not a new user: the old one may be chosen again";
    // The listener has been registered since the start and heard the tutorial cases as well.
    // Clearing it here means the exact comparison below covers the confirmation alone.
    f.heard.clear();
    Find(m, "Modal_Template/Buttons/ConfirmButton")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(formationNow(), 4);
    EXPECT_EQ(f.heard, std::vector<int>{4});
    // f is a local object and the bus holds a pointer to it, so it is removed before the test
    // ends.
    bus().RemoveListener(&f, &Formations::on);
}

// Covers the plural and singular wording, a full line-up without a message, and a player who
// appears twice.
TEST_F(ClubModals, TheValidationListCountsTheEmptyPlaces) {
    // The validation names no reason but an empty place, so no card is
    // listed, not even for a footballer fielded twice.
    struct Case { int filled; const char* text; bool twice; };
    for (const Case& c : {Case{13, "3 places of your line-up are empty.", false}, Case{15, "1 place of your line-up is empty.", false},
                          Case{16, nullptr, false}, Case{16, nullptr, true}, Case{15, "1 place of your line-up is empty.", true}}) {
        std::vector<std::int32_t> ids(16, -1);
        for (int i = 0; i < c.filled; ++i) ids[static_cast<std::size_t>(i)] = i + 1;
        // Entry 9 gets the card of entry 3, so card 4 is fielded twice and card 10 not at all. The
        // number of filled entries does not change, so the text has to be the same as without the
        // duplicate.
        if (c.twice) ids[9] = ids[3];
        account(squad(17), ids);
        modals().ShowModal(M::TacticsInvalid);
        frame();
        frame();
        GameObject* m = modal("TacticsInvalidModal");
        ASSERT_TRUE(m);
        GameObject* text = Find(m, "Modal_Template/Content/EmptySlotsText");
        // A null text in the case means that the note must be hidden. The text itself is compared
        // only when one is expected, since a null pointer could not be compared with it.
        EXPECT_EQ(text->activeSelf(), c.text != nullptr) << c.filled;
        if (c.text) {
            EXPECT_EQ(text->GetComponent<ui::Text>()->text, c.text);
        }
        EXPECT_FALSE(Find(m, "Modal_Template/Content/Lineup")->activeSelf()) << c.filled << (c.twice ? " twice" : "");
        modals().CloseAllModal();
        frame();
    }
}

// Two ways out of the save modal: the backend's event, which also tells the user, and the Cancel
// button.
TEST_F(ClubModals, TheSaveModalClosesWhenTheBackendHasTheTactics) {
    account(squad(17));
    std::vector<std::string> toasts;
    ServerCallServices::ShowToast = [&](const std::string& t) { toasts.push_back(t); };
    modals().ShowModal(M::SaveTactics);
    frame();
    frame();
    ASSERT_TRUE(modals().CheckModalActive(M::SaveTactics));
    bus().Emit(SaveTactics());  // the save request's post-callback event
    frame();
    EXPECT_FALSE(modals().CheckModalActive(M::SaveTactics));
    // Comparing the whole list shows that the message came exactly once and that nothing else was
    // reported during the save.
    EXPECT_EQ(toasts, std::vector<std::string>{"Tactics saved"});
    modals().ShowModal(M::SaveTactics);
    frame();
    frame();
    Find(modal("SaveTacticsModal"), "Modal_Template/Buttons/Cancel")->GetComponent<ui::Button>()->onClick.Invoke();
    // Checked without a frame in between: cancelling must take the modal out of the active ones at
    // once.
    EXPECT_FALSE(modals().CheckModalActive(M::SaveTactics));
}

TEST_F(ClubModalScreenshot, TheFormationChoiceAndTheSave) {
    account(squad(17));
    bus().Emit(TacticsFormationModalOpts());
    frame();
    GameObject* m = modal("TacticsFormationModal");
    ASSERT_TRUE(m);
    const render::Texture& f = Draw("tactics-formation");
    const std::string boxes = "Modal_Template/Content/OptionsContainer/CosmeticContainer/ScrollView/Viewport/Formations/Container/";
    EXPECT_GT(Brightest(f, Find(m, boxes + "Formation 4/Title")), 0.7f);
    // The current formation's box is ringed in gold.
    const ui::Rect current = OnScreen(Find(m, boxes + "Formation 1"));
    // Samples two pixels inside the left edge at half height, where the ring runs and no title or
    // picture is in the way. Formation 1 is the one account() stores.
    EXPECT_TRUE(near(f.GetPixel(static_cast<int>(current.x + 2), static_cast<int>(current.y + current.height / 2)),
                     *ColorConversions::ParseHex("#E8B923")));
    modals().CloseAllModal();
    frame();
    modals().ShowModal(M::SaveTactics);
    frame();
    frame();
    GameObject* save = modal("SaveTacticsModal");
    ASSERT_TRUE(save);
    const render::Texture& s = Draw("save-tactics");
    EXPECT_TRUE(near(Centre(s, Find(save, "Modal_Template/Buttons/Save")), *ColorConversions::ParseHex("#2E9E5B")) ||
                Brightest(s, Find(save, "Modal_Template/Buttons/Save/ButtonText")) > 0.7f);
    EXPECT_GT(Brightest(s, Find(save, "Modal_Template/Content/ContentText")), 0.7f);
}

// --- Stadium upgrades ---------------------------------------------------------------

#include "ui/modals/club/StadiumUpgradeOpts.h"

TEST_F(ClubModals, TheFinishEarlyConfirmationShowsTheTimeLeftAndTheBackendsPrice) {
    // 90 minutes and 30 seconds left of a level-2 upgrade.
    account(squad(17));
    const std::int64_t now = CustomerDataController::Instance().ServerTimeMilliseconds();
    // Loading a record replaces the squad, so the present players are copied into it before the
    // stadium's data is added. Otherwise the account would be left with no players.
    json record = {{"GVX_Players", json::object()}};
    for (const auto& [id, p] : GVXController::GVXaccount.Players())
        record["GVX_Players"][std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", p.PlayerDataID}, {"CardType", 0}};
    // BuildTime is the moment the upgrade ends, in milliseconds of server time: (90 * 60 + 30) *
    // 1000 = 5,430,000 from now. The extra 30 seconds give the test time to run; at exactly 90
    // minutes the clock could already read 01:29 and the price fall by a quarter.
    record["GVX_Facility"] = {{"Level", 1}, {"UpgradeTargetLevel", 2}, {"BuildTime", now + (90 * 60 + 30) * 1000}};
    CustomerDataController::Instance().LoadCustomerRecord({{"userdata", record}});
    bus().Emit(FinishStadiumUpgradeEarlyOpts(1, 2, 0));
    frame();
    GameObject* m = modal("GenericModal");
    ASSERT_TRUE(m);
    EXPECT_EQ(Find(m, "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text, "Finish level 2 now");
    const std::string left = Find(m, "Modal_Template/Content/ContentText")->GetComponent<ui::Text>()->text;
    // Only hours and minutes are compared, as the seconds after them depend on how long the test
    // has been running.
    EXPECT_EQ(left.substr(0, 5), "01:30") << left;
    // Ten credits per started quarter hour: seven quarters.
    EXPECT_EQ(Find(m, "Modal_Template/Buttons/ConfirmButton/ButtonText")->GetComponent<ui::Text>()->text, "70");

    modals().CloseAllModal();
    frame();
    bus().Emit(StartStadiumUpgradeOpts(2));
    frame();
    m = modal("GenericModal");
    EXPECT_EQ(Find(m, "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text, "Upgrade to level 2");
    EXPECT_TRUE(Find(m, "Modal_Template/Buttons/x_Button_Cash")->activeSelf()) << "the start is paid in cash";
}

// --- Training -------------------------------------------------------------------------

#include "ui/modals/club/TrainingModals.h"

// A plain test without the shell, as the function is static and depends on its argument alone.
// Combined masks such as 112 (64 + 32 + 16) must land in one group, and a mask of 0, which names
// no position, ends in group 3.
TEST(TrainingDrillGroups, EachPositionMaskHasItsGroup) {
    struct Case { std::int32_t mask; std::int32_t group; };
    for (const Case& c : {Case{1, 0}, Case{32, 1}, Case{112, 1}, Case{4, 1}, Case{2048, 2}, Case{256, 2}, Case{16384, 3},
                          Case{9344, 3}, Case{0, 3}})
        EXPECT_EQ(TrainingDrillsSelectionModal::GetTrainingDrillPositionBasedOnPlayerPosition(c.mask), c.group) << c.mask;
}

TEST_F(ClubModals, TheDrillChoiceShowsTheGroupsTwoDrillsForTheFacilityLevel) {
    account(squad(17));
    // In each entry the first number is the drill's group and the last its length, 0 for short and
    // 1 for long. The player opened below has mask 4 and so belongs to group 1: the forward drill
    // is skipped, and "drill-def-other" loses to the short drill listed before it.
    StaticData::TrainingDrills = {{1, "drill-def-short", 7, 0}, {1, "drill-def-long", 8, 1}, {3, "drill-fwd-short", 9, 0},
                                  {1, "drill-def-other", 10, 0}};
    FacilitiesDataJSONobj level1;
    // Durations are in milliseconds: 7,200,000 is two hours, shown below as "0d: 2h: 0m: 0s", and
    // 86,400,000 is one day. The two boosts differ so that a swap of the drills' values would be
    // noticed.
    level1.Drill1Duration = 7'200'000;
    level1.Drill2Duration = 86'400'000;
    level1.Drill1Boost = 2;
    level1.Drill2Boost = 5;
    level1.BoostDuration = 3;
    // One entry, which serves facility level 1. The level itself comes from the account record
    // loaded next, so both are needed for the drills' durations and boosts to appear.
    StaticData::FacilitiesUpgradeData = {level1};
    json record = {{"GVX_Players", json::object()}, {"GVX_Facility_Level", 1}};
    for (const auto& [id, p] : GVXController::GVXaccount.Players())
        record["GVX_Players"][std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", p.PlayerDataID}, {"CardType", 0}};
    CustomerDataController::Instance().LoadCustomerRecord({{"userdata", record}});
    bus().Emit(TrainingDrillsSelectionModalOpts(5, 2)); // a centre back
    frame();
    GameObject* m = modal("TrainingDrillsSelectionModal");
    ASSERT_TRUE(m);
    auto* drills = m->GetComponent<TrainingDrillsSelectionModal>();
    // Both pointers are asserted before use, since a group without a drill of one length would
    // have nothing to point to.
    ASSERT_TRUE(drills->shortDrill && drills->longDrill);
    EXPECT_EQ(drills->shortDrill->Name, "drill-def-short") << "the first of its group and length";
    EXPECT_EQ(drills->longDrill->Name, "drill-def-long");
    const std::string box = "Modal_Template/Content/DrillContainer/";
    EXPECT_EQ(Find(m, box + "Drill1/DrillDuration/Duration/Time")->GetComponent<ui::Text>()->text, "0d: 2h: 0m: 0s");
    EXPECT_EQ(Find(m, box + "Drill2/DrillInfoContainer/BoostInfo/BoostNumber")->GetComponent<ui::Text>()->text, "+5 rating");
    EXPECT_EQ(Find(m, box + "Drill1/DrillInfoContainer/BoostInfo/Duration")->GetComponent<ui::Text>()->text, "for 3 matches");
    // Starts the long drill through its button. The modal has to close on its own after that,
    // without waiting for a reply from the backend.
    Find(m, box + "Drill2/DrillInfoContainer/x_Button_Primary")->GetComponent<ui::Button>()->onClick.Invoke();
    frame();
    EXPECT_EQ(modals().ModalCount(), 0) << "the modal closes as the drill is asked for";
}

TEST_F(ClubModalScreenshot, TheDrillChoice) {
    account(squad(17));
    // One drill per length is enough here, as the choice between several is tested above and this
    // test looks at the drawing.
    StaticData::TrainingDrills = {{1, "Tackling drills", 7, 0}, {1, "Defensive shape", 8, 1}};
    FacilitiesDataJSONobj level1;
    level1.Drill1Duration = 7'200'000;
    level1.Drill2Duration = 86'400'000;
    level1.Drill1Boost = 2;
    level1.Drill2Boost = 5;
    level1.BoostDuration = 3;
    StaticData::FacilitiesUpgradeData = {level1};
    json record = {{"GVX_Players", json::object()}, {"GVX_Facility_Level", 1}};
    for (const auto& [id, p] : GVXController::GVXaccount.Players())
        record["GVX_Players"][std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", p.PlayerDataID}, {"CardType", 0}};
    CustomerDataController::Instance().LoadCustomerRecord({{"userdata", record}});
    bus().Emit(TrainingDrillsSelectionModalOpts(5, 2));
    for (int i = 0; i < 5; ++i) frame();
    GameObject* m = modal("TrainingDrillsSelectionModal");
    ASSERT_TRUE(m);
    const render::Texture& d = Draw("training-drills");
    const std::string box = "Modal_Template/Content/DrillContainer/";
    EXPECT_GT(Brightest(d, Find(m, box + "Drill1/Text")), 0.7f);
    EXPECT_GT(Brightest(d, Find(m, box + "Drill2/DrillDuration/Duration/Time")), 0.5f);
    EXPECT_TRUE(near(Centre(d, Find(m, box + "Drill1/DrillInfoContainer/x_Button_Primary")), *ColorConversions::ParseHex("#2E9E5B")) ||
                Brightest(d, Find(m, box + "Drill1/DrillInfoContainer/x_Button_Primary/ButtonText")) > 0.7f);
}

// The training upgrade's confirmation, opened by its number: its panel,
// its text and its "COMPLETE" button drawn; a tap beside it leaves it open.
TEST_F(ClubModalScreenshot, TheTrainingUpgrade) {
    account(squad(17));
    modals().ShowModal(UIConstants::Modal::TrainingUpgrade);
    for (int i = 0; i < 5; ++i) frame();
    GameObject* m = modal("TrainingUpgradeModal");
    ASSERT_TRUE(m);
    const render::Texture& d = Draw("training-upgrade");
    const ui::Rect panel = OnScreen(Find(m, "Modal_Template"));
    // Four pixels in from the left edge at half height is panel background, clear of the text. The
    // button below is sampled three pixels in from its corner for the same reason, so the exact
    // colour can be required without the alternative of a bright label.
    EXPECT_TRUE(near(At(d, panel.x + 4, panel.y + panel.height / 2), Hex("#1C2A44"))) << "the panel";
    EXPECT_GT(Brightest(d, Find(m, "Modal_Template/Content/ContentText")), 0.7f) << "its text";
    const ui::Rect confirm = OnScreen(Find(m, "Modal_Template/Buttons/ConfirmButton"));
    EXPECT_TRUE(near(At(d, confirm.x + 3, confirm.y + 3), Hex("#2E9E5B"))) << "the confirm button";
    EXPECT_GT(Brightest(d, Find(m, "Modal_Template/Buttons/ConfirmButton/ButtonText")), 0.7f);
    EXPECT_FALSE(m->GetComponent<TrainingUpgradeModal>()->CanClick) << "a tap beside it does not close it";
}

// --- The draft --------------------------------------------------------------------------

#include "ui/modals/club/DraftModals.h"

namespace {
// A candidate the account does not own, made as a static record and not through account(). Ids
// from 8000 upwards keep its PlayerDataID apart from those of the squad, which start at 9001. The
// card type is stored as a plain number here.
PlayerData candidateRecord(std::int32_t id, std::int32_t rating, CardConstants::PlayerCardType type) {
    PlayerData p;
    p.PlayerID = id;
    p.PlayerDataID = 8000 + id;
    p.Rating = rating;
    p.Position = 16384;
    p.CardType = static_cast<std::int32_t>(type);
    p.Forename = "Dan";
    p.Surname = "Draft" + std::to_string(id);
    return p;
}
// Prices by card type: silver 10, green 20, blue 35, purple 60, gold 100, with three levels for
// each of the five types. Both tables are shared by the whole process, so tests that call this
// clear Sections and PlayerData when they are done.
void draftCosts() {
    GVXMetaData::Sections["BaseCardClubValuePoints"] = {{"0", 10}, {"1", 20}, {"2", 35}, {"3", 60}, {"4", 100}, {"LimitedEdition", 150}};
    GVXMetaData::PlayerData = PlayerDataContainer{};
    for (int type = 0; type <= 4; ++type) GVXMetaData::PlayerData.CardTypeCriteria[type].MaxLevel = 3;
}
// Keeps the last event of each kind: the points as {remaining, spent} and the number of players
// handed back.
struct DraftHeard {
    std::vector<std::int64_t> points;
    std::size_t chosen = 0;
    void onPoints(const UpdateDraftPoints& e) { points = {e.DraftPointsRemaining, e.DraftPointsSpent}; }
    void onPlayers(const DisplayDraftPlayers& e) { chosen = e.SelectedDraftPlayers.size(); }
};
}  // namespace

// Follows the point balance through adding, a refused addition, removing and confirming. Starting
// with 135 makes gold plus blue (100 + 35) fit exactly, so the limit itself is tested.
TEST_F(ClubModals, DraftLevelsCostTheirCardTypeAndThePointsNeverGoBelowZero) {
    account(squad(17));
    draftCosts();
    using T = CardConstants::PlayerCardType;
    DraftList candidates = {{candidateRecord(301, 70, T::Blue), 1}, {candidateRecord(302, 90, T::Gold), 1},
                            {candidateRecord(303, 60, T::Silver), 1}};
    bus().Emit(SelectDraftPlayerModalOpts(candidates, 135, 0, 9));
    frame();
    GameObject* m = modal("SelectDraftPlayerModal");
    ASSERT_TRUE(m);
    auto* draft = m->GetComponent<SelectDraftPlayerModal>();
    // The candidates were passed as blue, gold, silver; the modal orders them by rating as 90, 70,
    // 60. The indices used from here on follow that order.
    ASSERT_EQ(draft->draftPlayerSelects.size(), 3u);
    EXPECT_EQ(draft->draftPlayerSelects[0]->playerData.PlayerID, 302) << "the best rated is the star";
    const std::string stars = "Modal_Template/Content/DraftOptions/CardContainer/StarPlayer/StarPlayerTitle";
    EXPECT_EQ(Find(m, stars)->GetComponent<ui::Text>()->text, "Elite player") << "a gold star";
    // References to the modal's own entries, valid as long as the modal stays open.
    DraftPlayerSelect& gold = *draft->draftPlayerSelects[0];
    DraftPlayerSelect& blue = *draft->draftPlayerSelects[1];
    draft->OnInitialDraftAdd(gold);  // 100 of 135
    EXPECT_EQ(draft->draftPointsRemaining, 35);
    draft->OnInitialDraftAdd(blue);  // 35: exactly enough
    EXPECT_EQ(draft->draftPointsRemaining, 0);
    EXPECT_EQ(draft->draftPointsSpent, 135);
    // Nothing is left of the points, so silver at 10 is refused. A null level shows that he was
    // not entered at all, which is different from the 0 that a removed player keeps.
    draft->OnInitialDraftAdd(*draft->draftPlayerSelects[2]);  // 10 more than there is: nothing
    EXPECT_EQ(draft->SelectedLevel(draft->draftPlayerSelects[2]->playerData), nullptr);
    // The blue player's 35 points come back and spending falls to 100. His entry remains with
    // level 0, so the second removal below must notice this and not pay him out again.
    draft->OnRemoveDraftPlayer(blue);
    EXPECT_EQ(draft->draftPointsRemaining, 35);
    ASSERT_NE(draft->SelectedLevel(blue.playerData), nullptr);
    EXPECT_EQ(*draft->SelectedLevel(blue.playerData), 0) << "the entry stays at 0";
    draft->OnRemoveDraftPlayer(blue);  // nothing left to remove
    EXPECT_EQ(draft->draftPointsRemaining, 35);
    // Registered only now, so that the point events of the earlier steps are not recorded and the
    // values below are those of the confirmation.
    DraftHeard heard;
    bus().AddListener(&heard, &DraftHeard::onPoints);
    bus().AddListener(&heard, &DraftHeard::onPlayers);
    draft->OnConfirm();
    // 135 - 100 = 35 remaining and 100 spent on gold. Two players are handed back: gold at level 1
    // and blue at level 0; silver was not entered.
    EXPECT_EQ(heard.points, (std::vector<std::int64_t>{35, 100}));
    EXPECT_EQ(heard.chosen, 2u) << "the entry at 0 is handed back too";
    bus().RemoveListener(&heard, &DraftHeard::onPoints);
    bus().RemoveListener(&heard, &DraftHeard::onPlayers);
    GVXMetaData::Sections.clear();
    GVXMetaData::PlayerData = PlayerDataContainer{};
}

TEST_F(ClubModals, TheDraftConfirmationCountsEachPlayerOnceAndWarnsOfWhatIsLeft) {
    account(squad(17));
    draftCosts();
    using T = CardConstants::PlayerCardType;
    struct Case { DraftList players; std::int64_t value; const char* text; const char* warning; };
    const Case cases[] = {
        {{{candidateRecord(301, 70, T::Blue), 3}}, 35, "1 player for 35 draft points", "0 draft points will be left."},
        {{{candidateRecord(301, 70, T::Blue), 1}, {candidateRecord(303, 60, T::Silver), 1}}, 44, "2 players for 45 draft points", nullptr},
    };
    for (const Case& c : cases) {
        // Club_Value is the amount the cost is set against. In the second case it is 44 against a
        // cost of 35 + 10 = 45, so there is no remainder to name and the warning must be hidden.
        json record = {{"GVX_Players", json::object()}, {"Club_Value", c.value}};
        for (const auto& [id, p] : GVXController::GVXaccount.Players())
            record["GVX_Players"][std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", p.PlayerDataID}, {"CardType", 0}};
        CustomerDataController::Instance().LoadCustomerRecord({{"userdata", record}});
        bus().Emit(ConfirmDraftSelectionModalOpts(c.players, false));
        frame();
        GameObject* m = modal("ConfirmDraftSelectionModal");
        ASSERT_TRUE(m);
        EXPECT_EQ(Find(m, "Modal_Template/Text")->GetComponent<ui::Text>()->text, c.text);
        GameObject* warning = Find(m, "Modal_Template/WarningText");
        EXPECT_EQ(warning->activeSelf(), c.warning != nullptr);
        if (c.warning) {
            EXPECT_EQ(warning->GetComponent<ui::Text>()->text, c.warning);
        }
        modals().CloseAllModal();
        frame();
    }
    GVXMetaData::Sections.clear();
}

TEST_F(ClubModalScreenshot, TheDraftChoice) {
    account(squad(17));
    draftCosts();
    using T = CardConstants::PlayerCardType;
    // 500 points cover both candidates many times over, so the add button is drawn in its normal
    // state.
    bus().Emit(SelectDraftPlayerModalOpts({{candidateRecord(301, 70, T::Blue), 1}, {candidateRecord(302, 90, T::Gold), 1}}, 500, 0, 9));
    for (int i = 0; i < 5; ++i) frame();
    GameObject* m = modal("SelectDraftPlayerModal");
    ASSERT_TRUE(m);
    const render::Texture& d = Draw("draft-select");
    const std::string cards = "Modal_Template/Content/DraftOptions/CardContainer/";
    EXPECT_GT(Brightest(d, Find(m, cards + "PointsRemaining/PointsTotal")), 0.7f);
    EXPECT_GT(Brightest(d, Find(m, cards + "StarPlayer/StarPlayerTitle")), 0.7f);
    EXPECT_TRUE(near(Centre(d, Find(m, cards + "StarPlayer/AddPlayerButton")), *ColorConversions::ParseHex("#2E9E5B")) ||
                Brightest(d, Find(m, cards + "StarPlayer/AddPlayerButton/ButtonText")) > 0.7f);
    GVXMetaData::Sections.clear();
    GVXMetaData::PlayerData = PlayerDataContainer{};
}

// A running tutorial waits for its targets: a new user's formation choice
// asks for the highlight as it opens, the draft choice once its star's card
// has loaded; a returning user's formation choice asks for none.
#include "app/core/MainSceneLaunchFlowController.h"
#include "app/launch/Tutorial.h"

namespace {
// Counts the highlight requests. The number matters more than the content, as each modal may ask
// once at most.
struct Highlights {
    int heard = 0;
    void on(const TutorialHighlightEvent&) { ++heard; }
};
}  // namespace

TEST_F(ClubModals, ANewUsersFormationChoiceAndTheDraftsStarCardAskTheTutorialToHighlight) {
    Highlights h;
    bus().AddListener(&h, &Highlights::on);
    // The launch flow holds the state that tells a new user from a returning one, and this test
    // creates it for itself. It is reset at the end so that later tests do not run as a new user.
    GVXController::Instance->MainSceneLaunchFlow = std::make_unique<MainSceneLaunchFlowController>();
    // The order matters: the loop ends with NewUser, and the draft part below needs that state to
    // still be set.
    for (GameStatePending s : {GameStatePending::ReturningUser, GameStatePending::NewUser}) {
        h.heard = 0;
        GVXController::Instance->MainSceneLaunchFlow->pendingState = s;
        account(squad(17));
        bus().Emit(TacticsFormationModalOpts());
        frame();
        ASSERT_TRUE(modal("TacticsFormationModal"));
        EXPECT_EQ(h.heard, s == GameStatePending::NewUser ? 1 : 0);
        modals().CloseAllModal();
        frame();
    }
    h.heard = 0;
    // Created for the draft part, whose request waits for a loaded card. Without the asset
    // controller there would be no card and so no event.
    GameObject::Create("Assets")->AddComponent<AddressablesController>();
    account(squad(17));
    draftCosts();
    using T = CardConstants::PlayerCardType;
    bus().Emit(SelectDraftPlayerModalOpts({{candidateRecord(301, 70, T::Blue), 1}, {candidateRecord(302, 90, T::Gold), 1}}, 500, 0, 9));
    for (int i = 0; i < 5; ++i) frame();
    ASSERT_TRUE(modal("SelectDraftPlayerModal"));
    // Both candidates' cards load during the five frames, but one event is expected, which ties
    // the request to the star and not to every card.
    EXPECT_EQ(h.heard, 1) << "the star's card, and only it, loaded";
    modals().CloseAllModal();
    frame();
    bus().RemoveListener(&h, &Highlights::on);
    GVXController::Instance->MainSceneLaunchFlow.reset();
    GVXMetaData::Sections.clear();
    GVXMetaData::PlayerData = PlayerDataContainer{};
}

// --- Squad search --------------------------------------------------------------------------

#include "ui/modals/club/SquadSearchModals.h"

namespace {
// Records what the search sends out. The list of ids is replaced by each result, and the criteria
// are optional so that a test can see whether they were announced at all.
struct SearchHeard {
    std::vector<std::int32_t> found;
    bool reset = false;
    std::optional<AdvancedSearchCritera> criteria;
    void onFound(const OnSquadPageCardsFiltered& e) {
        found.clear();
        for (const auto& p : e.SearchedPlayers) found.push_back(p.PlayerID);
    }
    void onReset(const OnSquadPageCardReset&) { reset = true; }
    void onCriteria(const AdvancedSearchCritera& e) { criteria = e; }
};
}  // namespace

// Goes through the criteria search, the name search, and the two cases without input, with the
// listeners and toasts as witnesses.
TEST_F(ClubModals, TheSquadSearchFiltersByCriteriaAndName) {
    std::vector<Card> cards = squad(20);
    cards[3].position = 16;   // id 4: DML only
    // squad() already rates card 10 at 50, so after this change two cards share that rating. Both
    // must pass a range of 50 to 50.
    cards[4].rating = 50;     // id 5: at the lower bound
    account(cards);
    // The search works on a list handed to it, not on the account, so the players are copied out
    // once and used for each search below.
    const std::vector<Player> list = [] {
        std::vector<Player> out;
        for (const auto& [id, p] : GVXController::GVXaccount.Players()) out.push_back(p);
        return out;
    }();
    SearchHeard heard;
    bus().AddListener(&heard, &SearchHeard::onFound);
    bus().AddListener(&heard, &SearchHeard::onReset);
    bus().AddListener(&heard, &SearchHeard::onCriteria);
    std::vector<std::string> toasts;
    ServerCallServices::ShowToast = [&](const std::string& t) { toasts.push_back(t); };

    bus().Emit(AdvancedSearchModalOpts(list, AdvancedSearchCritera()));
    frame();
    auto* search = modal("AdvancedSearchModal")->GetComponent<AdvancedSearchModal>();
    GameObject* m = search->gameObject();
    EXPECT_EQ(Find(m, "Modal_Template/Content/Options/RatingSearch/Button/ButtonText")->GetComponent<ui::Text>()->text, "50 - 99");
    EXPECT_EQ(Find(m, "Modal_Template/Content/Options/PositionSearch/Button/ButtonText")->GetComponent<ui::Text>()->text, "Add");
    EXPECT_FALSE(Find(m, "Modal_Template/Buttons/Cancel")->activeSelf()) << "nothing to reset";

    // A left-back search finds the DML; the winger entry does not.
    bus().Emit(SearchPositionCriteraSet({9344}, false));
    EXPECT_TRUE(std::none_of(search->SearchByCriteria(list).begin(), search->SearchByCriteria(list).end(),
                             [](const Player& p) { return p.PlayerID == 4; }));
    // 18 is 16 + 2 and shares a bit with card 4's position 16, so one common bit is enough for a
    // match. What rules him out in the next search is his rating of 44.
    bus().Emit(SearchPositionCriteraSet({18}, false));
    bus().Emit(RatingSliderCriteraSet(50, 50));
    EXPECT_TRUE(Find(m, "Modal_Template/Buttons/Cancel")->activeSelf());
    search->PerformSearch(search->squadPlayers);
    EXPECT_EQ(heard.found, std::vector<std::int32_t>{}) << "id 4 is rated 44: outside 50 - 50";
    EXPECT_EQ(toasts.back(), "No players found.");
    // Replaces the positions and keeps the range of 50 to 50. Of the centre backs, cards 5 and 10
    // are rated 50, so both ends of the range are inclusive.
    bus().Emit(SearchPositionCriteraSet({4}, false));
    search->PerformSearch(search->squadPlayers);
    EXPECT_EQ(heard.found, (std::vector<std::int32_t>{5, 10})) << "the bound itself passes (both are rated 50)";
    // The criteria are sent out along with the result, and the event must carry the positions set
    // last.
    ASSERT_TRUE(heard.criteria);
    EXPECT_EQ(heard.criteria->Positions, std::vector<std::int32_t>{4});
    frame();

    // By name, as typed in capitals; spaces alone match everyone.
    EXPECT_EQ(AdvancedSearchModal::SearchByName(list, "CARD1").size(), 11u) << "Card1 and Card10 to Card19";
    EXPECT_EQ(AdvancedSearchModal::SearchByName(list, "   ").size(), list.size());
    bus().Emit(AdvancedSearchModalOpts(list, AdvancedSearchCritera()));
    frame();
    search = modal("AdvancedSearchModal")->GetComponent<AdvancedSearchModal>();
    // The quick search treats an empty name as missing input and asks for one, while SearchByName
    // above lets a text of spaces match the whole list.
    search->PerformQuickSearch(search->squadPlayers, "");
    EXPECT_EQ(toasts.back(), "Enter a name to search for.");
    // Cleared so that the flag checked below is set by this search and not by an earlier one.
    heard.reset = false;
    search->PerformSearch(search->squadPlayers);  // no criteria: the whole squad again
    EXPECT_TRUE(heard.reset);
    bus().RemoveListener(&heard, &SearchHeard::onFound);
    bus().RemoveListener(&heard, &SearchHeard::onReset);
    bus().RemoveListener(&heard, &SearchHeard::onCriteria);
}

TEST_F(ClubModals, ThePositionPickerSelectsAllAndClearsAll) {
    account(squad(17));
    bus().Emit(SearchPlayerPosModalOpts({}));
    frame();
    auto* picker = modal("PlayerPositionSearchModal")->GetComponent<PlayerPositionSearchModal>();
    ASSERT_EQ(picker->playerPositionButtons.size(), 10u);
    // Each call toggles one button. The tenth makes the selection complete, which must be noticed
    // without the use of the select-all button; the call for index 3 after that takes one away
    // again.
    for (std::size_t i = 0; i < 10; ++i) picker->OnPositonButtonSelected(i);
    EXPECT_TRUE(picker->allSelected) << "ten chosen one by one: the button offers to clear all";
    picker->OnPositonButtonSelected(3);
    EXPECT_FALSE(picker->allSelected);
    picker->OnSelectAll();
    // Nine positions were already chosen, yet the list has each value once and in button order.
    // Together the ten masks contain all sixteen position bits, each in one button, so their sum
    // is 65535, the 0xFFFF of a bench entry.
    EXPECT_EQ(picker->positionsSelected, std::vector<std::int32_t>({1, 18, 4, 72, 32, 256, 9344, 2048, 37376, 16384}));
    picker->OnClearAll();
    EXPECT_TRUE(picker->positionsSelected.empty());
    // Clearing must also turn off the visible marks, not just empty the list.
    for (GameObject* h : picker->buttonHighlights) EXPECT_FALSE(h->activeSelf());
}

TEST_F(ClubModalScreenshot, TheSquadSearchAndThePositionPicker) {
    account(squad(17));
    // An empty list is enough, as the search is not run here and the dialog's drawing does not
    // depend on the players.
    const std::vector<Player> list;
    bus().Emit(AdvancedSearchModalOpts(list, AdvancedSearchCritera()));
    frame();
    GameObject* m = modal("AdvancedSearchModal");
    ASSERT_TRUE(m);
    const render::Texture& s = Draw("squad-search");
    EXPECT_GT(Brightest(s, Find(m, "Modal_Template/Content/Options/RatingSearch/Button/ButtonText")), 0.7f);
    EXPECT_GT(Brightest(s, Find(m, "Modal_Template/Content/Options/PositionSearch/Text")), 0.6f);
    EXPECT_TRUE(near(Centre(s, Find(m, "Modal_Template/Buttons/Primary")), *ColorConversions::ParseHex("#2E9E5B")) ||
                Brightest(s, Find(m, "Modal_Template/Buttons/Primary/ButtonText")) > 0.7f);
    // Opened while the search dialog is still there, so the picker is drawn on top of it. The
    // positions 4 and 16384 are passed in as already chosen.
    bus().Emit(SearchPlayerPosModalOpts({4, 16384}));
    frame();
    GameObject* p = modal("PlayerPositionSearchModal");
    ASSERT_TRUE(p);
    const render::Texture& q = Draw("position-picker");
    auto* picker = p->GetComponent<PlayerPositionSearchModal>();
    // Index 2 is the third button, whose mask is 4, so its highlight must be lit from the start.
    EXPECT_TRUE(near(Centre(q, picker->buttonHighlights[2]), *ColorConversions::ParseHex("#E8B923"), 0.15f) ||
                Brightest(q, picker->buttonHighlights[2]) > 0.7f)
        << "the centre back's button is lit";
}

// --- The action popup, further records and the auto-pick panel ---------------------------

#include "platform/ui/Dropdown.h"
#include "ui/modals/club/AutoPickModal.h"
#include "ui/modals/club/PlayerActions.h"

namespace {
// The popup's own small layout: the two buttons it drives.
GameObject* popup() {
    // Builds a minimal tree with the paths the popup looks for. The caller adds PlayerActionModal
    // to the returned root afterwards, when the buttons and their texts are already in place.
    GameObject* root = GameObject::Create("PlayerActions");
    GameObject* content = GameObject::Create("Content");
    content->transform()->SetParent(root->transform());
    for (const char* name : {"SwapPlayerBtn", "ApplyConsumableBtn"}) {
        GameObject* b = GameObject::Create(name);
        b->transform()->SetParent(content->transform());
        b->AddComponent<ui::Button>();
        GameObject* t = GameObject::Create("Text");
        t->transform()->SetParent(b->transform());
        t->AddComponent<ui::Text>();
    }
    return root;
}
// Logs which record each action opened together with the one value that identifies its target: the
// line-up index for a swap, the player id for a consumable.
struct Opened {
    std::vector<std::string> records;
    void swap(const SwapPlayerModalOpts& e) { records.push_back("swap " + std::to_string(e.LineupIndex)); }
    void consumable(const ApplyConsumableModalOpts& e) { records.push_back("consumable " + std::to_string(e.PlayerIDClicked)); }
};
}  // namespace

TEST_F(ClubModals, TheActionPopupOffersWhatItsEntryHoldsAndClosesAfterEachAction) {
    GameObject* root = popup();
    auto* actions = root->AddComponent<PlayerActionModal>();
    Opened opened;
    bus().AddListener(&opened, &Opened::swap);
    bus().AddListener(&opened, &Opened::consumable);
    int closed = 0;
    struct Case { std::int32_t player; const char* label; bool consumable; };
    // -1 is an empty entry, which offers adding a player and nothing to apply a consumable to. The
    // case with card 7 comes last on purpose, since the clicks below act on whatever the popup was
    // last given.
    for (const Case& c : {Case{-1, "Add Player", false}, Case{7, "Swap player", true}}) {
        actions->InitActionsParams(TacticPlayerClicked(4, c.player, 3, {10, 20}), [&closed] { ++closed; });
        EXPECT_EQ(Find(root, "Content/SwapPlayerBtn/Text")->GetComponent<ui::Text>()->text, c.label);
        EXPECT_EQ(Find(root, "Content/ApplyConsumableBtn")->activeSelf(), c.consumable);
    }
    Find(root, "Content/SwapPlayerBtn")->GetComponent<ui::Button>()->onClick.Invoke();
    Find(root, "Content/ApplyConsumableBtn")->GetComponent<ui::Button>()->onClick.Invoke();
    // The popup was set up twice, yet each button opens one record. Setting it up again must
    // therefore replace the earlier click handlers and not add to them. The index 3 and the id 7
    // come from the last setup.
    EXPECT_EQ(opened.records, (std::vector<std::string>{"swap 3", "consumable 7"}));
    EXPECT_EQ(closed, 2);
    bus().RemoveListener(&opened, &Opened::swap);
    bus().RemoveListener(&opened, &Opened::consumable);
    // The actions sent real opening records through the shell's bus, so any modals they brought up
    // are cleared before the warning is examined.
    modals().CloseAllModal();
    frame();

    // A maxed wildcard warning: one button, no label, that only closes.
    bool ran = false;
    // The flag true marks the wildcard as already at its maximum. The callback records whether the
    // action was carried out, and it must stay unused when the button is pressed.
    bus().Emit(WildCardWarningModalOpts([&ran] { ran = true; }, true));
    frame();
    GameObject* m = modal("GenericModal");
    ASSERT_TRUE(m);
    EXPECT_FALSE(Find(m, "Modal_Template/Buttons/Cancel")->activeSelf());
    EXPECT_EQ(Find(m, "Modal_Template/Buttons/ConfirmButton2/ButtonText")->GetComponent<ui::Text>()->text, "");
    Find(m, "Modal_Template/Buttons/ConfirmButton2")->GetComponent<ui::Button>()->onClick.Invoke();
    frame();
    EXPECT_FALSE(ran);
    EXPECT_EQ(modals().ModalCount(), 0);
}

// The panel fills its dropdowns from the static records, so the test sets country and club there
// directly.
TEST_F(ClubModals, TheAutoPickPanelListsEachCountryOnceAndAnyFirst) {
    std::vector<Card> cards = squad(17);
    account(cards);
    // Two cards share country 12 to test that it is listed once. The other cards keep their
    // default, which appears as country 0 in the expected list.
    StaticData::PlayerDataDict[1].CountryDataID = 12;
    StaticData::PlayerDataDict[2].CountryDataID = 12;
    StaticData::PlayerDataDict[3].CountryDataID = 4;
    // Alternates between the two values that mean no club, so the club dropdown has to come out
    // with its "Any" entry alone.
    for (auto& [id, record] : StaticData::PlayerDataDict) record.ClubDataID = id % 2 ? 0 : -1;
    GameObject* root = GameObject::Create("AutoPick");
    GameObject* content = GameObject::Create("Content");
    content->transform()->SetParent(root->transform());
    for (const char* name : {"DropDownLeague", "DropDownCountry", "DropDownClub"})
        GameObject::Create(name)->transform()->SetParent(content->transform());
    // Added after the three dropdown objects exist, as the panel works on children found by these
    // names.
    auto* panel = root->AddComponent<AutoPickModal>();
    frame();
    EXPECT_EQ(panel->countryIDs, (std::vector<std::int32_t>{0, 4, 12})) << "ascending, once each";
    EXPECT_TRUE(panel->clubIDs.empty()) << "no club but 0 and -1";
    EXPECT_EQ(panel->clubDropdown->options.size(), 1u) << "Any alone";
    // Option 0 is "Any", so option n belongs to countryIDs[n - 1]: option 3 is countryIDs[2],
    // which is 12. Going back to option 0 sets the selection to 0.
    panel->countryDropdown->SetValue(3);
    EXPECT_EQ(panel->selectedCountryID, 12);
    panel->countryDropdown->SetValue(0);
    EXPECT_EQ(panel->selectedCountryID, 0);
}

// --- The exchange pick ------------------------------------------------------------------

#include "ui/modals/club/PlayerExchangePickPlayerModal.h"

namespace {
// Reduces players to their ids and keeps their order, so lists can be compared in one line
// including the sorting.
std::vector<std::int32_t> ids(const std::vector<Player>& list) {
    std::vector<std::int32_t> out;
    for (const Player& p : list) out.push_back(p.PlayerID);
    return out;
}
}  // namespace

TEST_F(ClubModals, TheExchangePickKeepsTheLastKeeperAndTheChallengesCardType) {
    // Keepers: id 1 alone; silver cards 1 to 6, green the rest.
    std::vector<Card> cards;
    // The rating falls as the id rises, from 59 for card 1 to 50 for card 10. In this test a
    // higher id is therefore the weaker player, the opposite of squad().
    for (int i = 1; i <= 10; ++i) cards.push_back({i, i == 1 ? 1 : 4, 60 - i, i <= 6 ? 0 : 1});
    account(cards);
    PlayerExchangeRequirementsInfo standard;
    standard.requiredPlayerCard = CardConstants::PlayerCardType::Silver;
    // The third argument excludes card 2. Of the silver cards 1 to 6, card 1 drops out as the last
    // keeper, which leaves 6, 5, 4, 3 with ratings 54 to 57: the weakest comes first, being the
    // cheapest to give away.
    bus().Emit(PlayerExchangePickPlayerModalOpts(-1, 0, {2}, standard));
    frame();
    auto* pick = modal("PlayerExchangePickPlayerModal")->GetComponent<PlayerExchangePickPlayerModal>();
    EXPECT_EQ(ids(pick->listToDisplay), (std::vector<std::int32_t>{6, 5, 4, 3})) << "silver, not excluded, not the last keeper, by rating";
    modals().CloseAllModal();
    frame();

    // From the training slots: everyone not in training, the lone keeper too.
    bus().Emit(PlayerExchangePickPlayerModalOpts(-1, 1, {2}, std::nullopt));
    frame();
    pick = modal("PlayerExchangePickPlayerModal")->GetComponent<PlayerExchangePickPlayerModal>();
    // All ten cards are offered. With the second argument at 1, neither the keeper rule nor the
    // list with card 2 removes anyone, and no card type is required.
    EXPECT_EQ(pick->listToDisplay.size(), 10u);
    modals().CloseAllModal();
    frame();

    // A specific challenge: every card type; filters narrow and add up, the
    // order flips to the best first.
    PlayerExchangeRequirementsInfo specific;
    specific.challengeType = PlayerExchangeChallengeType::Specific;
    specific.Position[4] = 1;
    bus().Emit(PlayerExchangePickPlayerModalOpts(-1, 0, {}, specific));
    frame();
    pick = modal("PlayerExchangePickPlayerModal")->GetComponent<PlayerExchangePickPlayerModal>();
    // Both card types are allowed for a specific challenge, so just the lone keeper is missing
    // from the ten.
    EXPECT_EQ(pick->listToDisplay.size(), 9u);
    pick->ChangeOrder();
    EXPECT_EQ(pick->listToDisplay.front().PlayerID, 2) << "the best rated first";
    // Narrows the list to the positions the challenge asks for, here position 4 from the
    // requirements above. As the nine remaining players all have it, the size must not change.
    pick->SortByPositions();
    EXPECT_EQ(pick->listToDisplay.size(), 9u) << "all centre backs";
    pick->RemoveSortFilters();
    // Card 10, rated 50, is first again, so removing the filters also undoes the reversed order.
    EXPECT_EQ(pick->listToDisplay.front().PlayerID, 10);
    std::vector<std::int32_t> picked;
    // A local struct cannot reach the test's variables by itself, so it carries a pointer to the
    // vector. Both must outlive the registration, which is ended on the last line.
    struct Picked {
        std::vector<std::int32_t>* into;
        void on(const PlayerExchangePickPlayerEvent& e) { into->push_back(e.PickedPlayerID); }
    } listener{&picked};
    bus().AddListener(&listener, &Picked::on);
    pick->OnCardPressed(pick->listToDisplay.front());
    frame();
    EXPECT_EQ(picked, std::vector<std::int32_t>{10});
    EXPECT_EQ(modals().ModalCount(), 0) << "closed once";
    bus().RemoveListener(&listener, &Picked::on);
}

// --- Exchange criteria and the reward -------------------------------------------------------

#include "platform/ui/Image.h"
#include "ui/modals/club/PlayerExchangeModals.h"

namespace {
// Gives all five card types the same maximum level, on which the rating bands of the test below
// depend. The table is process-wide and is put back to its empty state at the end of that test.
void maxLevels(int level) {
    GVXMetaData::PlayerData = PlayerDataContainer{};
    for (int type = 0; type <= 4; ++type) GVXMetaData::PlayerData.CardTypeCriteria[type].MaxLevel = level;
}
}  // namespace

// The two filters influence each other: choosing a rarity adjusts the rating range, and choosing a
// range selects rarities. The test checks both directions and that the second does not set off the
// first.
TEST_F(ClubModals, RaritiesFitTheRatingRangeAndTheRangeChoosesRarities) {
    account(squad(17));
    maxLevels(3);  // bands: silver 66-80, green 77-85, blue 82-90, purple 87-94, gold 91-99
    PlayerExchangeRequirementsInfo specific;
    specific.challengeType = PlayerExchangeChallengeType::Specific;
    bus().Emit(PlayerExchangeAutoPickCriteriaModalOpts({}, AdvancedSearchCritera(), specific));
    frame();
    GameObject* m = modal("PlayerExchangeAutoPickCriteriaModal");
    ASSERT_TRUE(m);
    auto* c = m->GetComponent<PlayerExchangeAutoPickCriteriaModal>();
    EXPECT_FALSE(Find(m, "Modal_Template/Buttons/Primary")->activeSelf()) << "a specific challenge without criteria";
    EXPECT_FALSE(Find(m, "Modal_Template/Buttons/Cancel")->activeSelf());
    using T = CardConstants::PlayerCardType;
    c->OnCardFilterSelect(T::Green, true);
    EXPECT_EQ(std::pair(c->lowerPlayerRating, c->upperPlayerRating), std::pair(77.0f, 85.0f));
    // With green and gold chosen, the range runs from the lower end of the one to the upper end of
    // the other, 77 to 99. The ratings between the two bands are included as well.
    c->OnCardFilterSelect(T::Gold, true);
    EXPECT_EQ(std::pair(c->lowerPlayerRating, c->upperPlayerRating), std::pair(77.0f, 99.0f));
    c->OnCardFilterDeselected(T::Green, true);
    c->OnCardFilterDeselected(T::Gold, true);
    EXPECT_EQ(Find(m, "Modal_Template/Content/Options/RatingSearch/Button/ButtonText")->GetComponent<ui::Text>()->text, "Add");
    // 84 to 91 selects each band it touches. Green (up to 85) and gold (from 91) overlap just at
    // the edges, so the limits count as inside; silver ends at 80 and stays out.
    bus().Emit(RatingSliderCriteraSet(84, 91));
    EXPECT_EQ(c->cardTypes, (std::vector<T>{T::Green, T::Blue, T::Purple, T::Gold}));
    EXPECT_EQ(std::pair(c->lowerPlayerRating, c->upperPlayerRating), std::pair(84.0f, 91.0f)) << "no re-fit from the slider";
    EXPECT_TRUE(Find(m, "Modal_Template/Buttons/Cancel")->activeSelf());
    GVXMetaData::PlayerData = PlayerDataContainer{};
}

TEST_F(ClubModals, AStandardChallengePicksTheSixLowestRatedOfItsCardType) {
    std::vector<Card> cards;
    // The remainder i % 5 makes the ratings repeat, so the sixth place is decided between equal
    // players. Cards 10 to 12 are green and must not be taken, although card 10 is rated as low as
    // 70.
    for (int i = 1; i <= 12; ++i) cards.push_back({i, 4, 70 + (i % 5), i <= 9 ? 0 : 1});
    account(cards);
    PlayerExchangeRequirementsInfo standard;
    standard.requiredPlayerCard = CardConstants::PlayerCardType::Silver;
    bus().Emit(PlayerExchangeAutoPickCriteriaModalOpts({}, AdvancedSearchCritera(), standard));
    frame();
    auto* c = modal("PlayerExchangeAutoPickCriteriaModal")->GetComponent<PlayerExchangeAutoPickCriteriaModal>();
    // A standard challenge has its card type as its criterion, so the button is available at once,
    // unlike for the specific challenge above.
    EXPECT_TRUE(Find(c->gameObject(), "Modal_Template/Buttons/Primary")->activeSelf());
    std::vector<std::int32_t> chosen;
    struct Heard {
        std::vector<std::int32_t>* into;
        void on(const OnPlayerExchangeAutoPick& e) {
            for (const auto& p : e.PlayerSelection) into->push_back(p.PlayerID);
        }
    } heard{&chosen};
    bus().AddListener(&heard, &Heard::on);
    c->AutoPick();
    frame();
    // Silver ids 1-9, ratings 71 72 73 74 70 71 72 73 74: the six lowest, ties in the account's order.
    EXPECT_EQ(chosen, (std::vector<std::int32_t>{5, 1, 6, 2, 7, 3}));
    EXPECT_EQ(modals().ModalCount(), 0);
    bus().RemoveListener(&heard, &Heard::on);
}

TEST_F(ClubModals, TheRewardRevealsItsCardInItsColourAndCollectOpensTheSquad) {
    std::vector<Card> cards = squad(17);
    cards[16].cardType = 4;  // id 17: gold
    account(cards);
    bus().Emit(RewardedPlayerModalEvent(PlayerExchangeRewardInfo(17)));
    frame();
    GameObject* m = modal("PlayerExchangeRewardModal");
    ASSERT_TRUE(m);
    auto* reward = m->GetComponent<PlayerExchangeRewardModal>();
    // The order of the clips is part of the check, as they are played one after the other.
    EXPECT_EQ(reward->queuedClips, (std::vector<std::string>{"PlayerExchangeRewardShow", "PlayerExchangeCardExplosion"}));
    const Color glow = Find(m, "Modal_Template/Reward/Glow")->GetComponent<ui::Image>()->color;
    // Gold shows as much red and no blue. The tolerance of 0.01 allows for rounding between the
    // hexadecimal value and the float.
    EXPECT_NEAR(glow.r, 0xEF / 255.0f, 0.01f);
    EXPECT_NEAR(glow.b, 0.0f, 0.01f);
    reward->OnCollect();
    frame();
    EXPECT_EQ(UIController::CurrentScreen, UIConstants::Screen::Squad);
    EXPECT_EQ(modals().ModalCount(), 0);
}

// A specific challenge without demands fills the list, so title, filter button and page number all
// have something to draw.
TEST_F(ClubModalScreenshot, TheExchangePickAndAStadiumConfirmation) {
    account(squad(20, 2));
    PlayerExchangeRequirementsInfo specific;
    specific.challengeType = PlayerExchangeChallengeType::Specific;
    bus().Emit(PlayerExchangePickPlayerModalOpts(-1, 0, {}, specific));
    frame();
    GameObject* m = modal("PlayerExchangePickPlayerModal");
    ASSERT_TRUE(m);
    const render::Texture& p = Draw("exchange-pick");
    EXPECT_GT(Brightest(p, Find(m, "Modal_Template/TopPanel/Text")), 0.7f);
    EXPECT_GT(Brightest(p, Find(m, "Modal_Template/Content/AdditionalFilterButtons/PositionBtn/ButtonText")), 0.6f);
    EXPECT_GT(Brightest(p, Find(m, "Modal_Template/Content/PlayersAvailable/PlayerList/PageUI/PageNumber")), 0.6f);
    modals().CloseAllModal();
    frame();

    bus().Emit(StartStadiumUpgradeOpts(2));
    frame();
    GameObject* g = modal("GenericModal");
    ASSERT_TRUE(g);
    const render::Texture& s = Draw("stadium-start");
    EXPECT_GT(Brightest(s, Find(g, "Modal_Template/TopPanel/Text")), 0.7f);
    EXPECT_TRUE(Find(g, "Modal_Template/Buttons/x_Button_Cash")->activeSelf());
    EXPECT_GT(Brightest(s, Find(g, "Modal_Template/Buttons/x_Button_Cash/ButtonText")), 0.5f);
}

// --- The dialogs' player cards ---------------------------------------------------------------

#include "platform/AssetCatalogue.h"
#include "ui/widgets/PlayerCardLarge.h"
#include "ui/widgets/PlayerCardLargeElite.h"
#include "ui/widgets/PlayerCardSmall.h"

namespace {
// The cards a dialog shows, in tree order.
std::vector<PlayerCardView*> cardsOf(GameObject* root) {
    // A missing holder gives an empty list, so the test fails on the number of cards instead of
    // crashing. The order is significant: expectDrawn matches cards and expected names by index.
    return root ? root->GetComponentsInChildren<PlayerCardView>(false) : std::vector<PlayerCardView*>{};
}
std::string textOf(PlayerCardView* card, const char* path) {
    Transform* t = card->transform()->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<ui::Text>() : nullptr;
    // Returns a marker text when the path or its text component is missing, so a wrong card layout
    // shows up as a readable mismatch rather than a crash.
    return text ? text->text : "<none>";
}
const char* nameOn(PlayerCardView* card) {
    // The elite card keeps its name inside an info bar, the other sizes directly below the card.
    // The type of the component decides which path applies.
    return dynamic_cast<PlayerCardLargeElite*>(card) ? "PlayerInfoBar/PlayerName" : "PlayerName";
}
bool inside(const ui::Rect& inner, const ui::Rect& outer) {
    // One pixel of tolerance on each side, so that rounding of scaled positions does not count as
    // sticking out.
    constexpr float slack = 1.0f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
}
bool overlap(const ui::Rect& a, const ui::Rect& b) {
    // Cards must share more than one pixel in both directions to count as overlapping. If one ends
    // at 100 and the next begins at 99 they merely touch: 99 < 100 - 1 is false.
    return a.x < b.xMax() - 1 && b.x < a.xMax() - 1 && a.y < b.yMax() - 1 && b.y < a.yMax() - 1;
}
}  // namespace

// Screenshot fixture with one shared check for the cards of a dialog, covering text, visibility,
// placement and spacing.
struct DialogCards : ClubModalScreenshot {
    // Each card shows the player's short name and rating as drawn text,
    // lies whole inside `holder` and overlaps no other card.
    void expectDrawn(const render::Texture& f, const std::vector<PlayerCardView*>& cards, GameObject* holder,
                     const std::vector<std::pair<std::string, std::string>>& nameAndRating) {
        // The sizes are asserted first because the loop uses one index for both lists. The
        // assertion ends this helper only; the calling test goes on.
        ASSERT_EQ(cards.size(), nameAndRating.size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            PlayerCardView* card = cards[i];
            SCOPED_TRACE(nameAndRating[i].first);
            EXPECT_EQ(textOf(card, nameOn(card)), nameAndRating[i].first);
            EXPECT_EQ(textOf(card, "PlayerRating/InnerContainer/Rating"), nameAndRating[i].second);
            EXPECT_GT(Brightest(f, Find(card->gameObject(), nameOn(card))), 0.7f) << "the name is drawn";
            EXPECT_GT(Brightest(f, Find(card->gameObject(), "PlayerRating/InnerContainer/Rating")), 0.7f) << "the rating is drawn";
            EXPECT_TRUE(inside(OnScreen(card->gameObject()), OnScreen(holder))) << "whole inside its holder";
            // Comparing with the earlier cards alone covers each pair once.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(OnScreen(card->gameObject()), OnScreen(cards[j]->gameObject())));
        }
    }
};

TEST_F(DialogCards, TheProfileTheSwapAndItsPagedListDrawTheirCards) {
    // 24 outfield players outside the line-up: a full first page of 15.
    std::vector<std::int32_t> ids;
    for (int i = 1; i <= 16; ++i) ids.push_back(i);
    account(squad(40, 2), ids);
    bus().Emit(PlayerProfileModalOpts(owned(5), false));
    for (int i = 0; i < 5; ++i) frame();
    GameObject* profile = modal("PlayerProfileModal");
    ASSERT_TRUE(profile);
    GameObject* holder = Find(profile, "Modal_Template/Content/PlayerInfoContainer/PlayerCard");
    const render::Texture& p = Draw("profile-card");
    // The card shows the forename's initial and the surname, unlike the modal's title with the
    // full name. The rating 45 is 40 + 5.
    expectDrawn(p, cardsOf(holder), holder, {{"B. Card5", "45"}});
    ASSERT_TRUE(Find(holder, "Player5")) << "the card is named after its player";
    EXPECT_TRUE(dynamic_cast<PlayerCardLarge*>(cardsOf(holder)[0]));
    EXPECT_GT(OnScreen(cardsOf(holder)[0]->gameObject()).height, 0.9f * OnScreen(holder).height) << "as large as it fits";
    modals().CloseAllModal();
    frame();

    bus().Emit(SwapPlayerModalOpts(4, 5, 5));
    for (int i = 0; i < 5; ++i) frame();
    GameObject* swap = modal("SwapPlayerModal");
    ASSERT_TRUE(swap);
    const render::Texture& s = Draw("swap-cards");
    GameObject* subject = Find(swap, "Modal_Template/Content/PlayerInfoContainer/PlayerCardHolder");
    expectDrawn(s, cardsOf(subject), subject, {{"B. Card5", "45"}});
    std::vector<std::pair<std::string, std::string>> page;
    // The first page holds cards 40 down to 26, fifteen of them, with ratings 80 to 66. The name
    // and rating can be computed because squad() derives both from the id.
    for (int id = 40; id > 25; --id) page.push_back({"B. Card" + std::to_string(id), std::to_string(40 + id)});
    GameObject* list = Find(swap, "Modal_Template/Content/PlayersAvailable/PlayerList/Viewport");
    expectDrawn(s, cardsOf(list), list, page);
    EXPECT_FALSE(Find(swap, "Modal_Template/Content/PlayersAvailable/PlayerList/NoPlayers")->activeSelf())
        << "no note over a list of players";
    // The next page replaces the cards with the rest, in the same grid.
    Find(swap, "Modal_Template/Content/PlayersAvailable/PlayerList/PageUI/x_Button_Right")->GetComponent<ui::Button>()->onClick.Invoke();
    for (int i = 0; i < 5; ++i) frame();
    const render::Texture& n = Draw("swap-cards-page-2");
    page.clear();
    // Cards 25 to 17 are the remaining nine of the 24. expectDrawn compares the number as well, so
    // a card left over from the first page would be noticed.
    for (int id = 25; id > 16; --id) page.push_back({"B. Card" + std::to_string(id), std::to_string(40 + id)});
    expectDrawn(n, cardsOf(list), list, page);
}

TEST_F(DialogCards, TheDraftChoiceDrawsTheStarAndTheCandidates) {
    account(squad(17));
    draftCosts();
    using T = CardConstants::PlayerCardType;
    bus().Emit(SelectDraftPlayerModalOpts(
        {{candidateRecord(301, 70, T::Blue), 1}, {candidateRecord(302, 90, T::Gold), 1}, {candidateRecord(303, 61, T::Silver), 1}},
        500, 0, 9));
    for (int i = 0; i < 5; ++i) frame();
    GameObject* m = modal("SelectDraftPlayerModal");
    ASSERT_TRUE(m);
    const render::Texture& d = Draw("draft-cards");
    const std::string options = "Modal_Template/Content/DraftOptions/CardContainer/";
    GameObject* star = Find(m, options + "StarPlayer/CardContainer");
    expectDrawn(d, cardsOf(star), star, {{"D. Draft302", "90"}});
    EXPECT_TRUE(dynamic_cast<PlayerCardLargeElite*>(cardsOf(star)[0])) << "a gold star is the elite card";
    // The star takes the gold player, and the others fill the numbered slots by rating, 70 before
    // 61, in the small card size.
    for (auto [slot, name, rating] : {std::tuple{"Candidate0", "D. Draft301", "70"}, std::tuple{"Candidate1", "D. Draft303", "61"}}) {
        GameObject* holder = Find(m, options + "OtherPlayerContainer/TopRow/" + slot + "/CardContainer");
        expectDrawn(d, cardsOf(holder), holder, {{name, rating}});
        EXPECT_TRUE(dynamic_cast<PlayerCardSmall*>(cardsOf(holder)[0]));
    }
    GVXMetaData::Sections.clear();
    GVXMetaData::PlayerData = PlayerDataContainer{};
}

TEST_F(DialogCards, EveryOtherDialogWithACardDrawsIt) {
    std::vector<Card> cards = squad(20, 2);
    cards[18].cardType = 4;  // id 19: gold
    std::vector<std::int32_t> ids;
    for (int i = 1; i <= 16; ++i) ids.push_back(i);
    account(cards, ids);
    // account() puts the card type into the account record alone, so the static record would
    // otherwise make this a card of the default type.
    StaticData::PlayerDataDict[19].CardType = 4;  // the reward's card is made from the static record
    using T = CardConstants::PlayerCardType;
    StaticData::TrainingDrills = {{1, "Tackling drills", 7, 0}, {1, "Defensive shape", 8, 1}};
    FacilitiesDataJSONobj level1;
    level1.BoostDuration = 3;
    StaticData::FacilitiesUpgradeData = {level1};
    draftCosts();
    // Each case opens its dialog in its own way, hence a function. An empty `shown` is completed
    // in the loop for the exchange pick, whose players depend on the dialog's own selection.
    struct Case {
        const char* what;
        std::function<void()> open;
        const char* modalName;
        const char* holder;  // below the modal
        std::vector<std::pair<std::string, std::string>> shown;
    };
    const std::vector<Case> cases = {
        {"exchange pick", [&] { bus().Emit(PlayerExchangePickPlayerModalOpts(-1, 0, {}, PlayerExchangeRequirementsInfo{})); },
         "PlayerExchangePickPlayerModal", "Modal_Template/Content/PlayersAvailable/PlayerList/Viewport", {}},
        {"exchange reward", [&] { bus().Emit(RewardedPlayerModalEvent(PlayerExchangeRewardInfo(19))); },
         "PlayerExchangeRewardModal", "Modal_Template/Reward/PlayerCardContainer", {{"B. Card19", "59"}}},
        {"training drill", [&] { bus().Emit(TrainingDrillsSelectionModalOpts(5, 2)); }, "TrainingDrillsSelectionModal",
         "Modal_Template/Content/PlayerCardContainer/PlayerCard", {{"B. Card5", "45"}}},
        {"release confirmation", [&] { bus().Emit(ReleasePlayerOpts(owned(17), false)); }, "GenericModal",
         "Modal_Template/Content/ImageContainer", {{"B. Card17", "57"}}},
        {"swap confirmation", [&] { bus().Emit(SwapPlayerOpts(5, 18, 4)); }, "GenericModal",
         "Modal_Template/Content/ImageContainer", {{"B. Card5", "45"}, {"B. Card18", "58"}}},
        {"draft confirmation",
         [&] {
             // The first candidate is passed with level 2 and still has one card, as the list
             // shows players and not levels.
             bus().Emit(ConfirmDraftSelectionModalOpts({{candidateRecord(301, 70, T::Blue), 2}, {candidateRecord(303, 61, T::Silver), 1}},
                                                       false));
         },
         "ConfirmDraftSelectionModal", "Modal_Template/OtherPlayerContainer/ScrollView/Viewport",
         {{"D. Draft301", "70"}, {"D. Draft303", "61"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        for (int i = 0; i < 5; ++i) frame();
        GameObject* m = modal(c.modalName);
        ASSERT_TRUE(m);
        GameObject* holder = Find(m, c.holder);
        ASSERT_TRUE(holder);
        const render::Texture& f = Draw(std::string("cards-") + c.what);
        std::vector<PlayerCardView*> shown = cardsOf(holder);
        std::vector<std::pair<std::string, std::string>> expected = c.shown;
        // The pick's list is its own (tested above): its first page is drawn.
        if (auto* pick = m->GetComponent<PlayerExchangePickPlayerModal>()) {
            // Makes sure that there is a full page before the first fifteen entries are read by
            // index.
            ASSERT_GE(pick->bestPlayersPlayerList.size(), 15u);
            for (std::size_t i = 0; i < 15; ++i) {
                const std::int32_t id = pick->bestPlayersPlayerList[i].PlayerID;
                expected.push_back({"B. Card" + std::to_string(id), std::to_string(40 + id)});
            }
        }
        // The reward is the gold card: the elite size.
        if (std::string(c.what) == "exchange reward" && !shown.empty()) {
            EXPECT_TRUE(dynamic_cast<PlayerCardLargeElite*>(shown[0]));
        }
        expectDrawn(f, shown, holder, expected);
        modals().CloseAllModal();
        frame();
    }
    GVXMetaData::Sections.clear();
    GVXMetaData::PlayerData = PlayerDataContainer{};
}

TEST_F(ClubModals, TheDialogsCardsAreTheWidgetsCardsCountedAndGivenBackWithTheDialog) {
    // The fixture has no asset controller, so the test makes one and keeps the pointer in order to
    // read the number of loaded cards for each size.
    auto* assets = GameObject::Create("Assets")->AddComponent<AddressablesController>();
    std::vector<Card> cards = squad(17);
    cards[16].cardType = 4;  // id 17: gold
    account(cards);
    using Size = CardConstants::CardSize;
    struct Case { std::int32_t id; Size size; const char* part; };
    // Each size is recognised by a part that belongs to its own layout: card 5 is silver and gets
    // the large card, card 17 is gold and gets the elite one.
    for (const Case& c : {Case{5, Size::Large, "Attributes/left"}, Case{17, Size::LargeElite, "AttributesBtn"}}) {
        SCOPED_TRACE(c.id);
        bus().Emit(PlayerProfileModalOpts(owned(c.id), false));
        for (int i = 0; i < 3; ++i) frame();
        GameObject* card = Find(modal("PlayerProfileModal"), "Modal_Template/Content/PlayerInfoContainer/PlayerCard/Player" +
                                                                 std::to_string(c.id));
        ASSERT_TRUE(card);
        EXPECT_TRUE(Find(card, c.part)) << "the widgets' part tree of the size";
        EXPECT_EQ(assets->LoadedCardCount().at(c.size), 1);
        EXPECT_TRUE(assets->HasCardHandle(c.size));
        // A count of 0 in the catalogue while a card is on screen shows that the card was built
        // from the installed templates.
        EXPECT_EQ(AssetCatalogue::ReferenceCount(AddressablesController::CardTemplateKey(c.size)), 0) << "no catalogue asset asked for";
        modals().CloseAllModal();
        frame();
        // The count must return to 0 when the dialog closes, otherwise the template would be held
        // for as long as the controller lives.
        EXPECT_EQ(assets->LoadedCardCount().at(c.size), 0) << "the closed dialog's card is given back";
        EXPECT_FALSE(assets->HasCardHandle(c.size)) << "and the template with it";
    }
    // A blank card of the widgets' small tree takes its frame on its own image.
    GameObject* blank = nullptr;
    GameObject* holder = GameObject::Create("Holder");
    // The finished card arrives through the callback and not as a return value, so `blank` stays
    // null until the frames below have run.
    assets->CreateBlankPlayerCard(Size::Small, CardConstants::PlayerCardType::Blue, holder->transform(),
                                  [&](GameObject* made) { blank = made; });
    for (int i = 0; i < 2; ++i) frame();
    ASSERT_TRUE(blank);
    auto* small = blank->GetComponent<PlayerCardSmall>();
    ASSERT_TRUE(small);
    EXPECT_EQ(small->card, blank->GetComponent<ui::Image>()) << "the frame is the card's own image";
    EXPECT_EQ(small->shownCardType, CardConstants::PlayerCardType::Blue);
    EXPECT_EQ(assets->LoadedCardCount().at(Size::Small), 1);
    // Destroys the card directly, without a dialog around it. The count must fall here too, so
    // giving a card back depends on the card's own end and not on the modal's closing.
    Object::Destroy(blank);
    frame();
    EXPECT_EQ(assets->LoadedCardCount().at(Size::Small), 0);
    // Without the templates installed the dialog asks the catalogue, which
    // has none: no card.
    AddressablesController::CardTemplateMakers.clear();
    bus().Emit(PlayerProfileModalOpts(owned(5), false));
    for (int i = 0; i < 3; ++i) frame();
    // The dialog itself must still open without a card, and no handle may remain from the attempt.
    // This part comes last because the templates are gone from here on.
    EXPECT_TRUE(cardsOf(modal("PlayerProfileModal")).empty());
    EXPECT_FALSE(assets->HasCardHandle(Size::Large));
}
