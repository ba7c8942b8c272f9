/*
 * Lays out the viewer's window each frame and acts on a click in the same frame. A click only
 * starts work in the viewer; the passes run from Update, which also stores the time that Draw
 * hands to the operations, so Update belongs before Draw. The first opening builds the option rows
 * and the statistics objects, and closing only deactivates the holder, so a running analysis
 * continues behind a closed window.
 */
#include "devtools/MemoryViewerScreen.h"

#include "devtools/DevGui.h"
#include "devtools/MemoryProfiler.h"
#include "devtools/MemoryProfilerUI.h"
#include "devtools/RichText.h"

#include "app/core/MemoryValueConversion.h"

#include "platform/scene/GameObject.h"

#include <imgui.h>

namespace game::dev {

namespace {

using Kind = MemoryViewer::TypeToAnalyse;

// With buttons 34 high, a step of 40 leaves a gap of 6.
constexpr float BUTTON_W = 170, BUTTON_H = 34, STEP = 40;
const ImVec4 YELLOW(0.95f, 0.78f, 0.2f, 1);

// A button at a place of the window, marked by its name.
bool button(const char* name, const std::string& label, float x, float y) {
    ImGui::SetCursorPos(ImVec2(x, y));
    // The name after "##" is not displayed but enters ImGui's ID, so two buttons with the same
    // label do not clash.
    const bool pressed = ImGui::Button((label + "##" + name).c_str(), ImVec2(BUTTON_W, BUTTON_H));
    DevGui::Mark(std::string("memory.") + name);
    return pressed;
}

}  // namespace

// Members initialise in the order the header declares them. The two functions must be copied
// before the source is moved into the viewer, so viewer_ has to stay declared after them.
MemoryViewerScreen::MemoryViewerScreen(LoadedObjects source)
    : allocated_(source.allocated), heapTotal_(source.heapTotal), viewer_(std::move(source)) {}

MemoryViewerScreen::~MemoryViewerScreen() = default;

// Made once: its options panel makes its switches when it starts.
void MemoryViewerScreen::Open() {
    // A second build would append another set of switches to the shared list.
    if (!holder_) build();
    holder_->SetActive(true);
    open_ = true;
}

void MemoryViewerScreen::Close() {
    if (holder_) holder_->SetActive(false);
    open_ = false;
}

MemoryProfilerUI* MemoryViewerScreen::statistics() const {
    return holder_ ? holder_->GetComponent<MemoryProfilerUI>() : nullptr;
}

void MemoryViewerScreen::build() {
    options_.Start();
    // A profiler that already exists is reused, since another one would remove its own object on
    // waking.
    if (!MemoryProfiler::Instance()) GameObject::Create("MemoryProfiler")->AddComponent<MemoryProfiler>();
    holder_ = GameObject::Create(Name);
    // The holder is made once and kept as a plain pointer, so its object has to survive scene
    // loads.
    Object::DontDestroyOnLoad(holder_);
    holder_->AddComponent<MemoryProfilerUI>();
}

void MemoryViewerScreen::SwitchParent() { viewerShown_ = !viewerShown_; }

void MemoryViewerScreen::ToggleMemoryOptions() { optionsShown_ = !optionsShown_; }

void MemoryViewerScreen::SetSnapshot() { comparison_ = true; }

void MemoryViewerScreen::SetViewer() { comparison_ = false; }

void MemoryViewerScreen::Update(double now) {
    now_ = now;
    viewer_.Update(now);
    // The text is refreshed only while the window is open, unlike the viewer's passes above. An
    // unset function is shown as a size of 0.
    if (MemoryProfiler* profiler = MemoryProfiler::Instance(); profiler && open_) {
        const auto size = [](const std::function<std::int64_t()>& f) {
            return MemoryValueConversion::ToPrettySize(f ? f() : 0, 1);
        };
        profiler->_statsText = "Memory in use " + size(allocated_) + "\nAllocator holds " + size(heapTotal_);
    }
}

void MemoryViewerScreen::Draw() {
    if (!open_) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(screen);
    // ImGui sets this to false when the window's close button is pressed; it is acted on after
    // End().
    bool stays = true;
    // Under its options' window however it is clicked.
    ImGui::Begin("Memory viewer###MemoryViewerModal", &stays,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    // This button and the next stand outside the viewerShown_ block, so they remain when the rest
    // is folded away.
    if (button("OpenClose", "Open/Close", 20, 50)) SwitchParent();
    MemoryProfilerUI* stats = statistics();
    if (button("hide", "Stats", 200, 50) && stats) stats->ToggleDisplay();
    if (viewerShown_) {
        float y = 100;
        if (button("Refresh", "Refresh", 20, y)) viewer_.PerformAnalysis(now_);
        const std::pair<const char*, Kind> kinds[] = {
            {"BTexture", Kind::Textures},        {"BMesh", Kind::Meshes},
            {"BGameObject", Kind::SceneObjects}, {"BObject", Kind::EngineObjects},
            {"BScript", Kind::ScriptComponents}, {"BAnimation", Kind::Animations},
            {"BMaterial", Kind::Materials},      {"BMeshFilter", Kind::MeshFilters}};
        // The step is added before use: the eight kinds run from y 140 to 420 and the options
        // button lands at 460. Choosing a kind only stores it; the search waits for Refresh.
        for (const auto& [name, kind] : kinds)
            if (button(name, MemoryViewer::KindName(kind), 20, y += STEP)) viewer_.toAnalyse = kind;
        if (button("memoryOptionsButton", "Options", 20, y += STEP)) ToggleMemoryOptions();

        // Back to the top for the second column, whose last button sits at 300 and the kind's
        // label at 348.
        y = 100;
        if (button("BPause", viewer_.PauseLabel(), 200, y)) viewer_.PauseClick();
        if (button("BTakeSnapshot", "Snapshot", 200, y += STEP)) viewer_.TakeSnapshot(now_);
        if (button("BSetComparison", "Comparison", 200, y += STEP)) SetSnapshot();
        if (button("BSetViewer", "Objects", 200, y += STEP)) SetViewer();
        if (button("BClearAllData", "Clear all", 200, y += STEP)) viewer_.ClearAllData();
        if (button("BViewTotalSizes", "Total sizes", 200, y += STEP)) viewer_.GetSizesOfAll(now_);
        ImGui::SetCursorPos(ImVec2(200, y + STEP + 8));
        ImGui::TextColored(YELLOW, "Kind: %s", MemoryViewer::KindName(viewer_.toAnalyse).c_str());

        // The object view or the comparison view, right of the buttons.
        ImGui::SetCursorPos(ImVec2(390, 50));
        // Leaves 20 free at the right and the bottom: on a 1280 by 720 display the view is 870 by
        // 650.
        const ImVec2 view(screen.x - 410, screen.y - 70);
        if (!comparison_) {
            ImGui::BeginChild("ObjectViewer", view, true);
            RichText(viewer_.display);
            ImGui::Separator();
            RichText(viewer_.allObjectsDisplay);
            ImGui::EndChild();
        } else {
            // Two colours are pushed and must both be popped. The background stays until the child
            // ends, and the text colour, pushed last, comes off first.
            ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0.55f, 0.6f, 0.66f, 1));
            ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.05f, 0.05f, 0.1f, 1));
            ImGui::BeginChild("MemoryComparison", view, true);
            RichText(viewer_.comparisonOverview);
            // Popped here so that the button below is drawn with the normal text colour.
            ImGui::PopStyleColor();
            const bool resume = ImGui::Button((viewer_.PauseLabel() + "##BComparisonResume").c_str(),
                                              ImVec2(BUTTON_W, BUTTON_H));
            DevGui::Mark("memory.BComparisonResume");
            if (resume) viewer_.PauseClick();
            RichText(viewer_.comparisonDisplay);
            ImGui::EndChild();
            ImGui::PopStyleColor();
        }
    }
    // The memory statistics below the buttons, in their own box.
    if (stats && stats->boxShown) {
        // The box is 160 high and starts 180 above the bottom edge, which leaves 20 below it.
        ImGui::SetCursorPos(ImVec2(20, screen.y - 180));
        ImGui::BeginChild("MemoryStats", ImVec2(350, 160), true);
        ImGui::TextUnformatted(stats->memoryDisp.c_str());
        ImGui::EndChild();
    }
    // ImGui needs an End for each Begin, so closing waits until the window is finished.
    ImGui::End();
    if (!stays) Close();

    // open_ is tested again because Close may have just run; the options' window then vanishes in
    // the same frame.
    if (open_ && viewerShown_ && optionsShown_) {
        // Applied only when the window appears, so it can be moved and resized while it is up.
        ImGui::SetNextWindowPos(ImVec2(390, 50), ImGuiCond_Appearing);
        ImGui::SetNextWindowSize(ImVec2(460, 290), ImGuiCond_Appearing);
        bool optionsStay = true;
        ImGui::Begin("Memory options###MemoryOptions", &optionsStay, ImGuiWindowFlags_NoCollapse);
        options_.Draw();
        ImGui::End();
        // Clears the toggle as well, so one press of the options button brings the window back.
        if (!optionsStay) optionsShown_ = false;
    }
}

}  // namespace game::dev
