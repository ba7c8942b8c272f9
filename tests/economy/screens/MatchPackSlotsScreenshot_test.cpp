// The four timed match-pack slots drawn for real on an injected server
// clock: an empty slot, a locked gold pack, a silver pack counting down and
// a bronze pack ready to claim, drawn by the renderer into a picture in a
// window of a virtual X server and read back as pixels; a frame later the
// countdown has moved and, once it runs out, the slot turns to claim. The
// frames are written to the system's temporary folder ("economy-frames").
#include "ui/widgets/WidgetScene.h"

#include "economy/screens/MatchPackSlots.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/MesaLeakSuppressions.h"
#include "support/OverlayPixels.h"
#include "ui/widgets/WidgetBuilder.h"

#include <cmath>

using namespace GVX;

namespace {

constexpr int W = 640, H = 400;
constexpr Color Background{0.05f, 0.05f, 0.07f, 1};
constexpr std::int64_t kNow = 1'800'000'000'000;

struct MatchPackSlotsScreenshot : widgettest::WidgetScene, testsupport::OverlayPixels {
    MatchPackSlotsScreenshot() : OverlayPixels("match-packs", "economy-frames", W, H, Background) {}
    using OverlayPixels::Near;
    static bool Near(const Color& a, const Color& b) { return OverlayPixels::Near(a, b, 0.06f); }
    std::array<MatchPack*, 4> views{};

    void SetUp() override {
        WidgetScene::SetUp();
        ui::Canvas::SetScreenSize({W, H});
        widgets::MakeImage(canvas->transform(), "Backdrop", widgets::Place::Fill(), Background)->raycastTarget = false;
        for (int i = 0; i < 4; ++i) views[static_cast<std::size_t>(i)] = MatchPack::Build(canvas->transform(), i, 20.0f + i * 155.0f, 100, 135, 200);
    }
    static ui::Rect RectOf(const Component* c) { return c->gameObject()->GetComponent<ui::RectTransform>()->canvasRect(); }
    static Color Centre(const render::Texture& f, const ui::Rect& r) {
        return f.GetPixel(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
    }
    template <class Test>
    static int Count(const render::Texture& f, const ui::Rect& r, Test test) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (test(f.GetPixel(x, y))) ++n;
        return n;
    }
};

bool Bright(const Color& c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }

}  // namespace

TEST_F(MatchPackSlotsScreenshot, EachSlotShowsItsPacksStateInItsTiersColour) {
    const std::map<std::int32_t, std::optional<TimedPack>> slots = {
        {0, std::nullopt},
        {1, TimedPack{"Gold#1#3", 0}},
        {2, TimedPack{"Silver#1#2", kNow + 90 * 60 * 1000}},
        {3, TimedPack{"Bronze#1#1", kNow - 1}},
    };
    DrawMatchPackSlots(views, slots, kNow);
    EXPECT_EQ(views[0]->CurrentLook(), MatchPack::Look::Empty);
    EXPECT_EQ(views[1]->CurrentLook(), MatchPack::Look::Locked);
    EXPECT_EQ(views[2]->CurrentLook(), MatchPack::Look::Unlocking);
    EXPECT_EQ(views[3]->CurrentLook(), MatchPack::Look::Unlocked);
    EXPECT_EQ(views[2]->TimerText(), "01:30:00");
    const render::Texture& frame = Draw("match-pack-slots");

    // The packs in their tiers' colours; the empty slot shows no pack.
    EXPECT_TRUE(Near(Centre(frame, RectOf(views[1]->lockedPack)), MatchPack::TierColour("Gold")));
    EXPECT_TRUE(Near(Centre(frame, RectOf(views[2]->unlockingPack)), MatchPack::TierColour("Silver")));
    EXPECT_TRUE(Near(Centre(frame, RectOf(views[3]->unlockedPack)), MatchPack::TierColour("Bronze")));
    EXPECT_FALSE(Near(Centre(frame, RectOf(views[0])), MatchPack::TierColour("Gold")));
    // The bands: red to unlock, the countdown's text in light strokes, green to claim.
    const ui::Rect lockBand = RectOf(views[1]->locked->transform()->Find("Tap")->gameObject()->GetComponent<ui::Image>());
    EXPECT_GT(Count(frame, lockBand, [](const Color& c) { return c.r > 0.3f && c.g < 0.15f && c.b < 0.15f; }), 200);
    EXPECT_GT(Count(frame, RectOf(views[2]->timerText), Bright), 40);
    const ui::Rect claimBand = RectOf(views[3]->unlocked->transform()->Find("Tap")->gameObject()->GetComponent<ui::Image>());
    EXPECT_GT(Count(frame, claimBand, [](const Color& c) { return c.g > 0.6f && c.r < 0.3f && c.b < 0.4f; }), 200);
}

