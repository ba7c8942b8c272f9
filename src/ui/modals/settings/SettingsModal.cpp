/*
 * Finds the modal's parts by path, prepares the tab panels and shows one panel at a time. Awake
 * sets up the modal, subscribes to language changes, resolves the parts, wires the buttons and
 * then translates the captions. A tab click reaches ToggleTab, which activates the content child
 * whose index equals the SettingsTab value. The panels take their button sprites and colours from
 * this object, so those fields must be filled before the panels are initialised.
 */
#include "ui/modals/settings/SettingsModal.h"

#include "app/account/CustomerDataController.h"
#include "app/core/Translation.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutFields.h"
#include "ui/modals/ModalRecords.h"
#include "ui/modals/settings/TabbedModalPanel.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/ShellServices.h"
#include "ui/widgets/TabSelection.h"
#include "ui/shell/TextCase.h"

namespace GVX {

void SettingsModal::ReadFields(const nlohmann::json& f) {
    BaseModalUI::ReadFields(f);
    // Passing the member as its own default keeps the present value when the key is missing. A key
    // that holds something other than a string makes value() throw.
    OnButton = f.value("OnButton", OnButton);
    OffButton = f.value("OffButton", OffButton);
    OnPressedSprite = f.value("OnPressedSprite", OnPressedSprite);
    OffPressedSprite = f.value("OffPressedSprite", OffPressedSprite);
    onColour = LayoutFields::Field(f, "onColour", onColour, LayoutFields::ColorOf);
    offColour = LayoutFields::Field(f, "offColour", offColour, LayoutFields::ColorOf);
    selectedTabText = LayoutFields::Field(f, "selectedTabText", selectedTabText, LayoutFields::ColorOf);
    tabText = LayoutFields::Field(f, "tabText", tabText, LayoutFields::ColorOf);
}

void SettingsModal::Awake() {
    SetUpModalNew();
    if (EventManager* bus = AppBus()) {
        bus->AddListener(this, &SettingsModal::OnTranslations);
        listening_ = true;
    }
    InitReferences();
    TranslateModal();
}

void SettingsModal::OnDisable() {
    // The flag prevents removing a listener that was never added, as when Awake found no bus. The
    // bus is fetched again because it may no longer exist.
    if (listening_)
        if (EventManager* bus = AppBus()) bus->RemoveListener(this, &SettingsModal::OnTranslations);
    listening_ = false;
}

void SettingsModal::InitReferences() {
    if (GameObject* tabs = Part("Content/Tabs")) tabSelect = tabs->GetComponent<TabSelection>();
    if (tabSelect) {
        // Set before InitOnclicks makes the first tab selection, so the modal's own colours are in
        // place by then.
        tabSelect->selectedTextColour = selectedTabText;
        tabSelect->deselectedTextColour = tabText;
    }
    bottomPanel = Part("Content/BottomPanel");
    contentsContainer = Part("Content/BottomPanel/SettingsContents");
    generalTab = PartComponent<ui::Button>("Content/Tabs/General");
    matchTab = PartComponent<ui::Button>("Content/Tabs/Match");
    dataTab = PartComponent<ui::Button>("Content/Tabs/Data");
    devTab = PartComponent<ui::Button>("Content/Tabs/Dev");
    copyBtn = PartComponent<ui::Button>("Content/BottomPanel/SidePanel/OptionsPanel/CopyUIDBtn/Button");
    helpDeskBtn = PartComponent<ui::Button>("Content/BottomPanel/SidePanel/OptionsPanel/GetHelpBtn/Button");
    CustomerID = PartComponent<ui::Text>("Content/BottomPanel/SidePanel/OptionsPanel/CustomerID");
    // Only the button is hidden; the loop below still looks for a panel at the Dev index.
    if (devTab) devTab->gameObject()->SetActive(false);
    if (CustomerID) CustomerID->text = CustomerDataController::Instance().GetCurUserID();
    // One slot per child of the tab strip, or 4 without a strip. With three children the loop
    // stops after index 2, and Panel returns null for Dev.
    const int tabCount = tabSelect ? tabSelect->transform()->childCount() : 4;
    tabbedModalPanels.assign(static_cast<std::size_t>(tabCount), nullptr);
    for (int tab = 0; tab <= static_cast<int>(SettingsTab::Dev) && tab < tabCount; ++tab) {
        // Panels and tabs are paired by position, so the order of the children under
        // SettingsContents must follow SettingsTab.
        Transform* child = contentsContainer ? contentsContainer->transform()->GetChild(tab) : nullptr;
        TabbedModalPanel* panel = child ? child->gameObject()->GetComponent<TabbedModalPanel>() : nullptr;
        tabbedModalPanels[static_cast<std::size_t>(tab)] = panel;
        if (panel) panel->InitTab();
    }
    InitOnclicks();
}

void SettingsModal::InitOnclicks() {
    auto wire = [this](const Handle<ui::Button>& b, SettingsTab tab) {
        if (b) b->onClick.AddListener([this, tab] { ToggleTab(tab); });
    };
    wire(generalTab, SettingsTab::General);
    wire(matchTab, SettingsTab::Match);
    wire(dataTab, SettingsTab::Data);
    wire(devTab, SettingsTab::Dev);
    if (copyBtn) copyBtn->onClick.AddListener([this] { CopyToClipboard(); });
    if (helpDeskBtn) helpDeskBtn->onClick.AddListener([this] { OpenSupportSDK(); });
    // Comes after the listeners are added, so the opening selection of the general tab finds them
    // in place.
    if (tabSelect && generalTab) tabSelect->OnTabClick(generalTab.get());
}

void SettingsModal::ToggleTab(SettingsTab tab) {
    if (!contentsContainer) return;
    Transform* t = contentsContainer->transform();
    // For Data, value 2, child 2 becomes active and the others inactive. If there is no child at
    // that index, all of them end up hidden.
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(i == static_cast<int>(tab));
}

// Null means either an index beyond the strip's tabs or a tab without a panel, so callers have to
// test the result.
TabbedModalPanel* SettingsModal::Panel(SettingsTab tab) const {
    const auto i = static_cast<std::size_t>(tab);
    return i < tabbedModalPanels.size() ? tabbedModalPanels[i].get() : nullptr;
}

void SettingsModal::CopyToClipboard() {
    // Copies the text as the label shows it, which InitReferences set from the current user id.
    if (CustomerID) ShellServices::CopyToClipboard(CustomerID->text);
}

void SettingsModal::OpenSupportSDK() { EmitOnAppBus(GetHelpModalOpts()); }

// The table is built once, but parts and translations are looked up on each call, so calling it
// again is enough after a language change. Labels that are not found are skipped.
void SettingsModal::TranslateModal() {
    static const std::pair<const char*, const char*> texts[] = {
        {"Content/BottomPanel/SidePanel/OptionsPanel/CopyUIDBtn/Text", "gvx-copycustomer"},
        {"Content/BottomPanel/SidePanel/OptionsPanel/GetHelpBtn/Text", "gvx-gethelp"},
        {"TopPanel/Text", "settings"},
        {"Content/Tabs/General/ButtonText", "general"},
        {"Content/Tabs/Match/ButtonText", "gvx-match-title"},
        {"Content/Tabs/Data/ButtonText", "gvx-data-title"}};
    for (const auto& [path, key] : texts)
        if (auto* t = PartComponent<ui::Text>(path)) t->text = ToUpperText(Translation::GetText(key));
}

// Handles the modal's own captions first and then lets each existing panel refresh its rows; empty
// slots are passed over.
void SettingsModal::OnTranslations(const GVX::UpdateTranslations&) {
    TranslateModal();
    for (const auto& p : tabbedModalPanels)
        if (p) p->UpdateTranslations();
}

}  // namespace GVX
