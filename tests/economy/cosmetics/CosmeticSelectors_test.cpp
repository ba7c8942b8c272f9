// The cosmetic selectors and the two cosmetic modals on the menu shell,
// opened through their records on the app bus as the editing modals and the
// stadium open them: the order and selected look of a selector's list, what
// a pick, a confirmation and a close leave in it, when the creation
// animations are heard, the stadium's colour table, which stadium selectors
// write their choice into the club record, and the stadium cosmetic modal's
// owned and locked cells.
#include "CosmeticFixture.h"
#include "support/LogCapture.h"

#include "app/core/MainSceneLaunchFlowController.h"
#include "economy/cosmetics/ColourSelectModal.h"
#include "economy/cosmetics/CosmeticKinds.h"
#include "economy/cosmetics/CosmeticModalRecords.h"
#include "economy/cosmetics/EditCosmetics.h"
#include "economy/cosmetics/SelectorModal.h"
#include "economy/cosmetics/StadiumCosmeticModal.h"
#include "economy/cosmetics/StadiumCosmeticSelector.h"
#include "economy/shop/ShopLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/club/map/StadiumRecord.h"
#include "ui/club/map/StadiumScreen.h"
#include "ui/shell/AppBus.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace GVX;
using namespace cosmetictest;
using nlohmann::json;
using M = UIConstants::Modal;

namespace {

// The image is added to imageObject, and members are initialised in the order they are declared,
// so imageObject has to stay above it.
struct SelectorScene : CosmeticScene {
    GameObject* imageObject = GameObject::Create("EditedImage");
    ui::Image* image = imageObject->AddComponent<ui::Image>();
    EditCosmetics edit;

    ~SelectorScene() override { Object::Destroy(imageObject); }
    GameObject* modal(const char* name) { return Find(shell().ModalPanel.get(), name); }
    std::vector<std::int32_t> order(const UserCosmetic& s) { return s.buttonIDs; }
};

}  // namespace

TEST_F(SelectorScene, TheBadgeListShowsTheLastOwnedFirstAndSelectsTheClubsBadge) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> owned;
        std::int32_t clubBadge;
        bool newUser, tutorial;
        std::vector<std::int32_t> buttons;
        int selected;
        std::int32_t itemID;
    };
    // A badge that is not owned selects no button, -1, but stays the selector's ItemID. The new
    // user's list leaves out 21 of the owned 1, 21 and 30. In the tutorial the first button, 9, is
    // selected although the club's badge is 5.
    const Case cases[] = {
        {"the club's badge owned", {3, 7, 12}, 7, false, false, {12, 7, 3}, 1, 7},
        {"the club's badge not owned", {3, 7, 12}, 5, false, false, {12, 7, 3}, -1, 5},
        {"a new user", {1, 21, 30}, 1, true, false, {30, 1}, 1, 1},
        {"the tutorial", {5, 9}, 5, false, true, {9, 5}, 0, 9},
        {"nothing owned", {}, 4, false, false, {}, -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        account().SetCosmetics_Badges(c.owned);
        club([&](Club& k) { k.BadgeID = c.clubBadge; });
        GVXController::Instance->MainSceneLaunchFlow = std::make_unique<MainSceneLaunchFlowController>();
        GVXController::Instance->MainSceneLaunchFlow->pendingState =
            c.newUser ? GameStatePending::NewUser : GameStatePending::ReturningUser;
        edit.InitBadge(image, c.clubBadge);
        // The tutorial mark goes on between the two calls: InitBadge must have set up the
        // selector, and InitBadgeOnclick opens the list that depends on the mark.
        edit.NewBadge->tutorialObject = c.tutorial;
        edit.InitBadgeOnclick();
        frame();
        ASSERT_TRUE(modal("SelectorModal"));
        const BadgeCosmetic& badge = *edit.NewBadge;
        EXPECT_TRUE(badge.ListReady());
        EXPECT_EQ(order(badge), c.buttons);
        // selectedButton is a place in the list, not a badge id: with 3, 7, 12 owned the buttons
        // run 12, 7, 3, so the club's badge 7 is at 1.
        EXPECT_EQ(badge.selectedButton, c.selected);
        EXPECT_EQ(badge.ItemID, c.itemID);
        // The selector's ids are its own: the account keeps every badge it owns.
        EXPECT_EQ(account().Cosmetics_Badges(), c.owned);
        for (std::size_t i = 0; i < badge.buttons.size(); ++i) {
            GameObject* b = badge.buttons[i]->gameObject();
            EXPECT_TRUE(b->activeSelf());
            EXPECT_EQ(Find(b, "Selected")->activeSelf(), static_cast<int>(i) == c.selected);
        }
        // Closed inside the loop so that the next case's lookup by name finds its own modal and
        // not this one.
        modals().CloseModal(M::Selector);
        frame();
    }
}

