// The player cards' rules on their built-in part trees: the common face
// (name, position, rating, first-eleven marker), the training drill's boost
// and chevron, the rating's "?" and the blank card, the attribute labels of
// outfield players and goalkeepers, and the elite card's attribute panel.
#include "WidgetScene.h"

#include "app/core/Helpers.h"
#include "app/assets/AddressablesController.h"
#include "app/data/TrainingDataRecords.h"
#include "app/launch/AudioController.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/widgets/ChildPlayerCardSortingAnimEvent.h"
#include "ui/widgets/PlayerCardLarge.h"
#include "ui/widgets/PlayerCardLargeElite.h"
#include "ui/widgets/PlayerCardSmall.h"
#include "ui/widgets/PlayerCardTemplates.h"
#include "ui/widgets/WidgetParts.h"

using namespace GVX;
using CardSize = CardConstants::CardSize;
using CardType = CardConstants::PlayerCardType;

namespace {

// Fixture for the card tests. Card builds a new card under the scene's canvas, and the two static
// readers look parts up by path, so the tests check what a card displays as well as the fields it
// keeps.
struct PlayerCards : widgettest::WidgetScene {
    PlayerCardView* Card(CardSize size) { return BuildPlayerCard(size, canvas->transform()); }
    // A path without a Text yields "<missing>", so a renamed or moved part fails the comparison
    // with a readable value instead of dereferencing null.
    static std::string TextAt(const PlayerCardView* card, const char* path) {
        const auto* t = widgets::Part<ui::Text>(*card, path);
        return t ? t->text : "<missing>";
    }
    // False means either that the part is switched off or that no part has this path. Check a new
    // path once with EXPECT_TRUE before relying on a false result.
    static bool Shown(const PlayerCardView* card, const char* path) {
        const GameObject* go = widgets::PartObject(*card, path);
        return go && go->activeSelf();
    }
};

}  // namespace

// Three footballers cover the marker's cases: 7 holds slot 3 of the line-up, 8 holds slot 12 on
// the bench, and 9 is in no slot at all. Only the first may show it.
TEST_F(PlayerCards, TheFaceShowsTheRecordAndTheFirstElevenMarkerFollowsTheLineUp) {
    Footballer(7, 81, 128);
    Footballer(8, 74, 128);
    Footballer(9, 66, 128);
    InLineUp(3, 7);
    InLineUp(12, 8);  // on the bench
    struct Case {
        std::int32_t id;
        bool firstXI;
    };
    for (Case c : {Case{7, true}, Case{8, false}, Case{9, false}}) {
        PlayerCardView* card = Card(CardSize::Small);
        card->InitPlayerCard(StaticData::PlayerDataDict.at(c.id));
        EXPECT_EQ(card->PlayerID, c.id);
        EXPECT_EQ(TextAt(card, "PlayerName"), "A. Player" + std::to_string(c.id));
        EXPECT_EQ(TextAt(card, "PlayerPosition"), Helpers::GetPlayerPosString(128));
        // The expected rating is read back from the record, so the case list needs to carry only
        // the id and the marker.
        EXPECT_EQ(TextAt(card, "PlayerRating/InnerContainer/Rating"), std::to_string(StaticData::PlayerDataDict.at(c.id).Rating));
        EXPECT_EQ(Shown(card, "PlayerFirstXI"), c.firstXI) << c.id;
    }
}

