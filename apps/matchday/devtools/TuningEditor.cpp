/*
 * Draws the list of sections and the values of the expanded one, and turns typed text into changes
 * of engine values. Draw calls field for each value, field hands a finished edit to
 * SetUpDecisionInput, and that parses the text and passes the number on to FloatModified. The
 * table is built once and holds pointers, so edits reach the engine's own values. Text being typed
 * is kept in texts_ under the field's mark, so no two fields may share a mark.
 */
#include "devtools/TuningEditor.h"

#include "devtools/DevGui.h"

#include "platform/Debug.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <charconv>

namespace game::dev {

namespace {

constexpr float ROW_H = 34, FIELD_W = 100;

}  // namespace

// The table binds the values of the calling thread, so the editor has to be constructed on the
// thread that runs the match.
TuningEditor::TuningEditor() : sections_(TuningSections()) {}

// Trims spaces and tabs, then needs the rest to be one number: " +1.5 " gives 1.5, while "1.5x",
// "1,5" and blank text give nothing.
std::optional<float> TuningEditor::ParseNumber(const std::string& text) {
    std::size_t b = text.find_first_not_of(" \t");
    std::size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return std::nullopt;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    // from_chars does not accept a leading plus, so it is stepped over here; a lone "+" leaves an
    // empty range, which fails below.
    if (*first == '+') ++first;
    float value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // ptr stops at the first unread character, so this refuses trailing text as well as numbers
    // out of a float's range.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

std::string TuningEditor::ValueText(float value) {
    char text[32];
    // to_chars writes no terminating zero, which is why the string is built from the range up to
    // ptr.
    const auto [ptr, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, ptr) : std::string("0");
}

// At most one section is expanded, and -1 means none: from 0, pressing 2 gives 2, and pressing 2
// again gives -1.
void TuningEditor::ToggleSection(int index) { expanded_ = expanded_ == index ? -1 : index; }

void TuningEditor::SetUpDecisionInput(ME::EditableFloat* parameter, const std::string& text, const std::string& label) {
    if (!parameter) return;
    const std::optional<float> number = ParseNumber(text);
    if (!number) {
        Debug::LogWarning("tuning editor: '" + text + "' is not a number; '" + label + "' stays " +
                          ValueText(parameter->Value()));
        return;
    }
    Debug::Log("tuning editor: '" + label + "' set to " + ValueText(*number));
    FloatModified(*parameter, *number);
    // Set by an applied edit and left set by Revert, so it tells that a value was edited, not that
    // one still differs.
    decisionWeightModded_ = true;
}

void TuningEditor::FloatModified(ME::EditableFloat& value, float inputVal) { value.ModifyValue(inputVal); }

void TuningEditor::Revert(ME::EditableFloat& value) {
    value.RevertValue();
    Debug::Log("tuning editor: a value put back to " + ValueText(value.Value()));
}

void TuningEditor::field(const std::string& mark, ME::EditableFloat* value, const std::string& label) {
    // The fields all use the labels "##value" and "Revert"; the pushed mark keeps their ImGui IDs
    // apart.
    ImGui::PushID(mark.c_str());
    // Not being edited, a field shows the value in force.
    std::string& text = texts_[mark];
    // The ID is computed under the same pushed mark as the input's, so the two match. After a
    // refused edit this line brings back the old value in the next frame.
    if (ImGui::GetActiveID() != ImGui::GetID("##value")) text = ValueText(value->Value());
    ImGui::SetNextItemWidth(FIELD_W);
    ImGui::InputText("##value", &text, ImGuiInputTextFlags_AutoSelectAll);
    DevGui::Mark(mark + ".field");
    if (ImGui::IsItemDeactivatedAfterEdit()) SetUpDecisionInput(value, text, label);
    if (value->IsModifiedByMatchEditor()) {
        ImGui::SameLine();
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.9f, 0.3f, 0.25f, 1));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.95f, 0.4f, 0.35f, 1));
        const bool revert = ImGui::Button("Revert");
        DevGui::Mark(mark + ".revert");
        ImGui::PopStyleColor(2);
        if (revert) Revert(*value);
    }
    ImGui::PopID();
}

void TuningEditor::Draw() {
    if (!open_) return;
    // Position and size are set every frame without a condition, so the window follows a change of
    // the display's size.
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    bool stays = true;
    ImGui::Begin("Engine parameters: Decisions###TuningEditorModal", &stays,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    // The sections' headers down the left.
    ImGui::BeginChild("Sections", ImVec2(380, 0));
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const TuningSection& s = sections_[i];
        const int index = static_cast<int>(i);
        const std::string mark = "tuning.s" + std::to_string(i);
        // Text after "##" is not drawn but counts towards the ID; the first section, expanded,
        // gives "v Dribble##tuning.s0".
        const std::string caption = std::string(expanded_ == index ? "v " : "> ") + s.label + "##" + mark;
        ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, ImVec2(0, 0.5f));
        const bool toggle = ImGui::Button(caption.c_str(), ImVec2(180, ROW_H));
        ImGui::PopStyleVar();
        DevGui::Mark(mark);
        // field dereferences its value, so a section without a header value must skip it.
        if (s.header) {
            ImGui::SameLine();
            field(mark, s.header, s.label);
        }
        // Done before the right-hand side is drawn, so a press shows its section's values in the
        // same frame.
        if (toggle) ToggleSection(index);
    }
    ImGui::EndChild();
    // The expanded section's grids, two values a line.
    ImGui::SameLine();
    ImGui::BeginChild("Values");
    // Covers -1, and also an index out of range, since ToggleSection stores what it is given.
    if (expanded_ >= 0 && expanded_ < static_cast<int>(sections_.size())) {
        const TuningSection& s = sections_[static_cast<std::size_t>(expanded_)];
        for (std::size_t g = 0; g < s.grids.size(); ++g) {
            const TuningGrid& grid = s.grids[g];
            if (grid.separatorBefore) ImGui::Separator();
            const std::string table = "grid" + std::to_string(g);
            // EndTable may only follow a BeginTable that returned true, hence the continue;
            // EndChild, in contrast, is called whatever BeginChild returns.
            if (!ImGui::BeginTable(table.c_str(), 2)) continue;
            for (std::size_t r = 0; r < grid.rows.size(); ++r) {
                ImGui::TableNextColumn();
                ImGui::AlignTextToFramePadding();
                ImGui::TextUnformatted((grid.rows[r].label + ":").c_str());
                ImGui::SameLine(255);
                // The mark comes from positions: "tuning.s0g1r2" is the third row of Dribble's
                // second grid, "Chain Impact".
                field("tuning.s" + std::to_string(expanded_) + "g" + std::to_string(g) + "r" + std::to_string(r),
                      grid.rows[r].value, grid.rows[r].label);
            }
            ImGui::EndTable();
        }
    }
    ImGui::EndChild();
    ImGui::End();
    if (!stays) Close();
}

}  // namespace game::dev