TEST_F(SelectorScene, APickIsTheSelectorsAtOnceAndAConfirmationRedrawsAndAnimates) {
    account().SetCosmetics_Badges({3, 7, 12});
    club([](Club& k) { k.BadgeID = 3; });
    edit.InitBadge(image, 3);
    // InitBadge animates the badge already, before any modal is open, so the log is cleared next
    // to leave only what the picks cause.
    EXPECT_EQ(heard, (std::vector<std::string>{"badge BadgeElementShow"}));
    heard.clear();
    edit.InitBadgeOnclick();
    frame();
    GameObject* selector = modal("SelectorModal");
    ASSERT_TRUE(selector);
    EXPECT_EQ(Find(selector, "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text,
              Translation::GetText("gvx-profile-choose-badge"));
    EXPECT_TRUE(Find(selector, "Modal_Template/Content/OptionsContainer/CosmeticContainer/ScrollView/Viewport/BadgeList")
                    ->activeSelf());
    EXPECT_FALSE(Find(selector, "Modal_Template/Content/OptionsContainer/CosmeticContainer/ScrollView/Viewport/KitList")
                     ->activeSelf());
    // The middle button: badge 7, at once the selector's, and the look moves to it.
    edit.NewBadge->buttons[1]->onClick.Invoke();
    // Owned as 3, 7, 12, the buttons run 12, 7, 3: buttons[1] is badge 7 and buttons[2] is the
    // club's badge 3, which had the selected mark until now.
    EXPECT_EQ(edit.NewBadge->ItemID, 7);
    EXPECT_EQ(heard, (std::vector<std::string>{"element"}));
    EXPECT_TRUE(Find(edit.NewBadge->buttons[1]->gameObject(), "Selected")->activeSelf());
    EXPECT_FALSE(Find(edit.NewBadge->buttons[2]->gameObject(), "Selected")->activeSelf());
    // Closed without confirming: the pick stays, the edited image still shows badge 3.
    EXPECT_TRUE(Near(image->color, ArtColour(3)));
    click(selector, "Modal_Template/TopPanel/CloseButton");
    frame();
    EXPECT_FALSE(modal("SelectorModal"));
    EXPECT_EQ(edit.NewBadge->ItemID, 7);
    EXPECT_TRUE(Near(image->color, ArtColour(3)));
    // Opened again, the list starts from the club's badge; a pick confirmed
    // shows in the image and the badge animates.
    edit.InitBadgeOnclick();
    frame();
    selector = modal("SelectorModal");
    ASSERT_TRUE(selector);
    EXPECT_EQ(edit.NewBadge->ItemID, 3);
    EXPECT_EQ(edit.NewBadge->selectedButton, 2);
    edit.NewBadge->buttons[1]->onClick.Invoke();
    // The log is cleared after the pick, which adds an "element" of its own, so the badge
    // animation found below belongs to the confirmation.
    heard.clear();
    EXPECT_EQ(Find(selector, "Modal_Template/Buttons/Primary/ButtonText")->GetComponent<ui::Text>()->text,
              Translation::GetText("confirm"));
    click(selector, "Modal_Template/Buttons/Primary");
    frame();
    EXPECT_FALSE(modal("SelectorModal"));
    EXPECT_TRUE(Near(image->color, ArtColour(7)));
    EXPECT_EQ(heard, (std::vector<std::string>{"badge BadgeElementShow"}));
    // The club record is not the selector's to write.
    EXPECT_EQ(account().Club().BadgeID, 3);
}

TEST_F(SelectorScene, EachKindListsInItsOwnContainerAndAnimatesWhenItsSpriteIsDrawn) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<UserCosmetic>(SelectorScene&)> make;
        const char* list;
        const char* animation;
        // Says whether the creation animation waits for the art's Done call. The badge is animated
        // as soon as it is set up, the kit and the name plate when their sprite has come.
        bool waitsForTheSprite;
    };
    // Each entry sets a selector up on the scene's edit object and hands it back as the base type.
    // All three play the name BadgeElementShow; what tells them apart is the event that carries
    // it, which the fixture writes as the first word.
    const Case cases[] = {
        {"badge", [](SelectorScene& s) { s.edit.InitBadge(s.image, 2); return std::shared_ptr<UserCosmetic>(s.edit.NewBadge); },
         "BadgeList", "badge BadgeElementShow", false},
        {"kit", [](SelectorScene& s) { s.edit.InitKit(s.image, 2); return std::shared_ptr<UserCosmetic>(s.edit.NewKit); },
         "KitList", "kit BadgeElementShow", true},
        {"name plate",
         [](SelectorScene& s) { s.edit.InitNameplate(s.image, 2); return std::shared_ptr<UserCosmetic>(s.edit.NewNamePlate); },
         "NameplateList", "nameplate BadgeElementShow", true},
    };
    account().SetCosmetics_Badges({1, 2});
    account().SetCosmetics_Kits({1, 2, 5});
    account().SetCosmetics_Banners({2, 4});
    club([](Club& k) {
        k.BadgeID = 2;
        k.Kit.HomeID = 2;
        k.BannerID = 2;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        // Has to be set before the selector is made, since making it asks for the first draw; set
        // later, that draw's Done would already have run.
        holdDraws = true;
        std::shared_ptr<UserCosmetic> selector = c.make(*this);
        EXPECT_EQ(heard.empty(), c.waitsForTheSprite) << "before the sprite is drawn";
        releaseDraws();
        EXPECT_EQ(heard, std::vector<std::string>{c.animation}) << "once it is drawn";
        // The list: hidden until its last sprite is drawn, one draw at a time.
        EmitOnAppBus(CreationModalOpts(selector));
        frame();
        GameObject* m = modal("SelectorModal");
        ASSERT_TRUE(m);
        const std::string viewport = "Modal_Template/Content/OptionsContainer/CosmeticContainer/ScrollView/Viewport/";
        for (const char* list : {"BadgeList", "KitList", "NameplateList"})
            EXPECT_EQ(Find(m, viewport + list)->activeSelf(), std::string(list) == c.list) << list;
        // One draw is held although the list has several cosmetics: the next is asked for from the
        // Done of the one before. releaseDraws moves the held calls out before running them, so a
        // draw asked for meanwhile lands in the emptied list and waits for the next round. Kits 1,
        // 2 and 5 thus take three rounds before the buttons show.
        EXPECT_EQ(heldBack.size(), 1u);
        EXPECT_FALSE(selector->ListReady());
        for (const auto& b : selector->buttons) EXPECT_FALSE(b->gameObject()->activeSelf());
        while (!heldBack.empty()) releaseDraws();
        EXPECT_TRUE(selector->ListReady());
        for (const auto& b : selector->buttons) EXPECT_TRUE(b->gameObject()->activeSelf());
        EXPECT_EQ(selector->ItemID, 2);
        holdDraws = false;
        modals().CloseModal(M::Selector);
        frame();
    }
}

