#pragma once
// The tutorial holder modal as the menu shell shows it (TutorialHolder,
// 10): a popup with the tutorial's title, the page number, the page's text,
// "previous", "next" and close, standing at the page's one of nine anchors
// ("PopupPositions" in its layout), and a frame
// around the part on show of each target the page highlights. On a page the user must press,
// a press inside a target's frame presses the target's own button. The
// paging, the skipped pages and the flow step at the end are the holder's
// logic; this modal draws it and answers its questions about the shell.
#include "app/launch/TutorialHolderModal.h"
#include "ui/modals/BaseModalUI.h"

#include <memory>
#include <string>

namespace GVX {

class TutorialHolderModalUI : public BaseModalUI {
public:
    void InitModal(const EventBase* record) override;
    void CloseModalSafely() override;
    TutorialHolderModal* holder() const { return holder_.get(); }

    // A part of the shell's modals, screens and bars by name or by the last
    // names of its path ("Locked/RewardRowFree"; a page's target), when it
    // is on show: the open modals are searched first, then the screens.
    static GameObject* FindTarget(const std::string& name);

protected:
    void Awake() override;
    // Opened without a tutorial, it has nothing to show and closes again.
    void Start() override;
    void LateUpdate() override;

private:
    void redraw();
    void frameTarget(const std::string& name, bool live, int index);

    // Made when the modal opens (a layout's copy has none).
    std::shared_ptr<TutorialHolderModal> holder_;
    Handle<GameObject> popup_, highlights_;
    bool dirty_ = false;
};

}  // namespace GVX
