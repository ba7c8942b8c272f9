#pragma once
// The four timed match-pack slots as the landing screen shows them: each
// slot view shows one of four looks ("Empty", "Locked", "Unlocking" with
// its countdown, "Unlocked") for the pack in its slot on the server clock,
// the pack in its tier's colour. Built from code parts under a parent; the
// slots are redrawn from the account's timed packs.
#include "app/records/TimedPack.h"
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class GameObject;
class Transform;

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace GVX {

class MatchPackSlotView : public Component {
public:
    enum class Look { Empty, Locked, Unlocking, Unlocked };

    // The parts of a slot view under `parent`, in `rect` of it (x, y, w, h in canvas units).
    static MatchPackSlotView* Build(Transform* parent, std::int32_t slot, float x, float y, float w, float h);

    // The colour a pack of this ID is drawn in, by its tier (the ID's first field).
    static Color TierColour(const std::string& packID);

    // Binds the slot's pack (none: empty) on the server clock.
    void InitPack(std::int32_t slot, const std::optional<TimedPack>& pack, bool anotherPackUnlocking, std::int64_t nowMs);
    // Advances the countdown of an unlocking pack; true when it has just become openable.
    bool Tick(std::int64_t nowMs);

    Look CurrentLook() const { return look_; }
    const std::string& TimerText() const;
    std::int32_t keyID = 0;

    GameObject* empty = nullptr;
    GameObject* locked = nullptr;
    GameObject* unlocking = nullptr;
    GameObject* unlocked = nullptr;
    ui::Image* lockedPack = nullptr;
    ui::Image* unlockingPack = nullptr;
    ui::Image* unlockedPack = nullptr;
    ui::Text* timerText = nullptr;

private:
    void show(Look look);
    std::optional<TimedPack> pack_;
    Look look_ = Look::Empty;
};

// Draws the account's four slots into the views: the i-th slot by the i-th view.
void DrawMatchPackSlots(const std::array<MatchPackSlotView*, 4>& views,
                        const std::map<std::int32_t, std::optional<TimedPack>>& slots, std::int64_t nowMs);

}  // namespace GVX
