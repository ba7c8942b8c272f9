#pragma once
// The developer tuning editor: the engine's adjustable tuning values, one
// collapsible section per decision family (its header may edit the
// family's weight), each section's values as labelled number fields in
// grids. Ending an edit with a number changes the value at once (text that
// is not a number is dropped); a "Modified" marker beside a changed value
// puts it back. Every edit or revert rebuilds the sections so the fields
// show the values in force. Changes live in memory for this run only, and
// the editor opens between matches only, so a match is played from its
// kick-off to its end under one set of values.
#include "devtools/TuningSections.h"

#include <optional>
#include <string>
#include <vector>

class GameObject;

namespace game::dev {

class DevPanel;

class TuningEditor {
public:
    static constexpr const char* Name = "TuningEditorModal";

    explicit TuningEditor(DevPanel& panel);

    bool open() const { return root_ != nullptr; }
    void Open();
    void Close();

    // Rebuilds all sections from the values in force.
    void DrawDecisionWeightParameters();
    // Applies an edit: the parsed number, or nothing for text that is not
    // one (either way a log line names the row).
    void SetUpDecisionInput(ME::EditableFloat* parameter, const std::string& text, const std::string& label = "");
    void FloatModified(ME::EditableFloat& value, float inputVal);
    void Revert(ME::EditableFloat& value);
    // A section's header pressed: it expands, or collapses when it was expanded.
    void ToggleSection(int index);
    int expanded() const { return expanded_; }
    bool decisionWeightModded() const { return decisionWeightModded_; }

    // The number a text reads as (invariant form, the whole text), if any.
    static std::optional<float> ParseNumber(const std::string& text);
    // A value's text in a field: the shortest that reads back as the value.
    static std::string ValueText(float value);

private:
    // A number row: `shown` beside the field (none when empty), `label` in the log.
    void row(GameObject* parent, const std::string& name, float x, float y, float labelWidth,
             const std::string& shown, ME::EditableFloat* value, const std::string& label);

    DevPanel& panel_;
    std::vector<TuningSection> sections_;
    GameObject* root_ = nullptr;
    GameObject* contents_ = nullptr;
    int expanded_ = 0;
    bool decisionWeightModded_ = false;
};

}  // namespace game::dev
