// The selector modal and the stadium cosmetic modal drawn for real in a
// window under a virtual X server and read back as pixels: each badge
// button shows its own badge, the club's badge is the one ringed; each
// stadium cell shows its seat colour, the seat in use is ringed, and the
// seats not owned carry a padlock and their price; the club profile's
// objectives tab shows each objective's row with its bar, claim button or
// claimed mark, and its three tabs reuse the rows.
#include "CosmeticFixture.h"

#include "app/events/AppEvents.h"
#include "economy/cosmetics/ColourSelectModal.h"
#include "economy/cosmetics/CosmeticModalRecords.h"
#include "economy/cosmetics/EditClubModal.h"
#include "economy/cosmetics/EditCosmetics.h"
#include "economy/cosmetics/ObjectiveTab.h"
#include "economy/cosmetics/StadiumCosmeticModal.h"
#include "economy/shop/ShopLoader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/MesaLeakSuppressions.h"
#include "support/OverlayPixels.h"
#include "ui/shell/AppBus.h"

#include <gtest/gtest.h>

#include <functional>

using namespace GVX;
using namespace cosmetictest;
using testsupport::OverlayPixels;
using nlohmann::json;

namespace {

struct CosmeticScreenshot : CosmeticScene, OverlayPixels {
    CosmeticScreenshot() : OverlayPixels("cosmetics", "cosmetic-frames") {}
    GameObject* modal(const char* name) { return Find(shell().ModalPanel.get(), name); }
    // A pixel just inside a part's top-left corner (its frame or ring).
    static Color Corner(const render::Texture& f, GameObject* go) {
        // The sample lies four pixels in from the left and top edges, so the ring or frame has to
        // cover that spot. A part at x 100, y 50 is read at 104, 54.
        const ui::Rect r = OnScreen(go);
        return At(f, r.x + 4, r.y + 4);
    }
};

}  // namespace

TEST_F(CosmeticScreenshot, TheBadgeSelectorShowsEachOwnedBadgeAndRingsTheClubsOwn) {
    account().SetCosmetics_Badges({3, 7, 12, 20});
    club([](Club& k) { k.BadgeID = 7; });
    GameObject* edited = GameObject::Create("EditedBadge");
    EditCosmetics edit;
    edit.InitBadge(edited->AddComponent<ui::Image>(), 7);
    edit.InitBadgeOnclick();
    frame();
    GameObject* m = modal("SelectorModal");
    ASSERT_TRUE(m);
    frame();
    const render::Texture& f = Draw("badge-selector");
    const BadgeCosmetic& badge = *edit.NewBadge;
    // Owned as 3, 7, 12, 20, the badges are listed from the last one back. The order is asserted,
    // not just expected, because the loop below pairs buttons[i] with buttonIDs[i].
    ASSERT_EQ(badge.buttonIDs, (std::vector<std::int32_t>{20, 12, 7, 3}));
    const Color gold = Hex("#E8B923"), plate = Hex("#2A3B5A");
    float lastX = -1;
    for (std::size_t i = 0; i < badge.buttons.size(); ++i) {
        GameObject* button = badge.buttons[i]->gameObject();
        SCOPED_TRACE(badge.buttonIDs[i]);
        // The four ids fall on four different entries of ArtColour's table of six: 20 gives 2, 12
        // gives 0, 7 gives 1 and 3 gives 3. A button showing another's badge would therefore miss
        // its colour.
        EXPECT_TRUE(OverlayPixels::Near(Centre(f, Find(button, "BadgeImage")), ArtColour(badge.buttonIDs[i]), 0.04f));
        EXPECT_TRUE(OverlayPixels::Near(Corner(f, button), badge.buttonIDs[i] == 7 ? gold : plate, 0.04f));
        const float x = OnScreen(button).x;
        EXPECT_GT(x, lastX) << "the buttons stand side by side in one row";
        lastX = x;
    }
    EXPECT_GT(Brightest(f, Find(m, "Modal_Template/TopPanel/Text")), 0.7f);
    EXPECT_GT(Brightest(f, Find(m, "Modal_Template/Buttons/Primary/ButtonText")), 0.7f);
    Object::Destroy(edited);
}

