#include "devtools/TuningEditor.h"

#include "devtools/DevPanel.h"

#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <charconv>

namespace game::dev {

namespace {

constexpr float ROW_H = 34, ROW_STEP = 40, FIELD_W = 100, MARK_W = 70;

}  // namespace

TuningEditor::TuningEditor(DevPanel& panel) : panel_(panel), sections_(TuningSections()) {}

std::optional<float> TuningEditor::ParseNumber(const std::string& text) {
    std::size_t b = text.find_first_not_of(" \t");
    std::size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return std::nullopt;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    if (*first == '+') ++first;
    float value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

std::string TuningEditor::ValueText(float value) {
    char text[32];
    const auto [ptr, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, ptr) : std::string("0");
}

void TuningEditor::Open() {
    if (root_) return;
    root_ = panel_.Root(Name);
    const float w = static_cast<float>(panel_.width()), h = static_cast<float>(panel_.height());
    panel_.Backdrop(root_, 0, 0, w, h, {0.05f, 0.07f, 0.09f, 0.94f});
    panel_.Label(root_, "Title", 20, 12, 600, 30, "Engine parameters: Decisions", 24);
    DrawDecisionWeightParameters();
}

void TuningEditor::Close() {
    panel_.Destroy(root_);
    contents_ = nullptr;
}

void TuningEditor::ToggleSection(int index) {
    expanded_ = expanded_ == index ? -1 : index;
    DrawDecisionWeightParameters();
}

void TuningEditor::SetUpDecisionInput(ME::EditableFloat* parameter, const std::string& text, const std::string& label) {
    if (!parameter) return;
    const std::optional<float> number = ParseNumber(text);
    if (!number) {
        Debug::LogWarning("tuning editor: '" + text + "' is not a number; '" + label + "' stays " +
                          ValueText(parameter->Value()));
        DrawDecisionWeightParameters();
        return;
    }
    Debug::Log("tuning editor: '" + label + "' set to " + ValueText(*number));
    FloatModified(*parameter, *number);
    decisionWeightModded_ = true;
}

void TuningEditor::FloatModified(ME::EditableFloat& value, float inputVal) {
    value.ModifyValue(inputVal);
    DrawDecisionWeightParameters();
}

void TuningEditor::Revert(ME::EditableFloat& value) {
    value.RevertValue();
    Debug::Log("tuning editor: a value put back to " + ValueText(value.Value()));
    DrawDecisionWeightParameters();
}

void TuningEditor::row(GameObject* parent, const std::string& name, float x, float y, float labelWidth,
                       const std::string& shown, ME::EditableFloat* value, const std::string& label) {
    GameObject* r = panel_.Layer(parent, name);
    if (!shown.empty()) panel_.Label(r, "Name", x, y + 6, labelWidth, ROW_H, shown, 18);
    const float fx = x + labelWidth + 4;
    panel_.Field(r, "Field", fx, y, FIELD_W, ROW_H, ValueText(value->Value()),
                 [this, value, label](const std::string& text) { SetUpDecisionInput(value, text, label); });
    if (value->IsModifiedByMatchEditor()) {
        ui::Button* mark = panel_.Button(r, "Modified", fx + FIELD_W + 6, y, MARK_W, ROW_H, "Revert",
                                         [this, value] { Revert(*value); });
        mark->gameObject()->GetComponent<ui::Image>()->color = {0.9f, 0.3f, 0.25f, 1};
    }
}

void TuningEditor::DrawDecisionWeightParameters() {
    if (!root_) return;
    panel_.Destroy(contents_);
    contents_ = panel_.Layer(root_, "Decisions");
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const TuningSection& s = sections_[i];
        const int index = static_cast<int>(i);
        const float y = 60 + static_cast<float>(i) * 50;
        GameObject* drawer = panel_.Layer(contents_, "Drawer" + std::to_string(i));
        GameObject* top = panel_.Layer(drawer, "TopBar");
        const bool open = expanded_ == index;
        panel_.Button(top, "Toggle", 20, y, 180, ROW_H, std::string(open ? "v " : "> ") + s.label,
                      [this, index] { ToggleSection(index); });
        if (s.header) row(top, "Header", 200, y, 0, "", s.header, s.label);
        if (!open) continue;
        GameObject* contents = panel_.Layer(drawer, "Contents");
        float gy = 60;
        int g = 0;
        for (const TuningGrid& grid : s.grids) {
            if (grid.separatorBefore) {
                panel_.Backdrop(contents, 400, gy, 840, 3, {0.95f, 0.78f, 0.2f, 1});
                gy += 12;
            }
            GameObject* gridObject = panel_.Layer(contents, "Grid" + std::to_string(g++));
            for (std::size_t r = 0; r < grid.rows.size(); ++r) {
                const float x = r % 2 == 0 ? 400.0f : 830.0f;
                row(gridObject, "Row" + std::to_string(r), x, gy + static_cast<float>(r / 2) * ROW_STEP, 240,
                    grid.rows[r].label + ":", grid.rows[r].value, grid.rows[r].label);
            }
            gy += static_cast<float>((grid.rows.size() + 1) / 2) * ROW_STEP + 14;
        }
    }
}

}  // namespace game::dev
