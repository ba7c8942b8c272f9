/*
 * Builds a settings row's buttons from a template and makes them act as one exclusive choice.
 * AddButton records each button under its label and wires its click to Press, which looks the
 * label up again, repaints the row and runs the actions.
 */
#include "match/overlay/SettingsOptionRow.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace overlay {

void SettingsOptionRow::Awake() { FindParts(); }

void SettingsOptionRow::FindParts() {
    if (Transform* t = transform()->Find("Title")) title = t->gameObject()->GetComponent<ui::Text>();
    // A missing child leaves the field as it was, so a parent set beforehand is kept.
    if (Transform* b = transform()->Find("Buttons")) buttonParent = b;
}

void SettingsOptionRow::SetTitle(const std::string& text) {
    // A row made inside a hidden tab has not woken yet.
    if (!title) FindParts();
    id = text;
    if (title) title->text = text;
}

ui::Button* SettingsOptionRow::AddButton(const std::string& label, std::function<void()> onSelect) {
    if (!buttonPrefab) return nullptr;
    if (!buttonParent) FindParts();
    // The label is the key Press matches on, so two options with the same one would both be
    // marked.
    for (const Option& o : options_)
        if (o.label == label) return nullptr;
    GameObject* go = Object::Instantiate(buttonPrefab, buttonParent ? buttonParent : transform());
    go->SetActive(true);
    go->name = label;
    auto* button = go->GetComponent<ui::Button>();
    if (!button) button = go->AddComponent<ui::Button>();
    if (Transform* text = go->transform()->Find("Text"))
        if (auto* t = text->gameObject()->GetComponent<ui::Text>()) t->text = label;
    options_.push_back(Option{label, button, std::move(onSelect), {}});
    // The label is captured by value because options_ may move its elements as it grows, which
    // would invalidate a pointer to the option.
    button->onClick.AddListener([this, label] { Press(label); });
    return button;
}

void SettingsOptionRow::Press(const std::string& label) {
    const Option* pressed = nullptr;
    for (const Option& o : options_) {
        auto* image = o.button ? o.button->gameObject()->GetComponent<ui::Image>() : nullptr;
        if (o.label == label) {
            pressed = &o;
            if (image) image->color = kSelected;
            continue;
        }
        if (image) image->color = kUnselected;
        if (o.onClose) o.onClose();
    }
    // Runs after the loop so that the others' close actions cannot undo what it sets up. A label
    // the row lacks greys the whole row and selects nothing.
    if (pressed && pressed->onSelect) pressed->onSelect();
}

}  // namespace overlay