TEST(StadiumColours, TheTableGivesEachIdItsColourAndMagentaToTheRest) {
    struct Case {
        std::int32_t id;
        Color colour;
    };
    // Id 6 gives magenta although it lies inside the table's range. The ids 0, 11 and -3 try both
    // ends and a negative number, which must fall back to magenta and not read outside the table.
    const Color magenta{1, 0, 1, 1};
    const Case cases[] = {{1, {0.5f, 0.5f, 0.5f, 1}}, {2, {0, 0, 1, 1}},  {3, {0, 1, 0, 1}},
                          {4, {0, 1, 1, 1}},          {5, {1, 0.4667f, 0, 1}}, {6, magenta},
                          {7, {1, 0, 0, 1}},          {8, {1, 1, 1, 1}},  {9, {1, 0.9216f, 0.0157f, 1}},
                          {10, {0, 0, 0, 1}},         {0, magenta},       {11, magenta}, {-3, magenta}};
    for (const Case& c : cases) {
        const Color got = StadiumCosmeticSelector::GetCosmeticColour(c.id);
        // The expected values are rounded to four places, such as 0.4667 for 119/255, so the
        // comparison allows a thousandth. Alpha has to be 1 for the magenta ids as well.
        EXPECT_NEAR(got.r, c.colour.r, 1e-3) << c.id;
        EXPECT_NEAR(got.g, c.colour.g, 1e-3) << c.id;
        EXPECT_NEAR(got.b, c.colour.b, 1e-3) << c.id;
        EXPECT_EQ(got.a, 1.0f) << c.id;
    }
}

