#pragma once
// The small overlay icon that marks an accepted tactics change and pending
// substitutions until the engine has put them into effect. Invisible in the
// tutorial match.
#include "platform/scene/Component.h"

class GameObject;
namespace ME::MatchdayEvent {
class TacticsImplemented;
class TacticsPending;
class TacticsResult;
}  // namespace ME::MatchdayEvent

namespace overlay {

class MatchdayTacticsIcon : public Component {
public:
    GameObject* TacticsPending = nullptr;
    GameObject* SubsPending = nullptr;

    void InitListeners();
    void OnTacticsResult(const ME::MatchdayEvent::TacticsResult& e);
    void OnPendingTactics(const ME::MatchdayEvent::TacticsPending& e);
    void OnTacticsImplemented(const ME::MatchdayEvent::TacticsImplemented& e);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace overlay
