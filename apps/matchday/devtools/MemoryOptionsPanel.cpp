/*
 * Keeps the switches of all panels in one static list, while each panel holds rows that index into
 * it. Starting a panel appends switches, and drawing writes a clicked check box back to its own
 * switch. After either step the app core is sent the value of the first switch of that kind, which
 * need not be the one just written.
 */
#include "devtools/MemoryOptionsPanel.h"

#include "devtools/DevGui.h"

#include <imgui.h>

#include <string>

namespace game::dev {

namespace {

// The app core answers the match's questions from the first switch of each kind.
void publish(MemoryOptionType type) { MemoryOptions::SetToggle(type, MemoryOptionsPanel::Enabled(type)); }

}  // namespace

std::vector<MemoryOption>& MemoryOptionsPanel::memoryOptions() {
    // Built on the first call, so it is ready whatever the order of static initialisation.
    static std::vector<MemoryOption> options;
    return options;
}

bool MemoryOptionsPanel::Enabled(MemoryOptionType type) {
    for (const MemoryOption& o : memoryOptions())
        if (o.type == type) return o.enabled;
    return MemoryOption::GetDefault(type);
}

void MemoryOptionsPanel::Start() {
    // Only this panel's rows go; older switches stay. After one earlier Start, the new rows point
    // at switches 5 to 9.
    rows_.clear();
    CreateMemoryOptionRow(MemoryOptionType::SIMPLE_PLAYER_VISUALS, false);
    CreateMemoryOptionRow(MemoryOptionType::DISABLE_KIT_TEXT, false);
    CreateMemoryOptionRow(MemoryOptionType::DISABLE_AM, false);
    CreateMemoryOptionRow(MemoryOptionType::DISABLE_STATS, false);
    CreateMemoryOptionRow(MemoryOptionType::LOWEST_GRAPHICS_QUALITY, true);
}

void MemoryOptionsPanel::CreateMemoryOptionRow(MemoryOptionType type, bool defaultValue) {
    auto& options = memoryOptions();
    // The size before the push is the index the new switch will get, so the row is recorded first.
    // An index also stays valid when the vector reallocates.
    rows_.push_back({options.size(), type});
    options.push_back({defaultValue, type});
    publish(type);
}

void MemoryOptionsPanel::Draw() {
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const Row& row = rows_[r];
        bool on = memoryOptions()[row.option].enabled;
        // ImGui hides the part after "##" but uses it in the widget's ID, which keeps rows with
        // equal labels apart.
        const std::string label = MemoryOption::GetTypeName(row.type) + "##option" + std::to_string(r);
        if (ImGui::Checkbox(label.c_str(), &on)) {
            memoryOptions()[row.option].enabled = on;
            publish(row.type);
        }
        DevGui::Mark("memory.option" + std::to_string(r));
    }
}

}  // namespace game::dev
