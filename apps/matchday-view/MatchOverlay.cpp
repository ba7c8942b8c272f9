/*
 * Builds the window's match interface as UI objects and turns them into overlay batches for
 * drawing. The constructor makes a root canvas with the score panel, the commentary bar and the
 * commentary list, and on request a second, scaled canvas with the match UI, as well as the
 * assistant's panel when its feature is on. After that the caller sets the score line with Set()
 * and calls Draw(), which first places the parts that depend on what is shown and then collects
 * the quads. The destructor takes down what was built here, so the overlay must outlive its use by
 * the match-day bus.
 */
#include "MatchOverlay.h"

#include "app/assets/SpriteTextures.h"
#include "platform/gl/InterfaceFrame.h"

#include "match/assistant/AssistantPanelView.h"
#include "platform/ui/EventSystem.h"
#include "match/commentary/CommenteryParent.h"
#include "match/commentary/CommenteryUI.h"
#include "match/scene/MatchSceneController.h"
#include "match/commentary/MatchdayUIController_Commentery.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/day/MatchdayFeatures.h"
#include "match/overlay/MatchOverlay.h"
#include "match/overlay/MatchUILoader.h"
#include "match/overlay/OverlayComponentTypes.h"
#include "match/overlay/OverlayParts.h"
#include "match/overlay/OverviewParent.h"
#include "ui/layout/UiLayoutTypes.h"
#include "match/stats/views/StatsTextures.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace matchview {

namespace {
// PANEL_Y counts down from the screen's top, while the bar and the list are placed up from its
// bottom. LIST_ROWS only sizes the list's box (5 rows of 24 make 120); it does not limit how many
// rows are placed.
constexpr float PANEL_X = 16, PANEL_Y = 16, PANEL_W = 300, PANEL_H = 40;
constexpr float BAR_MARGIN = 16, BAR_H = 44;
constexpr float LIST_GAP = 8, LIST_ROW_H = 24, LIST_ROWS = 5;
// The bar's width: most of a narrow screen, at most 760 pixels.
float BarWidth(int width) { return std::min(760.0f, static_cast<float>(width) - 2 * BAR_MARGIN); }
}

render::OverlayClip MatchOverlay::CommentaryBarBounds(int width, int height) {
    // Counted down from the top, unlike the UI's own rectangles: at 1280 x 720 the bar is at x 16,
    // y 660, 760 wide and 44 high. At a width of 600 it is 568 wide. It must agree with the bar's
    // placing in the constructor.
    return {BAR_MARGIN, static_cast<float>(height) - BAR_MARGIN - BAR_H, BarWidth(width), BAR_H};
}

std::string ClockText(float seconds) {
    const int s = std::max(0, static_cast<int>(std::floor(seconds)));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
    return buf;
}