// The two drills differ only in their last value, 3 against 0, and that value decides whether the
// boost counts. With it the card shows 70 + 2 = 72, without it the plain 70.
TEST_F(PlayerCards, AnAppliedDrillLiftsTheRatingInGreenAndAnEndedOneDoesNot) {
    StaticData::FacilitiesUpgradeData.resize(2);
    StaticData::FacilitiesUpgradeData[1].BoostDuration = 3;
    Footballer(1, 70, 128, CardType::Silver, true, TrainingDrill{2, 2, 3});
    Footballer(2, 70, 128, CardType::Silver, true, TrainingDrill{2, 2, 0});
    PlayerCardView* boosted = Card(CardSize::Small);
    boosted->InitUsersPlayerCard(doc().GVX_Players.at(1));
    EXPECT_EQ(TextAt(boosted, "PlayerRating/InnerContainer/Rating"), "72");
    EXPECT_EQ(boosted->rating->color, PlayerCardView::RatingBoosted);
    EXPECT_TRUE(Shown(boosted, "TrainingDrill"));
    // The unboosted rating is kept beside the displayed one. It is the same 70 the card shows
    // again after DisableTrainingObject below.
    EXPECT_EQ(boosted->defaultRating, 70);

    PlayerCardView* ended = Card(CardSize::Small);
    ended->InitUsersPlayerCard(doc().GVX_Players.at(2));
    EXPECT_EQ(TextAt(ended, "PlayerRating/InnerContainer/Rating"), "70");
    EXPECT_EQ(ended->rating->color, PlayerCardView::RatingWhite);
    EXPECT_FALSE(Shown(ended, "TrainingDrill"));

    // Ending the drill on a live card has to undo number, colour and marker together, leaving it
    // looking like the card whose drill had already ended.
    boosted->DisableTrainingObject();
    EXPECT_EQ(TextAt(boosted, "PlayerRating/InnerContainer/Rating"), "70");
    EXPECT_EQ(boosted->rating->color, PlayerCardView::RatingWhite);
    EXPECT_FALSE(Shown(boosted, "TrainingDrill"));
}

// The chevron number has two digits: {2, 3, 2} gives 3 and 2, so 32, and {2, 1, 4} gives 1 and 4,
// so 14. The last value of the drill supplies the units.
TEST_F(PlayerCards, TheChevronNumberComesFromTheFacilityLevelOfTheDrill) {
    StaticData::FacilitiesUpgradeData.resize(3);
    StaticData::FacilitiesUpgradeData[0].BoostDuration = 1;
    StaticData::FacilitiesUpgradeData[2].BoostDuration = 3;
    EXPECT_EQ(PlayerCardView::ChevronNumber({2, 3, 2}), 32);
    EXPECT_EQ(PlayerCardView::ChevronNumber({2, 1, 4}), 14);
    // Counted from one, the table has levels 1 to 3. A middle value of 0 or 4 falls outside it,
    // and the result is then empty rather than a number or an exception.
    EXPECT_EQ(PlayerCardView::ChevronNumber({2, 0, 4}), std::nullopt);
    EXPECT_EQ(PlayerCardView::ChevronNumber({2, 4, 4}), std::nullopt);

    // A card with that drill asks the asset service for chevron 32.
    GameObject::Create("Assets")->AddComponent<AddressablesController>();
    Footballer(5, 70, 128, CardType::Silver, true, TrainingDrill{2, 3, 2});
    // The capture has to exist before the card is initialised, because the request is logged
    // during that call.
    LogLines log;
    Card(CardSize::Small)->InitUsersPlayerCard(doc().GVX_Players.at(5));
    // The closing bracket pins the end of the name, so a longer number starting with 32 would not
    // match. The message guards against an empty log before it reads the first line.
    EXPECT_TRUE(log.mentions("chevron32]")) << (log.lines.empty() ? "" : log.lines[0]);
}

TEST_F(PlayerCards, RatingsBlanksAndOverrides) {
    PlayerCardView* card = Card(CardSize::Small);
    card->InitBlankCard();
    EXPECT_EQ(TextAt(card, "PlayerRating/InnerContainer/Rating"), " - ");
    EXPECT_EQ(TextAt(card, "PlayerPosition"), " - ");
    EXPECT_EQ(TextAt(card, "PlayerName"), "Empty");
    // Only -1 turns into "?", while 0 is printed as an ordinary rating. The first pair is spelled
    // out because it fixes the element type for the braced ones after it.
    for (auto [value, shown] : {std::pair{-1, "?"}, {0, "0"}, {88, "88"}}) {
        card->UpdateRating(value);
        EXPECT_EQ(TextAt(card, "PlayerRating/InnerContainer/Rating"), shown);
    }
    card->InitDraftPlayerCard(77, CardType::Gold);
    EXPECT_EQ(TextAt(card, "PlayerRating/InnerContainer/Rating"), "77");
    // The cast is unchecked and relies on the builder making a PlayerCardSmall for
    // CardSize::Small. The override takes text, which is how a fraction such as 7.5 gets onto the
    // card.
    static_cast<PlayerCardSmall*>(card)->OverrideRatingsData("7.5");
    EXPECT_EQ(TextAt(card, "PlayerRating/InnerContainer/Rating"), "7.5");
}

