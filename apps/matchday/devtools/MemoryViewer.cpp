/*
 * Walks a list of loaded objects in timed passes and turns it into texts. An operation fetches and
 * sorts the list, resets the counters and starts a routine; Update then runs a pass whenever the
 * wait is over, until the index reaches the end of the list. The routines share the list, the
 * counters and the running total, so starting one replaces whichever was in progress. Each pass
 * sends its objects through batch() and then builds the texts of its own view.
 */
#include "devtools/MemoryViewer.h"

#include "app/core/MemoryValueConversion.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace game::dev {

namespace {

std::string pretty(std::int64_t bytes) { return MemoryValueConversion::ToPrettySize(bytes, 0); }

// Packed as RRGGBBAA with alpha in the lowest byte, so this is red 00, green FF, blue FF and fully
// opaque.
constexpr std::uint32_t CYAN = 0x00FFFFFFu;
constexpr std::uint32_t BLACK = 0x000000FFu;

}  // namespace

std::string MemoryViewer::KindName(TypeToAnalyse kind) {
    switch (kind) {
        case TypeToAnalyse::Textures: return "Texture";
        case TypeToAnalyse::SceneObjects: return "GameObject";
        case TypeToAnalyse::EngineObjects: return "Object";
        case TypeToAnalyse::ScriptComponents: return "Component";
        case TypeToAnalyse::Materials: return "Material";
        case TypeToAnalyse::Animations: return "Animation";
        case TypeToAnalyse::MeshFilters: return "MeshFilter";
        case TypeToAnalyse::Meshes: return "Mesh";
    }
    return std::to_string(static_cast<int>(kind));
}

std::int64_t MemoryViewer::GetSizeOfObject(const LoadedObject* o) {
    if (!o || o->kind == LoadedObject::Kind::None) return 0;
    switch (o->kind) {
        case LoadedObject::Kind::Material:
            // A material without the main texture property counts as nothing, not even its own
            // size, and so sorts last in an analysis. With the property, a size of 100, a texture
            // of 4000 and a shader of 200 give 4300.
            if (!o->hasMainTexProperty) return 0;
            return o->size + (o->hasMainTexture ? o->mainTextureSize : 0) + o->shaderSize;
        case LoadedObject::Kind::MeshFilter: return o->size + o->meshSize;
        default: return o->size;
    }
}

std::string MemoryViewer::GetNameOfObject(const LoadedObject* o) {
    if (!o || o->kind == LoadedObject::Kind::None) return "NULL OBJECT";
    switch (o->kind) {
        case LoadedObject::Kind::Material:
            if (o->hasMainTexProperty && o->hasMainTexture) return o->name + " TEX:" + o->mainTextureName;
            return o->name;
        case LoadedObject::Kind::MeshFilter:
            if (!o->name.empty()) return o->ownerName + (o->meshName.empty() ? "" : "MESH NAME: " + o->meshName);
            return o->ownerName + " " + o->typeName;
        case LoadedObject::Kind::Component:
            // A component named "Run" of type "Animator" on "Keeper" reads "Run ON Keeper
            // Animator".
            if (!o->name.empty()) return o->name + " ON " + o->ownerName + " " + o->typeName;
            return o->ownerName + " " + o->typeName;
        default: return o->name + "|" + o->typeName;
    }
}

std::string MemoryViewer::GetRichColouredText(const std::string& text, std::uint32_t rgba) {
    // Eight digits and the terminator. The zero padding matters: without it CYAN would lose its
    // leading 00 and the colour tag its fixed width.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(rgba));
    return "<color=#" + std::string(hex) + ">" + text + "</color>";
}

// The argument is the starting bound for the smallest size: the first size below it takes its
// place. The running total is left alone, so callers that want a fresh one clear it themselves.
void MemoryViewer::resetCounters(std::int64_t smallest) {
    index_ = 0;
    passes_ = 0;
    largestMemoryUsed_ = 0;
    largestIndex_ = 0;
    smallestIndex_ = 0;
    smallestMemoryUsed_ = smallest;
}

void MemoryViewer::start(Routine routine, double now) {
    routine_ = routine;
    // The first pass waits too: a routine started at 10.0 does nothing until an update at 10.5 or
    // later.
    nextPass_ = now + PASS_WAIT;
}

void MemoryViewer::PerformAnalysis(double now) {
    // Without a find function the list is empty, yet the routine still starts and its first
    // unpaused pass reports 0/0.
    objects_ = source_.find ? source_.find(static_cast<int>(toAnalyse)) : std::vector<LoadedObject>{};
    // Sorts by the same combined size that analysisPass() lists, so the shown sizes descend. The
    // stable sort keeps equal sizes in the order the source gave them.
    std::stable_sort(objects_.begin(), objects_.end(), [](const LoadedObject& a, const LoadedObject& b) {
        return GetSizeOfObject(&a) > GetSizeOfObject(&b);
    });
    resetCounters(std::numeric_limits<std::int64_t>::max());
    totalMemory_ = 0;
    output_.clear();
    listOfAll_.clear();
    display.clear();
    allObjectsDisplay.clear();
    routine_ = Routine::None;
    start(Routine::Analysis, now);
}

