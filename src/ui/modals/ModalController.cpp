/*
 * Opens, stacks and closes modals as children of the UI's modal panel, driven by direct calls or
 * by records arriving on the app bus. CreateModal and ReleaseModal are the two places that change
 * the stack, and they keep modalCount_, activeModals_ and the panel's children in step, in opening
 * order. The panel itself is sorted just below the top modal, so it covers the older ones.
 * Spinners live beside the panel and do not count as modals.
 */
#include "ui/modals/ModalController.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/events/AppEvents.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/modals/BaseModalUI.h"
#include "ui/modals/GenericModalOpts.h"
#include "ui/modals/LoadSpinnerModal.h"
#include "ui/modals/ModalRecords.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/UIConstantsTables.h"
#include "ui/shell/UIController.h"

#include <algorithm>

namespace GVX {

using UIConstants::Modal;

namespace {
constexpr const char* kSpinnerName = "LoadSpinnerModal";

ui::Canvas* canvasOf(GameObject* go) { return go ? go->GetComponent<ui::Canvas>() : nullptr; }

// An object without a canvas, or a null one, is left alone.
void setOrder(GameObject* go, int order) {
    if (ui::Canvas* c = canvasOf(go)) {
        c->overrideSorting = true;
        c->sortingOrder = order;
    }
}
}  // namespace

// The list is built on first use, so an entry can be added during another file's static
// initialisation whatever the order. Entries need to be in place before Start, which walks the
// list once.
std::vector<ModalController::Registration>& ModalController::registrations() {
    static std::vector<Registration> list;
    return list;
}

// A second controller destroys its own object and leaves isInstance_ false. Start and OnDestroy
// test that flag, so the duplicate neither listens nor clears the pointer to the first one.
void ModalController::Awake() {
    if (Instance && Instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    isInstance_ = true;
}

void ModalController::Start() {
    if (isInstance_) listen(true);
}

void ModalController::OnDestroy() {
    if (!isInstance_) return;
    if (listening_) listen(false);
    if (Instance.get() == this) Instance = nullptr;
}

// One list serves both adding and removing, so a listener added here is also removed with the same
// method. Without a bus nothing is recorded, and OnDestroy then has nothing to undo.
void ModalController::listen(bool add) {
    EventManager* bus = AppBus();
    if (!bus) return;
    listening_ = add;
    auto both = [&](auto method) {
        if (add)
            bus->AddListener(this, method);
        else
            bus->RemoveListener(this, method);
    };
    both(&ModalController::onDefault);
    both(&ModalController::onDisconnectedWarning);
    both(&ModalController::onRecord<ServerFailModalOpts>);
    both(&ModalController::onFixed<BannedWordModalOpts, Modal::BannedWord>);
    both(&ModalController::onFixed<MatchPacksFullOpts, Modal::MatchPacksFull>);
    both(&ModalController::onFixed<ShopSaleModalOpts, Modal::ShopSale>);
    both(&ModalController::onRecord<AccountDeletionModalOpts>);
    both(&ModalController::onRecord<DataRequestModalOpts>);
    both(&ModalController::onRecord<RemoveTrackingConsentModalOpts>);
    both(&ModalController::onRecord<GetHelpModalOpts>);
    both(&ModalController::onRecord<FilterSelectModalOpts>);
    both(&ModalController::onRecord<RatingSliderModalOpts>);
    for (Registration r : registrations()) r(this, *bus, add);
}

void ModalController::onDefault(const DefaultModal& record) {
    if (Instance) Instance->ShowModal(record.ModalID);
}

void ModalController::onDisconnectedWarning(const DisconnectedWarningOpts& record) {
    if (!Instance) return;
    // The record lives on the stack until ShowModal returns. That is enough, because GenericModal
    // fills its texts and copies the actions during the call.
    const DisconnectedWarningModalOpts modal(record.Text);
    Instance->ShowModal(Modal::Generic, &modal);
}

GameObject* ModalController::Panel() const {
    return UIController::Instance ? UIController::Instance->ModalPanel.get() : nullptr;
}

void ModalController::ShowModal(Modal modal) { CreateModal(modal, nullptr); }
void ModalController::ShowModal(Modal modal, const EventBase* record) { CreateModal(modal, record); }
void ModalController::ShowModal(Modal modal, std::function<void()> callback) {
    // There is a single slot, so a newer callback replaces a waiting one. It runs at the next
    // ReleaseModal, whichever modal that call names.
    tutorialCallback_ = std::move(callback);
    CreateModal(modal, nullptr);
}

void ModalController::CreateModal(Modal modal, const EventBase* record) {
    GameObject* panel = Panel();
    if (!panel) {
        Debug::LogError("The modal \"" + UIConstants::NameOf(modal) + "\" has no modal panel to open on");
        return;
    }
    // The first modal turns the shared panel on, and ReleaseModal turns it off with the last. The
    // count is also brought back to 0 should it ever be negative.
    if (modalCount_ <= 0) {
        modalCount_ = 0;
        panel->SetActive(true);
    }
    const std::string path = UIConstants::TemplatePath(modal);
    GameObject* original = Resources::Load(path);
    if (!original) {
        Debug::LogError("The modal \"" + UIConstants::NameOf(modal) + "\" has no layout \"" + path + "\"");
        return;
    }
    GameObject* made = Instantiate(original, panel->transform());
    // ReleaseModal and CheckModalActive find the modal by this name, so all three have to build it
    // the same way.
    made->name = UIConstants::NameOf(modal) + "Modal";
    ++modalCount_;
    // The count is raised before the order is set: the first modal gets 2 and the second 3, which
    // leaves the value below free for the panel.
    setOrder(made, modalCount_ + 1);
    activeModals_.push_back(modal);
    CreateModalBlocker(made);
    // A modal opened by number alone gets no InitModal call and has to set itself up in Awake.
    // GenericModal needs both, as its InitModal uses handles that its Awake fills.
    if (record)
        if (auto* base = made->GetComponent<BaseModalUI>()) base->InitModal(record);
    switch (modal) {
        case Modal::Settings: FirebaseEventLogger::LogEvent("visitSettings", false); break;
        case Modal::EditClub: FirebaseEventLogger::LogEvent("visitUserProfile", false); break;
        case Modal::SeasonPass: FirebaseEventLogger::LogEvent("visitSeasonPass", false); break;
        default: break;
    }
}

// Adds the click blockers to a new modal, then re-sorts the stack around it. It must run after
// modalCount_ has been raised, since the orders are derived from it.
void ModalController::CreateModalBlocker(GameObject* modal) {
    static constexpr const char* kBlockers[] = {"Modals/ClickModalScale", "Modals/ClickScreenScale"};
    for (int i = 0; i < 2; ++i) {
        GameObject* original = Resources::Load(kBlockers[i]);
        if (!original) {
            Debug::LogError(std::string("The click blocker layout \"") + kBlockers[i] + "\" is missing");
            continue;
        }
        GameObject* blocker = Instantiate(original, modal->transform());
        blocker->SetActive(true);
        // Each blocker moves to the front of the sibling list, so the order ends as BaseImage1,
        // BaseImage0 and then the modal's own content.
        blocker->transform()->SetAsFirstSibling();
        blocker->name = "BaseImage" + std::to_string(i);
    }
    GameObject* panel = Panel();
    setOrder(panel, modalCount_);
    SetModalPanelAlpha(0.9f);
    // Pushes the older modals below the panel. With three open, the panel gets 3, the older two
    // get 1 and 2, and the new one already has 4. With one open the loop does not run.
    for (int j = 0; j <= modalCount_ - 2; ++j)
        if (Transform* t = panel->transform()->GetChild(j)) setOrder(t->gameObject(), j + 1);
}

void ModalController::SetModalPanelAlpha(float alpha) {
    if (GameObject* panel = Panel())
        if (auto* image = panel->GetComponent<ui::Image>()) image->color.a = alpha;
}

void ModalController::CloseModal() {
    // The number is passed by value, so erasing the entry inside ReleaseModal does not affect it.
    if (!activeModals_.empty()) ReleaseModal(activeModals_.back());
}

// Removes one modal by its number and restores the layering for what remains. If no child has the
// name, the stack is left untouched, but a waiting tutorial callback still runs.
void ModalController::ReleaseModal(Modal modal) {
    GameObject* panel = Panel();
    const std::string name = UIConstants::NameOf(modal) + "Modal";
    Transform* found = nullptr;
    if (panel)
        for (Transform* child : panel->transform()->children())
            if (child->gameObject()->name == name) {
                found = child;
                break;
            }
    if (found) {
        GameObject* go = found->gameObject();
        // Detached and renamed at once, so name lookups and the child index used below no longer
        // meet the closed modal, even if the object outlives the Destroy call for a while.
        go->transform()->SetParent(nullptr, false);
        go->name = "destroying";
        go->SetActive(false);
        Destroy(go);
        modalCount_ = std::max(modalCount_ - 1, 0);
        if (auto it = std::find(activeModals_.begin(), activeModals_.end(), modal); it != activeModals_.end())
            activeModals_.erase(it);
        if (modalCount_ > 0) {
            // The new top modal rises above the panel again. Closing the top of three takes the
            // panel from 3 to 2 and child 1 from 2 to 3, while child 0 stays at 1.
            setOrder(panel, modalCount_);
            if (Transform* top = panel->transform()->GetChild(modalCount_ - 1)) setOrder(top->gameObject(), modalCount_ + 1);
        } else {
            panel->SetActive(false);
        }
    }
    if (tutorialCallback_) {
        // The slot is emptied before the call, so a callback that closes a modal does not run
        // itself again, and one that opens a modal can store a new callback. The assignment is
        // needed because a moved-from std::function has no guaranteed state.
        auto callback = std::move(tutorialCallback_);
        tutorialCallback_ = nullptr;
        callback();
    }
}

void ModalController::CloseAllModal() {
    if (modalCount_ == 0) return;
    // ReleaseModal erases from activeModals_, which would break a loop running over the list
    // itself.
    const auto copy = activeModals_;
    for (Modal m : copy) ReleaseModal(m);
}

void ModalController::TutorialCloseAllModalExcluding(const std::vector<Modal>& keep) {
    if (modalCount_ == 0) return;
    const auto copy = activeModals_;
    for (Modal m : copy)
        if (std::find(keep.begin(), keep.end(), m) == keep.end()) ReleaseModal(m);
}

void ModalController::ModalSiblingCheck(Modal modal) {
    // Closes the modal just when it is on top; a request for a covered one is ignored.
    if (!activeModals_.empty() && activeModals_.back() == modal) CloseModal();
}

bool ModalController::CheckModalActive(Modal modal) const {
    GameObject* panel = Panel();
    return panel && panel->transform()->Find(UIConstants::NameOf(modal) + "Modal") != nullptr;
}

// Goes from the oldest to the newest, which keeps the order: from A, B the list becomes B, A after
// the first step and A, B after the second. The modals are reopened by number, without the record
// they first had.
void ModalController::ReloadActiveModals() {
    const auto copy = activeModals_;
    for (Modal m : copy) {
        ReleaseModal(m);
        ShowModal(m);
    }
}

// The index counts the panel's children from the oldest modal. The result is -1 when the panel,
// the child or its canvas is missing.
int ModalController::SortingOrderOf(int openIndex) const {
    GameObject* panel = Panel();
    Transform* t = panel ? panel->transform()->GetChild(openIndex) : nullptr;
    ui::Canvas* c = t ? canvasOf(t->gameObject()) : nullptr;
    return c ? c->sortingOrder : -1;
}

int ModalController::PanelSortingOrder() const {
    ui::Canvas* c = canvasOf(Panel());
    return c ? c->sortingOrder : -1;
}

// Returns the new spinner, or null during launch loading, without a UI or panel, or when the
// layout is missing. Callers that go on to use the spinner must test for null.
GameObject* ModalController::openSpinner(const std::optional<AsyncOperation>& task) {
    if (UIController::CurrentScreen == UIConstants::Screen::LaunchLoading) return nullptr;
    UIController* ui = UIController::Instance.get();
    GameObject* panel = Panel();
    if (!ui || !panel) return nullptr;
    ui->ModalPanelButtonClickable(false);
    GameObject* original = Resources::Load("Modals/LoadSpinnerModal");
    if (!original) {
        Debug::LogError("The spinner layout \"Modals/LoadSpinnerModal\" is missing");
        return nullptr;
    }
    // The spinner goes under the panel's parent, so it shows even while the panel is off with no
    // modal open, and it does not disturb the child indexes that the sorting relies on.
    GameObject* made = Instantiate(original, panel->transform()->parent());
    made->name = kSpinnerName;
    // The top modal has order modalCount_ + 1, so 100 stays above the stack while fewer than 99
    // modals are open.
    setOrder(made, 100);
    // LoadSpinnerModal declares its own InitModal, which hides the base overload. The call without
    // a task therefore names BaseModalUI explicitly.
    if (auto* spinner = made->GetComponent<LoadSpinnerModal>()) {
        if (task)
            spinner->InitModal(*task);
        else
            spinner->BaseModalUI::InitModal(nullptr);
    }
    return made;
}

void ModalController::ShowSpinnerModal() { openSpinner(std::nullopt); }
void ModalController::ShowSpinnerModalForTask(const AsyncOperation& task) { openSpinner(task); }

void ModalController::ShowSpinnerModalBackground(const std::optional<AsyncOperation>& task, const std::string& text) {
    if (GameObject* made = openSpinner(task))
        if (auto* spinner = made->GetComponent<LoadSpinnerModal>()) spinner->SetDefaultGameBackground(text);
}

// Removes one spinner per call, the first found by name, so two spinners take two calls. The
// panel's button becomes clickable again even when no spinner was found.
void ModalController::HideSpinnerModal() {
    GameObject* panel = Panel();
    if (panel && panel->transform()->parent())
        for (Transform* child : panel->transform()->parent()->children())
            if (child->gameObject()->name == kSpinnerName) {
                GameObject* go = child->gameObject();
                go->transform()->SetParent(nullptr, false);
                go->name = "destroying";
                go->SetActive(false);
                Destroy(go);
                // The loop has to end here, as detaching the child changes the list being walked.
                break;
            }
    if (UIController::Instance) UIController::Instance->ModalPanelButtonClickable(true);
}

int ModalController::SpinnerCount() const {
    GameObject* panel = Panel();
    int n = 0;
    if (panel && panel->transform()->parent())
        for (Transform* child : panel->transform()->parent()->children()) n += child->gameObject()->name == kSpinnerName;
    return n;
}

// Checks the two numbers independently, so an accepted target is stored even if the other is
// refused. An allowed modal with a refused screen still sets DeepLinkModal, yet the result is
// false.
bool ModalController::SetDeepLinkTargets(std::int64_t screenNumber, std::int64_t modalNumber) {
    bool ok = true;
    if (UIConstants::IsDeepLinkScreen(screenNumber)) {
        UIController::DeepLinkInitialScreen = static_cast<UIConstants::Screen>(screenNumber);
    } else if (screenNumber != 0) {
        // Reached for a refused number other than 0. A screen number of 0 counts as no request: it
        // is not stored unless allowed, and it causes neither a warning nor a failure.
        Debug::LogWarning("A deep link asked for the screen " + std::to_string(screenNumber) + ", which it may not open");
        ok = false;
    }
    if (UIConstants::IsDeepLinkModal(modalNumber)) {
        DeepLinkModal = static_cast<Modal>(modalNumber);
    } else if (modalNumber != static_cast<std::int64_t>(Modal::Generic)) {
        // The number of Modal::Generic plays the same part for modals as 0 does for screens.
        Debug::LogWarning("A deep link asked for the modal " + std::to_string(modalNumber) + ", which it may not open");
        ok = false;
    }
    return ok;
}

}  // namespace GVX
