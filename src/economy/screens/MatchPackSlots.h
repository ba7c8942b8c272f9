#pragma once
// The view of one timed match-pack slot on the landing screen (MatchPack):
// one of four looks ("Empty", "Locked", "Unlocking" with its countdown,
// "Unlocked") for the pack in its slot on the server clock, the pack in its
// tier's colour, and the slot's tap: a locked pack starts its timer through
// the backend (or, while another pack unlocks, opens the slot's modal), an
// unlocking one opens the slot's modal, a ready one is claimed from the
// backend and shown in the pack opening. The backend decides every timer,
// price and content; the view only shows them. Built from code parts, either
// inside a slot object of the landing's layout or under any parent.
#include "app/records/TimedPack.h"
#include "platform/Color.h"
#include "platform/scene/Component.h"
#include "ui/club/landing/LandingPackSlot.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

class GameObject;
class Transform;

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace GVX {

class UpdateTranslations;

class MatchPack : public Component, public LandingPackSlot {
public:
    enum class Look { Empty, Locked, Unlocking, Unlocked };
    // What a tap on the slot does now.
    enum class TapAction { None, StartTimer, OpenModal, Claim, SquadFullToast };

    // A slot view with a backing of its own under `parent`, in the rectangle
    // (x, y, w, h in canvas units).
    static MatchPack* Build(Transform* parent, std::int32_t slot, float x, float y, float w, float h);
    // The slot view inside a slot object of a layout: its looks fill the
    // object, which becomes the slot's button; the layout's own pack face
    // ("Pack") is put away and its "Empty" text kept as the empty look's.
    static MatchPack* Attach(GameObject* slotObject, std::int32_t slot);
    // Makes the landing screen's slots these views.
    static void InstallOnLanding();

    // The colour a pack of this ID is drawn in, by its tier (the ID's first field).
    static Color TierColour(const std::string& packID);
    // The server clock, in ms after the Unix epoch.
    static std::int64_t Now();

    // Binds the slot's pack (none: empty) on the server clock.
    void InitPack(std::int32_t key, const std::optional<TimedPack>& pack, bool anotherPackUnlocking) override;
    void InitPack(std::int32_t key, const std::optional<TimedPack>& pack, bool anotherPackUnlocking, std::int64_t nowMs);
    // The timer routine's step: the countdown of an unlocking pack; true when
    // it has just become openable (the slots are then asked to redraw).
    bool Tick(std::int64_t nowMs);
    // The slot's tap.
    void OnTap();
    // The reply of a claim or an opening: the pack opening shows it, then the
    // slots and the balances redraw.
    static void OpenedTimedPack(const std::any& result, const std::string& packType);
    // The reply of a claim or an opening of a slot: its reminder cancelled,
    // then OpenedTimedPack.
    static std::function<void(const std::any&, const std::string&)> OpenedCallback(std::int32_t slot);

    void PlayArrival() override;
    bool ArrivalPlaying() const override { return arrivalLeft_ > 0; }

    Look CurrentLook() const { return currentPackState; }
    TapAction CurrentTapAction() const { return tapAction_; }
    const std::string& TimerText() const;
    const std::optional<TimedPack>& Pack() const { return pack; }

    std::optional<TimedPack> pack;
    std::int32_t keyID = 0;
    Look currentPackState = Look::Empty;
    GameObject* empty = nullptr;
    GameObject* locked = nullptr;
    GameObject* unlocking = nullptr;
    GameObject* unlocked = nullptr;
    ui::Image* lockedPack = nullptr;
    ui::Image* unlockingPack = nullptr;
    ui::Image* unlockedPack = nullptr;
    ui::Text* emptyText = nullptr;
    ui::Text* lockedTapText = nullptr;
    ui::Text* unlockedTapText = nullptr;
    ui::Text* timerText = nullptr;
    ui::Image* arrival = nullptr;
    ui::Button* button = nullptr;

    // Seconds the arrival effect lasts.
    static constexpr float ArrivalSeconds = 1.2f;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static MatchPack* buildLooks(GameObject* root, std::int32_t slot, float w, float h, ui::Text* layoutEmpty);
    void show(Look look);
    void writeTexts(const UpdateTranslations&);
    void startTimer();
    void claim();
    void openModal();
    bool timerRunning_ = false;
    bool listening_ = false;
    TapAction tapAction_ = TapAction::None;
    float arrivalLeft_ = 0;
};

// Draws the account's slots into the views: the i-th slot by the i-th view,
// the views past the slots empty.
void DrawMatchPackSlots(const std::array<MatchPack*, 4>& views,
                        const std::map<std::int32_t, std::optional<TimedPack>>& slots, std::int64_t nowMs);

}  // namespace GVX
