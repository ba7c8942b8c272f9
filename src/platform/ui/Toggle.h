#pragma once
// A toggle: a click flips it on or off, telling its listeners; its check
// graphic shows only while it is on. In a group, switching it on switches the
// others off.
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Signal<bool> onValueChanged;
    Handle<Graphic> graphic;  // the check mark

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void RefreshGraphic();

    bool isOn_ = true;
    Handle<ToggleGroup> group_;
};

}  // namespace ui