TEST_F(CosmeticScreenshot, TheStadiumModalTintsEachSeatAndLocksTheOnesNotOwned) {
    ShopLoader loader{bus()};
    loader.RemoteConfigValue = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    json seats = json::array();
    // Seat 3, for instance, becomes product 1303 with image reference "3" and a price of 70 coins.
    // The image reference carries the seat's number, while the product has an id of its own.
    for (int id = 1; id <= 5; ++id)
        seats.push_back({{"ID", 1300 + id}, {"Name", "Seat " + std::to_string(id)}, {"Type", "Stadium_Seat"},
                         {"ImageReference", std::to_string(id)}, {"Available", true},
                         {"Prices", {{{"ID", 0}, {"Name", "Coins"}, {"Cost", 40 + 10 * id}}}}});
    loader.LoadProducts({{"data", {{"Stadium_Seat", seats}}}});
    // The hook is static and the lambda captures the loader by reference, so the loader has to
    // stay alive for as long as the modal may ask for its catalogue.
    StadiumCosmeticModal::Catalogue = [&loader] { return &loader.Controller; };
    account().SetCosmetics_Stadium_Seats({1, 2, 4});
    EmitOnAppBus(StadiumCosmeticModalOpts(std::make_shared<SeatCosmetic>(2)));
    frame();
    GameObject* m = modal("StadiumCosmeticModal");
    ASSERT_TRUE(m);
    auto* modalUi = m->GetComponent<StadiumCosmeticModal>();
    const render::Texture& f = Draw("stadium-seats");
    const Color gold = Hex("#E8B923"), plate = Hex("#2A3B5A"), padlock = Hex("#8A8F99");
    // The cells follow the catalogue's order, so index 0 is seat 1. With 1, 2 and 4 owned, seats 3
    // and 5 are the locked ones.
    for (std::size_t i = 0; i < 5; ++i) {
        GameObject* cell = modalUi->cosmeticButtonInstances[i].get();
        const std::int32_t id = static_cast<std::int32_t>(i) + 1;
        SCOPED_TRACE(id);
        // The expected tint comes from the selector's own table, so this checks that a colour
        // reaches its cell; the table's values are pinned by the StadiumColours test.
        EXPECT_TRUE(OverlayPixels::Near(Centre(f, Find(cell, "Image")), StadiumCosmeticSelector::GetCosmeticColour(id), 0.04f));
        EXPECT_TRUE(OverlayPixels::Near(Corner(f, cell), id == 2 ? gold : plate, 0.04f));
        const bool locked = id == 3 || id == 5;
        // Compares two truths, so an owned cell showing a padlock fails as well as a locked one
        // without. Seat 1's grey is 0.5 in each channel, and the padlock's green and blue, 0.56
        // and 0.60, lie further from it than the 0.04 tolerance.
        EXPECT_EQ(OverlayPixels::Near(Centre(f, Find(cell, "Padlock")), padlock, 0.04f), locked);
        if (locked) {
            EXPECT_GT(Brightest(f, Find(cell, "x_Button_Coins/ButtonText")), 0.7f);
        }
    }
    // Hidden by its toggle, the modal leaves the screen behind it clear.
    const ui::Rect where = OnScreen(modalUi->cosmeticButtonInstances[1].get());
    click(m, "ButtonPanel/ToggleUIBtn");
    frame();
    const render::Texture& hidden = Draw("stadium-seats-hidden");
    // The tolerance is wider than in the checks above because this one must not match: even a
    // colour within 0.1 of gold counts as a ring still showing.
    EXPECT_FALSE(OverlayPixels::Near(At(hidden, where.x + 4, where.y + 4), gold, 0.1f));
    StadiumCosmeticModal::Catalogue = [] { return static_cast<Shop::ShopController*>(nullptr); };
}

