#pragma once
// What the request framework asks of the screens and modals, which come
// later: the loading spinner, the switch to the maintenance screen and the
// toast, and the local notifications of running and finished timers. Each
// is a hook the UI or the notification service installs; the headless
// defaults show nothing and only count, so a host without screens still runs
// every request.
#include "app/records/UIConstants.h"

#include <functional>
#include <optional>
#include <string>

namespace GVX {

struct ServerCallServices {
    static inline std::function<void()> ShowSpinner = [] {};
    static inline std::function<void()> HideSpinner = [] {};
    static inline std::function<void(UIConstants::Screen)> ChangeScreen = [](UIConstants::Screen) {};
    static inline std::function<void(const std::string&)> ShowToast = [](const std::string&) {};
    // Withdraws the scheduled local notification of the given type (101: the
    // training facility upgrade, 102: the stadium upgrade).
    static inline std::function<void(int)> CancelNotification = [](int) {};
    // Schedules a local notification of the given type in so many seconds,
    // with its translated title and text and the screen a tap opens (102:
    // the stadium upgrade, opening the facilities screen).
    static inline std::function<void(int seconds, const std::string& title, const std::string& text, int type,
                                     std::optional<UIConstants::Screen> screen)>
        ScheduleNotification = [](int, const std::string&, const std::string&, int, std::optional<UIConstants::Screen>) {};
    // Schedules the free pack's reminder again from the account's free-pack
    // time, after a free pack was opened.
    static inline std::function<void()> ScheduleFreePack = [] {};
};

}  // namespace GVX
