#pragma once
// What the offline tactics countdown shows and opens on the overview panel
// and the minimap: the pause timer (the seconds left), the minimap's player
// markers and the overview tab. The overview panel installs the one that
// shows them; the headless default notes what it was asked, in order (for
// the tests and the developer overlay).
#include <memory>
#include <string>
#include <vector>

namespace overlay {

class TacticsPauseView {
public:
    virtual ~TacticsPauseView() = default;

    virtual void ShowPauseTimer(int seconds);
    virtual void HidePauseTimer();
    virtual void ShowMinimapMarkers();
    // The overview tab's open action ("OVERVIEW" of the "Overview_GVX" tabs).
    virtual void OpenOverviewTab();

    // "timer <n>", "hide timer", "markers", "overview tab".
    const std::vector<std::string>& asked() const { return asked_; }

    static TacticsPauseView& Current();
    // Installs another view; none: back to the headless default.
    static void Install(std::shared_ptr<TacticsPauseView> view);

private:
    std::vector<std::string> asked_;
};

}  // namespace overlay