TEST_F(CosmeticScene, OnlyTheStadiumsOwnSelectorsWriteTheirChoiceAndOnlyWhileTheyLive) {
    club([](Club& k) {
        k.SeatsCosmeticID = 1;
        k.CornerFlagCosmeticID = 1;
        k.PitchCosmeticID = 1;
        k.NetCosmeticID = 1;
    });
    SeatCosmetic seats(4);
    // A shop tile's selector draws its picture and never writes.
    FlagCosmetic tile(6, StadiumCosmeticSelector::Saves::Never);
    NetCosmetic nets(2);
    nets.InitSelectionOnclick(7);  // a choice made in the modal is what the stadium saves
    {
        // Its block ends before the event is sent, so the pitch must stay at 1: a destroyed
        // selector may not be left listening on the bus.
        PitchCosmetic gone(3);
    }
    EXPECT_TRUE(seats.SavesWithTheStadium());
    EXPECT_FALSE(tile.SavesWithTheStadium());
    EmitOnAppBus(SetCosmeticToAccount());
    const Club saved = account().Club();
    EXPECT_EQ(saved.SeatsCosmeticID, 4);
    // The tile was built with 6 and is still alive here, so the 1 left in the record is the effect
    // of Saves::Never.
    EXPECT_EQ(saved.CornerFlagCosmeticID, 1);
    EXPECT_EQ(saved.PitchCosmeticID, 1);
    EXPECT_EQ(saved.NetCosmeticID, 7);
}

TEST_F(CosmeticScene, StadiumSlotsOfferWhatIsOwnedAndTheNineColoursToEveryClub) {
    account().SetCosmetics_Stadium_Seats({2, 5});
    account().SetCosmetics_Stadium_CornerFlags({});
    SeatCosmetic seats(2);
    FlagCosmetic flags(1);
    PitchLinesCosmetic lines(1);
    NetCosmetic nets(1);
    EXPECT_EQ(seats.Offered(), (std::vector<std::int32_t>{2, 5}));
    // No flags owned means none offered, even though the selector itself stands at flag 1: the id
    // in use is not added to the list.
    EXPECT_TRUE(flags.Offered().empty());
    // Neither the lines nor the nets were given an owned list above. The nine stop short of id 10,
    // which the colour table also knows.
    const std::vector<std::int32_t> nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(lines.Offered(), nine);
    EXPECT_EQ(nets.Offered(), nine);
    EXPECT_EQ(lines.Name, "Pitchlines");
    EXPECT_EQ(seats.ImageKey, "seats");
    // A seat bought while the selector lives is offered.
    account().SetCosmetics_Stadium_Seats({2, 5, 8});
    // The seats selector was built before this list was set, so Offered has to read the account
    // when called instead of keeping a copy from its construction.
    EXPECT_EQ(seats.Offered(), (std::vector<std::int32_t>{2, 5, 8}));
    // Seats are the picture "seats" tinted; corner flags are their sprite, untinted.
    GameObject* go = GameObject::Create("Tile");
    auto* image = go->AddComponent<ui::Image>();
    seats.LoadImageCosmeticByType(image, 2);
    EXPECT_EQ(pictures, std::vector<std::string>{"seats"});
    EXPECT_EQ(image->color, (Color{0, 0, 1, 1}));
    flags.LoadImageCosmeticByType(image, 3);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().kind, Kind::Stadium_CornerFlag);
    EXPECT_EQ(drawn.back().id, 3);
    // The same image still carried the seat's blue from the call before. Without the colour being
    // put back to white the flag's sprite would be drawn tinted.
    EXPECT_EQ(image->color, (Color{1, 1, 1, 1}));
    Object::Destroy(go);
}

