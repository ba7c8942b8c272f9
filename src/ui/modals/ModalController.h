#pragma once
// The modal stack of the main menu scene: opens a modal when its option
// record is emitted on the app bus (or by number), stacks its canvas above
// the others with two click blockers behind it and a dimming panel below it,
// hands it the record, closes modals, and shows the loading spinner that
// covers everything while a task runs. It also keeps the modal a deep link
// asks for.
#include "app/events/EventBase.h"
#include "app/events/EventManager.h"
#include "app/records/UIConstants.h"
#include "platform/AsyncOperation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalEvent.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

class DisconnectedWarningOpts;

class ModalController : public Component {
public:
    using Modal = UIConstants::Modal;

    static inline Handle<ModalController> Instance;
    static inline Modal DeepLinkModal = Modal::Generic;

    int ModalCount() const { return modalCount_; }
    const std::vector<Modal>& ActiveModals() const { return activeModals_; }

    void ShowModal(Modal modal);
    void ShowModal(Modal modal, const EventBase* record);
    void ShowModal(Modal modal, std::function<void()> callback);
    void CreateModal(Modal modal, const EventBase* record);
    void CreateModalBlocker(GameObject* modal);
    void SetModalPanelAlpha(float alpha);
    void CloseModal(Modal modal) { ReleaseModal(modal); }
    void CloseModal();
    void ReleaseModal(Modal modal);
    void CloseAllModal();
    void TutorialCloseAllModalExcluding(const std::vector<Modal>& keep);
    void ModalSiblingCheck(Modal modal);
    bool CheckModalActive(Modal modal) const;
    void ReloadActiveModals();

    void ShowSpinnerModal();
    void ShowSpinnerModalForTask(const AsyncOperation& task);
    void ShowSpinnerModalBackground(const std::optional<AsyncOperation>& task, const std::string& text);
    void HideSpinnerModal();
    // The spinners now open (beside the modal panel).
    int SpinnerCount() const;

    // The canvas sorting order of an open modal (by its place among the
    // open ones), and of the dimming panel.
    int SortingOrderOf(int openIndex) const;
    int PanelSortingOrder() const;
    GameObject* Panel() const;

    // Record types of other features: the stack opens the record's own
    // modal for each type registered before it starts.
    template <class T>
    static void ListenFor() {
        registrations().push_back([](ModalController* c, EventManager& bus, bool add) {
            if (add)
                bus.AddListener(c, &ModalController::onRecord<T>);
            else
                bus.RemoveListener(c, &ModalController::onRecord<T>);
        });
    }

    // The deep-link targets a push message names, checked before use: a
    // number outside the allowed screens or modals leaves the target as it
    // was and says so.
    static bool SetDeepLinkTargets(std::int64_t screenNumber, std::int64_t modalNumber);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Registration = void (*)(ModalController*, EventManager&, bool);
    static std::vector<Registration>& registrations();
    template <class T>
    void onRecord(const T& record) {
        if (Instance) Instance->ShowModal(record.ModalID, &record);
    }
    template <class T, Modal M>
    void onFixed(const T& record) {
        if (Instance) Instance->ShowModal(M, &record);
    }
    void onDefault(const DefaultModal& record);
    void onDisconnectedWarning(const DisconnectedWarningOpts& record);
    void listen(bool add);
    GameObject* openSpinner(const std::optional<AsyncOperation>& task);

    int modalCount_ = 0;
    std::vector<Modal> activeModals_;
    std::function<void()> tutorialCallback_;
    bool isInstance_ = false;
    bool listening_ = false;
};

}  // namespace GVX
