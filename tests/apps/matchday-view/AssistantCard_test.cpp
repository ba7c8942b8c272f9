// An advice on the assistant panel in a played match in the window: the
// window plays seed 7 with the AssistantManager feature on, an advice with
// two actions reaches the panel, and the frame written next shows its card:
// the counter, the match-clock time, the text and the two action buttons,
// read back as pixels.
#include "ControlledMatch.h"
#include "MatchViewer.h"
#include "match/assistant/AssistantManagerAction_Warning.h"
#include "match/assistant/AssistantPanelView.h"
#include "match/cutscenes/CutScenesController.h"
#include "match/commentary/CommenteryParent.h"
#include "platform/scene/Transform.h"
#include "match/day/MatchdayFeatures.h"
#include "match/scene/MatchSceneController.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"
#include "support/PitchPixels.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

Color at(const render::Texture& t, int x, int yFromTop) { return t.GetPixel(x, t.height() - 1 - yFromTop); }
bool near(const Color& a, const Color& b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}
int brightIn(const render::Texture& f, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Color c = at(f, x, y);
            if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++n;
        }
    return n;
}

// A folder emptied when made and removed when it goes.
struct FreshFolder {
    explicit FreshFolder(const std::string& name)
        : path(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(path);
    }
    ~FreshFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// Seed 7 played in the window frame by frame, each frame written as a PNG to
// a folder of the test's own, which goes once the window and match are gone.
struct ViewedMatch {
    explicit ViewedMatch(const std::string& name, bool slowest = true)
        : folder(name), options(viewOptions(folder.path)), viewer(options), match(playOptions(slowest)) {}
    bool frame() {
        clock->Advance(options.frameStep);
        FrameLoop::Instance().RunFrame();
        match.UpdateClock();
        ME::MatchSceneController& c = match.controller();
        return viewer.Show(match.match(), c.MatchTime(), match.homeScore(), match.awayScore(), match.shownClock(),
                           c.visuals());
    }
    // The frame last written, read back.
    render::Texture lastFrame() const {
        char name[32];
        std::snprintf(name, sizeof name, "frame_%04d.png", viewer.framesShown());
        return testsupport::LoadPng(folder.path / name);
    }

    static matchview::ViewOptions viewOptions(const fs::path& folder) {
        matchview::ViewOptions o;
        o.seed = 7;
        o.pngFolder = folder.string();
        o.dataFolder = TEST_DATA_DIR;
        return o;
    }
    static matchview::ControlledMatchOptions playOptions(bool slowest) {
        matchview::ControlledMatchOptions o;
        o.seed = 7;
        o.dataFolder = TEST_DATA_DIR;
        if (slowest) o.speedLevel = 0;
        o.holdAtUserPauses = false;
        return o;
    }

    testsupport::XvfbDisplay display;
    std::shared_ptr<ManualClock> clock = resetFrameLoop();
    FreshFolder folder;
    matchview::ViewOptions options;
    matchview::MatchViewer viewer;
    matchview::ControlledMatch match;

  private:
    static std::shared_ptr<ManualClock> resetFrameLoop() {
        auto c = std::make_shared<ManualClock>();
        FrameLoop::Instance().Reset(c);
        return c;
    }
};

}  // namespace

TEST(MatchViewAssistant, AnAdviceCardIsDrawnInAPlayedMatch) {
    MatchdayFeatures::Instance().AddFeature(MatchdayFeature::AssistantManager);
    ViewedMatch m("matchday_view_assistant");
    m.match.controller().onMessage = [&](std::span<const std::uint8_t>, const ME::cState* state) {
        if (state) m.viewer.OnState(m.match.match(), *state);
    };
    for (int n = 0; n < 40; ++n) ASSERT_TRUE(m.frame());
    // The game intro may still play, the overlay away meanwhile: it is
    // stopped, as a skip does.
    if (CutScenesController* intro = CutScenesController::instance(); intro && intro->IsPlaying()) {
        intro->Stop();
        ASSERT_TRUE(m.frame());
    }
    ASSERT_NE(m.viewer.overlay(), nullptr);
    AssistantPanelView* panel = m.viewer.overlay()->assistant();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(&AssistantManager_UI2::Instance(), panel);
    auto advice = std::make_shared<AssistantManagerAction_Warning>(5, 0.0f, "Our Midfielders keep giving the ball away.",
                                                                  ShoutContent::PassAccuracy, Mood::Neutral);
    advice->SetPrimaryAction("Make a change", [] {});
    advice->SetSecondaryAction("Not now", [] {});
    AssistantManager_UI2::Instance().RenderAction(advice);
    ASSERT_TRUE(m.frame());
    EXPECT_TRUE(panel->cardShown());
    EXPECT_EQ(panel->counter().text, "1/1");
    EXPECT_EQ(panel->message().text, "Our Midfielders keep giving the ball away.");
    EXPECT_EQ(panel->actionLabel(0).text, "MAKE A CHANGE");
    EXPECT_EQ(panel->actionLabel(1).text, "NOT NOW");
    const render::Texture f = m.lastFrame();
    // The panel: 380 x 190 in the top-right corner (its left edge at 884,
    // its top at 16); the card below its 40-pixel title row.
    const Color card = at(f, 1255, 120);
    EXPECT_TRUE(card.r < 0.15f && card.g < 0.15f && card.b < 0.2f);
    EXPECT_GT(brightIn(f, 1160, 22, 1220, 50), 10) << "the counter";
    EXPECT_GT(brightIn(f, 896, 84, 1250, 150), 150) << "the advice's text";
    // The two action buttons' plates, with their labels' glyphs.
    for (int x0 : {896, 1080}) {
        EXPECT_TRUE(near(at(f, x0 + 4, 164), AssistantPanelView::BUTTON_COLOUR, 0.04f)) << x0;
        EXPECT_GT(brightIn(f, x0, 160, x0 + 172, 196), 20) << x0;
    }
    // The navigation buttons stay grey: one advice, nothing either way.
    const Color grey = at(f, 1137, 28);
    EXPECT_TRUE(std::fabs(grey.r - grey.b) < 0.06f && grey.r > 0.2f && grey.r < 0.45f);
}

