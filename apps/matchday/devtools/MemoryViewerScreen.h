#pragma once
// The developer memory viewer on screen, a window over the whole game: its
// buttons down the left (open and close, refresh, the eight kinds, pause,
// snapshot, the comparison and object views, clear, total sizes, the
// memory options), the object view (the analysis header and the list of
// objects) or the comparison view (its overview and the coloured list),
// the memory options' window toggled over them, and below the buttons the
// memory statistics (the allocator's totals, MemoryProfiler's text in
// MemoryProfilerUI's box) with the button that hides them. Each frame it
// runs the viewer's passes on the frame clock; its window shows the
// viewer's texts as they stand.
#include "devtools/MemoryOptionsPanel.h"
#include "devtools/MemoryViewer.h"

#include <cstdint>
#include <functional>
#include <string>

class GameObject;

namespace game::dev {

class MemoryProfilerUI;

class MemoryViewerScreen {
public:
    static constexpr const char* Name = "MemoryViewerModal";

    explicit MemoryViewerScreen(LoadedObjects source);
    ~MemoryViewerScreen();

    bool open() const { return open_; }
    void Open();
    void Close();
    void Update(double now);
    // Its windows (inside a frame of the developer tools' layer); each
    // button is marked "memory." and its name.
    void Draw();

    MemoryViewer& viewer() { return viewer_; }
    // The statistics' display; null before the viewer first opened.
    MemoryProfilerUI* statistics() const;

    // The buttons' operations.
    void SwitchParent();
    void ToggleMemoryOptions();
    void SetSnapshot();
    void SetViewer();
    bool viewerShown() const { return viewerShown_; }
    bool comparisonShown() const { return comparison_; }
    bool memoryOptionsShown() const { return optionsShown_; }

private:
    void build();

    // The allocator's totals for the statistics text.
    std::function<std::int64_t()> allocated_, heapTotal_;
    MemoryViewer viewer_;
    MemoryOptionsPanel options_;
    double now_ = 0;
    bool open_ = false;
    bool viewerShown_ = true, comparison_ = false, optionsShown_ = false;
    // Holds the statistics' display (as the viewer lives, across scene loads).
    GameObject* holder_ = nullptr;
};

}  // namespace game::dev
