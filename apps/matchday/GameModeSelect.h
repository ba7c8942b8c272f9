#pragma once
// The developer's way into the game (developer builds only): a window of
// the developer tools with three ways in. "Play" starts as usual; "New
// season test" plays as if a new season had started (the launch flow
// starts in NewSeasonDraft whatever the saved stage says); "Skip game
// state" plays without the launch flow (the landing screen at once). Each
// then loads the splash, which signs in and goes on to the networking root
// scene. The two flags hold for the rest of the process.
#include <functional>
#include <string>

namespace game {

class GameModeSelect {
public:
    static constexpr const char* SceneName = "GameModeSelect";
    // Shows the window; `shown` announces it ("GameModeSelectScreen").
    static void Show(const std::function<void(const std::string&)>& shown);
    // The window while it shows (inside a frame of the developer tools'
    // layer); its buttons are marked "mode.Play", "mode.NewSeason" and
    // "mode.Skip".
    static void Draw();
    static bool Showing();
};

}  // namespace game
