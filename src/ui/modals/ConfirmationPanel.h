#pragma once
// An in-screen confirmation panel (not a modal): a text, a confirm button
// that runs the caller's action and closes the panel, a close button that
// only closes it, and a row of stars for a level. Open and closed is the
// "IsOpen" flag of the parent's animator, flipped through the animation
// controller. The confirm box is the shop's variant with a product image.
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>

class Animator;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace GVX {

class ConfirmationPanel : public Component {
public:
    Handle<Animator> animator;
    Handle<ui::Text> contentText;
    Handle<ui::Button> confirmButton, closeButton;
    Handle<GameObject> ratingContainer;
    Handle<ui::Image> imageToShow;

    virtual void InitReferences();
    virtual void InitPanel(std::function<void()> function, const std::string& text, int level);
    void ConfigurePanelInterface(std::function<void()> function, const std::string& text);
    void TogglePanelView();
    void SetImageSprite(const std::string& sprite);

protected:
    void Start() override { InitReferences(); }
    void wireClose();
};

class ConfirmBox : public ConfirmationPanel {
public:
    void InitReferences() override;
    void InitPanel(std::function<void()> function, const std::string& text, int level) override;
};

}  // namespace GVX
