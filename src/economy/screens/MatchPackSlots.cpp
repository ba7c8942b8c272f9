#include "economy/screens/MatchPackSlots.h"

#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "economy/packs/TimedPackCost.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetBuilder.h"

namespace GVX {
namespace {

using widgets::Place;

constexpr Color kSlotBack{0.12f, 0.14f, 0.20f, 1};
constexpr Color kEmpty{0.22f, 0.24f, 0.30f, 1};
constexpr Color kLockBand{0.35f, 0.10f, 0.10f, 1};
constexpr Color kClaimBand{0.15f, 0.75f, 0.25f, 1};
constexpr Color kTimerBand{0.10f, 0.20f, 0.45f, 1};

Place box(float x, float y, float w, float h) { return Place{{0, 0}, {0, 0}, {x, y}, {w, h}, {0, 0}}; }

}  // namespace

Color MatchPackSlotView::TierColour(const std::string& packID) {
    const std::string tier = TimedPackCost::TierOf(packID);
    if (tier == "Bronze") return {0.80f, 0.50f, 0.20f, 1};
    if (tier == "Silver") return {0.75f, 0.77f, 0.82f, 1};
    if (tier == "Gold") return {0.95f, 0.78f, 0.15f, 1};
    if (tier == "Diamond") return {0.50f, 0.85f, 0.95f, 1};
    return {0.55f, 0.55f, 0.55f, 1};
}

MatchPackSlotView* MatchPackSlotView::Build(Transform* parent, std::int32_t slot, float x, float y, float w, float h) {
    auto* back = widgets::MakeImage(parent, "MatchPack" + std::to_string(slot), box(x, y, w, h), kSlotBack);
    auto* view = back->gameObject()->AddComponent<MatchPackSlotView>();
    view->keyID = slot;
    Transform* root = back->transform();
    const float packW = w * 0.6f, packH = h * 0.55f;
    const Place pack = Place::At({0.5f, 0.6f}, {packW, packH});
    const Place band = Place::Row(0.05f, 0.22f, w * 0.08f);

    auto* emptyImage = widgets::MakeImage(root, "Empty", Place::Fill(w * 0.08f), kEmpty);
    view->empty = emptyImage->gameObject();
    widgets::MakeText(emptyImage->transform(), "Text", Place::Row(0.4f, 0.6f), Translation::GetText("gvx-empty-slot"), 14,
                      {0.6f, 0.6f, 0.65f, 1});

    view->locked = widgets::MakeRect(root, "Locked", Place::Fill());
    view->lockedPack = widgets::MakeImage(view->locked->transform(), "PackImage", pack, kEmpty);
    auto* lockTap = widgets::MakeImage(view->locked->transform(), "Tap", band, kLockBand);
    widgets::MakeText(lockTap->transform(), "Text", Place::Fill(), Translation::GetText("gvx-tap-to-unlock"), 12, {1, 1, 1, 1});

    view->unlocking = widgets::MakeRect(root, "Unlocking", Place::Fill());
    view->unlockingPack = widgets::MakeImage(view->unlocking->transform(), "PackImage", pack, kEmpty);
    auto* timerBack = widgets::MakeImage(view->unlocking->transform(), "TimerBack", band, kTimerBand);
    view->timerText = widgets::MakeText(timerBack->transform(), "TimerText", Place::Fill(), "", 16, {1, 1, 1, 1},
                                        ui::TextAnchor::MiddleCenter, true);

    view->unlocked = widgets::MakeRect(root, "Unlocked", Place::Fill());
    view->unlockedPack = widgets::MakeImage(view->unlocked->transform(), "PackImage", pack, kEmpty);
    auto* claim = widgets::MakeImage(view->unlocked->transform(), "Tap", band, kClaimBand);
    widgets::MakeText(claim->transform(), "Text", Place::Fill(), Translation::GetText("gvx-tap-to-claim"), 12, {1, 1, 1, 1});

    view->show(Look::Empty);
    return view;
}

const std::string& MatchPackSlotView::TimerText() const { return timerText->text; }

void MatchPackSlotView::show(Look look) {
    look_ = look;
    empty->SetActive(look == Look::Empty);
    locked->SetActive(look == Look::Locked);
    unlocking->SetActive(look == Look::Unlocking);
    unlocked->SetActive(look == Look::Unlocked);
}

void MatchPackSlotView::InitPack(std::int32_t slot, const std::optional<TimedPack>& pack, bool, std::int64_t nowMs) {
    keyID = slot;
    pack_ = pack;
    if (!pack) {
        show(Look::Empty);
        return;
    }
    const Color tier = TierColour(pack->PackID);
    for (auto* image : {lockedPack, unlockingPack, unlockedPack}) image->color = tier;
    switch (TimedPackCost::GetTimedPackState(*pack, nowMs)) {
    case TimedPackState::Locked: show(Look::Locked); break;
    case TimedPackState::Opened: show(Look::Unlocked); break;
    case TimedPackState::Opening:
        show(Look::Unlocking);
        Tick(nowMs);
        break;
    }
}

bool MatchPackSlotView::Tick(std::int64_t nowMs) {
    if (!pack_ || look_ != Look::Unlocking) return false;
    if (TimedPackCost::CanOpenPack(*pack_, nowMs)) {
        show(Look::Unlocked);
        return true;
    }
    // The time left, without a sign.
    timerText->text = Helpers::FormatTime(TimeSpan::FromMilliseconds(-TimedPackCost::GetTimeLeftMs(*pack_, nowMs)));
    return false;
}

void DrawMatchPackSlots(const std::array<MatchPackSlotView*, 4>& views,
                        const std::map<std::int32_t, std::optional<TimedPack>>& slots, std::int64_t nowMs) {
    bool anotherUnlocking = false;
    for (const auto& [slot, pack] : slots)
        anotherUnlocking = anotherUnlocking || (pack && TimedPackCost::GetTimedPackState(*pack, nowMs) == TimedPackState::Opening);
    std::size_t i = 0;
    for (const auto& [slot, pack] : slots) {
        if (i == views.size()) break;
        views[i++]->InitPack(slot, pack, anotherUnlocking, nowMs);
    }
    for (; i < views.size(); ++i) views[i]->InitPack(static_cast<std::int32_t>(i), std::nullopt, anotherUnlocking, nowMs);
}

}  // namespace GVX
