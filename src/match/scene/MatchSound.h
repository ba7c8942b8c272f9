#pragma once
// The seam of the match's sound: the background music and the crowd and
// ball sounds that follow the match on display. The scene controller
// registers itself at the start, has it updated every frame the match is
// stepped, and pauses it with the viewer's pause. The sound subsystem
// installs the one that plays; the headless default plays nothing and
// notes what it was asked, in order (for the tests and the developer overlay).
#include <string>
#include <vector>

namespace ME {

class MatchSceneController;
class cSoccerEngine;

class MatchSound {
public:
    virtual ~MatchSound() = default;

    // The background music is loaded and the sound hears the controller and
    // its engine; enabled: the viewer's sound choice.
    virtual void RegisterSeController(MatchSceneController& controller, cSoccerEngine& engine, bool enabled);
    virtual void UpdateSound();
    virtual void SoundPause();
    virtual void SoundUnPause();
    bool soundEnabled() const { return soundEnabled_; }

    // What was asked, in order ("register on", "pause", "unpause"); the
    // frames' updates are counted instead.
    const std::vector<std::string>& asked() const { return asked_; }
    int updates() const { return updates_; }
    bool paused() const { return paused_; }

protected:
    bool soundEnabled_ = true;

private:
    std::vector<std::string> asked_;
    int updates_ = 0;
    bool paused_ = false;
};

}  // namespace ME
