/*
 * Drives a reusable confirmation panel whose open state belongs to the parent's animator.
 * InitReferences, run from Start, collects the parts and wires the close button; InitPanel then
 * sets the action and text for one question and opens the panel. Confirming, closing and opening
 * all go through TogglePanelView, which flips the state and does not set it. ConfirmBox reuses
 * this flow with another layout and ignores the level.
 */
#include "ui/modals/ConfirmationPanel.h"

#include "platform/anim/Animator.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/AnimationController.h"
#include "ui/shell/AppBus.h"

namespace GVX {

namespace {
template <class T>
T* part(const Component* c, std::string_view path) {
    Transform* t = c->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
Animator* parentAnimator(const Component* c) {
    Transform* parent = c->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<Animator>() : nullptr;
}
}  // namespace

// Adds a listener without removing earlier ones, so InitReferences should run once per panel; two
// toggles from one press would cancel each other out.
void ConfirmationPanel::wireClose() {
    if (closeButton) closeButton->onClick.AddListener([this] { TogglePanelView(); });
}

void ConfirmationPanel::InitReferences() {
    animator = parentAnimator(this);
    confirmButton = part<ui::Button>(this, "ButtonContainer/ButtonPrimary");
    closeButton = part<ui::Button>(this, "CloseButton");
    contentText = part<ui::Text>(this, "ContentTextBlue");
    if (Transform* t = transform()->Find("BottomPanel/Rating10")) ratingContainer = t->gameObject();
    wireClose();
}

void ConfirmBox::InitReferences() {
    animator = parentAnimator(this);
    confirmButton = part<ui::Button>(this, "ButtonPrimary");
    closeButton = part<ui::Button>(this, "ButtonRed");
    contentText = part<ui::Text>(this, "ContentTextBlue");
    // The text object is switched on here, so the layout may keep it inactive.
    if (contentText) contentText->gameObject()->SetActive(true);
    wireClose();
    imageToShow = part<ui::Image>(this, "ProductImage");
}

// Expects a closed panel with its references already collected. The final toggle would close an
// open panel, and before InitReferences the empty handles make the button and text steps do
// nothing.
void ConfirmationPanel::ConfigurePanelInterface(std::function<void()> function, const std::string& text) {
    if (confirmButton) {
        // The panel is reused, so the action of the previous question has to go before the new one
        // is added. The close button keeps its own listener.
        confirmButton->onClick.RemoveAllListeners();
        confirmButton->onClick.AddListener([function] {
            if (function) function();
        });
        confirmButton->onClick.AddListener([this] { TogglePanelView(); });
    }
    if (contentText) contentText->text = text;
    TogglePanelView();
}

void ConfirmationPanel::InitPanel(std::function<void()> function, const std::string& text, int level) {
    ConfigurePanelInterface(std::move(function), text);
    // The first `level` stars take the sprite of the row's last child.
    if (!ratingContainer) return;
    Transform* row = ratingContainer->transform();
    // The last child serves as the sample of a lit star. With a level of 3, children 0, 1 and 2
    // take its sprite; a level above the child count stops at the end of the row, and 0 or less
    // changes nothing.
    Transform* last = row->GetChild(row->childCount() - 1);
    auto* lit = last ? last->gameObject()->GetComponent<ui::Image>() : nullptr;
    for (int i = 0; lit && i < level && i < row->childCount(); ++i)
        if (auto* star = row->GetChild(i)->gameObject()->GetComponent<ui::Image>()) star->sprite = lit->sprite;
}

void ConfirmBox::InitPanel(std::function<void()> function, const std::string& text, int) {
    ConfigurePanelInterface(std::move(function), text);
}

void ConfirmationPanel::TogglePanelView() {
    EmitOnAppBus(AnimateOnBoolFlag(AnimationController::ConfirmPanelAnimation, animator.get()));
}

// ConfirmBox::InitReferences fills imageToShow, while the base version does not. With an empty
// handle the call does nothing.
void ConfirmationPanel::SetImageSprite(const std::string& sprite) {
    if (imageToShow) imageToShow->sprite = sprite;
}

}  // namespace GVX
