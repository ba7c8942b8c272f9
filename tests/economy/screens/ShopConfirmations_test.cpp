// The shop confirmations' texts: the product name line names only the
// products 81 to 84, the payment word and the button picture follow the
// currency.
#include "app/core/Translation.h"
#include "economy/screens/ShopPurchaseConfirmations.h"
#include "support/FreshPreferences.h"

#include <gtest/gtest.h>

using namespace GVX;

// Both lookups are driven by tables, so a new product or currency needs only another row. The
// translations are loaded first because the expected payment words come from Translation::GetText
// too.
TEST(ShopConfirmations, TheNameLineThePaymentWordAndThePictureFollowTheProductAndCurrency) {
    ResetPreferencesAndLanguage();
    Translation::LoadTranslationFromFile();
    struct Case {
        std::int32_t id;
        bool named;
    };
    // Products 80 and 85 lie just outside the named range and must leave the name out. The search
    // is for capitals: "Gold Pack" has to appear as "GOLD PACK".
    for (const Case& c : {Case{80, false}, Case{81, true}, Case{82, true}, Case{84, true}, Case{85, false}}) {
        Shop::Product p;
        p.ID = c.id;
        p.Name = "Gold Pack";
        const std::string line = ConfirmShopPurchaseModalOpts::GetProductName(p);
        EXPECT_EQ(line.find("GOLD PACK") != std::string::npos, c.named) << c.id << ": " << line;
    }
    struct Currency {
        std::int32_t type;
        std::int32_t picture;
        const char* word;
    };
    // Type 3 has no payment word: its null word makes the expected text empty, and its picture
    // must be 0.
    for (const Currency& c : {Currency{0, 17, "gvx-credits"}, Currency{1, 18, "gvx-cash"}, Currency{3, 0, nullptr}}) {
        EXPECT_EQ(ConfirmShopPurchaseModalOpts::AssignSpriteType(c.type), c.picture);
        EXPECT_EQ(ConfirmShopPurchaseModalOpts::GetPaymentTypeString(c.type), c.word ? Translation::GetText(c.word) : "");
    }
}