namespace {

// The coins set the other prices: 70 coins gives a sale cost of 35, 700 cash and a cash sale cost
// of 350. nlohmann::json reads a list of string-led pairs as an object, so Prices becomes an array
// of two objects.
json seatProduct(int id, int coins) {
    return {{"ID", 1300 + id}, {"Name", "Stadium_Seat " + std::to_string(id)}, {"Type", "Stadium_Seat"},
            {"ImageReference", std::to_string(id)}, {"SingleUse", true}, {"Available", true},
            {"Prices", {{{"ID", 0}, {"Name", "Coins"}, {"Cost", coins}, {"SaleCost", coins / 2}},
                        {{"ID", 1}, {"Name", "Cash"}, {"Cost", coins * 10}, {"SaleCost", coins * 5}}}}};
}

struct StadiumModalScene : CosmeticScene {
    ShopLoader loader{bus()};
    std::vector<SetStadiumCosmeticChanges> choices;
    std::vector<std::string> confirmations;
    int overviews = 0;

    StadiumModalScene() {
        loader.RemoteConfigValue = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
        json seats = json::array();
        for (int id = 1; id <= 5; ++id) seats.push_back(seatProduct(id, 40 + 10 * id));
        loader.LoadProducts({{"data", {{"Stadium_Seat", seats}}}});
        StadiumCosmeticModal::Catalogue = [this] { return &loader.Controller; };
        account().SetCosmetics_Stadium_Seats({1, 2, 4});
        bus().AddListener(this, &StadiumModalScene::onChoice);
        bus().AddListener(this, &StadiumModalScene::onConfirm);
        bus().AddListener(this, &StadiumModalScene::onOverview);
    }
    ~StadiumModalScene() override {
        bus().RemoveListener(this, &StadiumModalScene::onChoice);
        bus().RemoveListener(this, &StadiumModalScene::onConfirm);
        bus().RemoveListener(this, &StadiumModalScene::onOverview);
        // The hook is static and its lambda holds this scene's pointer, so it is replaced here,
        // before the loader is destroyed with the members after this body.
        StadiumCosmeticModal::Catalogue = [] { return static_cast<Shop::ShopController*>(nullptr); };
    }
    // Gives null when the event opened no modal, so callers assert on the result before using it.
    // The pointer belongs to the open modal and is of no use once that has closed.
    StadiumCosmeticModal* open(std::shared_ptr<StadiumCosmeticSelector> selector) {
        EmitOnAppBus(StadiumCosmeticModalOpts(std::move(selector)));
        frame();
        GameObject* m = Find(shell().ModalPanel.get(), "StadiumCosmeticModal");
        return m ? m->GetComponent<StadiumCosmeticModal>() : nullptr;
    }
    // The index is a place in the catalogue's order, one less than the seat's id in this scene. It
    // must be below the number of cells, which lit itself does not check.
    static bool lit(StadiumCosmeticModal* m, std::size_t i) {
        return Find(m->cosmeticButtonInstances[i].get(), "CellHighlight")->activeSelf();
    }

private:
    void onChoice(const SetStadiumCosmeticChanges& e) { choices.push_back(e); }
    void onConfirm(const ConfirmStadiumCosmeticPurchaseOpts& e) { confirmations.push_back(e.Product.Name); }
    void onOverview(const ReturnToOverviewCoroutine&) { ++overviews; }
};

}  // namespace