// The same six boxes serve both kinds of player, and the record's position picks the set: 128
// gives the outfield labels, 1 the goalkeeping ones.
TEST_F(PlayerCards, LargeCardsShowTheFaceAttributesOrTheGoalkeepingOnes) {
    PlayerData& striker = Footballer(10, 80, 128);
    // With ties going to even, 40.5 becomes 40 but 71.5 becomes 72. The other fractions round to
    // the nearest whole number, 88.4 to 88 and 77.6 to 78.
    striker.PlayerAttributes.Tackling = 40.5f;  // halves go to the even neighbour
    striker.PlayerAttributes.Passing = 71.5f;
    striker.PlayerAttributes.Strength = 60;
    striker.PlayerAttributes.Finishing = 88.4f;
    striker.PlayerAttributes.Pace = 90;
    striker.PlayerAttributes.Dribbling = 77.6f;
    PlayerData& keeper = Footballer(11, 79, 1);
    keeper.PlayerAttributes.GkCommandOfArea = 70;
    keeper.PlayerAttributes.GkDistribution = 71;
    keeper.PlayerAttributes.GkHandling = 72;
    keeper.PlayerAttributes.GkOneOnOnes = 73;
    keeper.PlayerAttributes.GkShotStopping = 74;
    keeper.PlayerAttributes.GkPositioning = 75;
    // A seventh goalkeeping value for which there is no box. Its 99 is absent from the expected
    // values, so it would stand out if it displaced one of the six.
    keeper.PlayerAttributes.GkSavingPenalities = 99;
    struct Case {
        std::int32_t id;
        std::vector<std::string> labels, values;
    };
    const Case cases[] = {
        {10, {"Tackling", "Passing", "Strength", "Finishing", "Pace", "Dribbling"}, {"40", "72", "60", "88", "90", "78"}},
        {11,
         {"Command of Area", "Distribution", "Handling", "One on Ones", "Shot Stopping", "Positioning"},
         {"70", "71", "72", "73", "74", "75"}},
    };
    for (const Case& c : cases) {
        auto* card = static_cast<PlayerCardLarge*>(Card(CardSize::Large));
        card->InitPlayerCard(StaticData::PlayerDataDict.at(c.id));
        // Asserted rather than expected, since the loop below reads arrays that are of use only
        // once the attributes have been gathered.
        ASSERT_TRUE(card->gotLevelUpAttributes);
        for (std::size_t i = 0; i < 6; ++i) {
            ASSERT_NE(card->attributeContainers[i], nullptr);
            const Transform* box = card->attributeContainers[i]->transform();
            EXPECT_EQ(widgets::Part<ui::Text>(box, "Text")->text, c.labels[i]) << c.id << " " << i;
            EXPECT_EQ(widgets::Part<ui::Text>(box, "RatingHexagon/HexagonOuter/Hexagon/Number")->text, c.values[i]);
            // The stored values are the rounded ones, not the raw attributes: 40.5 is kept as 40.
            // Comparing through to_string also requires whole numbers, as a float would print
            // decimals.
            EXPECT_EQ(std::to_string(card->atributesBeforeLevelUp[i]), c.values[i]);
        }
    }
}

TEST_F(PlayerCards, AnEliteCardOfAStaticRecordHidesItsMarkersAndItsButtonFlipsTheAttributes) {
    Footballer(20, 90, 128, CardType::Gold);
    // The player is put into the first eleven on purpose. The marker hidden below is then due to
    // the static record, not to his being left out.
    InLineUp(0, 20);
    auto* card = static_cast<PlayerCardLargeElite*>(Card(CardSize::LargeElite));
    card->InitPlayerCard(StaticData::PlayerDataDict.at(20));
    // On the elite card the name sits inside the info bar, so its path is longer than on the small
    // card.
    EXPECT_EQ(TextAt(card, "PlayerInfoBar/PlayerName"), "A. Player20");
    EXPECT_FALSE(Shown(card, "PlayerFirstXI"));
    EXPECT_FALSE(Shown(card, "AttributesBtn"));
    EXPECT_FALSE(Shown(card, "Attributes"));
    EXPECT_EQ(card->playerInfoBar, widgets::PartObject(*card, "PlayerInfoBar"));
    card->ToggleAttributes();
    EXPECT_TRUE(Shown(card, "Attributes"));
    card->ToggleAttributes();
    EXPECT_FALSE(Shown(card, "Attributes"));
    // Initialised again, a press of its button still flips the panel once.
    card->InitPlayerCard(StaticData::PlayerDataDict.at(20));
    // The panel is hidden at this point. If the second initialisation had stacked another
    // listener, one press would flip it twice and leave it hidden.
    card->attributesBtn->onClick.Invoke();
    EXPECT_TRUE(Shown(card, "Attributes"));

    // An owned gold card keeps its first-eleven marker.
    auto* owned = static_cast<PlayerCardLargeElite*>(Card(CardSize::LargeElite));
    // The same player, now taken from the user's own records. Only the way the card is initialised
    // differs from the first card.
    owned->InitUsersPlayerCard(doc().GVX_Players.at(20));
    EXPECT_TRUE(Shown(owned, "PlayerFirstXI"));
    EXPECT_FALSE(owned->isSeasonPassCard);
}

