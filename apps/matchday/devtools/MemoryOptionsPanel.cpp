#include "devtools/MemoryOptionsPanel.h"

#include "devtools/DevPanel.h"

namespace game::dev {

namespace {

// The app core answers the match's questions from the first switch of each kind.
void publish(MemoryOptionType type) { MemoryOptions::SetToggle(type, MemoryOptionsPanel::Enabled(type)); }

}  // namespace

std::vector<MemoryOption>& MemoryOptionsPanel::memoryOptions() {
    static std::vector<MemoryOption> options;
    return options;
}

bool MemoryOptionsPanel::Enabled(MemoryOptionType type) {
    for (const MemoryOption& o : memoryOptions())
        if (o.type == type) return o.enabled;
    return MemoryOption::GetDefault(type);
}

void MemoryOptionsPanel::Start(DevPanel& panel, GameObject* parent, float x, float y) {
    panel_ = &panel;
    parent_ = parent;
    x_ = x;
    y_ = y;
    rows_ = 0;
    CreateMemoryOptionRow(MemoryOptionType::SIMPLE_PLAYER_VISUALS, false);
    CreateMemoryOptionRow(MemoryOptionType::DISABLE_KIT_TEXT, false);
    CreateMemoryOptionRow(MemoryOptionType::DISABLE_AM, false);
    CreateMemoryOptionRow(MemoryOptionType::DISABLE_STATS, false);
    CreateMemoryOptionRow(MemoryOptionType::LOWEST_GRAPHICS_QUALITY, true);
}

void MemoryOptionsPanel::CreateMemoryOptionRow(MemoryOptionType type, bool defaultValue) {
    auto& options = memoryOptions();
    const std::size_t index = options.size();
    options.push_back({defaultValue, type});
    publish(type);
    if (!panel_ || !parent_) return;
    const float y = y_ + static_cast<float>(rows_++) * 44.0f;
    panel_->Toggle(parent_, "Toggle" + std::to_string(index), x_, y, 34, defaultValue, [index, type](bool on) {
        memoryOptions()[index].enabled = on;
        publish(type);
    });
    panel_->Label(parent_, "Label" + std::to_string(index), x_ + 46, y + 4, 360, 30, MemoryOption::GetTypeName(type), 22);
}

}  // namespace game::dev
