#pragma once
// What the menu shell asks of features that stand beside it: the tutorial
// registry (splashes and the tooltip buttons), the club map's flight back to
// its overview, the device's browser and clipboard, the support desk, and
// the menu music. Each is a hook its owner installs; the defaults keep the
// shell whole without them: no tutorials, the map's flight ends at once on
// the landing screen, the browser and clipboard record what they were given.
#include "app/records/UIConstants.h"

#include <functional>
#include <string>

namespace GVX {

struct ShellServices {
    static inline std::function<bool(UIConstants::Screen)> HasValidScreenTutorial = [](UIConstants::Screen) {
        return false;
    };
    static inline std::function<void(UIConstants::Screen, bool force)> ShowTutorialForScreen =
        [](UIConstants::Screen, bool) {};
    static inline std::function<void(UIConstants::Modal, bool automatic)> ShowTutorialForModal =
        [](UIConstants::Modal, bool) {};
    static inline std::function<bool(UIConstants::ScreenGroups)> HasValidGroupTutorial =
        [](UIConstants::ScreenGroups) { return false; };
    static inline std::function<void(UIConstants::ScreenGroups)> ShowTutorialForScreenGroup =
        [](UIConstants::ScreenGroups) {};

    // Hides the screens, flies the club map to its overview and then changes
    // to the landing screen as a back move. Default: the change at once.
    static std::function<void()> PanToMapOverview;

    // The browser opens a web address; the clipboard takes a text.
    static inline std::string lastOpenedUrl;
    static inline std::string clipboard;
    static inline std::function<void(const std::string&)> OpenURL = [](const std::string& url) { lastOpenedUrl = url; };
    static inline std::function<void(const std::string&)> CopyToClipboard = [](const std::string& t) { clipboard = t; };

    // The web host of the terms, privacy and help pages, and the feedback
    // channel's address (configuration).
    static inline std::string webHost = "https://localhost";
    static inline std::string helpDeskHost = "https://localhost";
    static inline std::string feedbackUrl = "https://localhost/feedback";

    // Starts or stops the menu music after the "Music" preference changed.
    static inline std::function<void()> LoadMenuMusic = [] {};

    static void Reset();
};

}  // namespace GVX
