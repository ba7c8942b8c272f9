#include "devtools/MemoryViewerScreen.h"

#include "devtools/DevPanel.h"
#include "devtools/MemoryProfiler.h"
#include "devtools/MemoryProfilerUI.h"

#include "app/core/MemoryValueConversion.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game::dev {

namespace {

using Kind = MemoryViewer::TypeToAnalyse;

ui::Text* labelOf(ui::Button* b) {
    Transform* t = b->gameObject()->transform();
    return t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<ui::Text>() : nullptr;
}

}  // namespace

MemoryViewerScreen::MemoryViewerScreen(DevPanel& panel, LoadedObjects source)
    : panel_(panel), allocated_(source.allocated), heapTotal_(source.heapTotal), viewer_(std::move(source)) {}

MemoryViewerScreen::~MemoryViewerScreen() = default;

// Made once: its options panel makes its switches when it starts.
void MemoryViewerScreen::Open() {
    if (!root_) build();
    root_->SetActive(true);
    root_->transform()->SetAsLastSibling();
    open_ = true;
}

void MemoryViewerScreen::Close() {
    if (root_) root_->SetActive(false);
    open_ = false;
}

void MemoryViewerScreen::build() {
    root_ = panel_.Root(Name);
    const float w = static_cast<float>(panel_.width()), h = static_cast<float>(panel_.height());
    panel_.Backdrop(root_, 0, 0, w, h, {0.05f, 0.06f, 0.1f, 0.92f});
    panel_.Label(root_, "Title", 20, 12, 400, 30, "Memory viewer", 24);
    panel_.Button(root_, "OpenClose", 20, 50, 170, 34, "Open/Close", [this] { SwitchParent(); });

    parentObject_ = panel_.Layer(root_, "Viewer");
    GameObject* p = parentObject_;
    float y = 100;
    auto left = [&](const std::string& name, const std::string& label, std::function<void()> f) {
        ui::Button* b = panel_.Button(p, name, 20, y, 170, 34, label, std::move(f));
        y += 40;
        return b;
    };
    left("Refresh", "Refresh", [this] { viewer_.PerformAnalysis(now_); });
    const std::pair<const char*, Kind> kinds[] = {
        {"BTexture", Kind::Textures},        {"BMesh", Kind::Meshes},
        {"BGameObject", Kind::SceneObjects}, {"BObject", Kind::EngineObjects},
        {"BScript", Kind::ScriptComponents}, {"BAnimation", Kind::Animations},
        {"BMaterial", Kind::Materials},      {"BMeshFilter", Kind::MeshFilters}};
    for (const auto& [name, kind] : kinds)
        left(name, MemoryViewer::KindName(kind), [this, kind = kind] { viewer_.toAnalyse = kind; });
    left("memoryOptionsButton", "Options", [this] { ToggleMemoryOptions(); });

    y = 100;
    auto right = [&](const std::string& name, const std::string& label, std::function<void()> f) {
        ui::Button* b = panel_.Button(p, name, 200, y, 170, 34, label, std::move(f));
        y += 40;
        return b;
    };
    pauseLabel_ = labelOf(right("BPause", "Pause", [this] { viewer_.PauseClick(); }));
    right("BTakeSnapshot", "Snapshot", [this] { viewer_.TakeSnapshot(now_); });
    right("BSetComparison", "Comparison", [this] { SetSnapshot(); });
    right("BSetViewer", "Objects", [this] { SetViewer(); });
    right("BClearAllData", "Clear all", [this] { viewer_.ClearAllData(); });
    right("BViewTotalSizes", "Total sizes", [this] { viewer_.GetSizesOfAll(now_); });
    kindLabel_ = panel_.Label(p, "Kind", 200, y + 8, 180, 24, "", 18, {0.95f, 0.78f, 0.2f, 1});

    objectViewer_ = panel_.Layer(p, "ObjectViewer");
    panel_.Backdrop(objectViewer_, 390, 50, w - 410, h - 70, {0.1f, 0.12f, 0.18f, 1});
    display_ = panel_.Label(objectViewer_, "display", 400, 58, w - 430, 190, "", 18);
    allObjectsDisplay_ = panel_.Label(objectViewer_, "allObjectsDisplay", 400, 256, w - 430, h - 290, "", 15);

    memoryComparison_ = panel_.Layer(p, "MemoryComparison");
    panel_.Backdrop(memoryComparison_, 390, 50, w - 410, h - 70, {0.55f, 0.6f, 0.66f, 1});
    comparisonOverview_ = panel_.Label(memoryComparison_, "comparisonOverview", 400, 58, w - 620, 100, "", 18,
                                       {0.05f, 0.05f, 0.1f, 1});
    resumeLabel_ = labelOf(panel_.Button(memoryComparison_, "BComparisonResume", w - 210, 60, 170, 34, "Pause",
                                         [this] { viewer_.PauseClick(); }));
    comparisonDisplay_ = panel_.Label(memoryComparison_, "comparisonDisplay", 400, 166, w - 430, h - 200, "", 15);
    memoryComparison_->SetActive(false);

    memoryOptions_ = panel_.Layer(p, "MemoryOptions");
    panel_.Backdrop(memoryOptions_, 390, 50, 460, 290, {0.2f, 0.24f, 0.34f, 1});
    panel_.Label(memoryOptions_, "Title", 406, 60, 420, 28, "Memory options", 22);
    options_.Start(panel_, memoryOptions_, 406, 100);
    memoryOptions_->SetActive(false);

    // The memory statistics below the buttons: the profiler's text in a box
    // of its own, which the button beside the title shows and hides.
    if (!MemoryProfiler::Instance()) GameObject::Create("MemoryProfiler")->AddComponent<MemoryProfiler>();
    ui::Button* hide = panel_.Button(root_, "hide", 200, 50, 170, 34, "Stats", [] {});
    GameObject* stats = panel_.Layer(root_, "MemoryStats");
    panel_.Backdrop(stats, 20, 540, 350, 160, {0.1f, 0.12f, 0.18f, 1});
    auto* profilerUi = root_->AddComponent<MemoryProfilerUI>();
    profilerUi->memoryDisp = panel_.Label(stats, "memoryDisp", 30, 548, 330, 144, "", 17);
    profilerUi->hide = hide;
}

