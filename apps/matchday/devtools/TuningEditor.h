#pragma once
// The developer tuning editor, a window over the whole game: the engine's
// adjustable tuning values, one collapsible section per decision family
// down the left (its header may edit the family's weight), the expanded
// section's values as labelled number fields in grids on the right.
// Ending an edit with a number changes the value at once (text that is not
// a number is dropped); a "Revert" marker beside a changed value puts it
// back. The fields show the values in force whenever they are not being
// edited. Changes live in memory for this run only, and the editor opens
// between matches only, so a match is played from its kick-off to its end
// under one set of values.
#include "devtools/TuningSections.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game::dev {

class TuningEditor {
public:
    static constexpr const char* Name = "TuningEditorModal";

    TuningEditor();

    bool open() const { return open_; }
    void Open() { open_ = true; }
    void Close() { open_ = false; }
    // Its window (inside a frame of the developer tools' layer). Marked:
    // "tuning.sN" a section's header button, "tuning.sN.field" its weight,
    // "tuning.sNgGrR.field" a grid's row (and ".revert" its marker).
    void Draw();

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
    // A value's field (and its marker when changed); `label` names it in the log.
    void field(const std::string& mark, ME::EditableFloat* value, const std::string& label);

    std::vector<TuningSection> sections_;
    // The text of each field as edited.
    std::map<std::string, std::string> texts_;
    bool open_ = false;
    int expanded_ = 0;
    bool decisionWeightModded_ = false;
};

}  // namespace game::dev
