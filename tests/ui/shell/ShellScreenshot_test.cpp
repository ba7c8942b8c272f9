// The menu shell drawn for real: the shell's layouts laid out on a 1280 x 720
// screen, drawn by the renderer in a window of a virtual X server and read
// back as pixels: a screen between the top and bottom bars, a modal over a
// dimmed screen, the spinner, a toast and the generic confirmation modal.
#include "support/MenuShellScene.h"

#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/gl/UiOverlay.h"
#include "platform/math/ColorConversions.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawBuilder.h"
#include "support/MesaLeakSuppressions.h"
#include "support/XvfbDisplay.h"
#include "ui/modals/GenericModalOpts.h"
#include "ui/shell/Toast.h"

#include <cmath>
#include <filesystem>

using namespace GVX;
using S = UIConstants::Screen;
using M = UIConstants::Modal;

namespace {
constexpr int W = 1280, H = 720;

Color hex(const char* h) { return *ColorConversions::ParseHex(h); }
bool near(const Color& a, const Color& b, float tolerance = 0.05f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}
Color scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }
Color plus(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, 1}; }
float light(const Color& c) { return (c.r + c.g + c.b) / 3; }

struct ShellScreenshot : shelltest::MenuShellScene {
    testsupport::XvfbDisplay display;
    gl::GlWindow window{"shell", W, H, true};
    gl::GlRenderer renderer;
    render::RenderTarget target{W, H};

    ~ShellScreenshot() override { renderer.ReleaseTarget(&target); }

    const render::Texture& Draw(const std::string& name) {
        target.colour().Fill({0, 0, 0, 1});
        ui::UiDrawBuilder builder;
        gl::UiOverlay overlay;
        render::OverlayBatch batch;
        overlay.Append(builder.Build(), batch);
        renderer.DrawOverlay(batch, W, H, &target);
        const auto dir = std::filesystem::temp_directory_path() / "ui-shell-frames";
        std::filesystem::create_directories(dir);
        target.colour().WritePNG((dir / (name + ".png")).string());
        return target.colour();
    }
    // The screen rectangle of a part, in pixels.
    static ui::Rect OnScreen(GameObject* go) {
        auto* rt = go->GetComponent<ui::RectTransform>();
        const float k = rt->gameObject()->GetComponentInParent<ui::Canvas>()->rootCanvas()->scaleFactor();
        const ui::Rect r = rt->canvasRect();
        return {r.x * k, r.y * k, r.width * k, r.height * k};
    }
    static Color At(const render::Texture& f, float x, float y) {
        return f.GetPixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    static Color Centre(const render::Texture& f, GameObject* go) {
        const ui::Rect r = OnScreen(go);
        return At(f, r.x + r.width / 2, r.y + r.height / 2);
    }
    // The brightest pixel inside a part (its text strokes).
    static float Brightest(const render::Texture& f, GameObject* go) {
        const ui::Rect r = OnScreen(go);
        float best = 0;
        for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.height) - 1; y += 1)
            for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.width) - 1; x += 1)
                best = std::max(best, light(f.GetPixel(x, y)));
        return best;
    }
};

struct AskToRelease : GenericModalOpts {
    void InitModalData() const override {
        SetText(Title, "Release player");
        SetText(Content, "Release this player from your squad?");
    }
};

}  // namespace

TEST_F(ShellScreenshot, AScreenStandsBetweenTheTopAndBottomBars) {
    shell().ChangeScreen(S::Squad);
    frame();
    const render::Texture& f = Draw("screen-with-bars");
    EXPECT_TRUE(near(At(f, W / 2.0f, H / 2.0f), hex("#3A2A4A"))) << "the squad screen's plate";
    EXPECT_TRUE(near(At(f, W / 2.0f, H - 20.0f), hex("#0F1B2D"), 0.08f)) << "the top bar";
    EXPECT_TRUE(near(At(f, 300, 10), hex("#0F1B2D"), 0.08f)) << "the bottom bar";
    // The counters show the account's balances, the club panel its name.
    GameObject* cash = Find(shell().TopBar.get(), "CurrencyBar/Cash/Left/Amount");
    EXPECT_EQ(cash->GetComponent<ui::Text>()->text, "12,500");
    EXPECT_GT(Brightest(f, cash), 0.6f);
    GameObject* club = Find(shell().TopBar.get(), "EditClub/ClubName");
    EXPECT_EQ(club->GetComponent<ui::Text>()->text, "Harbour Town");
    EXPECT_GT(Brightest(f, club), 0.7f);
    EXPECT_GT(Brightest(f, Find(shell().BottomBar.get(), "BackBtn/ButtonText")), 0.7f);
}

TEST_F(ShellScreenshot, AModalStandsOverTheDimmedScreenOnItsBlocker) {
    StandInModal("DailyLogin");
    shell().ChangeScreen(S::Squad);
    modals().ShowModal(M::DailyLogin);
    frame();
    const render::Texture& f = Draw("modal-over-screen");
    GameObject* modal = Find(shell().ModalPanel.get(), "DailyLoginModal");
    EXPECT_TRUE(near(Centre(f, Find(modal, "Modal_Template")), hex("#1C2A44")));
    // Outside the modal the panel dims the screen and the bars to a tenth.
    const Color outside = At(f, 60, H / 2.0f);
    EXPECT_LT(light(outside), 0.06f);
    EXPECT_GT(light(outside), 0.0f) << "the screen shows faintly through the panel";
    EXPECT_LT(light(At(f, W / 2.0f, H - 20.0f)), 0.03f) << "the top bar is dimmed too";
    EXPECT_TRUE(near(Centre(f, Find(modal, "Modal_Template/TopPanel/CloseButton")), hex("#C0392B")));
}