TEST_F(CosmeticScreenshot, TheClubProfileShowsTheClubsBadgeNamesAndRecord) {
    account().SetCosmetics_Badges({4});
    club([](Club& k) {
        k.Name = "Harbour Town";
        k.BadgeID = 4;
        k.TotalWins = 12;
    });
    modals().ShowModal(UIConstants::Modal::EditClub);
    frame();
    GameObject* m = modal("EditClubModal");
    ASSERT_TRUE(m);
    frame();
    const render::Texture& f = Draw("club-profile");
    const std::string customise = "Modal_Template/Content/CustomisePanel/";
    EXPECT_TRUE(OverlayPixels::Near(Centre(f, Find(m, customise + "BadgeCreation/BadgeSelector/BadgeContainer/Image")),
                                    ArtColour(4), 0.04f));
    EXPECT_TRUE(OverlayPixels::Near(Corner(f, Find(m, "Modal_Template/Content/ConfirmButton")), Hex("#2E9E5B"), 0.04f));
    EXPECT_TRUE(OverlayPixels::Near(Corner(f, Find(m, customise + "ClubRecord/Viewport/StatContainer/Record/Amount/Won")),
                                    Hex("#2E7D32"), 0.04f));
    for (const char* part : {"Modal_Template/TopPanel/Text", "Modal_Template/Content/ConfirmButton/ButtonText",
                             "Modal_Template/Content/CustomisePanel/ClubRecord/Viewport/StatContainer/Record/Amount/Won/Amount",
                             "Modal_Template/Content/CustomisePanel/BadgeCreation/BadgeSelector/ChooseBadgeButton/ButtonText"})
        EXPECT_GT(Brightest(f, Find(m, part)), 0.7f) << part;
    // The club's name in its input, dark on the light field.
    const ui::Rect name = OnScreen(Find(m, "Modal_Template/Content/NameEntry/ClubName/ClubName/Text Area/Text"));
    // Starts at full light and can only go down. If the text's rectangle had no width the loop
    // would not run, the value would stay at 1 and the check below would fail.
    float darkest = 1;
    for (int x = static_cast<int>(name.x); x < static_cast<int>(name.x + name.width / 2); ++x)
        darkest = std::min(darkest, Light(At(f, static_cast<float>(x), name.y + name.height / 2)));
    EXPECT_LT(darkest, 0.3f);
}

// A new choice drawn into a container plays its creation animation: the
// container pops (larger on screen part way) and rests as laid out at its end;
// each container plays its own event's animation.
TEST_F(CosmeticScreenshot, ANewChoicePopsItsContainerAndItRestsAsLaidOut) {
    account().SetCosmetics_Badges({4});
    club([](Club& k) { k.BadgeID = 4; });
    modals().ShowModal(UIConstants::Modal::EditClub);
    frame();
    GameObject* m = modal("EditClubModal");
    ASSERT_TRUE(m);
    frame();
    const std::string customise = "Modal_Template/Content/CustomisePanel/";
    struct Case {
        const char* container;
        std::function<void()> emit;
    };
    const Case cases[] = {
        {"BadgeCreation/BadgeSelector/BadgeContainer", [this] { bus().Emit(BadgeCreationAnimation("BadgeElementShow")); }},
        {"KitPanel/KitSelector", [this] { bus().Emit(KitCreationAnimation("KitElementShow")); }},
        {"BadgeCreation/NameplateSelection/NameplateContainer",
         [this] { bus().Emit(NameplateAnimation("NameplateElementShow")); }},
    };
    // The badge's colour in and around the image's laid-out place.
    const auto badgePixels = [&](const render::Texture& f, const ui::Rect& r) {
        // The scan covers the image's resting rectangle and a fifth of its size on each side. For
        // an image 100 wide at x 50 it runs from 30 up to 170. The rectangle stays fixed while the
        // picture grows, so a pop adds matching pixels.
        int n = 0;
        for (int y = static_cast<int>(r.y - r.height * 0.2f); y < static_cast<int>(r.y + r.height * 1.2f); ++y)
            for (int x = static_cast<int>(r.x - r.width * 0.2f); x < static_cast<int>(r.x + r.width * 1.2f); ++x)
                if (OverlayPixels::Near(f.GetPixel(x, y), ArtColour(4), 0.04f)) ++n;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.container);
        GameObject* container = Find(m, customise + c.container);
        ASSERT_TRUE(container);
        // The name plate's path also begins with BadgeCreation, so looking for "Badge" alone would
        // take it for the badge container. The second condition leaves it out.
        const bool badge = std::string(c.container).find("Badge") != std::string::npos &&
                           std::string(c.container).find("Nameplate") == std::string::npos;
        ui::Canvas::UpdateAllLayouts();
        const ui::Rect rest = OnScreen(container);
        const ui::Rect image = OnScreen(Find(container, "Image"));
        const int atRest = badge ? badgePixels(Draw("badge-rest"), image) : 0;
        c.emit();
        // Part way: larger than laid out.
        for (int i = 0; i < 13; ++i) frame(1.0 / 60.0);
        // Thirteen frames of a sixtieth make about 0.22 seconds, a moment inside the animation.
        // The layout is run before measuring, so a pop that a layout pass undid would read as the
        // resting size and fail.
        ui::Canvas::UpdateAllLayouts();
        const ui::Rect popped = OnScreen(container);
        EXPECT_GT(popped.width, rest.width * 1.03f);
        EXPECT_GT(popped.height, rest.height * 1.03f);
        if (badge) {
            // Area grows with the square of the scale: 1.04 times the size gives about 1.082 times
            // the pixels. So 8 percent more pixels means the picture itself grew by roughly 4
            // percent, not just its container's rectangle.
            EXPECT_GT(badgePixels(Draw("badge-pop"), image), atRest * 1.08) << atRest;
        }
        // Together with the first thirteen these make 43 frames, about 0.72 seconds, by which time
        // the animation must have ended.
        for (int i = 0; i < 30; ++i) frame(1.0 / 60.0);
        ui::Canvas::UpdateAllLayouts();
        const ui::Rect after = OnScreen(container);
        EXPECT_NEAR(after.x, rest.x, 0.5f);
        EXPECT_NEAR(after.width, rest.width, 0.5f);
        EXPECT_NEAR(after.height, rest.height, 0.5f);
        if (badge) {
            EXPECT_EQ(badgePixels(Draw("badge-after"), image), atRest);
        }
    }
    auto* profile = m->GetComponent<EditClubModal>();
    // The profile keeps its own list of what it played. An animation started by opening the modal,
    // or one played twice, would break the equality. Its entries say "name plate" where the
    // fixture's log says "nameplate".
    EXPECT_EQ(profile->animationsPlayed, (std::vector<std::string>{"badge BadgeElementShow", "kit KitElementShow",
                                                                   "name plate NameplateElementShow"}));
}

