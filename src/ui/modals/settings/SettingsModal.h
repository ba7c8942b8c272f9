#pragma once
// The settings modal: a strip of four tabs (general, match, data and the
// developer tab, whose button is hidden) over one panel per tab, and a side
// panel with the user's id, a button that copies it and a "get help" button.
#include "app/events/AppEvents.h"
#include "platform/Color.h"
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalUI.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace GVX {

class TabSelection;
class TabbedModalPanel;

class SettingsModal : public BaseModalUI {
public:
    enum class SettingsTab : int { General = 0, Match = 1, Data = 2, Dev = 3 };

    std::string OnButton, OffButton, OnPressedSprite, OffPressedSprite;
    // The on and off buttons' colours (the sprites multiply them).
    Color onColour{0.18f, 0.62f, 0.36f, 1}, offColour{0.55f, 0.23f, 0.23f, 1};
    // The tab captions' colours, chosen and not (the tab sprites show the rest).
    Color selectedTabText{1.0f, 0.78f, 0.2f, 1}, tabText{1, 1, 1, 1};
    Handle<TabSelection> tabSelect;
    Handle<GameObject> bottomPanel, contentsContainer;
    Handle<ui::Button> generalTab, matchTab, dataTab, devTab, copyBtn, helpDeskBtn;
    Handle<ui::Text> CustomerID;
    std::vector<Handle<TabbedModalPanel>> tabbedModalPanels;

    void ReadFields(const nlohmann::json& f);
    void ToggleTab(SettingsTab tab);
    void CopyToClipboard();
    void OpenSupportSDK();
    void OnTranslations(const GVX::UpdateTranslations&);
    void TranslateModal();
    TabbedModalPanel* Panel(SettingsTab tab) const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void InitReferences();
    void InitOnclicks();
    bool listening_ = false;
};

}  // namespace GVX
