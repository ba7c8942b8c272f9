#pragma once
// A shop tab on the menu shell against the real backend: the shipped shop
// group, a user of a fresh backend process with the coins given and no
// cash, and the game's shop loader (installed as the game installs it)
// holding the backend's products. Taps go through the event system; the
// pack opening scene's keys are recorded; the frames are drawn under a
// virtual X server for pixel checks.
#include "app/backend/requests/GetUpdatedPacks.h"
#include "app/backend/requests/GetUpdatedShopProducts.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "economy/screens/ShopScreens.h"
#include "economy/shop/ShopInstall.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"
#include "support/BackendMenuSession.h"
#include "support/MenuShellScene.h"
#include "support/OverlayPixels.h"
#include "support/StoredRecord.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace shoptest {

struct Registered {
    Registered() { GVX::ShopScreens::Register(); }
};

struct ShopTabScene : Registered, shelltest::MenuShellScene, testsupport::OverlayPixels {
    using json = nlohmann::json;
    BackendMenuSession session;
    std::vector<std::string> packScenes;

    // `backendOptions` configure the backend; `storeAddress` is the in-app
    // store stand-in's, with which real-money bundles are bought there.
    explicit ShopTabScene(const char* title, std::int64_t coins = 150, BackendProcess::Options backendOptions = {},
                          const std::string& storeAddress = {})
        : OverlayPixels(title, "economy-frames"), session(bus(), std::move(backendOptions)) {
        using namespace GVX;
        std::ifstream shipped(std::string(TEST_DATA_DIR) + "/ScreenGroups/ShopScreenGroup.json", std::ios::binary);
        data.write("ScreenGroups/ShopScreenGroup", std::string(std::istreambuf_iterator<char>(shipped), {}));
        editStoredRecord(*session.backend, session.uid, [coins](json& r) {
            r["Userdata"]["Credits"] = coins;
            r["Userdata"]["GVX_Cash"] = 0;
        });
        session.load();
        AppControllerServices::LoadPackOpeningScene = [this](const json&, const std::string& key) {
            packScenes.push_back(key);
        };
        ShopInstall::Install([] { return &GVXController::Instance->Events; }, [] {
            return ShopInstall::Send([](const std::shared_ptr<ServerCallBase>& request) {
                GVXController::Instance->ServerCallController->RequestServerCall(request);
            });
        }, storeAddress);
        AppControllerServices::CreateShopLoader();
        GetUpdatedShopProducts::Categories.clear();
        bool loaded = false;
        GVXController::Instance->ServerCallController->RequestServerCallAsync(
            std::make_shared<GetUpdatedShopProducts>(), [&](std::exception_ptr) { loaded = true; });
        BackendMenuSession::pump([&] { return loaded; });
        AppControllerServices::ValidateShop();
    }
    ~ShopTabScene() override {
        GVX::ShopInstall::Uninstall();
        GVX::AppControllerServices::LoadPackOpeningScene = [](const json&, const std::string&) {};
    }

    // The backend's pack records, loaded by the client as the game loads
    // them at its start.
    void LoadPackCatalogue() {
        bool loaded = false;
        GVX::GVXController::Instance->ServerCallController->RequestServerCallAsync(
            std::make_shared<GVX::GetUpdatedPacks>(), [&](std::exception_ptr) { loaded = true; });
        BackendMenuSession::pump([&] { return loaded; });
    }

    static GVX::GVXAccount& account() { return GVX::GVXController::GVXaccount; }
    // The screen of that number shown in the shop group, as its component.
    template <class Screen>
    Screen* open(GVX::UIConstants::Screen number) {
        return ShowScreen<Screen>(number);
    }
    static std::string textAt(GameObject* root, const std::string& path) {
        GameObject* go = Find(root, path);
        return go && go->GetComponent<ui::Text>() ? go->GetComponent<ui::Text>()->text : "<none>";
    }
    static ui::Button* buttonAt(GameObject* root, const std::string& path) {
        GameObject* go = Find(root, path);
        return go ? go->GetComponent<ui::Button>() : nullptr;
    }
    // A tap through the event system at the part's centre.
    void Tap(GameObject* go) {
        ui::Canvas::UpdateAllLayouts();
        const ui::Rect r = OnScreen(go);
        const ui::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
        for (bool down : {false, true, false}) {
            ui::UiInputFrame f;
            f.pointers.push_back({ui::PointerEventData::kMouseId, at, down});
            ui::EventSystem::current()->Process(f);
        }
        frame();
    }
    GameObject* genericModal() {
        GameObject* modal = Find(shell().ModalPanel.get(), "GenericModal");
        return modal && modal->activeInHierarchy() ? modal : nullptr;
    }
    // Taps the buy button of the open confirmation.
    void Confirm() {
        GameObject* modal = genericModal();
        if (modal) Tap(Find(modal, "Modal_Template/Buttons/ConfirmButton"));
    }
};

}  // namespace shoptest