TEST_F(CosmeticScreenshot, TheColourModalShowsItsSwatches) {
    GameObject* edited = GameObject::Create("EditedKit");
    EditCosmetics edit;
    edit.InitKit(edited->AddComponent<ui::Image>(), 1);
    EmitOnAppBus(ColourSelectModalOpts(ColourSelectModal::SelectionColourType::Secondary, edit.NewKit));
    frame();
    GameObject* m = modal("ColourSelectModal");
    ASSERT_TRUE(m);
    const render::Texture& f = Draw("colour-select");
    const char* colours[] = {"#FF0000", "#FFFFFF", "#000000", "#0047AB", "#FFD700", "#008000", "#800080", "#FF8C00"};
    for (int i = 0; i < 8; ++i) {
        GameObject* swatch = Find(m, "Modal_Template/Content/ColourList/Viewport/Container/Swatch" + std::to_string(i) + "/Image");
        ASSERT_TRUE(swatch);
        EXPECT_TRUE(OverlayPixels::Near(Centre(f, swatch), Hex(colours[i]), 0.04f)) << colours[i];
    }
    EXPECT_GT(Brightest(f, Find(m, "Modal_Template/TopPanel/Text")), 0.7f);
    Object::Destroy(edited);
}

namespace {

Objective objective(std::int32_t id, int target, int progress, bool complete, bool claimed) {
    Objective o;
    o.ID = id;
    o.Name = "gvx-goals-this-match";
    o.Description = "gvx-total-number";
    // The target goes into the first of three value slots and the others stay null. The tab fills
    // it into both texts: a target of 3 reads as "3 GOALS THIS MATCH" and "OWNED: 3".
    o.Value = {target, nullptr, nullptr};
    o.ProgressValue = progress;
    o.complete = complete;
    o.claimed = claimed;
    auto reward = std::make_shared<PremiumCurrencyReward>();
    reward->itemID = 1;
    reward->premiumCurrencyAmount = 1500;
    o.Reward = reward;
    return o;
}

}  // namespace