MemoryViewer::MemorySnapshot MemoryViewer::snapshot() const {
    MemorySnapshot s;
    // An unset function counts as zero bytes. Of the objects only the keys are kept, which is all
    // the later membership test needs.
    s.MemoryUseAtSnapshot = source_.allocated ? source_.allocated() : 0;
    if (source_.find)
        for (const LoadedObject& o : source_.find(static_cast<int>(TypeToAnalyse::EngineObjects)))
            s.objectsInSnapshot.insert(o.key);
    return s;
}

void MemoryViewer::TakeSnapshot(double now) {
    // The first call only records a baseline. With snapshots A, B and C, the second call compares
    // A with B, and the third B with C.
    if (!prevSnapshot_ && !currentSnapshot_) {
        prevSnapshot_ = snapshot();
        return;
    }
    // Must come before the new snapshot is stored, or the one it should be compared with would be
    // lost.
    if (currentSnapshot_) prevSnapshot_ = currentSnapshot_;
    currentSnapshot_ = snapshot();
    // The comparison.
    objects_ = source_.find ? source_.find(static_cast<int>(TypeToAnalyse::EngineObjects)) : std::vector<LoadedObject>{};
    // The comparison lists each object's own size, so the order uses that field and not
    // GetSizeOfObject().
    std::stable_sort(objects_.begin(), objects_.end(),
                     [](const LoadedObject& a, const LoadedObject& b) { return a.size > b.size; });
    resetCounters(std::numeric_limits<std::int64_t>::max());
    totalMemory_ = 0;
    // Assigned rather than appended, which also drops lines left by an interrupted analysis.
    listOfAll_ = "SNAPSHOT COMP:\nPREV MEM " + pretty(prevSnapshot_->MemoryUseAtSnapshot) + " NOW MEM " +
                 pretty(currentSnapshot_->MemoryUseAtSnapshot) + "\n";
    start(Routine::Comparison, now);
}

void MemoryViewer::GetSizesOfAll(double now) {
    // sizesPass() adds to these sums, so a second run without this would count each type twice.
    sizeByType_.clear();
    objectSizes_.clear();
    objects_ = source_.find ? source_.find(static_cast<int>(TypeToAnalyse::EngineObjects)) : std::vector<LoadedObject>{};
    std::stable_sort(objects_.begin(), objects_.end(),
                     [](const LoadedObject& a, const LoadedObject& b) { return a.size > b.size; });
    // The running total is kept from before.
    resetCounters(99999999);
    start(Routine::Sizes, now);
}

// Stops the routine and empties the texts, but keeps both snapshots and the pause state. The next
// TakeSnapshot therefore still compares with an earlier snapshot if there was one.
void MemoryViewer::ClearAllData() {
    display.clear();
    allObjectsDisplay.clear();
    comparisonDisplay.clear();
    comparisonOverview.clear();
    output_.clear();
    listOfAll_.clear();
    objects_.clear();
    routine_ = Routine::None;
}

void MemoryViewer::Update(double now) {
    if (routine_ == Routine::None || now < nextPass_) return;
    pass();
    // Counted from this update and not from the due time, so a late frame causes no burst of
    // passes: due at 10.5 but run at 10.8, the next is due at 11.3.
    if (routine_ != Routine::None) nextPass_ = now + PASS_WAIT;
}

// With ownSize the bare size field is used; otherwise GetSizeOfObject() adds a material's texture
// and shader or a filter's mesh. The callback gets the size that was added to the total.
template <class Each>
void MemoryViewer::batch(bool ownSize, Each each) {
    if (pause) return;
    // With 1200 objects the batches cover 0 to 499, 500 to 999 and 1000 to 1199.
    const int end = std::min(index_ + BATCH, static_cast<int>(objects_.size()));
    for (int i = index_; i < end; ++i) {
        const LoadedObject& o = objects_[static_cast<std::size_t>(i)];
        // Such entries add no size and no line, but the index still moves past them, so progress
        // reaches the full count.
        if (o.kind == LoadedObject::Kind::None) continue;
        const std::int64_t size = ownSize ? o.size : GetSizeOfObject(&o);
        // Strict comparisons here and below let the earliest of several equal objects keep its
        // place.
        if (size > largestMemoryUsed_) {
            largestMemoryUsed_ = size;
            largestIndex_ = i;
        }
        if (size < smallestMemoryUsed_) {
            smallestMemoryUsed_ = size;
            smallestIndex_ = i;
        }
        totalMemory_ += size;
        each(o, size);
    }
    index_ = end;
}

