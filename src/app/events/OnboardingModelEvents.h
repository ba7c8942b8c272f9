#pragma once
// The app events the onboarding screens send to the player-model scene:
// which screen shows (captain selection or club creation), and the badge
// and kit now chosen. The captain picked is `CaptainPlayerSelected`.
#include "app/events/EventBase.h"

#include <cstdint>

namespace GVX {

class PlayerModelSceneLoaded : public EventBase {
public:
    enum class ScreenModeModelType { CaptainSelection = 0, ClubCreation = 1 };
    explicit PlayerModelSceneLoaded(ScreenModeModelType type) : screenModeModelType(type) {}
    const ScreenModeModelType screenModeModelType;

protected:
    void DescribeFields(FieldList& f) const override {
        f("screenModeModelType", static_cast<std::int32_t>(screenModeModelType));
    }
};

class UpdateModelAppearance : public EventBase {
public:
    UpdateModelAppearance(std::int32_t badge, std::int32_t kit) : badgeID(badge), kitID(kit) {}
    const std::int32_t badgeID;
    const std::int32_t kitID;

protected:
    void DescribeFields(FieldList& f) const override {
        f("badgeID", badgeID);
        f("kitID", kitID);
    }
};

}  // namespace GVX
