#pragma once
// What the app match loader drives of the app's match overlay and menus:
// the overlay's animations and triggers, the clock text, the visibility and
// opacity of named overlay parts, toasts, the interaction countdown bars,
// and the launch flow that leads back to the menu after a match. The match
// overlay (subsystem 10) and the launch flow replace it when they land; this
// headless default only remembers what it was asked, so the loader runs in
// tools and tests without a window.
#include "platform/Color.h"

#include <map>
#include <string>
#include <vector>

namespace ME {

// The overlay parts the loader shows, hides or fades.
namespace OverlayPart {
inline constexpr const char* TacticsScreen = "TacticsScreen";
inline constexpr const char* OverviewScreen = "OverviewScreen";
inline constexpr const char* BackgroundElements = "BackgroundElements";
inline constexpr const char* SkipOverlay = "SkipOverlay";
inline constexpr const char* PenaltyScore = "MatchDayTopPanel/ScorePanel/pen";
inline constexpr const char* TacticsButton = "MatchControls/Tactics";
inline constexpr const char* ClockText = "ScorePanel/Time";
inline constexpr const char* HalfTimeString = "ScorePanel/HalfTimeString";
inline constexpr const char* AggregateScore = "ScorePanel/agg";
inline constexpr const char* ExtraTimeString = "ScorePanel/ExtraTimeString";
inline constexpr const char* ExtraHalfTimeString = "ScorePanel/ExtraHalfTimeString";
inline constexpr const char* Overlay = "MatchOverlay";
}  // namespace OverlayPart

// The app's game states the loader switches to after a match.
enum class PostMatchFlow { PostMatch = 3, PostFriendlyMatch = 11 };

class AppMatchOverlay {
public:
    virtual ~AppMatchOverlay() = default;

    // Loads the match UI onto the match canvas.
    virtual void Load(void* canvas) { loadedCanvas = canvas; ++loads; }
    // Switches the overlay's animator to a state.
    virtual void Play(const std::string& animation) { animations.push_back(animation); }
    virtual void SetTrigger(const std::string& trigger) { triggers.push_back(trigger); }
    virtual void SetMatchTime(const std::string& text) { matchTime = text; }
    virtual void SetActive(const std::string& part, bool active) { this->active[part] = active; }
    virtual bool IsActive(const std::string& part) const;
    virtual void SetOpacity(const std::string& part, float opacity) { opacities[part] = opacity; }
    // The overview panel re-opens itself if it may.
    virtual void CheckOverviewForReenable() { ++overviewChecks; }
    virtual void ShowChangesRemaining(int count) { changesRemaining = count; }
    // Marks a tab of the side bar's tab strip selected (and shows the minimap's markers).
    virtual void SelectTab(const std::string& tab) { selectedTabs.push_back(tab); }
    // A toast, unless one is already showing.
    virtual void ShowToast(const std::string& text) { toasts.push_back(text); }
    virtual void SetCountdownColours(Color home, Color away) { countdownColours = {home, away}; }
    // The launch flow re-subscribes its listeners and switches to the state.
    virtual void SwitchFlow(PostMatchFlow flow) { flows.push_back(flow); }

    void* loadedCanvas = nullptr;
    int loads = 0;
    std::vector<std::string> animations, triggers, toasts, selectedTabs;
    std::string matchTime;
    std::map<std::string, bool> active;
    std::map<std::string, float> opacities;
    int overviewChecks = 0;
    int changesRemaining = -1;
    std::vector<Color> countdownColours;
    std::vector<PostMatchFlow> flows;
};

}  // namespace ME
