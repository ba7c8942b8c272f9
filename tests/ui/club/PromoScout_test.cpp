// The promotion and scout upgrade screens on the shell, drawn in a window:
// each asks for its appearing animation every time it is shown; the scout
// cards are taken top and bottom in turn, and each opens its own
// confirmation box, which a confirm or a close shuts again without buying
// anything.
#include "support/ClubScreenScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/club/onboarding/SmallClubScreens.h"
#include "ui/shell/AnimationEvents.h"

using namespace GVX;
using S = UIConstants::Screen;
using clubtest::Near;

namespace {

struct PromoScoutScreenshot : clubtest::ClubScreenshot {
    std::vector<S> animated;
    void heard(const ScreenAnimation& e) { animated.push_back(e.ScreenID); }
    std::vector<std::shared_ptr<ServerCallBase>> calls;
    void SetUp() override {
        ClubScreenHooks::Current().requestServerCall = [this](std::shared_ptr<ServerCallBase> c) { calls.push_back(c); };
        for (int i = 0; i < 18; ++i) Footballer(200 + i, 60 + i, 128);
        Start();
        bus().AddListener(this, &PromoScoutScreenshot::heard);
    }
    void TearDown() override { bus().RemoveListener(this, &PromoScoutScreenshot::heard); }
    UpgradeScoutScreen* scout() { return Screen(S::UpgradeScout)->GetComponent<UpgradeScoutScreen>(); }
    GameObject* card(int i) { return scout()->playerCardInstances[static_cast<std::size_t>(i)].get(); }
    GameObject* box(int i) { return Find(card(i), "ConfirmBox"); }
    // A pixel just inside a part's lower left corner (clear of its text).
    static Color Corner(const render::Texture& f, GameObject* go) {
        const ui::Rect r = OnScreen(go);
        return At(f, r.x + 4, r.y + 4);
    }
    struct Money {
        std::int64_t cash, credits;
        std::size_t cards;
        bool operator==(const Money&) const = default;
    };
    Money money() { return {account().GVXCash(), account().PremiumCurrency(), account().Players().size()}; }
};

}  // namespace

TEST_F(PromoScoutScreenshot, ThePromotionScreenAsksForItsAnimationEachTimeItIsShown) {
    shell().ChangeScreen(S::Promo);
    frames(2);
    const render::Texture& f = Draw("promo");
    EXPECT_TRUE(Near(Centre(f, Find(Screen(S::Promo), "Container")), clubtest::Hex("#6B2340")));
    EXPECT_GT(Brightest(f, Find(Screen(S::Promo), "Container/Title")), 0.8f);
    shell().ChangeScreen(S::Squad);
    shell().ChangeScreen(S::Promo);
    frames(1);
    EXPECT_EQ(std::count(animated.begin(), animated.end(), S::Promo), 2);
}

TEST_F(PromoScoutScreenshot, EachScoutCardOpensItsOwnConfirmationAndBuysNothing) {
    shell().ChangeScreen(S::UpgradeScout);
    frames(2);
    EXPECT_EQ(std::count(animated.begin(), animated.end(), S::UpgradeScout), 1);
    // A top row of four children (a label and three cards): six cards, top
    // and bottom in turn.
    std::vector<std::string> order;
    for (const auto& card : scout()->playerCardInstances) order.push_back(card->transform()->parent()->gameObject()->name + "/" + card->name);
    EXPECT_EQ(order, (std::vector<std::string>{"TopRow/Scout1", "BottomRow/Scout1", "TopRow/Scout2", "BottomRow/Scout2",
                                               "TopRow/Scout3", "BottomRow/Scout3"}));
    ASSERT_EQ(scout()->purchaseButtons.size(), 6u);
    const render::Texture& closed = Draw("upgrade-scout");
    // The cards in their rows' colours, every box shut.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(Near(Corner(closed, card(i)), clubtest::Hex(i % 2 ? "#34495E" : "#2C3E50"))) << i;
        EXPECT_FALSE(scout()->ConfirmationOpen(i)) << i;
    }

    const Money before = money();
    struct Case {
        int card;
        const char* press;  // how the box is shut
    } cases[] = {{3, "ButtonPrimary"}, {0, "ButtonRed"}, {5, "ButtonPrimary"}};
    for (const Case& c : cases) {
        Tap(card(c.card));
        frames(1);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(scout()->ConfirmationOpen(i), i == c.card) << c.card << " " << i;
        EXPECT_EQ(Find(box(c.card), "ContentTextBlue")->GetComponent<ui::Text>()->text, "Confirm");
        const render::Texture& open = Draw("upgrade-scout-confirm-" + std::to_string(c.card));
        EXPECT_TRUE(Near(Corner(open, card(c.card)), clubtest::Hex("#0B1422"))) << c.card << ": the box covers its card";
        EXPECT_TRUE(Near(Corner(open, Find(box(c.card), "ButtonPrimary")), clubtest::Hex("#2ECC71"))) << c.card;
        EXPECT_TRUE(Near(Corner(open, Find(box(c.card), "ButtonRed")), clubtest::Hex("#C0392B"))) << c.card;
        EXPECT_GT(Brightest(open, Find(box(c.card), "ContentTextBlue")), 0.8f) << c.card;
        for (int i = 0; i < 6; ++i) {
            if (i != c.card) {
                EXPECT_FALSE(Near(Corner(open, card(i)), clubtest::Hex("#0B1422"))) << c.card << " " << i;
            }
        }
        Tap(Find(box(c.card), c.press));
        frames(1);
        EXPECT_FALSE(scout()->ConfirmationOpen(c.card)) << c.card << " " << c.press;
        const render::Texture& shut = Draw("upgrade-scout-shut");
        EXPECT_TRUE(Near(Corner(shut, card(c.card)), clubtest::Hex(c.card % 2 ? "#34495E" : "#2C3E50"))) << c.card;
    }
    EXPECT_TRUE(calls.empty()) << "a confirmed scout buys nothing";
    EXPECT_TRUE(money() == before);
}