TEST_F(CosmeticScreenshot, TheObjectivesTabShowsEachRowAndItsTabsReuseTheRows) {
    // The three daily objectives cover the three looks of a row: under way at 1 of 3, complete and
    // waiting to be claimed, and claimed. The club list has one and the season list none, so
    // switching tabs shrinks the list twice.
    account().SetDailyObjectives({objective(1, 3, 1, false, false), objective(2, 5, 5, true, false), objective(3, 2, 2, true, true)});
    account().SetAccountObjectives({objective(9, 10, 4, false, false)});
    account().SetSeasonalObjectives({});
    modals().ShowModal(UIConstants::Modal::EditClub);
    frame();
    GameObject* m = modal("EditClubModal");
    ASSERT_TRUE(m);
    click(m, "Modal_Template/Tabs/ObjAward");
    frame();
    GameObject* panel = Find(m, "Modal_Template/Objectives");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    auto* tab = panel->GetComponent<ObjectiveTab>();
    ASSERT_TRUE(tab);
    const std::string rows = "ObjectiveScrollView/Viewport/OptionsPanel/";
    auto row = [&](int i) { return Find(panel, rows + "Objective" + std::to_string(i)); };
    auto text = [&](int i, const std::string& path) { return Find(row(i), path)->GetComponent<ui::Text>()->text; };
    // The text helper follows Find's result without a null check, so the last row is asserted
    // before any row's text is read.
    ASSERT_TRUE(row(2));
    EXPECT_EQ(text(0, "Headerbar/Title"), "3 GOALS THIS MATCH");
    EXPECT_EQ(text(0, "TaskDescription"), "OWNED: 3");
    EXPECT_EQ(text(0, "RewardImage/RewardAmount"), "1,500");
    EXPECT_EQ(text(0, "ProgressBar/progressbar/XPAmount"), "1/3");
    const render::Texture& f = Draw("objectives");
    // Row 0: its bar a third full in the bar's green; no claim button.
    GameObject* fill = Find(row(0), "ProgressBar/progressbar/ProgBar/Fill");
    // The fill's rectangle spans the whole bar, with only part of it painted. At 1 of 3 the paint
    // should end near 0.33 of the width: the sample at 0.15 falls inside it and the one at 0.6
    // beyond.
    const ui::Rect bar = OnScreen(fill);
    EXPECT_TRUE(OverlayPixels::Near(At(f, bar.x + bar.width * 0.15f, bar.y + bar.height / 2), {149 / 255.0f, 1, 121 / 255.0f, 1}, 0.04f));
    EXPECT_FALSE(OverlayPixels::Near(At(f, bar.x + bar.width * 0.6f, bar.y + bar.height / 2), {149 / 255.0f, 1, 121 / 255.0f, 1}, 0.2f));
    EXPECT_FALSE(Find(row(0), "x_Button_Primary")->activeSelf());
    // Row 1: complete, the claim button with its caption, no bar.
    EXPECT_TRUE(OverlayPixels::Near(Corner(f, Find(row(1), "x_Button_Primary")), Hex("#2FB45A"), 0.04f));
    EXPECT_GT(Brightest(f, Find(row(1), "x_Button_Primary/ButtonText")), 0.7f);
    EXPECT_EQ(text(1, "x_Button_Primary/ButtonText"), "CLAIM");
    EXPECT_FALSE(Find(row(1), "ProgressBar")->activeSelf());
    // Row 2: claimed, its mark only.
    EXPECT_TRUE(OverlayPixels::Near(Corner(f, Find(row(2), "ClaimedIcon")), Hex("#566573"), 0.04f));
    EXPECT_FALSE(Find(row(2), "x_Button_Primary")->activeSelf());
    // The rows stand one under the other.
    EXPECT_LT(OnScreen(row(1)).y + 1, OnScreen(row(0)).y + OnScreen(row(0)).height);
    EXPECT_NE(OnScreen(row(0)).y, OnScreen(row(1)).y);

    // The club tab: one row, the others hidden; the season tab: none, and its notice.
    click(panel, "Tabs/Club");
    // The club's one objective takes over the row that showed the first daily one. Rows 1 and 2
    // are switched off but still there, which is why they can be looked up below.
    EXPECT_TRUE(row(0)->activeSelf());
    EXPECT_EQ(text(0, "ProgressBar/progressbar/XPAmount"), "4/10");
    EXPECT_FALSE(row(1)->activeSelf());
    EXPECT_FALSE(row(2)->activeSelf());
    click(panel, "Tabs/Season");
    EXPECT_FALSE(Find(panel, "ObjectiveScrollView/Viewport")->activeSelf());
    GameObject* none = Find(panel, "ObjectiveScrollView/NoObjectives");
    EXPECT_TRUE(none->activeSelf());
    EXPECT_EQ(none->GetComponent<ui::Text>()->text, "NO OBJECTIVES RIGHT NOW");
    frame();
    EXPECT_GT(Brightest(Draw("objectives-none"), none), 0.6f);
    // Going back has to switch on again what the club and season tabs hid, and refill the rows:
    // row 1 reads 5 goals, from the second daily objective's target.
    click(panel, "Tabs/Daily");
    EXPECT_TRUE(row(2)->activeSelf());
    EXPECT_EQ(text(1, "Headerbar/Title"), "5 GOALS THIS MATCH");
    EXPECT_EQ(Find(panel, "Tabs/Daily/ButtonText")->GetComponent<ui::Text>()->text, "DAILY");
}