TEST_F(StadiumModalScene, OwnedSeatsAreChosenByATapAndTheOthersOfferedForTheirCoins) {
    // The test keeps its own share of the selector, so it can read ItemID after each tap, and the
    // selector is still listening when the seat is saved near the end.
    auto seats = std::make_shared<SeatCosmetic>(2);
    StadiumCosmeticModal* m = open(seats);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->cosmeticButtonInstances.size(), 5u);
    EXPECT_EQ(m->cellIDs, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    struct Cell {
        bool locked;
        const char* coins;
        Color colour;
    };
    // The coins shown are the full Cost: 40 + 10 * 3 = 70 and 40 + 10 * 5 = 90. The products also
    // carry sale costs of 35 and 45, which must not appear here, as no seat has been put on sale.
    const Cell cells[] = {{false, "", {0.5f, 0.5f, 0.5f, 1}}, {false, "", {0, 0, 1, 1}}, {true, "70", {0, 1, 0, 1}},
                          {false, "", {0, 1, 1, 1}},          {true, "90", {1, 119.0f / 255, 0, 1}}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        GameObject* cell = m->cosmeticButtonInstances[i].get();
        EXPECT_EQ(Find(cell, "Padlock")->activeSelf(), cells[i].locked);
        EXPECT_EQ(Find(cell, "x_Button_Coins")->activeSelf(), cells[i].locked);
        if (cells[i].locked) {
            EXPECT_EQ(Find(cell, "x_Button_Coins/ButtonText")->GetComponent<ui::Text>()->text, cells[i].coins);
        }
        EXPECT_EQ(Find(cell, "Image")->GetComponent<ui::Image>()->color, cells[i].colour);
        EXPECT_EQ(lit(m, i), i == 1) << "the seat in use";
    }
    // An owned seat: the selector's choice, the stadium told, the highlight moved.
    click(m->cosmeticButtonInstances[3].get(), "");
    EXPECT_EQ(seats->ItemID, 4);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].kind, StadiumCosmetic::Seat);
    EXPECT_EQ(choices[0].id, 4);
    EXPECT_TRUE(lit(m, 3));
    EXPECT_FALSE(lit(m, 1));
    // A locked seat's coins button asks for the purchase confirmation; tapping
    // the cell itself chooses nothing.
    click(m->cosmeticButtonInstances[2].get(), "x_Button_Coins");
    click(m->cosmeticButtonInstances[2].get(), "");
    EXPECT_EQ(confirmations, std::vector<std::string>{"Stadium_Seat 3"});
    // Seat 3's coins button and its cell have both been pressed by now, and neither counts as a
    // choice: the one entry is still seat 4's. The single confirmation shows that the cell itself
    // does not ask for a purchase either.
    EXPECT_EQ(choices.size(), 1u);
    EXPECT_EQ(seats->ItemID, 4);
    // The toggle hides the modal and its backdrop, and a second press shows them again.
    click(m->gameObject(), "ButtonPanel/ToggleUIBtn");
    EXPECT_FALSE(m->modalTemplate->activeSelf());
    EXPECT_FALSE(m->modalBGImage->enabled());
    click(m->gameObject(), "ButtonPanel/ToggleUIBtn");
    EXPECT_TRUE(m->modalTemplate->activeSelf());
    EXPECT_TRUE(m->modalBGImage->enabled());
    // Saved with the stadium, the seat chosen here is the one written.
    EmitOnAppBus(SetCosmeticToAccount());
    EXPECT_EQ(account().Club().SeatsCosmeticID, 4);
    click(m->gameObject(), "ButtonPanel/BackBtn");
    frame();
    EXPECT_EQ(overviews, 1);
    EXPECT_FALSE(Find(shell().ModalPanel.get(), "StadiumCosmeticModal"));
}

