#pragma once
// A single-choice list in a modal: one row per selectable id, a press
// highlights a row (a second press on it clears the choice), and the confirm
// button hands the choice on. The language list is the one built here.
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalUI.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GVX {

class FilterSelectModal : public BaseModalUI {
public:
    std::vector<std::int32_t> dataIDs;
    std::vector<Handle<ui::Button>> filterButtons;
    std::vector<Handle<GameObject>> buttonHighlights;
    Handle<GameObject> filterButton, contentContainer;
    Handle<ui::Button> confirmBtn;
    std::int32_t selectedItem = 0;
    float rowHeight = 110.0f;

    void InitModal(const EventBase* record) override;
    virtual void PopulateButtons() = 0;
    virtual void OnConfirm() = 0;
    virtual void InitReferences();
    void OnButtonSelected(std::size_t index, std::int32_t itemID);
    // Makes a row from the template; returns it.
    GameObject* AddRow(std::size_t index, const std::string& text);
};

class LanguageSelectModal : public FilterSelectModal {
public:
    void InitReferences() override;
    void PopulateButtons() override;
    // Stores the chosen language, reloads the texts and relabels what is
    // shown; with nothing chosen the language stays as it is.
    void OnConfirm() override;
};

}  // namespace GVX
