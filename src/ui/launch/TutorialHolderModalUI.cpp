/*
 * Draws a tutorial over the game: the popup with its page, and a frame around each object the page
 * points at. TutorialHolderModal holds the pages and decides what a press does; this class passes
 * presses to it and gives it, through the Host callbacks, the means to find and press objects and
 * to close modals. InitModal has to run before Start, which closes a modal that has no tutorial. A
 * change only marks the view dirty; LateUpdate then redraws it and afterwards fits the frames to
 * their targets, every frame.
 */
#include "ui/launch/TutorialHolderModalUI.h"

#include "app/core/GVXController.h"
#include "platform/Debug.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/UIController.h"

#include <string>
#include <vector>

namespace GVX {

namespace {

constexpr float FrameWidth = 6;
const Color FrameColour{0.95f, 0.78f, 0.2f, 1};

// Makes a child whose anchors both sit at the parent's middle, so that its size delta is its full
// size until other anchors are set.
ui::RectTransform* child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    return rt;
}

// Where a target lies in screen pixels (Y up), from its last layout.
bool screenRect(GameObject* target, ui::Rect& out) {
    auto* rt = target->GetComponent<ui::RectTransform>();
    auto* canvas = target->GetComponentInParent<ui::Canvas>();
    if (!rt || !canvas) return false;
    ui::Rect r = rt->canvasRect();
    // Inside a scroll view only the part in its viewport is on show.
    if (ui::Rect clip; ui::RectMask2D::ClipFor(target, clip)) r = ui::Rect::Intersect(r, clip);
    // Canvas units become pixels by the root canvas's scale: at a factor of 0.5, a rect at x 100
    // and 200 wide comes out at x 50 and 100 wide. This gives targets on differently scaled
    // canvases one common measure.
    const float s = canvas->rootCanvas()->scaleFactor();
    out = ui::Rect(r.x * s, r.y * s, r.width * s, r.height * s);
    // An empty rect, such as that of a target scrolled wholly out of its viewport, counts as not
    // on show, although out has been written.
    return r.width > 0 && r.height > 0;
}

}  // namespace

