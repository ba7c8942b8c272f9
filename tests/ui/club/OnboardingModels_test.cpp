// The onboarding screens with their 3D player models as the game's window
// draws them: the models' scene behind the screen and every canvas over it,
// in the one frame order the game uses. A toast and the spinner drawn where
// the captain options stand cover them; after a refused club creation the
// screen that stays for a retry has the captain's model back, in the
// colours chosen. Taps go through the event system; the frames are read
// back from a window of a virtual X server.
#include "support/ClubScreenScene.h"

#include "app/assets/ResourceController.h"
#include "app/backend/requests/CreateClub.h"
#include "app/backend/requests/GetSpecificPlayerData.h"
#include "app/core/AppControllerServices.h"
#include "match/cutscenes/OnboardingModelScene.h"
#include "platform/gl/InterfaceFrame.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "ui/club/onboarding/ChooseCaptainTCScreen.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/Toast.h"

#include <algorithm>

using namespace GVX;
using S = UIConstants::Screen;
using clubtest::Near;

namespace {

struct OnboardingModels : clubtest::ClubScreenshot {
    std::vector<std::shared_ptr<ServerCallBase>> calls;
    render::Texture pixels{W, H};

    OnboardingModels() {
        // The game's model scene, as a program with a window registers it.
        OnboardingModelScene::Register();
        ClubScreenHooks::Current().requestServerCall = [this](std::shared_ptr<ServerCallBase> c) { calls.push_back(c); };
        user.erase("GVX_Players");
    }
    ~OnboardingModels() override { AppControllerServices::Reset(); }

    static PlayerData Candidate(std::int32_t id, const char* surname) {
        PlayerData p;
        p.PlayerID = p.PlayerDataID = id;
        p.Forename = "Sam";
        p.Surname = surname;
        p.Rating = 80;
        return p;
    }
    // The captain choice with its candidates' records answered, as the
    // request layer adds them to the static records first.
    void OpenCaptainChoice() {
        Start();
        shell().ChangeScreen(S::ChooseCaptainTC);
        frames(3);
        ASSERT_EQ(calls.size(), 1u);
        auto* fetch = dynamic_cast<GetSpecificPlayerData*>(calls[0].get());
        ASSERT_TRUE(fetch);
        std::vector<PlayerData> records{Candidate(43493, "Lindqvist"), Candidate(36211, "Okafor")};
        for (const PlayerData& r : records) StaticData::PlayerDataDict[r.PlayerDataID] = r;
        fetch->UpdateUICallback(std::any(records));
        frames(4);
        ASSERT_TRUE(SceneManager::GetSceneByName(ResourceController::PlayerModelScene));
    }

    // Where the club creation keeps its model, in window pixels from the top left.
    OnboardingModelScene::Place ClubPlace() {
        GameObject* screen = Screen(S::ClubCreation);
        GameObject* part = screen && UIController::CurrentScreen == S::ClubCreation
                               ? Find(screen, "Content/3DModelPlaceholder/Model")
                               : nullptr;
        if (!part || !part->activeInHierarchy()) return {};
        const ui::Rect r = OnScreen(part);
        return {r.x, H - (r.y + r.height), r.width, r.height};
    }

    // One frame as the game's window draws it over the menus: the plain
    // scene behind, the onboarding models, then every canvas.
    const render::Texture& Frame(const std::string& name) {
        ui::UiDrawBuilder builder;
        gl::UiOverlay overlay;
        render::OverlayBatch batch;
        overlay.Append(builder.Build(), batch);
        render::RenderScene behind;
        render::Camera camera;
        camera.backgroundColor = {0.04f, 0.06f, 0.12f, 1};
        camera.SetSurfaceSize(W, H);
        behind.Add(&camera);
        gl::DrawInterfaceFrame(renderer, behind, OnboardingModelScene::Frame(W, H, 1.0f / 60, ClubPlace()), batch, W, H);
        renderer.ReadWindow(pixels, W, H);
        const auto dir = std::filesystem::temp_directory_path() / "club-screen-frames";
        std::filesystem::create_directories(dir);
        pixels.WritePNG((dir / (name + ".png")).string());
        return pixels;
    }
};

// The models' bright pixels (skin, boots' edges, hair's light) of a frame
// inside a box, and what each became in a later frame.
struct Lit {
    std::vector<std::pair<int, int>> at;
    static Lit In(const render::Texture& f, int x0, int y0, int x1, int y1) {
        Lit l;
        for (int y = std::max(y0, 0); y < y1; ++y)
            for (int x = std::max(x0, 0); x < x1; ++x)
                if (clubtest::Light(f.GetPixel(x, y)) > 0.3f) l.at.push_back({x, y});
        return l;
    }
    // The share of them at most half as light in the later frame.
    float Covered(const render::Texture& before, const render::Texture& after) const {
        int dimmed = 0;
        for (auto [x, y] : at)
            if (clubtest::Light(after.GetPixel(x, y)) < 0.5f * clubtest::Light(before.GetPixel(x, y))) ++dimmed;
        return at.empty() ? 0.0f : static_cast<float>(dimmed) / static_cast<float>(at.size());
    }
};

}  // namespace