MatchOverlay::MatchOverlay(int width, int height, std::array<std::string, 2> shortNames, bool withMatchUI)
    : names_(std::move(shortNames)), height_(height) {
    // Images that name a picture of the statistics views show it, and those
    // that name a sprite of the asset service (the division crest of the
    // match details) show that.
    overlay_.textureLookup = [](const std::string& key) {
        // The statistics views are asked first, so their picture wins if both know the key.
        if (render::TexturePtr view = stats::StatsTextures::Find(key)) return view;
        return SpriteTextures::FindTexture(key);
    };
    // The size is taken once: the bar's and list's widths and height_, which Draw() needs to turn
    // Y over, all stay as given here.
    ui::Canvas::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    GameObject* root = GameObject::Create("MatchOverlay");
    root_ = root;
    root->AddComponent<ui::RectTransform>();
    rootCanvas_ = root->AddComponent<ui::Canvas>();
    // The panel: anchored to the screen's top-left corner (the UI counts Y up).
    GameObject* panel = GameObject::Create("ScorePanel", root->transform());
    auto* rt = panel->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    // Anchor and pivot share the top-left corner, so the negative Y moves the panel down: it
    // covers x 16 to 316 and 16 to 56 pixels from the top.
    rt->SetAnchoredPosition({PANEL_X, -PANEL_Y});
    rt->SetSizeDelta({PANEL_W, PANEL_H});
    panel->AddComponent<ui::Image>()->color = {0.05f, 0.07f, 0.12f, 0.8f};
    GameObject* label = GameObject::Create("ScoreText", panel->transform());
    auto* lrt = label->AddComponent<ui::RectTransform>();
    lrt->SetAnchors({0, 0}, {1, 1});
    // With the anchors stretched over the panel, the size is a difference from the panel's own:
    // 300 - 16 leaves 284 for the text.
    lrt->SetSizeDelta({-16, 0});
    label_ = label->AddComponent<ui::Text>();
    label_->fontSize = 22;
    label_->bold = true;
    label_->alignment = ui::TextAnchor::MiddleLeft;
    label_->color = {1, 1, 1, 1};
    // The commentary bar: anchored to the bottom-left corner, its background
    // at its own alpha for lines, the whole bar hidden until it is shown.
    GameObject* bar = GameObject::Create("CommentaryBar", root->transform());
    auto* brt = bar->AddComponent<ui::RectTransform>();
    brt->SetAnchors({0, 0}, {0, 0});
    brt->SetPivot({0, 0});
    brt->SetAnchoredPosition({BAR_MARGIN, BAR_MARGIN});
    brt->SetSizeDelta({BarWidth(width), BAR_H});
    bar->AddComponent<ui::CanvasGroup>()->alpha = 0.0f;
    auto* background = bar->AddComponent<ui::Image>();
    background->color = {0.05f, 0.07f, 0.12f, 0.85f};
    GameObject* line = GameObject::Create("CommentaryText", bar->transform());
    auto* crt = line->AddComponent<ui::RectTransform>();
    crt->SetAnchors({0, 0}, {1, 1});
    crt->SetSizeDelta({-24, 0});
    auto* text = line->AddComponent<ui::Text>();
    text->fontSize = 20;
    text->bold = true;
    text->alignment = ui::TextAnchor::MiddleLeft;
    text->color = {1, 1, 1, 1};
    commentary_ = bar->AddComponent<CommenteryUI>();
    commentary_->CommenteryBG = background;
    commentary_->CommenteryText = text;
    bar->AddComponent<MatchdayUIController_Commentery>();
    // The list of timed commentary lines above the bar, newest first: rows
    // of the minute and the line from an inactive template, released as the
    // shown match reaches their minute.
    GameObject* list = GameObject::Create("CommentaryList", root->transform());
    auto* lst = list->AddComponent<ui::RectTransform>();
    lst->SetAnchors({0, 0}, {0, 0});
    lst->SetPivot({0, 0});
    // The list's lower edge is 16 + 44 + 8 = 68 pixels above the screen's bottom, clear of the
    // bar.
    lst->SetAnchoredPosition({BAR_MARGIN, BAR_MARGIN + BAR_H + LIST_GAP});
    lst->SetSizeDelta({BarWidth(width), LIST_ROW_H * LIST_ROWS});
    GameObject* row = GameObject::Create("CommentaryRow", list->transform());
    auto* rrt = row->AddComponent<ui::RectTransform>();
    // A row is as wide as the list and hangs on its lower edge, so the Y that Draw() gives it
    // counts up from there.
    rrt->SetAnchors({0, 0}, {1, 0});
    rrt->SetPivot({0, 0});
    rrt->SetSizeDelta({0, LIST_ROW_H});
    // The minute takes 48 pixels and the line starts at 52, leaving a gap of 4. On a bar of 760
    // the line has 708.
    for (const auto& [name, x, w] : {std::tuple{"Minute", 0.0f, 48.0f}, std::tuple{"Line", 52.0f, BarWidth(width) - 52.0f}}) {
        GameObject* cell = GameObject::Create(name, row->transform());
        auto* ct = cell->AddComponent<ui::RectTransform>();
        ct->SetAnchors({0, 0}, {0, 1});
        ct->SetPivot({0, 0});
        ct->SetAnchoredPosition({x, 0});
        ct->SetSizeDelta({w, 0});
        auto* t = cell->AddComponent<ui::Text>();
        t->fontSize = 16;
        t->alignment = ui::TextAnchor::MiddleLeft;
        t->color = {1, 1, 1, 1};
    }
    // The template stays the list's first child, and Draw() counts on that: it skips child 0 and
    // puts child 1 at height 0, child 2 at 24 and so on. Another child placed before it would
    // shift the rows.
    row->SetActive(false);
    commentaryList_ = list->AddComponent<CommenteryParent>();
    commentaryList_->contentParent = list->transform();
    commentaryList_->commenteryTemplate = row;
    // The controller is looked up at each call, so the overlay can be made before it and keeps no
    // pointer to it. Until there is one the time is 0.
    commentaryList_->liveMatchTime = [] {
        const auto* controller = Object::FindObjectOfType<ME::MatchSceneController>();
        return controller ? controller->MatchTime() : 0.0f;
    };
    // Set once something that can be clicked is built; a plain score and commentary overlay makes
    // no event system.
    bool pointer = false;
    if (withMatchUI) {
        // The match canvas under the window's panels, and the match UI on it.
        GameObject* canvas = GameObject::Create("OverlayCanvasMatch");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>()->sortingOrder = -1;
        // Laid out for 1280 x 720 and scaled to the screen's height.
        auto* scaler = canvas->AddComponent<ui::CanvasScaler>();
        scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1280, 720};
        // 1 means that only the height counts. A 1920 x 1080 screen scales by 1.5 and keeps 1280
        // units of width, but 1024 x 768 scales by about 1.07 and has only 960, so wide parts have
        // less room on narrow screens.
        scaler->matchWidthOrHeight = 1.0f;
        matchCanvas_ = canvas;
        // Both sets of component types are registered before the load, so that they are known when
        // the match UI is built.
        GVX::UiLayoutTypes::Register();
        overlay::OverlayComponentTypes::Register();
        matchUI_ = overlay::MatchUILoader::Load(*canvas);
        ME::MatchdayContext::instance().events.AddListener(this, &MatchOverlay::OnReenableCheck);
        pointer = true;
    }
    if (MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::AssistantManager)) {
        auto panel = std::make_unique<AssistantPanelView>(root->transform());
        // Install() takes ownership below, so this pointer only observes: the panel can be
        // replaced, and the destructor compares it with the installed one before using it.
        assistant_ = panel.get();
        AssistantManager_UI2::Install(std::move(panel));
        pointer = true;
    }
    // The panels' buttons take the pointer: the runtime's input reaches the
    // overlay's canvases through an event system (the scene's own, or one
    // made here).
    if (pointer && !ui::EventSystem::current()) {
        GameObject* events = GameObject::Create("EventSystem");
        events->AddComponent<ui::EventSystem>();
        // Kept only when made here, so the destructor leaves the scene's own event system alone.
        eventSystem_ = events;
    }
    // Gives the label its first text, so the panel is not empty if it is drawn before the caller's
    // first Set().
    Set(0, 0, 0);
}

