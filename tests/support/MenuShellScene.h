/*
 * Builds a throwaway menu for tests by writing small JSON layouts into a temporary data folder and
 * letting the shell load them. The fixture's constructor clears process-wide state, writes the
 * layouts, loads a customer record, then creates the app controller and the shell and runs one
 * frame. Tests then drive the shell through the accessors, switch screens with a frame run after
 * each change, and can add modal layouts as they go. The shell, modal controller and event bus are
 * reached through static instances, so the fixture resets the shell's statics both before and
 * after each test.
 */
#pragma once
// The menu shell on a 1280 x 720 screen without the club's screens: a copy
// of the shipped data with stand-in screen layouts for the landing, squad and
// tactics screens and for the shop group's members, the app controller (its
// bus), the shell made from its layout, fresh preferences and English texts.
// Frames run on the runtime's manual clock.
#include "app/account/CustomerDataController.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "support/FreshPreferences.h"
#include "support/ManualFrames.h"
#include "support/TempDataFolder.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/MenuShell.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIController.h"

#include <filesystem>
#include <string>

namespace shelltest {

// A stand-in screen: a full-screen plate of one colour with its name on it.
inline std::string ScreenLayout(const std::string& name, const std::string& colour, int backType,
                                bool topBar = true, bool bottomBar = true) {
    // Name and colour are pasted into the JSON unescaped, so neither may hold a quote or a
    // backslash. backType goes in as a bare number. The offsets keep the plate 110 units above the
    // bottom edge and 130 below the top.
    return R"({ "name": ")" + name + R"(Screen", "components": [
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 110], "offsetMax": [0, -130] },
      { "type": "Image", "color": ")" + colour + R"(" },
      { "type": "GVX.BaseScreenUI", "ScreenID": ")" + name + R"(", "BackBtnFunc": )" + std::to_string(backType) +
           R"(, "ShowTopBar": )" + (topBar ? "true" : "false") + R"(, "ShowBottomBar": )" + (bottomBar ? "true" : "false") +
           R"( } ],
      "children": [ { "name": "Title", "components": [ { "type": "RectTransform", "stretch": true },
        { "type": "Text", "text": ")" + name + R"(", "fontSize": 60, "alignment": "MiddleCenter" } ] } ] })";
}

