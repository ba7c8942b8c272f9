#pragma once
// The developer memory viewer on screen: its buttons down the left (open
// and close, refresh, the eight kinds, pause, snapshot, the comparison and
// object views, clear, total sizes, the memory options), the object view
// (the analysis header and the list of objects) or the comparison view
// (its overview and the coloured list), the memory options panel toggled
// over them, and below the buttons the memory statistics (the allocator's
// totals, MemoryProfiler's text in MemoryProfilerUI's box) with the button
// that hides them. Each frame it shows the viewer's texts and runs its
// passes on the frame clock.
#include "devtools/MemoryOptionsPanel.h"
#include "devtools/MemoryViewer.h"

#include <cstdint>
#include <functional>
#include <string>

class GameObject;

namespace ui {
class Text;
}

namespace game::dev {

class DevPanel;

class MemoryViewerScreen {
public:
    static constexpr const char* Name = "MemoryViewerModal";

    MemoryViewerScreen(DevPanel& panel, LoadedObjects source);
    ~MemoryViewerScreen();

    bool open() const { return open_; }
    void Open();
    void Close();
    void Update(double now);

    MemoryViewer& viewer() { return viewer_; }

    // The buttons' operations.
    void SwitchParent();
    void ToggleMemoryOptions();
    void SetSnapshot();
    void SetViewer();

private:
    void build();

    DevPanel& panel_;
    // The allocator's totals for the statistics text.
    std::function<std::int64_t()> allocated_, heapTotal_;
    MemoryViewer viewer_;
    MemoryOptionsPanel options_;
    double now_ = 0;
    bool open_ = false;
    GameObject* root_ = nullptr;
    GameObject* parentObject_ = nullptr;
    GameObject* objectViewer_ = nullptr;
    GameObject* memoryComparison_ = nullptr;
    GameObject* memoryOptions_ = nullptr;
    ui::Text* display_ = nullptr;
    ui::Text* allObjectsDisplay_ = nullptr;
    ui::Text* comparisonDisplay_ = nullptr;
    ui::Text* comparisonOverview_ = nullptr;
    ui::Text* pauseLabel_ = nullptr;
    ui::Text* resumeLabel_ = nullptr;
    ui::Text* kindLabel_ = nullptr;
};

}  // namespace game::dev
