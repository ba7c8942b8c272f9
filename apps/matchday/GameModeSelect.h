#pragma once
// The developer's way into the game (developer builds only): a window of
// the developer tools with three ways in. "Play" starts as usual; "New
// season test" plays as if a new season had started (the launch flow
// starts in NewSeasonDraft whatever the saved stage says); "Skip game
// state" plays without the launch flow (the landing screen at once). Each
// then loads the splash, which signs in and goes on to the networking root
// scene. The two flags hold for the rest of the process.
//
// While the window shows first, its spinner turns and its buttons are
// hidden: the asset service fetches the card, kit and badge sprite sheets
// one after another, and the buttons show once all are there. A fetch that
// fails leaves them hidden, with the reason in the window and the log.
#include "platform/AsyncOperation.h"

#include <array>
#include <functional>
#include <string>

namespace game {

class GameModeSelect {
public:
    static constexpr const char* SceneName = "GameModeSelect";
    // The asset keys fetched, in this order. The two card templates are
    // made in code where the interface installs their makers (the asset
    // service's card template makers) and need no fetch there; the others
    // are labels of the catalogue (its placeholder sheets).
    static constexpr std::array<const char*, 10> DependencyKeys = {
        "NameplateSpriteSheet",       "SmallPlayerCard", "LargePlayerCard", "LargePlayerCardSpriteSheet",
        "SmallPlayerCardSpriteSheet", "KitSpriteSheet1", "KitSpriteSheet2", "KitSpriteSheet3",
        "BadgeSpriteSheet1",          "BadgeSpriteSheet2"};

    // Shows the window and starts the fetch; `shown` announces it
    // ("GameModeSelectScreen").
    static void Show(const std::function<void(const std::string&)>& shown);
    // The window while it shows (inside a frame of the developer tools'
    // layer); its buttons are marked "mode.Play", "mode.Settings",
    // "mode.NewSeason" and "mode.Skip", the spinner "mode.Spinner".
    static void Draw();
    static bool Showing();
    static bool ButtonsShown();
    static bool SpinnerShown();
    // Why the fetch failed; empty while it runs and after it succeeded.
    static const std::string& Failure();

    // Lets the assets nothing references go and forgets the downloads, then
    // fetches the keys one after another, each awaited before the next.
    // Fails at the first key that does not download (naming it).
    static AsyncOperation DownloadAddressableDependencies();
};

}  // namespace game
