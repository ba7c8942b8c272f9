#pragma once
// The club's screens on the menu shell, on a 1280 x 720 screen: a copy of
// the shipped data folder (the club screens' own layouts), the app
// controller with its bus, the shell made from its layout, fresh
// preferences, English texts, an empty static store and a customer record
// whose squad, line-up and division the test fills before the first screen
// is opened. Taps go through the event system as pointer frames. The
// drawing half puts the canvases in a window of a virtual X server and
// reads them back as pixels (one file of the test program includes
// support/MesaLeakSuppressions.h).
#include "app/account/CustomerData.h"
#include "app/account/CustomerDataController.h"
#include "app/account/GVXMetaData.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/players/Player.h"
#include "app/players/PlayerData.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/gl/UiOverlay.h"
#include "platform/render/RenderTarget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawBuilder.h"
#include "platform/ui/UiInput.h"
#include "support/FreshPreferences.h"
#include "support/FreshStaticData.h"
#include "support/ManualFrames.h"
#include "support/TempDataFolder.h"
#include "support/XvfbDisplay.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/club/tactics/TacticsController.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/MenuShell.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIController.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace clubtest {

struct ClubScreenScene : testsupport::ManualFrames {
    TempDataFolder data;
    GameObject* controller = nullptr;
    nlohmann::json user = {{"GVX_Cash", 12500}, {"Credits", 340}, {"GVX_Club", {{"Name", "Harbour Town"}}},
                           {"GVX_Players", nlohmann::json::object()},
                           {"GVX_Tactics", {{"lineUp", std::vector<int>(16, -1)}}}};

    ClubScreenScene() {
        ResetPreferencesAndLanguage();
        Translation::LoadTranslationFromFile();
        ResetStaticData();
        GVX::UIController::ResetStatics();
        GVX::ClubScreenHooks::Reset();
        GVX::ShellServices::Reset();
        ui::Canvas::SetScreenSize({1280, 720});
        ui::Canvas::SetSortingLayers({"Default", "Modal"});
        GVX::GVXMetaData::DivisionData.Divisions.clear();
        for (int id = 0; id < 5; ++id)
            GVX::GVXMetaData::DivisionData.Divisions.push_back({id, 6 + id, 12 + id, 20 + id});
    }
    ~ClubScreenScene() override {
        GVX::MenuShell::UninstallHooks();
        GVX::UIController::ResetStatics();
        GVX::ClubScreenHooks::Reset();
        GVX::GVXMetaData::DivisionData.Divisions.clear();
        ResetStaticData();
    }

    // A footballer in the static store and owned by the user.
    GVX::PlayerData& Footballer(std::int32_t id, std::int32_t rating, std::int32_t position,
                                std::int32_t cardType = 0, std::int32_t country = 1) {
        GVX::PlayerData& p = GVX::StaticData::PlayerDataDict[id];
        p.PlayerID = id;
        p.PlayerDataID = 1000 + id;
        p.Rating = rating;
        p.Position = position;
        p.CardType = cardType;
        p.CountryDataID = country;
        p.Forename = "Alan";
        p.Surname = "Player" + std::to_string(id);
        user["GVX_Players"][std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", p.PlayerDataID},
                                                    {"CardType", cardType}};
        return p;
    }
    // Loads the record and builds the shell (after the test has set the user).
    void Start() {
        CustomerDataController::Instance().LoadCustomerRecord({{"userdata", user}});
        GameObject::Create("AppController")->AddComponent<GVX::GVXController>();
        GVX::TacticsController::GetInstance().InitTactics();
        controller = GVX::MenuShell::Create();
        frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    GVX::UIController& shell() { return *GVX::UIController::Instance; }
    GVX::EventManager& bus() { return GVX::GVXController::Instance->Events; }
    GVX::GVXAccount& account() { return GVX::GVXController::GVXaccount; }
    GameObject* Screen(GVX::UIConstants::Screen s) {
        auto it = shell().ScreensDict.find(s);
        return it == shell().ScreensDict.end() ? nullptr : it->second.get();
    }
    static GameObject* Find(GameObject* root, const std::string& path) {
        Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }

    // The screen rectangle of a part, in pixels (y up from the bottom).
    static ui::Rect OnScreen(GameObject* go) {
        ui::Canvas::UpdateAllLayouts();
        auto* rt = go->GetComponent<ui::RectTransform>();
        const float k = rt->gameObject()->GetComponentInParent<ui::Canvas>()->rootCanvas()->scaleFactor();
        const ui::Rect r = rt->canvasRect();
        return {r.x * k, r.y * k, r.width * k, r.height * k};
    }
    static ui::Vec2 CentreOf(GameObject* go) {
        const ui::Rect r = OnScreen(go);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Pointer frames through the event system. A gesture's frames are fed
    // one after another and the runtime's frame follows the gesture (the
    // event system's own step reads the runtime's input, which has no
    // pointer, and would lift the mouse in between).
    void Pointer(ui::Vec2 at, bool down) {
        ui::UiInputFrame f;
        f.pointers.push_back({ui::PointerEventData::kMouseId, at, down});
        ui::EventSystem::current()->Process(f);
    }
    void Tap(ui::Vec2 at) {
        Pointer(at, false);
        Pointer(at, true);
        Pointer(at, false);
        frame();
    }
    void Tap(GameObject* go) { Tap(CentreOf(go)); }
    void Drag(ui::Vec2 from, ui::Vec2 to, int steps = 6) {
        Pointer(from, false);
        Pointer(from, true);
        for (int i = 1; i <= steps; ++i) {
            const float k = static_cast<float>(i) / steps;
            Pointer({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k}, true);
        }
        Pointer(to, false);
        frame();
    }
};

inline Color Hex(const char* h) {
    const auto v = std::stoul(std::string(h + 1, 6), nullptr, 16);
    return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1};
}
inline bool Near(const Color& a, const Color& b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}
inline float Light(const Color& c) { return (c.r + c.g + c.b) / 3; }

struct ClubScreenshot : ClubScreenScene {
    static constexpr int W = 1280, H = 720;
    testsupport::XvfbDisplay display;
    gl::GlWindow window{"club", W, H, true};
    gl::GlRenderer renderer;
    render::RenderTarget target{W, H};

    ~ClubScreenshot() override { renderer.ReleaseTarget(&target); }

    // Draws the canvases (after the 3D scene the test drew, when asked not
    // to clear) and writes the frame to "club-screen-frames".
    const render::Texture& Draw(const std::string& name, bool clear = true) {
        if (clear) target.colour().Fill({0, 0, 0, 1});
        ui::UiDrawBuilder builder;
        gl::UiOverlay overlay;
        render::OverlayBatch batch;
        overlay.Append(builder.Build(), batch);
        renderer.DrawOverlay(batch, W, H, &target);
        const auto dir = std::filesystem::temp_directory_path() / "club-screen-frames";
        std::filesystem::create_directories(dir);
        target.colour().WritePNG((dir / (name + ".png")).string());
        return target.colour();
    }
    static Color At(const render::Texture& f, float x, float y) {
        return f.GetPixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    static Color Centre(const render::Texture& f, GameObject* go) {
        const ui::Vec2 c = CentreOf(go);
        return At(f, c.x, c.y);
    }
    // The brightest pixel inside a part (its text strokes).
    static float Brightest(const render::Texture& f, GameObject* go) {
        const ui::Rect r = OnScreen(go);
        float best = 0;
        for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.height) - 1; ++y)
            for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.width) - 1; ++x)
                best = std::max(best, Light(f.GetPixel(x, y)));
        return best;
    }
};

}  // namespace clubtest
