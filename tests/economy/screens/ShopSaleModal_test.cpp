// The sale modal on the menu shell, opened by its record as the sale banner
// check opens it, on a server clock the test sets: the time left counted
// down each frame, the ended message once the sale is over, kept after its
// five seconds, one countdown however often it is started; and the modal
// drawn and read back as pixels.
#include "app/events/AppEvents.h"
#include "economy/screens/ShopSaleModal.h"
#include "economy/screens/ShopScreens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/MenuShellScene.h"
#include "support/OverlayPixels.h"

#include <gtest/gtest.h>

using namespace GVX;
using testsupport::OverlayPixels;

namespace {

struct Registered {
    Registered() { ShopScreens::Register(); }
};

struct SaleScene : Registered, shelltest::MenuShellScene {
    std::int64_t now = 1'800'000'000'000;
    SaleScene() { ShopSaleModal::Now = [this] { return now; }; }
    ~SaleScene() override {
        ShopSaleModal::Now = [] { return std::int64_t{0}; };
    }
    ShopSaleModal* open(std::int64_t endsIn) {
        bus().Emit(ShopSaleModalOpts("gvx-credits", "gvx-shop-packs", now - 1000, now + endsIn, "pack", "backdrop"));
        frame();
        GameObject* m = Find(shell().ModalPanel.get(), "ShopSaleModal");
        return m ? m->GetComponent<ShopSaleModal>() : nullptr;
    }
    static std::string left(ShopSaleModal* m) { return m->endTime->text; }
};

}  // namespace

TEST_F(SaleScene, TheTimeLeftCountsDownAndTheEndedMessageStaysOnceTheSaleIsOver) {
    ShopSaleModal* m = open(((24 + 1) * 60 + 1) * 60'000 + 1000);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->title->text, Translation::GetText("gvx-credits"));
    EXPECT_EQ(m->body->text, Translation::GetText("gvx-shop-packs"));
    struct Step {
        std::int64_t advanceMs;
        std::string shown;
    };
    const std::string ended = Translation::GetText("iap-sale-ended");
    const Step steps[] = {
        {0, "01:01:01:01"},
        {24LL * 3600'000, "01:01:01"},
        {3600'000 + 60'000 - 5'000, "00:00:06"},
        {6'000, ended},
        {60'000, ended},
    };
    for (const Step& s : steps) {
        now += s.advanceMs;
        frame();
        EXPECT_EQ(left(m), s.shown) << s.advanceMs;
    }
    // Five seconds of frames with the ended message, then the countdown stops.
    EXPECT_TRUE(m->timerHandle);
    for (int i = 0; i < 12; ++i) frame(0.25);
    EXPECT_TRUE(m->timerHandle) << "three seconds in";
    for (int i = 0; i < 12; ++i) frame(0.25);
    EXPECT_FALSE(m->timerHandle);
    EXPECT_EQ(left(m), ended);
    // Started again, it starts nothing.
    m->StartCountdown();
    now -= 3600'000;
    frame();
    EXPECT_FALSE(m->timerHandle);
    EXPECT_EQ(left(m), ended);
}

TEST_F(SaleScene, ItsCloseButtonClosesIt) {
    ShopSaleModal* m = open(60'000);
    ASSERT_TRUE(m);
    m->closeButton->onClick.Invoke();
    frame();
    EXPECT_FALSE(Find(shell().ModalPanel.get(), "ShopSaleModal"));
}

namespace {
struct SaleScreenshot : SaleScene, OverlayPixels {
    SaleScreenshot() : OverlayPixels("shop-sale", "economy-frames") {}
};
}  // namespace

TEST_F(SaleScreenshot, TheSaleShowsItsTitleTextAndTimeLeft) {
    ShopSaleModal* m = open(3 * 3600'000 + 25 * 60'000 + 9'000);
    ASSERT_TRUE(m);
    frame();
    EXPECT_EQ(left(m), "03:25:09");
    const render::Texture& f = Draw("shop-sale");
    GameObject* root = m->gameObject();
    EXPECT_GT(Brightest(f, Find(root, "Modal_Template/TopPanel/Text")), 0.7f);
    EXPECT_GT(Brightest(f, Find(root, "Modal_Template/Content/Body")), 0.7f);
    // The time left in gold on the sale's backdrop.
    const ui::Rect r = OnScreen(Find(root, "Modal_Template/Content/EndTime"));
    int gold = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            const Color c = f.GetPixel(x, y);
            gold += c.r > 0.8f && c.g > 0.65f && c.b < 0.4f;
        }
    EXPECT_GT(gold, 40);
    EXPECT_TRUE(Near(Centre(f, Find(root, "Modal_Template/Buttons/CloseButton")), Hex("#2E9E5B"), 0.05f) ||
                Brightest(f, Find(root, "Modal_Template/Buttons/CloseButton/ButtonText")) > 0.7f);
}