MatchOverlay::~MatchOverlay() {
    // The panel goes with the overlay; a headless one takes its place.
    if (assistant_ && &AssistantManager_UI2::Instance() == assistant_) {
        // Set while the panel still exists, since installing nothing gives up the one that
        // assistant_ points to.
        assistant_->matchQuitting = true;
        AssistantManager_UI2::Install(nullptr);
    }
    if (matchCanvas_.get()) ME::MatchdayContext::instance().events.RemoveListener(this, &MatchOverlay::OnReenableCheck);
    if (GameObject* canvas = matchCanvas_.get()) Object::Destroy(canvas);
    if (GameObject* root = root_.get()) Object::Destroy(root);
    if (GameObject* events = eventSystem_.get()) Object::Destroy(events);
}

// The event only prompts the check and its contents are not used. Without an overview panel
// nothing happens.
void MatchOverlay::OnReenableCheck(const ME::MatchdayEvent::OverviewReenableCheck&) {
    if (overlay::OverviewParent* panel = overlay::OverviewParent::Instance()) panel->CheckOverviewForReenable();
}

overlay::MatchOverlay* MatchOverlay::matchUI() const { return matchUI_.get(); }

bool MatchOverlay::halfTimeScreenShown() const {
    GameObject* screen = matchCanvas_.get() ? overlay::FindOverlayPart("TacticsScreen") : nullptr;
    // The whole chain of parents must be active, so a screen that is itself on but sits under a
    // hidden parent does not count as shown.
    return screen && screen->activeInHierarchy();
}

