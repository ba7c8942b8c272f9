#pragma once
// The app events of the training ground: a training card used on a player,
// the cards a training run gave, a training card tapped, a run and a drill
// started, and the training-ground upgrade completed.
#include "app/events/EventBase.h"
#include "app/records/CardConstants.h"

#include <cstdint>
#include <map>

namespace GVX {

class TrainingCardCall : public EventBase {
public:
    CardConstants::TrainingCardID TrainingCardID{};
    std::int32_t PlayerId = -1;
    TrainingCardCall(CardConstants::TrainingCardID card, std::int32_t playerId) : TrainingCardID(card), PlayerId(playerId) {}
};

class TrainingCardEvent : public EventBase {
public:
    std::map<std::int32_t, std::int32_t> PackContents;
    explicit TrainingCardEvent(std::map<std::int32_t, std::int32_t> contents) : PackContents(std::move(contents)) {}
};

class OnTrainingCardClick : public EventBase {
public:
    CardConstants::TrainingCardID ID{};
    explicit OnTrainingCardClick(CardConstants::TrainingCardID id) : ID(id) {}
};

class TrainingRunEvent : public EventBase {};
class PostStartTraining : public EventBase {};
// The follow-up of the complete-training-upgrade request of the upgrade dialog.
class PostUpgradeTraining : public EventBase {};

}  // namespace GVX