void MemoryViewerScreen::SwitchParent() {
    if (parentObject_) parentObject_->SetActive(!parentObject_->activeSelf());
}

void MemoryViewerScreen::ToggleMemoryOptions() {
    if (memoryOptions_) memoryOptions_->SetActive(!memoryOptions_->activeSelf());
}

void MemoryViewerScreen::SetSnapshot() {
    if (!objectViewer_) return;
    objectViewer_->SetActive(false);
    memoryComparison_->SetActive(true);
}

void MemoryViewerScreen::SetViewer() {
    if (!objectViewer_) return;
    objectViewer_->SetActive(true);
    memoryComparison_->SetActive(false);
}

void MemoryViewerScreen::Update(double now) {
    now_ = now;
    viewer_.Update(now);
    if (!root_) return;
    if (MemoryProfiler* profiler = MemoryProfiler::Instance(); profiler && open_) {
        const auto size = [](const std::function<std::int64_t()>& f) {
            return MemoryValueConversion::ToPrettySize(f ? f() : 0, 1);
        };
        profiler->_statsText = "Memory in use " + size(allocated_) + "\nAllocator holds " + size(heapTotal_);
    }
    display_->text = viewer_.display;
    allObjectsDisplay_->text = viewer_.allObjectsDisplay;
    comparisonDisplay_->text = viewer_.comparisonDisplay;
    comparisonOverview_->text = viewer_.comparisonOverview;
    if (pauseLabel_) pauseLabel_->text = viewer_.PauseLabel();
    if (resumeLabel_) resumeLabel_->text = viewer_.PauseLabel();
    kindLabel_->text = "Kind: " + MemoryViewer::KindName(viewer_.toAnalyse);
}

}  // namespace game::dev