// Each override replaces the action before it. With two overrides and one press, the first counter
// stays at 0 and the second reaches 1.
TEST_F(PlayerCards, TheCardButtonTakesOnlyTheLastClickActionAndCanBeSwitchedOff) {
    Footballer(30, 60);
    PlayerCardView* card = Card(CardSize::Small);
    card->InitUsersPlayerCard(doc().GVX_Players.at(30));
    int first = 0, second = 0;
    card->OverrideOnclick([&] { ++first; });
    card->OverrideOnclick([&] { ++second; });
    card->cardButton->onClick.Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    card->DisableButtonComponent();
    EXPECT_FALSE(card->cardButton->enabled());
    card->EnableButtonComponent();
    EXPECT_TRUE(card->cardButton->enabled());
}

// The helper sits on the parent and works on the card below it. The renaming call comes first
// here, and afterwards the helper's playerCard points at that card, the one whose canvas is then
// switched.
TEST_F(PlayerCards, TheSortingHelperRenamesAndPassesTheSwitchToItsFirstCard) {
    GameObject* holder = GameObject::Create("Holder", canvas->transform());
    auto* helper = holder->AddComponent<ChildPlayerCardSortingAnimEvent>();
    PlayerCardView* card = BuildPlayerCard(CardSize::Small, holder->transform());
    card->gameObject()->name = "Player5";
    auto* cardCanvas = card->gameObject()->AddComponent<ui::Canvas>();
    helper->ChangeNameAndPlayExpBar();
    EXPECT_EQ(card->gameObject()->name, "PlayerCard");
    EXPECT_EQ(helper->playerCard, card->gameObject());
    // The switch is a number rather than a bool: 1 turns the override on and 2 turns it off.
    helper->OverrideCanvasSorting(1);
    EXPECT_TRUE(cardCanvas->overrideSorting);
    helper->OverrideCanvasSorting(2);
    EXPECT_FALSE(cardCanvas->overrideSorting);
}

TEST_F(PlayerCards, TheClipsSoundCuesPlayThroughTheAudioControllerWhileEffectsAreOn) {
    // An in-memory store gives the test its own preferences, so "SFX" starts unset, which counts
    // as effects being on.
    Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
    std::vector<std::string> played;
    // The output hook is static while the lambda refers to a local vector. The hook must be in
    // place before the controller starts, and it must be reset before this test returns.
    AudioController::output.play = [&played](const std::string& clip, float, bool) { played.push_back(clip); };
    GameObject::Create("AudioController")->AddComponent<AudioController>();
    played.clear();  // the loading music of its start
    PlayerCardView* card = Card(CardSize::Large);
    card->PlayStatUpgradeSFX();
    card->PlayCardFlipSFX();
    card->PlayUpgradeReadySFX();
    EXPECT_EQ(played, (std::vector<std::string>{"Sounds/PlayerUpgradeStat", "Sounds/PlayerCardFlip",
                                                "Sounds/PlayerCardUpgradeReady"}));
    // The stored value is inverted from what one might expect: 1 silences the effects. The flip
    // cue then adds nothing and the count stays at 3.
    Preferences::SetInt("SFX", 1);
    card->PlayCardFlipSFX();
    EXPECT_EQ(played.size(), 3u) << "effects switched off";
    // Drops the hook so that no later test can call into the destroyed vector.
    AudioController::output = {};
}