// One loop builds both the tabs and the member screens, so each tab has a screen of the same name
// at the same position in the order.
inline std::string ShopGroupLayout() {
    static const char* members[] = {"Pack", "Coins", "Cash", "ClubItems", "Spotlight", "StadiumItems", "ShopHome"};
    std::string tabs, screens;
    for (int i = 0; i < 7; ++i) {
        const std::string m = members[i];
        // Tabs fill a children array of their own, so the first takes no leading comma. Each is
        // 190 wide on a step of 200, which leaves a gap of 10: Cash, at index 2, starts at 420 and
        // ends at 610.
        tabs += std::string(i ? "," : "") + R"({ "name": ")" + m + R"(", "components": [
          { "type": "RectTransform", "anchor": [0, 1], "pivot": [0, 1], "position": [)" + std::to_string(20 + i * 200) +
                R"(, -10], "size": [190, 70] }, { "type": "Image", "color": "#334455" }, { "type": "Button" } ],
          "children": [ { "name": "ButtonText", "components": [ { "type": "RectTransform", "stretch": true },
            { "type": "Text", "fontSize": 24, "alignment": "MiddleCenter" } ] } ] })";
        // Every screen takes a leading comma because the Tabs object precedes it in the group's
        // children. The top offset of 90 clears the tabs, which reach from 10 to 80. Members start
        // inactive.
        screens += R"(, { "name": ")" + m + R"(", "active": false, "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMax": [0, -90] },
          { "type": "Image", "color": "#203040" }, { "type": "GVX.BaseScreenUI", "ScreenID": ")" + m + R"(" } ] })";
    }
    return R"({ "name": "ShopScreenGroup", "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
        "offsetMin": [0, 110], "offsetMax": [0, -130] },
      { "type": "GVX.ScreenGroup", "ScreenGroupID": "Shop", "ScreenGroupType": 1, "SwipeDirection": 2 } ],
      "children": [ { "name": "Tabs", "components": [ { "type": "RectTransform", "stretch": true },
        { "type": "TabSelection" } ], "children": [ )" +
           tabs + " ] }" + screens + " ] }";
}

// The base class resets the frame loop before the data folder and the constructor body run, and
// teardown goes in reverse, so the hooks are removed while the folder and the manual clock still
// exist.
struct MenuShellScene : testsupport::ManualFrames {
    TempDataFolder data;
    GameObject* controller = nullptr;

    MenuShellScene() {
        // Preferences and statics outlive a single test in the same process, so they are cleared
        // before anything below is built on them.
        ResetPreferencesAndLanguage();
        Translation::LoadTranslationFromFile();
        GVX::UIController::ResetStatics();
        GVX::ModalController::DeepLinkModal = GVX::UIConstants::Modal::Generic;
        GVX::ShellServices::Reset();
        ui::Canvas::SetScreenSize({1280, 720});
        ui::Canvas::SetSortingLayers({"Default", "Modal"});
        std::filesystem::create_directories(data.path() / "ScreenGroups");
        // The file name and the layout's root name agree: "Squad" gives Screens/SquadScreen with
        // the root SquadScreen. The layouts are written before the shell is created.
        data.write("Screens/LandingScreen", ScreenLayout("Landing", "#2A4A32", 0));
        data.write("Screens/SquadScreen", ScreenLayout("Squad", "#3A2A4A", 2));
        data.write("Screens/TacticsScreen", ScreenLayout("Tactics", "#4A3A2A", 2));
        data.write("ScreenGroups/ShopScreenGroup", ShopGroupLayout());
        CustomerDataController::Instance().LoadCustomerRecord(
            {{"userdata",
              {{"GVX_Cash", 12500}, {"Credits", 340}, {"Club_Value", 88},
               {"GVX_Club", {{"Name", "Harbour Town"}}},
               {"GVX_Division", {{"DivisionID", 3}, {"Wins", 4}, {"Losses", 1}, {"Draws", 2}}}}}});
        GameObject::Create("AppController")->AddComponent<GVX::GVXController>();
        controller = GVX::MenuShell::Create();
        frame();
    }
    ~MenuShellScene() override {
        GVX::MenuShell::UninstallHooks();
        GVX::UIController::ResetStatics();
    }

    // This accessor and the two after it dereference a static instance without a null check, so
    // they are for use while the fixture's shell and app controller exist.
    GVX::UIController& shell() { return *GVX::UIController::Instance; }
    GVX::ModalController& modals() { return *GVX::ModalController::Instance; }
    GVX::EventManager& bus() { return GVX::GVXController::Instance->Events; }
    // The screen of that number shown by the shell, as its component.
    template <class Screen>
    Screen* ShowScreen(GVX::UIConstants::Screen number) {
        // The frame runs before the current screen is read. The result is whatever screen is then
        // current, not checked against the number asked for, and null if there is none.
        shell().ChangeScreen(number);
        frame();
        GameObject* current = shell().GetCurrentScreen();
        return current ? current->GetComponent<Screen>() : nullptr;
    }
    // A stand-in modal: a plate under the standard layout's title bar.
    void StandInModal(const std::string& name) {
        // Call this before the modal is opened, since it only writes the layout. "Foo" gives
        // Modals/FooModal with the root FooModal and the ModalID Foo.
        data.write("Modals/" + name + "Modal", R"({ "name": ")" + name + R"(Modal", "components": [
          { "type": "RectTransform", "stretch": true }, { "type": "Canvas", "overrideSorting": true },
          { "type": "GVX.PlainModal", "ModalID": ")" + name + R"(" } ], "children": [
          { "name": "Modal_Template", "components": [ { "type": "RectTransform", "anchor": [0.5, 0.5], "size": [900, 500] },
            { "type": "Image", "color": "#1C2A44" } ], "children": [
            { "name": "TopPanel", "components": [ { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                "pivot": [0.5, 1], "size": [0, 90] } ], "children": [
              { "name": "Text", "components": [ { "type": "RectTransform", "stretch": true }, { "type": "Text", "text": ")" +
                                                      name + R"(" } ] },
              { "name": "CloseButton", "components": [ { "type": "RectTransform", "anchor": [1, 0.5], "size": [70, 70] },
                { "type": "Image", "color": "#C0392B" }, { "type": "Button" } ] } ] } ] } ] })");
    }
    // A null root or an unmatched path gives null, so one lookup's result can be passed straight
    // in as the root of the next.
    static GameObject* Find(GameObject* root, const std::string& path) {
        Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
};

}  // namespace shelltest