// The stadium screen's slot buttons open this modal: the cosmetics install
// the chooser, which hands the modal the slot's selector at the id shown.
TEST_F(StadiumModalScene, TheStadiumScreensSlotButtonOpensThisModalAtTheIdItShows) {
    // This test leaves the club's seat unset, so the 4 has to travel through the chooser into the
    // modal's selector; it lights the cell at index 3.
    StadiumScreen::OpenCosmeticChooser(StadiumCosmetic::Seat, 4);
    frame();
    GameObject* go = Find(shell().ModalPanel.get(), "StadiumCosmeticModal");
    ASSERT_TRUE(go) << "the chooser opened the modal";
    auto* m = go->GetComponent<StadiumCosmeticModal>();
    ASSERT_TRUE(m);
    ASSERT_EQ(m->cosmeticButtonInstances.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(lit(m, i), i == 3) << "seat 4 is the one in use: " << i;
    click(m->cosmeticButtonInstances[1].get(), "");
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices.back().kind, StadiumCosmetic::Seat);
    EXPECT_EQ(choices.back().id, 2) << "the pick goes to the stadium screen";
}

TEST_F(StadiumModalScene, AUsedSeatTheCatalogueDoesNotListHighlightsNoCell) {
    // No product stands for seat 0, and the cells hold 1 to 5. A selector at an id without a cell
    // must leave the cells unlit instead of falling back on the first.
    StadiumCosmeticModal* m = open(std::make_shared<SeatCosmetic>(0));
    ASSERT_TRUE(m);
    for (std::size_t i = 0; i < m->cosmeticButtonInstances.size(); ++i) EXPECT_FALSE(lit(m, i)) << i;
}

