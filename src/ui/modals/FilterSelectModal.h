#pragma once
// A single-choice list in a modal: one row per selectable id, a press
// highlights a row (a second press on it clears the choice), and the confirm
// button hands the choice on: the nationality, league and language lists.
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalUI.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class Image;
class Text;
}  // namespace ui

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
    // Makes a row from the template, pressing it selects its id; returns it.
    GameObject* AddRow(std::size_t index, const std::string& text);
    // Presses the row of the pre-selected id once, which highlights it.
    void PressSelected();
    // The text of a row's child "Text"; the place of an id in the list, -1
    // when it is not there.
    ui::Text* GetTextElement(GameObject* element) const;
    int GetIndexFromNation(std::int32_t nation) const;
    // The image of a row's child "Icon".
    static ui::Image* RowIcon(GameObject* row);
};

// The nationalities of the owned players, each once, in ascending order.
class CountrySelectModal : public FilterSelectModal {
public:
    void InitReferences() override;
    void PopulateButtons() override;
    void OnConfirm() override;

protected:
    // The title and the confirm caption, each time it is shown.
    void OnEnable() override;
};

// The leagues of the owned players, each once, in ascending order, without
// players of no league.
class LeagueSelectModal : public FilterSelectModal {
public:
    void InitReferences() override;
    void PopulateButtons() override;
    void OnConfirm() override;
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