TEST_F(MatchPackSlotsScreenshot, TheCountdownRunsOnTheServerClockAndTurnsToClaim) {
    const std::map<std::int32_t, std::optional<TimedPack>> slots = {{0, TimedPack{"Diamond#1", kNow + 61 * 1000}}};
    DrawMatchPackSlots(views, slots, kNow);
    EXPECT_EQ(views[0]->TimerText(), "00:01:01");
    EXPECT_FALSE(views[0]->Tick(kNow + 31 * 1000));
    EXPECT_EQ(views[0]->TimerText(), "00:00:30");
    const render::Texture& counting = Draw("match-pack-counting");
    EXPECT_TRUE(Near(Centre(counting, RectOf(views[0]->unlockingPack)), MatchPack::TierColour("Diamond")));
    EXPECT_TRUE(views[0]->Tick(kNow + 61 * 1000));
    EXPECT_EQ(views[0]->CurrentLook(), MatchPack::Look::Unlocked);
    const render::Texture& ready = Draw("match-pack-ready");
    const ui::Rect claimBand = RectOf(views[0]->unlocked->transform()->Find("Tap")->gameObject()->GetComponent<ui::Image>());
    EXPECT_GT(Count(ready, claimBand, [](const Color& c) { return c.g > 0.6f && c.r < 0.3f && c.b < 0.4f; }), 200);
    // The other three slots are empty.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(views[static_cast<std::size_t>(i)]->CurrentLook(), MatchPack::Look::Empty);
}

// What a tap on a slot does, by the pack's state on the server clock and
// whether another slot's timer runs; the countdown never shows a sign.
TEST_F(MatchPackSlotsScreenshot, EachStateHasItsTapAndTheTimerShowsNoSign) {
    using Tap = MatchPack::TapAction;
    using Look = MatchPack::Look;
    struct Case {
        const char* why;
        std::optional<TimedPack> pack;
        bool anotherUnlocking;
        Look look;
        Tap tap;
    };
    const Case cases[] = {
        {"no pack", std::nullopt, false, Look::Empty, Tap::None},
        {"locked, nothing unlocking: start its timer", TimedPack{"Gold#1#3", 0}, false, Look::Locked, Tap::StartTimer},
        {"locked while another unlocks: the modal", TimedPack{"Gold#1#3", 0}, true, Look::Locked, Tap::OpenModal},
        {"unlocking: the modal", TimedPack{"Silver#1#2", kNow + 29'000}, true, Look::Unlocking, Tap::OpenModal},
        {"ready: claim it", TimedPack{"Bronze#1#1", kNow}, false, Look::Unlocked, Tap::Claim},
        {"minus one reads as ready", TimedPack{"Bronze#1#1", -1}, false, Look::Unlocked, Tap::Claim},
        {"a day and more left", TimedPack{"Diamond#1", kNow + 26LL * 3600 * 1000}, true, Look::Unlocking, Tap::OpenModal},
    };
    for (const auto& c : cases) {
        views[0]->InitPack(0, c.pack, c.anotherUnlocking, kNow);
        EXPECT_EQ(views[0]->CurrentLook(), c.look) << c.why;
        EXPECT_EQ(views[0]->CurrentTapAction(), c.tap) << c.why;
        if (c.look == Look::Unlocking) {
            EXPECT_EQ(views[0]->TimerText().find('-'), std::string::npos) << c.why;
        }
    }
    EXPECT_EQ(views[0]->TimerText(), "01:02:00:00");
    views[0]->InitPack(0, TimedPack{"Silver#1#2", kNow + 29'000}, false, kNow);
    EXPECT_EQ(views[0]->TimerText(), "00:00:29");
    // Its time come, the slot turns to claim.
    EXPECT_TRUE(views[0]->Tick(kNow + 29'000));
    EXPECT_EQ(views[0]->CurrentTapAction(), Tap::Claim);
}
