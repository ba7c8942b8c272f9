#pragma once
// The developer memory viewer's workings: the loaded objects of a chosen
// kind listed with their sizes, largest first; snapshots of every loaded
// object compared with the one before; and the total size per type. Each
// analysis handles its objects in batches of 500, one batch every half
// second, writing its texts after each batch, and can be paused (a paused
// pass only redraws the header). The panel (MemoryViewerScreen) shows the
// texts and calls these operations from its buttons.
#include "devtools/LoadedObject.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game::dev {

class MemoryViewer {
public:
    enum class TypeToAnalyse : int {
        Textures = 0, SceneObjects = 1, EngineObjects = 2, ScriptComponents = 3,
        Materials = 4, Animations = 5, MeshFilters = 6, Meshes = 7,
    };
    static constexpr int BATCH = 500;
    static constexpr double PASS_WAIT = 0.5;

    struct MemorySnapshot {
        std::set<std::uintptr_t> objectsInSnapshot;
        std::int64_t MemoryUseAtSnapshot = 0;
    };

    explicit MemoryViewer(LoadedObjects source) : source_(std::move(source)) {}

    // The texts the panel shows.
    std::string display, allObjectsDisplay, comparisonDisplay, comparisonOverview;
    TypeToAnalyse toAnalyse = TypeToAnalyse::Textures;
    bool pause = false;

    static std::string KindName(TypeToAnalyse kind);
    static std::int64_t GetSizeOfObject(const LoadedObject* object);
    static std::string GetNameOfObject(const LoadedObject* object);
    // "<color=#RRGGBBAA>text</color>".
    static std::string GetRichColouredText(const std::string& text, std::uint32_t rgba);

    void PauseClick() { pause = !pause; }
    // The label of the pause buttons.
    std::string PauseLabel() const { return pause ? "Resume" : "Pause"; }
    void PerformAnalysis(double now);
    void TakeSnapshot(double now);
    void GetSizesOfAll(double now);
    void ClearAllData();
    // Runs a pass when one is due.
    void Update(double now);

    bool running() const { return routine_ != Routine::None; }
    int index() const { return index_; }
    int objectCount() const { return static_cast<int>(objects_.size()); }
    int passes() const { return passes_; }
    const std::optional<MemorySnapshot>& previousSnapshot() const { return prevSnapshot_; }
    const std::optional<MemorySnapshot>& currentSnapshot() const { return currentSnapshot_; }
    const std::vector<std::pair<std::string, std::int64_t>>& objectSizes() const { return objectSizes_; }

private:
    enum class Routine { None, Analysis, Comparison, Sizes };
    void start(Routine routine, double now);
    void resetCounters(std::int64_t smallest);
    void pass();
    void analysisPass();
    void comparisonPass();
    void sizesPass();
    // Handles the batch (unless paused): sizes, extremes, total; `each` per object.
    template <class Each>
    void batch(bool ownSize, Each each);
    std::string totalsLines() const;
    MemorySnapshot snapshot() const;

    LoadedObjects source_;
    std::vector<LoadedObject> objects_;
    Routine routine_ = Routine::None;
    double nextPass_ = 0;
    int index_ = 0;
    int passes_ = 0;
    std::int64_t totalMemory_ = 0;
    std::int64_t largestMemoryUsed_ = 0, smallestMemoryUsed_ = 0;
    int largestIndex_ = -1, smallestIndex_ = -1;
    std::string output_, listOfAll_;
    std::optional<MemorySnapshot> prevSnapshot_, currentSnapshot_;
    std::map<std::string, std::int64_t> sizeByType_;
    std::vector<std::pair<std::string, std::int64_t>> objectSizes_;
};

}  // namespace game::dev
