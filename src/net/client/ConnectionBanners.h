#pragma once
// The two connection banners of an online match, as state and text (the
// match view draws them where it has a scene): DisconnectionUI on the client
// whose opponent dropped, counting down the server's reconnection window and
// reporting the return; ReconnectingUI on the client that rejoined, with the
// catch-up progress. Texts go through the app's translation; the banners are
// per thread, like the match they belong to.
#include <functional>
#include <string>

class DisconnectionUI {
public:
    enum class CurrentDisconnectionState { None = 0, WaitingForReconnection = 1, SyncingWithMatch = 2 };

    static thread_local CurrentDisconnectionState disconnectionState;
    // Whether the match scene has a banner; without one every operation
    // does nothing.
    static thread_local bool present;
    static thread_local bool shown;
    static thread_local std::string text;
    static thread_local int prevFrameStateCount;

    // Only while waiting: shows "<gvx-reconnect>(time/total)".
    static void SetTime(float time, float totalTime, int savedStates);
    // Only while syncing: shows "Opponent reconnected...".
    static void SetPlayerReconnected();
    // In any state: shows "Opponent reconnected...".
    static void OnMatchResumed();
    // Each frame: while waiting, a new engine state hides the banner and
    // ends the wait.
    static void Update(int savedStates);
    static void Reset();
};

class ReconnectingUI {
public:
    static thread_local bool present;
    static thread_local bool DisplayingMessage;
    static thread_local std::string text;

    static void Display() {
        if (present) DisplayingMessage = true;
    }
    static void Hide() { DisplayingMessage = false; }
    // "tzl-syncing-match" with its {progress} as one decimal ("5.0").
    static std::string GetReconnectMessageText(float progressPercent);
    // Each frame while shown: refreshes the text, hides once caught up.
    static void Update(bool catchingUp, float progressPercent);
};

// The translation the banners use; the key wrapped in "###" when none is installed.
namespace ConnectionBannerText {
extern thread_local std::function<std::string(const std::string&)> translate;
std::string Get(const std::string& key);
}  // namespace ConnectionBannerText