bool MatchOverlay::overviewShown() const {
    // An overlay made without the match UI answers false, even if an overview panel exists
    // elsewhere.
    overlay::OverviewParent* panel = matchCanvas_.get() ? overlay::OverviewParent::Instance() : nullptr;
    return panel && panel->isOpen();
}

// Runs at every Draw() with a match canvas, because tabs and rows come and go and the placing
// follows what is active now. A part that is not found is skipped.
void MatchOverlay::layOutMatchUI() {
    GameObject* tabs = overlay::FindOverlayPart("OverviewPanel/Container/Overview/Tabs");
    if (tabs) {
        // The shown tab buttons side by side, centred in the strip.
        std::vector<ui::RectTransform*> shown;
        // Only the button's own active flag is asked, so the tabs are placed even while the panel
        // around them is closed.
        for (Transform* child : tabs->transform()->children())
            if (child->gameObject()->activeSelf())
                if (auto* rt = child->gameObject()->GetComponent<ui::RectTransform>()) shown.push_back(rt);
        constexpr float GAP = 8.0f;
        // Each width is added with a gap and the last gap is taken off again. Three tabs of 100
        // make 324 - 8 = 316, so they start at -158, -50 and 58 and the last ends at 158, centred
        // on 0.
        float total = 0.0f;
        for (ui::RectTransform* rt : shown) total += rt->sizeDelta().x + GAP;
        float x = -(total - GAP) / 2.0f;
        for (ui::RectTransform* rt : shown) {
            rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            // The pivot is on the left edge, so x is where the button begins.
            rt->SetPivot({0.0f, 0.5f});
            rt->SetAnchoredPosition({x, 0.0f});
            x += rt->sizeDelta().x + GAP;
        }
    }
    // The overview tab's event rows, one below another from the top of
    // each side's column in the order the list sorted them; the settings
    // tab's rows likewise, each row's buttons side by side.
    const auto stack = [](GameObject* go, bool across, float gap) {
        // Inactive children take no room, so the rows close up when one is hidden. Going down, the
        // offset is negated because Y counts up: two rows of 30 without a gap stand at 0 and -30.
        // Anchors and pivots are left as they are.
        float at = 0.0f;
        for (Transform* child : go->transform()->children())
            if (auto* rt = child->gameObject()->GetComponent<ui::RectTransform>(); rt && child->gameObject()->activeSelf()) {
                rt->SetAnchoredPosition(across ? ui::Vec2{at, 0.0f} : ui::Vec2{0.0f, -at});
                at += (across ? rt->sizeDelta().x : rt->sizeDelta().y) + gap;
            }
    };
    constexpr const char* TABS = "OverviewPanel/Container/Overview/";
    for (const char* column : {"OverviewTab/Events/Home", "OverviewTab/Events/Away"})
        if (GameObject* go = overlay::FindOverlayPart(std::string(TABS) + column)) stack(go, false, 0.0f);
    // The settings rows are placed only while their tab is really visible, unlike the event
    // columns above.
    if (GameObject* rows = overlay::FindOverlayPart(std::string(TABS) + "SettingsTab/Rows"); rows && rows->activeInHierarchy()) {
        stack(rows, false, 0.0f);
        for (Transform* row : rows->transform()->children())
            if (Transform* buttons = row->Find("Buttons")) stack(buttons->gameObject(), true, 6.0f);
    }
    // The play button says what a press does.
    if (GameObject* label = overlay::FindOverlayPart("OverviewPanel/Container/Overview/PlayButton/Text")) {
        // Without a controller the match counts as running and the button reads PAUSE.
        const auto* controller = Object::FindObjectOfType<ME::MatchSceneController>();
        const bool paused = controller && controller->matchPaused();
        if (auto* text = label->GetComponent<ui::Text>()) text->text = paused ? "PLAY" : "PAUSE";
    }
}

