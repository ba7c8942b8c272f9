// The shop tile bases: a tile finds its title, quantity, picture and its
// two buy buttons with their captions and currency pictures, and opens its
// confirmation box with the text, the action and the picture of the currency
// paid with; a purchase record writes its cash price with separators.
#include "economy/screens/ShopPurchase.h"
#include "economy/screens/ShopScreens.h"
#include "economy/screens/ShopUIContainer.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/MenuShellScene.h"
#include "ui/modals/ConfirmationPanel.h"

#include <gtest/gtest.h>

using namespace GVX;

namespace {

// Listed as the scene's first base, so the shop's component types are registered before the shell
// is built and before the probe layout that names them is loaded.
struct Registered {
    Registered() { ShopScreens::Register(); }
};

// Gives the JSON of a buy button with its caption and, under Circle, its currency picture. The
// name is pasted in without escaping, so it must hold no quotes or backslashes. Both buy buttons
// share this shape, and only the name tells them apart.
std::string button(const char* name) {
    return std::string(R"({ "name": ")") + name + R"(", "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "Button" } ],
      "children": [ { "name": "ButtonText", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] },
                    { "name": "Circle", "components": [ { "type": "RectTransform" } ], "children": [
                      { "name": "Image", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] } ] })";
}

// Writes a small tile layout as a resource, loads it and places a copy under the shell's
// controller, so the components run as they would on a real screen. The tile stays null if the
// layout does not load, which the test asserts first.
struct TileScene : Registered, shelltest::MenuShellScene {
    GameObject* tile = nullptr;
    TileScene() {
        // ProductImage occurs twice, once on the tile and once in the confirmation box. The second
        // is where the currency paid with is shown. No image in the layout names a sprite, so the
        // sprites checked later must be set by the code.
        data.write("Screens/ShopTileProbe", R"({ "name": "Tile", "components": [ { "type": "RectTransform" }, { "type": "GVX.ShopUIContainer" } ],
          "children": [
            { "name": "x_Purchase_Buttons", "components": [ { "type": "RectTransform" } ], "children": [ )" +
                                                    button("ButtonCreditGVX") + ", " + button("ButtonCash") + R"( ] },
            { "name": "ContentHeader", "components": [ { "type": "RectTransform" } ], "children": [
              { "name": "Text", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] },
            { "name": "InfoBanner", "components": [ { "type": "RectTransform" } ], "children": [
              { "name": "ContentTextWhite", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] },
            { "name": "ProductImage", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
            { "name": "ConfirmBox", "components": [ { "type": "RectTransform" }, { "type": "GVX.ConfirmBox" } ], "children": [
              { "name": "ButtonPrimary", "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "Button" } ] },
              { "name": "ButtonRed", "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "Button" } ] },
              { "name": "ContentTextBlue", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] },
              { "name": "ProductImage", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] } ] })");
        GameObject* original = Resources::Load("Screens/ShopTileProbe");
        tile = original ? Object::Instantiate(original, controller->transform()) : nullptr;
        frame();
    }
};

// A purchase that can be created in a test: its server call only counts and sends nothing.
struct CashOffer : ShopPurchase {
    int bought = 0;
    void CashServerCall() override { ++bought; }
};

}  // namespace

TEST_F(TileScene, ATileFindsItsPartsAndOpensItsConfirmationWithTheCurrencyPaidWith) {
    ASSERT_TRUE(tile);
    auto* t = tile->GetComponent<ShopUIContainer>();
    ASSERT_TRUE(t);
    // Fills the container's references from the node names in the layout, so renaming a node there
    // makes the assertion below fail.
    t->InitReferences();
    ASSERT_TRUE(t->creditsBtn && t->cashBtn && t->creditsBtnText && t->cashBtnText && t->titleText && t->quantityText &&
                t->mainImage && t->buttonContainer && t->coinsImg && t->cashImg);
    EXPECT_EQ(t->coinsImg->sprite, "IconSpriteSheet[coin]");
    EXPECT_EQ(t->cashImg->sprite, "IconSpriteSheet[cash]");
    struct Case {
        const char* what;
        // Wraps the container's method so that coins and cash go through the same checks and
        // differ only in the method called and the picture expected.
        std::function<void(ShopUIContainer&, std::function<void()>, const std::string&)> open;
        std::string picture;
    };
    const Case cases[] = {
        {"coins", [](ShopUIContainer& c, auto f, const std::string& s) { c.ShowCreditsConfirmBox(std::move(f), s); },
         "IconSpriteSheet[coin]"},
        {"cash", [](ShopUIContainer& c, auto f, const std::string& s) { c.ShowCashConfirmBox(std::move(f), s); },
         "IconSpriteSheet[cash]"},
    };
    // One box serves both cases, so opening it for cash must replace the text, picture and action
    // left from coins.
    auto* box = Find(tile, "ConfirmBox")->GetComponent<ConfirmBox>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int confirmed = 0;
        // The action refers to a counter that lives for this pass only. The box must therefore
        // drop the earlier action when it is opened again: if it kept both, the cash tap would
        // also run the coins action on a counter that is gone.
        c.open(*t, [&] { ++confirmed; }, std::string("Buy with ") + c.what + "?");
        EXPECT_EQ(box->contentText->text, std::string("Buy with ") + c.what + "?");
        EXPECT_EQ(box->imageToShow->sprite, c.picture);
        box->confirmButton->onClick.Invoke();
        EXPECT_EQ(confirmed, 1);
    }
}

TEST(ShopPurchaseRecord, TheCashPriceHasThousandsSeparatorsAndNoDecimals) {
    struct Case {
        std::int64_t cost;
        const char* text;
    };
    // Zero must give "0" and not an empty text, 950 is still too short for a separator, and
    // 1234567 needs two, which shows that the grouping repeats every three digits.
    for (const Case& c : {Case{0, "0"}, Case{950, "950"}, Case{1234567, "1,234,567"}}) {
        CashOffer offer;
        offer.CashCost = c.cost;
        EXPECT_EQ(offer.CashCostString(), c.text) << c.cost;
    }
}