TEST_F(CosmeticScene, EachKindReadsItsOwnListAndItsOwnClubField) {
    account().SetCosmetics_Kits({1, 4});
    account().SetCosmetics_Badges({2, 9});
    account().SetCosmetics_Banners({3});
    account().SetCosmetics_Stadium_Seats({5});
    account().SetCosmetics_Stadium_CornerFlags({6, 7});
    account().SetCosmetics_Stadium_Pitch({8});
    struct Case {
        Kind kind;
        const char* name;
        std::vector<std::int32_t> owned;
    };
    const std::vector<std::int32_t> nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Compressed_Badge is given no list of its own: it answers with the badges, 2 and 9. The line
    // and net colours were given none either and offer the nine.
    const Case cases[] = {
        {Kind::Kit, "Kit", {1, 4}},
        {Kind::Badge, "Badge", {2, 9}},
        {Kind::Nameplate, "Nameplate", {3}},
        {Kind::Stadium_Seat, "Stadium_Seat", {5}},
        {Kind::Stadium_CornerFlag, "Stadium_CornerFlag", {6, 7}},
        {Kind::Stadium_PitchStyle, "Stadium_PitchStyle", {8}},
        {Kind::Stadium_PitchLine, "Stadium_PitchLine", nine},
        {Kind::Stadium_NetColour, "Stadium_NetColour", nine},
        {Kind::Compressed_Badge, "Compressed_Badge", {2, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CosmeticKinds::Name(c.kind), c.name);
        EXPECT_EQ(CosmeticKinds::Owned(c.kind), c.owned);
        // Kit leaves the loop here because its choice takes effect only for an id that has a kit
        // record, the case tried with 999 below.
        if (c.kind == Kind::Kit || c.kind == Kind::Compressed_Badge) continue;
        // Each kind's choice lands in its own field and no other.
        Club club;
        CosmeticKinds::Choose(club, c.kind, 7);
        EXPECT_EQ(CosmeticKinds::Chosen(club, c.kind), 7);
        // Seven was given to one kind on a new Club and is now looked for in the field of each
        // kind compared. Each match adds 1, so a choice that also reached another kind's field
        // would raise the count above 1.
        int changed = 0;
        for (const Case& other : cases)
            if (other.kind != Kind::Kit && other.kind != Kind::Compressed_Badge)
                changed += CosmeticKinds::Chosen(club, other.kind) == 7;
        EXPECT_EQ(changed, 1);
    }
    // A kit id no kit record has leaves the club's kit as it was.
    Club club;
    CosmeticKinds::Choose(club, Kind::Kit, 999);
    // The 1 and FF0000 are what a newly made Club holds, so the refused choice has touched neither
    // the kit's id nor its primary colour.
    EXPECT_EQ(club.Kit.HomeID, 1);
    EXPECT_EQ(club.Kit.HomePrimaryColour, "FF0000");
}

TEST_F(SelectorScene, AColourSwatchClosesTheColourModalAndReplaysTheSelectorsAnimation) {
    edit.InitKit(image, 1);
    struct Case {
        ColourSelectModal::SelectionColourType type;
        const char* title;
    };
    const Case cases[] = {{ColourSelectModal::SelectionColourType::Primary, "Select Primary Colour"},
                          {ColourSelectModal::SelectionColourType::Secondary, "Select Secondary Colour"},
                          {ColourSelectModal::SelectionColourType::Tertiary, "Select Tertiary Colour"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        heard.clear();
        const std::int32_t before = edit.NewKit->ItemID;
        EmitOnAppBus(ColourSelectModalOpts(c.type, edit.NewKit));
        frame();
        GameObject* m = modal("ColourSelectModal");
        ASSERT_TRUE(m);
        EXPECT_EQ(Find(m, "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text, c.title);
        click(m, "Modal_Template/Content/ColourList/Viewport/Container/Swatch3");
        frame();
        EXPECT_FALSE(modal("ColourSelectModal"));
        EXPECT_EQ(heard, std::vector<std::string>{"kit BadgeElementShow"});
        EXPECT_EQ(edit.NewKit->ItemID, before) << "nothing else changes";
    }
}

// The products named by "Individual_Product_Object" go on sale; its
// compiled-in default (a sale banner's shape, with no list) puts none on
// sale and is no error; a text that is not such an object is logged.
TEST_F(StadiumModalScene, TheIndividuallyListedProductsGoOnSaleAndTheDefaultPutsNoneWithoutAnError) {
    struct Case {
        std::optional<std::string> value;
        std::vector<bool> onSale;  // the fixture's seats 1 to 5
        bool logged;
    };
    const std::string banner = R"({"Header": "iap-sale-bund","Description": "iap-sale-descrip-bund",)"
                               R"("Sale_Background_Image": "Bundle1","Sale_Product_Image": null,)"
                               R"("Sale_Start_Timestamp": 1662426797461,"Sale_End_Timestamp": 1667174400000})";
    // Products are listed by name with an underscore for the space: "Stadium_Seat_2" puts the
    // product "Stadium_Seat 2" on sale. A plain string where the list belongs puts nothing on
    // sale, not even the seat it names, and is logged.
    const Case cases[] = {
        {std::nullopt, {false, false, false, false, false}, false},
        {banner, {false, false, false, false, false}, false},
        {R"({"IAPSaleProducts": ["Stadium_Seat_2", "Stadium_Seat_5"]})", {false, true, false, false, true}, false},
        {R"({"IAPSaleProducts": "Stadium_Seat_2"})", {false, false, false, false, false}, true},
        {"not a list", {false, false, false, false, false}, true},
    };
    for (const Case& c : cases) {
        LogLines log(Debug::Level::Error);
        loader.RemoteConfigValue = [&](const std::string& key) -> std::optional<std::string> {
            if (key == "Individual_Product_Object") return c.value;
            return std::nullopt;
        };
        // The five cases run on the same products. The third puts seats 2 and 5 on sale and the
        // fourth expects none, so each pass has to take off what an earlier one set.
        loader.OnProductsLoaded();
        auto* cosmetics = loader.Controller.GetCategoryByName("Cosmetics");
        ASSERT_NE(cosmetics, nullptr);
        std::vector<bool> onSale;
        for (const auto& product : cosmetics->Products) onSale.push_back(product.OnSale);
        EXPECT_EQ(onSale, c.onSale) << c.value.value_or("none");
        EXPECT_EQ(log.mentions("Individual_Product_Object could not be read"), c.logged) << c.value.value_or("none");
    }
}
