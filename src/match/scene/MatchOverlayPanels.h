#pragma once
// The seam of the match overlay's panels that the scene controller shows and
// hides: the overview panel with the match statistics (shown while the
// viewer's pause holds, hidden again when it ends and when the match editor
// opens), the assistant panel's paused state (its click area works only
// while paused), the half-time sequence of a break's tactics stop, the
// match UI's tactics screen (and its tactics tab, forced open when a
// sending-off must be answered) and the match editor's screen. The
// overlay installs the one that shows them; the headless default shows
// nothing and notes what it was asked, in order (for the tests and the
// developer overlay).
#include <string>
#include <vector>

namespace ME {

class MatchOverlayPanels {
public:
    virtual ~MatchOverlayPanels() = default;

    virtual void ShowOverview();
    virtual void HideOverview();
    virtual void SetAssistantGamePaused(bool paused);
    // The wipe, the half-time cut-scene, then the tactics screen.
    virtual void StartHalfTime();
    virtual void ActivateTacticsScreen();
    virtual void ForceTacticsTabOpen();
    virtual void SetMatchEditScreenShown(bool shown);

    // What was asked, in order ("show overview", "hide overview",
    // "assistant paused", "assistant running", "half time", "tactics
    // screen", "tactics tab", "show editor", "hide editor").
    const std::vector<std::string>& asked() const { return asked_; }
    bool overviewShown() const { return overviewShown_; }

private:
    std::vector<std::string> asked_;
    bool overviewShown_ = false;
};

}  // namespace ME