TEST_F(OnboardingModels, AToastAndTheSpinnerAreDrawnOverTheCaptainModels) {
    OpenCaptainChoice();
    const render::Texture before = Frame("onboarding-models-captains");
    // Each candidate's model stands in his margin, seen through the screen.
    const Lit left = Lit::In(before, 0, 0, 170, H), right = Lit::In(before, W - 170, 0, W, H);
    ASSERT_GT(left.at.size(), 500u);
    ASSERT_GT(right.at.size(), 500u);

    // The toast's plate laid over the left model, its text clear of him
    // (the plate's middle), then shown as the screen shows it.
    auto* toast = shell().Toast();
    ASSERT_TRUE(toast && toast->toastImage);
    auto* plate = toast->toastImage->gameObject()->GetComponent<ui::RectTransform>();
    const float k = plate->gameObject()->GetComponentInParent<ui::Canvas>()->rootCanvas()->scaleFactor();
    plate->SetSizeDelta({1000, 1040});
    plate->SetAnchoredPosition({500 - W / 2.0f / k, 20});
    auto* screen = Screen(S::ChooseCaptainTC)->GetComponent<ChooseCaptainTCScreen>();
    screen->ContinueToTutorial();
    frames(30);
    ASSERT_EQ(toast->phase(), Toast::Phase::Hold);
    const render::Texture withToast = Frame("onboarding-models-toast");
    EXPECT_GT(left.Covered(before, withToast), 0.95f) << "the toast's plate is over the left model";
    EXPECT_LT(right.Covered(before, withToast), 0.05f) << "the right model, clear of the plate, is drawn as before";

    toast->HideToast();
    ASSERT_TRUE(ModalController::Instance);
    ModalController::Instance->ShowSpinnerModal();
    frames(3);
    const render::Texture withSpinner = Frame("onboarding-models-spinner");
    EXPECT_GT(right.Covered(before, withSpinner), 0.95f) << "the spinner's dimmed panel covers the models";
    EXPECT_GT(left.Covered(before, withSpinner), 0.95f);
}

TEST_F(OnboardingModels, ARetryAfterARefusedCreationShowsTheCaptainsModelAgain) {
    OpenCaptainChoice();
    Tap(Find(Screen(S::ChooseCaptainTC), "ChooseCaptain/Left/ChooseButton"));
    Tap(Find(Screen(S::ChooseCaptainTC), "ConfirmButton"));
    frames(3);
    ASSERT_EQ(UIController::CurrentScreen, S::ClubCreation);
    GameObject* root = Screen(S::ClubCreation);
    Tap(Find(root, "Content/CosmeticCreation/ColourSelector/ColourList/Viewport/Container/C1"));
    frames(3);
    const OnboardingModelScene::Place place = ClubPlace();
    ASSERT_GT(place.height, 0.0f);
    // The place's box in the frame's rows, from the bottom.
    const int x0 = static_cast<int>(place.x), x1 = static_cast<int>(place.x + place.width);
    const int y0 = static_cast<int>(H - place.y - place.height), y1 = static_cast<int>(H - place.y);
    const render::Texture chosen = Frame("onboarding-models-club");
    const Lit model = Lit::In(chosen, x0, y0, x1, y1);
    ASSERT_GT(model.at.size(), 300u) << "the captain stands in the place the screen keeps";

    Tap(Find(root, "ConfirmButton"));
    Find(root, "Content/NameEntry/ClubName")->GetComponent<ui::InputField>()->SetText("Harbour Town");
    Tap(Find(root, "ConfirmButton"));
    ASSERT_EQ(calls.size(), 2u);
    auto* create = dynamic_cast<CreateClub*>(calls[1].get());
    ASSERT_TRUE(create);
    frames(3);
    EXPECT_FALSE(SceneManager::GetSceneByName(ResourceController::PlayerModelScene)) << "unloaded at the submit";
    EXPECT_TRUE(shell().BackgroundCanvas->activeSelf()) << "no models: the shell's backdrop is back";

    // The backend refused: no squad came; the screen stays for a retry.
    create->PostSerCallDel();
    frames(4);
    EXPECT_EQ(shell().Toast()->messageText->text, "Your club could not be created. Please try again.");
    EXPECT_TRUE(Find(root, "Content/NameEntry")->activeSelf());
    ASSERT_TRUE(SceneManager::GetSceneByName(ResourceController::PlayerModelScene)) << "loaded again";
    EXPECT_FALSE(shell().BackgroundCanvas->activeSelf()) << "the models' room shows through the screen";
    const render::Texture retry = Frame("onboarding-models-retry");
    int same = 0;
    for (auto [x, y] : model.at) same += Near(retry.GetPixel(x, y), chosen.GetPixel(x, y), 0.1f);
    EXPECT_GT(same, static_cast<int>(model.at.size() * 9 / 10)) << "the same model, in the same colours, in the same place";
    EXPECT_FALSE(Find(root, "Content/3DModelPlaceholder/Kit")->activeSelf()) << "no stand-in plate over him";
    Tap(Find(root, "ConfirmButton"));
    EXPECT_EQ(calls.size(), 3u) << "tried again";
}
