#pragma once
// The developer memory options panel: a row per switch (a toggle and its
// label). Each panel that starts makes its five rows, appending a switch
// to the one list of switches (which only grows); the match presentation
// reads the first switch of a kind, so only the first panel's toggles
// count, and without a panel the defaults hold.
#include "devtools/MemoryOption.h"

#include <vector>

class GameObject;

namespace game::dev {

class DevPanel;

class MemoryOptionsPanel {
public:
    // Every switch any panel made, in the order made.
    static std::vector<MemoryOption>& memoryOptions();
    // The first switch of the kind, else its default (what the match reads).
    static bool Enabled(MemoryOptionType type);

    // Makes the panel's rows under `parent` (top-left at x, y).
    void Start(DevPanel& panel, GameObject* parent, float x, float y);
    // A row: its label, a new switch of the kind, the toggle set to the value
    // and writing the switch on every change.
    void CreateMemoryOptionRow(MemoryOptionType type, bool defaultValue);

private:
    DevPanel* panel_ = nullptr;
    GameObject* parent_ = nullptr;
    float x_ = 0, y_ = 0;
    int rows_ = 0;
};

}  // namespace game::dev