void MatchOverlay::Set(int homeScore, int awayScore, float clockSeconds, bool clockShown) {
    // With the names HOM and AWA this gives "HOM 2 - 1 AWA", and with the clock shown "HOM 2 - 1
    // AWA   90:05".
    label_->text = names_[0] + " " + std::to_string(homeScore) + " - " + std::to_string(awayScore) + " " + names_[1];
    if (clockShown) label_->text += "   " + ClockText(clockSeconds);
}

const std::string& MatchOverlay::text() const { return label_->text; }

render::OverlayBatch MatchOverlay::Draw() {
    // Without a canvas to split at, the other Draw() leaves the second batch untouched, so this
    // one stays empty and can be dropped.
    render::OverlayBatch none;
    return Draw(nullptr, none);
}

// Given a canvas, the interface is split there: the part below is returned and the rest is
// appended to the caller's second batch, so that something else can be drawn between them. In both
// cases the text bounds come from the whole interface.
render::OverlayBatch MatchOverlay::Draw(const ui::Canvas* from, render::OverlayBatch& above) {
    if (matchCanvas_.get()) layOutMatchUI();
    // The commentary list's rows stand one above another, newest at the bottom.
    if (Transform* rows = commentaryList_ ? commentaryList_->contentParent : nullptr)
        for (int i = 1; i < rows->childCount(); ++i)
            if (auto* rt = rows->GetChild(i)->gameObject()->GetComponent<ui::RectTransform>())
                rt->SetAnchoredPosition({0, LIST_ROW_H * static_cast<float>(i - 1)});
    render::OverlayBatch batch;
    // Collects the quads from the rectangles as they are now, so all placing has to be done before
    // this line.
    const ui::UiDrawData data = builder_.Build();
    if (from) {
        ui::UiDrawData below, over;
        gl::SplitInterface(data, from, below, over);
        overlay_.Append(below, batch);
        overlay_.Append(over, above);
    } else {
        overlay_.Append(data, batch);
    }
    // The glyphs' box, for whoever checks the picture.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const ui::UiCanvasDraw& c : data.canvases)
        for (const ui::UiQuad& q : c.quads) {
            // The match canvas can have glyphs over the same area, and they must not widen the
            // panel's box.
            if (c.canvas != rootCanvas_ || q.kind != ui::UiQuad::Kind::Glyph) continue;
            // The score panel's glyphs only.
            const float top = static_cast<float>(height_) - (q.rect.y + q.rect.height);
            // A glyph counts only if it lies wholly in the panel, with one pixel allowed on each
            // side: x 15 to 317 and 15 to 57 from the top. Text that runs out of the panel is
            // therefore left out of the box, as are the commentary's glyphs on the same canvas.
            if (q.rect.x < PANEL_X - 1 || q.rect.x + q.rect.width > PANEL_X + PANEL_W + 1 || top < PANEL_Y - 1 ||
                top + q.rect.height > PANEL_Y + PANEL_H + 1)
                continue;
            x0 = std::min(x0, q.rect.x);
            x1 = std::max(x1, q.rect.x + q.rect.width);
            // Turned over to count down from the top: on a screen 720 high, a glyph at y 680 and
            // 20 high reaches from 20 to 40.
            y0 = std::min(y0, static_cast<float>(height_) - (q.rect.y + q.rect.height));
            y1 = std::max(y1, static_cast<float>(height_) - q.rect.y);
        }
    // The box starts inside out, so the first glyph sets all four edges. If none was counted, x1
    // is still below x0 and the bounds are reset instead of keeping the last frame's.
    textBounds_ = x1 > x0 ? render::OverlayClip{x0, y0, x1 - x0, y1 - y0} : render::OverlayClip{};
    return batch;
}

}  // namespace matchview
