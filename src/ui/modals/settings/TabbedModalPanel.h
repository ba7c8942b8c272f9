#pragma once
// The base of a settings tab: a scrolling list of rows built from the row
// template at run time, the on/off and high/low drawing of row buttons, and
// the re-translation of the rows.
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "ui/modals/settings/SettingsRow.h"

#include <vector>

namespace ui {
class Button;
}

namespace GVX {

class SettingsModal;

class TabbedModalPanel : public Component {
public:
    std::vector<SettingsRow> rows;
    Handle<GameObject> optionsPanel, rowTile;
    Handle<SettingsModal> settingsModal;
    // The height of one row in the list, in canvas units.
    float rowHeight = 110.0f;

    virtual void InitButtonOnclicks() = 0;
    virtual void InitTab();
    virtual void UpdateTranslations();
    void InstantiateRows();
    void AddButtonsToRow(SettingsRow& row, GameObject* rowObj);
    void ToggleOnOFFButton(ui::Button* buttonToToggle, bool isActive);
    void ToggleHighLowButton(ui::Button* buttonToToggle, bool isActive);
    // The developer tab builds its rows untranslated.
    virtual bool TranslatesRows() const { return true; }
};

// A tab without rows: the match tab, and the developer tab in a build
// without the developer tools.
class MatchSettings : public TabbedModalPanel {
public:
    void InitTab() override;
    void InitButtonOnclicks() override {}
};

}  // namespace GVX