// Searches afresh at each call and returns the first active match, or null without a shell, for an
// empty name or when nothing fits.
GameObject* TutorialHolderModalUI::FindTarget(const std::string& name) {
    auto* shell = UIController::Instance.get();
    if (!shell || name.empty()) return nullptr;
    // A name is one object's; a path "Parent/Child" names an object by the
    // last names of its own path, wherever its parents stand.
    std::vector<std::string> path;
    // Splits the name at its slashes: "Panel/NextButton" gives "Panel" and "NextButton", and a
    // name without a slash gives a single part.
    for (std::size_t from = 0;;) {
        const std::size_t slash = name.find('/', from);
        path.push_back(name.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    // Compares from the last part upwards: for "Panel/NextButton" the object itself must be named
    // "NextButton" and its direct parent "Panel". Running out of parents before the parts are used
    // up is no match.
    const auto matches = [&path](Transform* t) {
        for (auto part = path.rbegin(); part != path.rend(); ++part, t = t->parent())
            if (!t || t->gameObject()->name != *part) return false;
        return true;
    };
    // The open modals first, then the screens, then the rest of both
    // canvases (the bars). The holder's own parts are never a page's target.
    for (GameObject* root : {shell->ModalPanel.get(), shell->ScreenContainer.get(), shell->GameCanvas.get(),
                             shell->OverlayCanvas.get()}) {
        if (!root || !root->activeInHierarchy()) continue;
        for (Transform* t : root->transform()->GetComponentsInChildren<Transform>(false))
            if (matches(t) && !t->gameObject()->GetComponentInParent<TutorialHolderModalUI>()) return t->gameObject();
    }
    return nullptr;
}

void TutorialHolderModalUI::Awake() {
    HasCloseBtn = false;
    CanClick = false;
    SetUpModalNew();
    popup_ = Part("TutorialModalPopUp");
    highlights_ = Part("Highlights");
    // The listeners look at holder_ when pressed, since it is only set in InitModal; without it a
    // press does nothing.
    if (ui::Button* b = ScreenParts::Button(gameObject(), "TutorialModalPopUp/Modal_Template/BottomPanel/Panel/NextButton"))
        b->onClick.AddListener([this] {
            if (holder_) holder_->PressNext();
        });
    if (ui::Button* b = ScreenParts::Button(gameObject(), "TutorialModalPopUp/Modal_Template/BottomPanel/Panel/PreviousButton"))
        b->onClick.AddListener([this] {
            if (holder_) holder_->PressPrevious();
        });
    if (ui::Button* b = ScreenParts::Button(gameObject(), "TutorialModalPopUp/Modal_Template/TopPanel/CloseButton"))
        b->onClick.AddListener([this] {
            if (holder_) holder_->PressClose();
        });
}

void TutorialHolderModalUI::Start() {
    // holder_ is still empty here if InitModal was not called, got a record of another type or
    // found no GVXController.
    if (holder_) return;
    Debug::LogError("The tutorial holder was opened without a tutorial; it closes");
    CloseModal();
}

void TutorialHolderModalUI::InitModal(const EventBase* record) {
    const auto* opts = dynamic_cast<const TutorialModalOpts*>(record);
    if (!opts || !GVXController::Instance) return;
    TutorialHolderModal::Host host;
    host.FindTarget = [](const std::string& path) { return FindTarget(path) != nullptr; };
    host.PressTarget = [](const std::string& path) {
        if (GameObject* target = FindTarget(path))
            if (auto* button = target->GetComponent<ui::Button>()) button->onClick.Invoke();
    };
    // The holder's own modal is added to the ones to keep, or clearing the screen for a page would
    // close the tutorial as well.
    host.CloseModalsExcluding = [](const std::vector<UIConstants::Modal>& keep) {
        if (!ModalController::Instance) return;
        std::vector<UIConstants::Modal> kept = keep;
        kept.push_back(UIConstants::Modal::TutorialHolder);
        ModalController::Instance->TutorialCloseAllModalExcluding(kept);
    };
    host.Closed = [this] { CloseModal(); };
    // Only sets the flag, so several changes before the next LateUpdate cost one redraw, and a
    // change caused by a click on a frame does not remove that frame's button in the middle of its
    // click.
    host.Changed = [this] { dirty_ = true; };
    holder_ = std::make_shared<TutorialHolderModal>(GVXController::Instance->Events, std::move(host));
    holder_->InitModal(*opts);
    // Draws the first page at once; this does nothing if the tutorial is no longer open.
    redraw();
}

// While the tutorial is open the request goes to it, and the modal itself is closed through the
// Closed callback. Without an open tutorial the modal closes directly.
void TutorialHolderModalUI::CloseModalSafely() {
    if (holder_ && holder_->open()) holder_->CloseModalSafely();
    else CloseModal();
}

// Writes the whole page anew from the holder's state, so it does not matter which part of it
// changed. Once the tutorial is closed, the last page is left as it was.
void TutorialHolderModalUI::redraw() {
    dirty_ = false;
    if (!holder_ || !holder_->open()) return;
    const TutorialHolderModal& h = *holder_;
    GameObject* root = gameObject();
    ScreenParts::SetText(root, "TutorialModalPopUp/Modal_Template/TopPanel/Text", h.title());
    ScreenParts::SetText(root, "TutorialModalPopUp/Modal_Template/TopPanel/ScreenNumber", h.pageNumber());
    ScreenParts::SetText(root, "TutorialModalPopUp/Modal_Template/BottomPanel/Content/Text", h.content());
    ScreenParts::SetActive(root, "TutorialModalPopUp/Modal_Template/BottomPanel/Panel/NextButton", h.nextShown());
    ScreenParts::SetText(root, "TutorialModalPopUp/Modal_Template/BottomPanel/Panel/NextButton/Text", h.nextLabel());
    ScreenParts::SetActive(root, "TutorialModalPopUp/Modal_Template/BottomPanel/Panel/PreviousButton", h.previousShown());
    ScreenParts::SetText(root, "TutorialModalPopUp/Modal_Template/BottomPanel/Panel/PreviousButton/Text", h.previousLabel());
    ScreenParts::SetActive(root, "TutorialModalPopUp/Modal_Template/TopPanel/CloseButton", h.closeShown());
    // The popup stands where the page says: at the page's anchor among
    // "PopupPositions" (its anchors and pivot), offset by the preset
    // coordinates toward the middle.
    if (popup_)
        if (auto* rt = popup_->GetComponent<ui::RectTransform>()) {
            // Without a current step the popup goes to the middle. If the layout has no anchor
            // object for the position, the popup keeps the anchors and pivot it has.
            const TutorialStep* step = h.currentStep();
            const auto position = step ? step->Position : UIConstants::TutorialPosition::MiddleCentre;
            const auto [x, y] = TutorialHolderModal::GetCoordinates(position);
            rt->SetAnchoredPosition({x, y});
            if (GameObject* anchor = Part(std::string("PopupPositions/") + UIConstants::TutorialPositionName(position)))
                if (auto* a = anchor->GetComponent<ui::RectTransform>()) {
                    rt->SetAnchorMin(a->anchorMin());
                    rt->SetAnchorMax(a->anchorMax());
                    rt->SetPivot(a->pivot());
                }
        }
    // The frames of the page's targets, placed each frame.
    if (highlights_) {
        // The frames are rebuilt and not reused. The old ones can still be among the children for
        // a while, which is why LateUpdate passes over those being destroyed.
        for (Transform* t : highlights_->transform()->children()) Object::Destroy(t->gameObject());
        int i = 0;
        for (const std::string& target : h.highlighted()) frameTarget(target, h.targetsLive(), i++);
    }
}

// Builds one frame, four edges and a tinted fill, and stores the target in its name:
// "Highlight0:Panel/NextButton". LateUpdate reads the target back from there, so the form of the
// name must stay the same in both places.
void TutorialHolderModalUI::frameTarget(const std::string& name, bool live, int index) {
    ui::RectTransform* frame = child(highlights_.get(), "Highlight" + std::to_string(index) + ":" + name);
    const char* edges[] = {"Top", "Bottom", "Left", "Right"};
    for (const char* edge : edges) {
        ui::RectTransform* e = child(frame->gameObject(), edge);
        // The first letter tells the edges apart: T and B run horizontally, T and R lie on the far
        // side (1), B and L on the near side (0).
        const bool horizontal = edge[0] == 'T' || edge[0] == 'B';
        const float side = (edge[0] == 'T' || edge[0] == 'R') ? 1.0f : 0.0f;
        // An edge is stretched along its side of the frame and so follows the frame's size. Top,
        // for instance, has anchors (0, 1) to (1, 1) and size delta (12, 6): 6 thick and 12 longer
        // than the frame is wide, which fills the corners.
        e->SetAnchors(horizontal ? ui::Vec2{0, side} : ui::Vec2{side, 0}, horizontal ? ui::Vec2{1, side} : ui::Vec2{side, 1});
        e->SetSizeDelta(horizontal ? ui::Vec2{2 * FrameWidth, FrameWidth} : ui::Vec2{FrameWidth, 2 * FrameWidth});
        auto* img = e->gameObject()->AddComponent<ui::Image>();
        img->color = FrameColour;
        img->raycastTarget = false;
    }
    auto* fill = frame->gameObject()->AddComponent<ui::Image>();
    fill->color = {FrameColour.r, FrameColour.g, FrameColour.b, live ? 0.18f : 0.08f};
    // A live frame takes the press itself and reports it to the holder; one that is not live is
    // fainter and lets presses through to what lies behind it.
    fill->raycastTarget = live;
    if (live) {
        auto* button = frame->gameObject()->AddComponent<ui::Button>();
        // The name is captured by value because the listener outlives the string passed in.
        button->onClick.AddListener([this, name] {
            if (holder_) holder_->OnHighlightedButtonClicked(name);
        });
    }
    // Stays hidden until LateUpdate has found and measured the target, so the frame never shows at
    // its unplaced position.
    frame->gameObject()->SetActive(false);
}

void TutorialHolderModalUI::LateUpdate() {
    // Redrawing comes first so that frames made now are placed in this same pass.
    if (dirty_) redraw();
    if (!highlights_) return;
    auto* holderCanvas = gameObject()->GetComponentInParent<ui::Canvas>();
    auto* container = highlights_->GetComponent<ui::RectTransform>();
    if (!holderCanvas || !container) return;
    for (Transform* t : highlights_->transform()->children()) {
        GameObject* frame = t->gameObject();
        if (frame->IsDestroying()) continue;
        const std::string& full = frame->name;
        // The prefix holds no colon, so the first one is the separator, even if the target's name
        // has colons of its own.
        const std::string name = full.substr(full.find(':') + 1);
        GameObject* target = FindTarget(name);
        ui::Rect r;
        // A target that is missing, inactive or out of view hides its frame, which comes back by
        // itself once the target can be seen again.
        const bool placed = target && screenRect(target, r);
        frame->SetActive(placed);
        if (!placed) continue;
        // Two opposite corners go from screen pixels through the holder's canvas into the
        // container's own space, as the target may be on a canvas of another scale.
        const ui::Vec2 lo = container->CanvasToLocal(holderCanvas->ScreenToCanvas({r.x, r.y}));
        const ui::Vec2 hi = container->CanvasToLocal(holderCanvas->ScreenToCanvas({r.x + r.width, r.y + r.height}));
        auto* rt = frame->GetComponent<ui::RectTransform>();
        // The frame is set by its centre and full size: corners (-100, 20) and (100, 80) give
        // position (0, 50) and size 200 by 60.
        rt->SetAnchoredPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2});
        rt->SetSizeDelta({hi.x - lo.x, hi.y - lo.y});
    }
}

}  // namespace GVX