std::string MemoryViewer::totalsLines() const {
    // An index outside the list, as with an empty list, gives "NULL OBJECT" instead of reading
    // past the end.
    auto nameAt = [this](int i) {
        return i >= 0 && i < static_cast<int>(objects_.size()) ? GetNameOfObject(&objects_[static_cast<std::size_t>(i)])
                                                               : GetNameOfObject(nullptr);
    };
    const std::string kind = KindName(toAnalyse);
    // A smallest size still at the type's maximum means that nothing was measured, and is shown as
    // 0.
    return "TOTAL " + pretty(totalMemory_) + "\nLARGEST " + kind + " IS " + nameAt(largestIndex_) + " SIZE " +
           pretty(largestMemoryUsed_) + "\nSMALLEST " + kind + " IS " + nameAt(smallestIndex_) + " SIZE " +
           pretty(smallestMemoryUsed_ == std::numeric_limits<std::int64_t>::max() ? 0 : smallestMemoryUsed_) + "\n";
}

void MemoryViewer::pass() {
    ++passes_;
    switch (routine_) {
        case Routine::Analysis: analysisPass(); break;
        case Routine::Comparison: comparisonPass(); break;
        case Routine::Sizes: sizesPass(); break;
        case Routine::None: return;
    }
    // A paused routine stays alive even at the end of its list, so the pass after resuming can
    // write the final texts. An analysis that finished has emptied its list, and the test then
    // holds against a size of 0.
    if (index_ >= static_cast<int>(objects_.size()) && !pause) routine_ = Routine::None;
}

void MemoryViewer::analysisPass() {
    const int count = static_cast<int>(objects_.size());
    batch(false, [this](const LoadedObject& o, std::int64_t size) {
        listOfAll_ += o.typeName + ":" + GetNameOfObject(&o) + " - " + pretty(size);
        if (o.kind == LoadedObject::Kind::Texture)
            listOfAll_ += " Width: " + std::to_string(o.width) + " Height " + std::to_string(o.height);
        listOfAll_ += "\n";
    });
    const std::string header = "FOUND " + std::to_string(count) + " OBJECTS OF TYPE " + KindName(toAnalyse) + "\n" +
                               std::to_string(index_) + "/" + std::to_string(count) + "\n";
    output_ = header + totalsLines();
    // The shown list is a copy, so it outlives the clearing of listOfAll_ at the end.
    if (!pause) allObjectsDisplay = listOfAll_;
    display = output_;
    if (index_ >= count && !pause) {
        // The totals look names up by index in objects_, so this text has to be built before the
        // list is cleared.
        display = "All objects found " + std::to_string(count) + "/" + std::to_string(count) + "\n" + totalsLines();
        objects_.clear();
        output_.clear();
        listOfAll_.clear();
    }
}

void MemoryViewer::comparisonPass() {
    const int count = static_cast<int>(objects_.size());
    const std::set<std::uintptr_t>* before = prevSnapshot_ ? &prevSnapshot_->objectsInSnapshot : nullptr;
    batch(true, [this, before](const LoadedObject& o, std::int64_t size) {
        // Cyan marks an object whose key was in the earlier snapshot, black a new one. Objects
        // that have gone since are not listed, because the list holds what is loaded now.
        const bool old = before && before->count(o.key) != 0;
        listOfAll_ += GetRichColouredText(o.typeName + ":" + GetNameOfObject(&o) + " - " + pretty(size), old ? CYAN : BLACK);
        listOfAll_ += "\n";
    });
    // Read afresh on each pass, so these figures can differ from those stored in the snapshots.
    const std::int64_t allocated = source_.allocated ? source_.allocated() : 0;
    const std::int64_t heap = source_.heapTotal ? source_.heapTotal() : 0;
    comparisonOverview = "FOUND " + std::to_string(count) + " OBJECTS\n" + std::to_string(index_) + "/" +
                         std::to_string(count) + "\n" + pretty(allocated) + ":" + pretty(heap) + "\n";
    if (!pause) comparisonDisplay = listOfAll_;
}

void MemoryViewer::sizesPass() {
    const int count = static_cast<int>(objects_.size());
    batch(true, [this](const LoadedObject& o, std::int64_t size) { sizeByType_[o.typeName] += size; });
    // Rebuilt from the sums so far, so the partial list is in order after each pass. The map
    // yields types by name, and the stable sort keeps that order among equal totals.
    objectSizes_.assign(sizeByType_.begin(), sizeByType_.end());
    std::stable_sort(objectSizes_.begin(), objectSizes_.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    const std::int64_t allocated = source_.allocated ? source_.allocated() : 0;
    const std::int64_t heap = source_.heapTotal ? source_.heapTotal() : 0;
    const std::string header = "FOUND " + std::to_string(count) + " OBJECTS\n" + std::to_string(index_) + "/" +
                               std::to_string(count) + "\n" + pretty(allocated) + ":" + pretty(heap) + "\n";
    if (!pause) {
        std::string list;
        for (const auto& [type, total] : objectSizes_) list += type + " SIZE:" + pretty(total) + "\n";
        allObjectsDisplay = list;
    }
    display = header + totalsLines();
}

}  // namespace game::dev
