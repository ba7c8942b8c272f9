/*
 * Shows a sale's texts and counts down to its end. Awake finds the modal's parts by path,
 * InitModal takes the end time and texts from the record and starts the countdown, and Update
 * redraws the remaining time until timerHandle goes false.
 */
#include "economy/screens/ShopSaleModal.h"

#include "app/account/CustomerDataController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "platform/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"

namespace GVX {

namespace {
// Gives null when the root or the path is missing, which is why each use of a part checks it
// first.
template <class T>
T* part(GameObject* root, const char* path) {
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

// Held as a replaceable function; Update reads it again each frame rather than counting down by
// itself.
std::function<std::int64_t()> ShopSaleModal::Now = [] { return CustomerDataController::Instance().ServerTimeMilliseconds(); };

void ShopSaleModal::Awake() {
    SetUpModalNew();
    GameObject* root = modalTemplate.get();
    productImage = part<ui::Image>(root, "Content/ProductImage");
    backgroundImage = part<ui::Image>(root, "Content/BackgroundImage");
    endTime = part<ui::Text>(root, "Content/EndTime");
    title = modalTitle.get();
    body = part<ui::Text>(root, "Content/Body");
    closeButton = part<ui::Button>(root, "Buttons/CloseButton");
    xButton = closeModalBtn.get();
}

void ShopSaleModal::InitModal(const EventBase* record) {
    // A record of another type is ignored, so the countdown doesn't start.
    const auto* opts = dynamic_cast<const ShopSaleModalOpts*>(record);
    if (!opts) return;
    saleEndDateTimeTMP = opts->SaleEndTime;
    if (ui::Text* t = title.get()) t->text = Translation::GetText(opts->Header);
    if (ui::Text* t = body.get()) t->text = Translation::GetText(opts->Description);
    if (ui::Button* b = closeButton.get()) b->onClick.AddListener([this] { CloseModal(); });
    StartCountdown();
}

void ShopSaleModal::StartCountdown() {
    if (timerStarted) return;
    timerStarted = true;
    timerHandle = true;
    endedFor_ = 0;
}

void ShopSaleModal::Update() {
    if (!timerHandle) return;
    // With the end at 10000 and the clock at 8500, 1500 ms are left; at 10000 the result is 0 and
    // the ended message takes over.
    const std::int64_t left = saleEndDateTimeTMP - (Now ? Now() : 0);
    if (left > 0) {
        if (ui::Text* t = endTime.get()) t->text = Helpers::FormatTime(TimeSpan::FromMilliseconds(left));
        return;
    }
    if (ui::Text* t = endTime.get()) t->text = Translation::GetText("iap-sale-ended");
    // Frame time adds up to the limit: at 0.02 s a frame, about 250 frames. After that Update
    // returns at once and the message stays.
    endedFor_ += Time::deltaTime();
    if (endedFor_ >= EndedMessageSeconds) timerHandle = false;
}

}  // namespace GVX
