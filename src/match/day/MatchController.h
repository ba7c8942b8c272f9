#pragma once
// What the match day's loaders reach of the match scene controller: its
// set-up, its engine and the rebuild of the player models. The scene
// controller implements it; tests use a stand-in. A controller that is gone
// (destroyed with its scene) is told apart by its life token expiring.
#include <memory>

namespace ME {

class cSoccerEngine;

class MatchController {
public:
    virtual ~MatchController() = default;
    // Starts the controller's set-up (engine, kits, the start sequence).
    virtual void StartSeController() = 0;
    // The match engine, once the set-up has created it; none before.
    virtual cSoccerEngine* SoccerEngine() = 0;
    // Rebuilds the player models from the engine's line-ups.
    virtual void UpdatePlayerVisuals() {}
    // Whether the viewer watches without highlights (fast mode).
    virtual bool HighlightModeNone() const { return false; }
    // The period (0 first half ...) and the engine-state code of what the
    // viewer is shown; 0 and 0 before there is anything to show.
    virtual int ShownPeriod() const { return 0; }
    virtual int ShownEngineState() const { return 0; }
    // Which break the open tactics stop is: half time, before extra time, in extra time.
    struct BreakStops {
        bool halfTime = false, extraTime = false, extraHalfTime = false;
    };
    virtual BreakStops ShownBreakStops() const { return {}; }
    // The server ended a tactics pause: the engine may run on.
    virtual void ServerPauseDone() {}

    // Expires when this controller is destroyed.
    std::weak_ptr<const void> LifeToken() const { return life_; }

private:
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace ME