TEST_F(ShellScreenshot, TheSpinnerCoversTheModalsToo) {
    StandInModal("DailyLogin");
    shell().ChangeScreen(S::Squad);
    modals().ShowModal(M::DailyLogin);
    modals().ShowSpinnerModal();
    frame();
    const render::Texture& f = Draw("spinner");
    GameObject* spinner = Find(shell().ModalPanel->transform()->parent()->gameObject(), "LoadSpinnerModal");
    const ui::Rect mark = OnScreen(Find(spinner, "LoadingPanel/Spinner"));
    // The mark's ring is drawn over the dark cover, above the modal.
    const Color ring = At(f, mark.x + 6, mark.y + mark.height / 2);
    EXPECT_TRUE(near(ring, hex("#E8B923"), 0.08f));
    EXPECT_GT(Brightest(f, Find(spinner, "LoadingPanel/Text")), 0.7f);
    // The modal's plate under the cover is darker than without it.
    GameObject* modal = Find(shell().ModalPanel.get(), "DailyLoginModal");
    EXPECT_LT(light(At(f, OnScreen(Find(modal, "Modal_Template")).x + 20, H / 2.0f)), light(hex("#1C2A44")) * 0.5f);
}

TEST_F(ShellScreenshot, AToastShowsItsMessageOnItsPlate) {
    shell().ChangeScreen(S::Squad);
    shell().ShowToast("Saved", false);
    for (int i = 0; i < 30; ++i) frame(1.0 / 60);  // past the fade in
    const render::Texture& f = Draw("toast");
    GVX::Toast* toast = shell().Toast();
    ASSERT_TRUE(toast && toast->toastShowing);
    const ui::Rect plate = OnScreen(toast->gameObject());
    // The plate: near black at 85 % over the squad screen's colour.
    const Color edge = At(f, plate.x + 8, plate.y + plate.height / 2);
    EXPECT_TRUE(near(edge, plus(scaled(hex("#101010"), 0.85f), scaled(hex("#3A2A4A"), 0.15f)), 0.05f));
    EXPECT_GT(Brightest(f, toast->messageText->gameObject()), 0.8f);
}

TEST_F(ShellScreenshot, TheGenericConfirmationModalShowsItsTextsAndProceedButton) {
    shell().ChangeScreen(S::Squad);
    AskToRelease record;
    record.OnConfirm = [] {};
    modals().ShowModal(M::Generic, &record);
    frame();
    const render::Texture& f = Draw("generic-confirmation");
    GameObject* modal = Find(shell().ModalPanel.get(), "GenericModal");
    GameObject* proceed = Find(modal, "Modal_Template/Buttons/ConfirmButton");
    EXPECT_TRUE(proceed->activeInHierarchy());
    EXPECT_TRUE(near(At(f, OnScreen(proceed).x + 10, OnScreen(proceed).y + 10), hex("#2E9E5B")));
    EXPECT_EQ(Find(proceed, "ButtonText")->GetComponent<ui::Text>()->text, "CONFIRM");
    EXPECT_GT(Brightest(f, Find(proceed, "ButtonText")), 0.8f);
    EXPECT_GT(Brightest(f, Find(modal, "Modal_Template/Content/ContentText")), 0.8f);
    EXPECT_GT(Brightest(f, Find(modal, "Modal_Template/TopPanel/Text")), 0.8f);
    EXPECT_FALSE(Find(modal, "Modal_Template/Buttons/Cancel")->activeInHierarchy());
}

TEST_F(ShellScreenshot, TheSettingsModalShowsTheChosenTabAndItsRows) {
    shell().ChangeScreen(S::Squad);
    modals().ShowModal(M::Settings);
    frame();
    GameObject* modal = Find(shell().ModalPanel.get(), "SettingsModal");
    Find(modal, "Modal_Template/Content/Tabs/Data")->GetComponent<ui::Button>()->onClick.Invoke();
    frame();
    const render::Texture& f = Draw("settings-data-tab");
    // The chosen tab's caption is gold, the others white; the hidden developer tab draws nothing.
    auto strongest = [&](const char* path) {
        const ui::Rect r = OnScreen(Find(modal, path));
        Color best{0, 0, 0, 1};
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (light(f.GetPixel(x, y)) > light(best)) best = f.GetPixel(x, y);
        return best;
    };
    const Color data = strongest("Modal_Template/Content/Tabs/Data/ButtonText");
    EXPECT_TRUE(near(data, hex("#E8B923"), 0.1f)) << data.r << " " << data.g << " " << data.b;
    const Color general = strongest("Modal_Template/Content/Tabs/General/ButtonText");
    EXPECT_GT(general.b, 0.85f) << "white";
    EXPECT_FALSE(Find(modal, "Modal_Template/Content/Tabs/Dev")->activeInHierarchy());
    // The data tab's first row: its label, and the advertising switch drawn off.
    GameObject* panel = Find(modal, "Modal_Template/Content/BottomPanel/SettingsContents/Data");
    GameObject* row = Find(panel, "ScrollView/Viewport/OptionsPanel/Row0");
    ASSERT_NE(row, nullptr);
    EXPECT_GT(Brightest(f, Find(row, "Text")), 0.7f);
    GameObject* button = Find(row, "ButtonContainer/Button0");
    const ui::Rect b = OnScreen(button);
    EXPECT_TRUE(near(At(f, b.x + 6, b.y + 6), hex("#8E3B3B"), 0.08f)) << "off until the user agrees";
    EXPECT_EQ(Find(button, "Text")->GetComponent<ui::Text>()->text, "OFF");
    // The general tab's rows are hidden behind the data tab.
    EXPECT_FALSE(Find(modal, "Modal_Template/Content/BottomPanel/SettingsContents/General")->activeInHierarchy());
}
