#pragma once
// A drop-down: a list of options (a text and an optional image each) of which
// one, the value, shows in its caption. A click opens the list on top of
// everything, with a full-screen click blocker named "Blocker" behind it; a
// click on an option makes it the value and closes the list, a click on the
// blocker closes it unchanged. The value always names an option (0 with no
// options); setting it to another option tells the listeners.
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"
#include "platform/ui/Text.h"

namespace ui {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;  // texture key, empty for none
    };

    std::vector<OptionData> options;
    Handle<Text> captionText;
    Handle<Image> captionImage;
    Signal<int> onValueChanged;
    float itemHeight = 40.0f;  // canvas units per option in the open list
    // The sorting order of the open list's canvas (the blocker sits one below).
    static constexpr int kListSortingOrder = 30000;

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();
    // Shows the current option in the caption (after changing the options).
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's object (its items are its children, named
    // "Item <index>: <text>"), or null.
    GameObject* list() const { return list_.get(); }

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int v, bool notify);

    int value_ = 0;
    Handle<GameObject> list_;
    Handle<GameObject> blocker_;
};

}  // namespace ui
