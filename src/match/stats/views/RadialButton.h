#pragma once
// A filter toggle of the statistics view: a coloured round mark and a label
// that a click switches on and off, running its on- or off-action. Its
// label can carry an extra figure ("Crosses (4)").
#include "platform/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

#include <functional>
#include <string>

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace stats {

class RadialButton : public Component, public ui::IPointerClickHandler {
public:
    // A toggle of `size` made under `parent`.
    static RadialButton* Create(Transform* parent, const std::string& name);

    void InitRadialButton(const std::string& label, std::function<void()> onAction, std::function<void()> offAction,
                          Color colour, bool colourText);
    // Shows the state and runs its action.
    void SetButtonState(bool on);
    bool state() const { return on_; }
    void AppendExtraText(const std::string& text);
    const std::string& label() const;
    void Show(bool visible);
    void OnPointerClick(ui::PointerEventData& e) override;

    ui::Image* mark = nullptr;
    ui::Text* text = nullptr;

private:
    std::string base_;
    std::function<void()> on_action_, off_action_;
    Color colour_{1, 1, 1, 1};
    bool on_ = true;
};

}  // namespace stats
