#pragma once
// The assistant panel as the match overlay draws it: a card in the overlay's
// top-right corner under the title "Assistant Manager", with the counter
// ("2/3") between the previous and next buttons (grey when there is nothing
// further that way), the advice's match-clock time, its text and up to two
// action buttons labelled in upper case. Before the first advice only the
// title and the grey buttons show. It draws the panel's model
// (AssistantManager_UI2) on every change; the overlay installs it as the
// panel while the match-day feature AssistantManager is on.
#include "match/assistant/AssistantManager_UI2.h"
#include "platform/Color.h"

#include <array>

class GameObject;
class Transform;

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class AssistantPanelView : public AssistantManager_UI2 {
public:
    // The panel's views under `parent` (a canvas's transform).
    explicit AssistantPanelView(Transform* parent);
    ~AssistantPanelView() override;

    static constexpr Color BUTTON_COLOUR{0.16f, 0.45f, 0.85f, 1.0f};
    static constexpr Color GREYED_COLOUR{0.5f, 0.5f, 0.5f, 0.5f};

    GameObject* root() const { return root_.get(); }
    // The views, as last drawn.
    const ui::Text& header() const { return *header_; }
    const ui::Text& counter() const { return *counter_; }
    const ui::Text& time() const { return *time_; }
    const ui::Text& message() const { return *message_; }
    bool cardShown() const;
    const ui::Image& previousButton() const { return *previous_; }
    const ui::Image& nextButton() const { return *next_; }
    // The action buttons shown, with their labels.
    int actionButtonsShown() const;
    const ui::Text& actionLabel(int i) const { return *actionLabels_[static_cast<std::size_t>(i)]; }

protected:
    void Redraw() override;

private:
    Handle<GameObject> root_;
    GameObject* card_ = nullptr;
    ui::Text* header_ = nullptr;
    ui::Text* counter_ = nullptr;
    ui::Text* time_ = nullptr;
    ui::Text* message_ = nullptr;
    ui::Image* previous_ = nullptr;
    ui::Image* next_ = nullptr;
    std::array<GameObject*, 2> actionButtons_{};
    std::array<ui::Button*, 2> actionClicks_{};
    std::array<ui::Text*, 2> actionLabels_{};
};