// The panel's buttons take the pointer in the window: a click on an advice's
// primary action runs it, a click beside the buttons runs nothing.
TEST(MatchViewAssistant, AClickOnAnAdvicesActionRunsIt) {
    MatchdayFeatures::Instance().AddFeature(MatchdayFeature::AssistantManager);
    ViewedMatch m("matchday_view_assistant_click");
    for (int n = 0; n < 5; ++n) ASSERT_TRUE(m.frame());
    ASSERT_NE(m.viewer.overlay(), nullptr);
    int primary = 0, secondary = 0;
    auto advice = std::make_shared<AssistantManagerAction_Warning>(5, 0.0f, "Our Midfielders keep giving the ball away.",
                                                                  ShoutContent::PassAccuracy, Mood::Neutral);
    advice->SetPrimaryAction("Make a change", [&] { ++primary; });
    advice->SetSecondaryAction("Not now", [&] { ++secondary; });
    AssistantManager_UI2::Instance().RenderAction(advice);
    ASSERT_TRUE(m.frame());
    ASSERT_TRUE(m.viewer.overlay()->assistant()->cardShown());
    // A click: press and release at a point of the window (y up from its
    // lower-left corner), one frame each.
    auto click = [&](float x, float yFromTop) {
        const Vector2 at{x, 720.0f - yFromTop};
        Input::ReportMouseMove(at);
        ASSERT_TRUE(m.frame());
        Input::ReportMouseButton(0, true);
        ASSERT_TRUE(m.frame());
        Input::ReportMouseButton(0, false);
        ASSERT_TRUE(m.frame());
    };
    // Beside the buttons, on the card's text: nothing runs.
    click(1000.0f, 110.0f);
    EXPECT_EQ(primary + secondary, 0);
    // The primary action's plate (896 to 1068 across, 160 to 196 down).
    click(982.0f, 178.0f);
    EXPECT_EQ(primary, 1);
    EXPECT_EQ(secondary, 0);
}

// The list of timed commentary lines stands above the bar in the window: a
// line queued for a minute the shown match has reached becomes a row (its
// minute and its text, drawn as glyphs), one for a later minute waits.
TEST(MatchViewCommentaryList, AQueuedLineIsARowOnceTheShownMatchReachesItsMinute) {
    ViewedMatch m("matchday_view_commentary_list", false);
    ASSERT_TRUE(m.frame());
    ASSERT_NE(m.viewer.overlay(), nullptr);
    CommenteryParent& list = m.viewer.overlay()->commentaryList();
    EXPECT_EQ(CommenteryParent::Instance(), &list);
    const int rowsBefore = list.contentParent->childCount();
    list.AddCommentery(0, "Kick-off at the Riverside");
    list.AddCommentery(90, "The final whistle");
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(m.frame());
    ASSERT_EQ(list.contentParent->childCount(), rowsBefore + 1);
    Transform* row = list.contentParent->GetChild(1);
    EXPECT_EQ(row->GetChild(0)->gameObject()->GetComponent<ui::Text>()->text, "0");
    EXPECT_EQ(row->GetChild(1)->gameObject()->GetComponent<ui::Text>()->text, "Kick-off at the Riverside");
    const render::Texture f = m.lastFrame();
    // The row: just above the bar (its bottom 16 + 44 + 8 pixels up from
    // the window's lower edge), 24 pixels high, the line from 68 across.
    EXPECT_GT(brightIn(f, 68, 720 - 68 - 24, 400, 720 - 68), 30);
}
