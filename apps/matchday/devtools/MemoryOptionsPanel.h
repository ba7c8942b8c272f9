#pragma once
// The developer memory options panel: a row per switch (a check box and
// its label). Each panel that starts makes its five rows, appending a
// switch to the one list of switches (which only grows); the match
// presentation reads the first switch of a kind, so only the first
// panel's check boxes count, and without a panel the defaults hold.
#include "devtools/MemoryOption.h"

#include <cstddef>
#include <vector>

namespace game::dev {

class MemoryOptionsPanel {
public:
    // Every switch any panel made, in the order made.
    static std::vector<MemoryOption>& memoryOptions();
    // The first switch of the kind, else its default (what the match reads).
    static bool Enabled(MemoryOptionType type);

    // Makes the panel's five rows.
    void Start();
    // A row: its label, a new switch of the kind, the check box set to the
    // value and writing the switch on every change.
    void CreateMemoryOptionRow(MemoryOptionType type, bool defaultValue);
    // The rows (inside a window of the developer tools' layer); each check
    // box is marked "memory.option" and its row's number.
    void Draw();

private:
    struct Row {
        std::size_t option;  // in memoryOptions()
        MemoryOptionType type;
    };
    std::vector<Row> rows_;
};

}  // namespace game::dev
