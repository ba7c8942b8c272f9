#pragma once
// What the request framework asks of the screens and modals, which come
// later: the loading spinner, the switch to the maintenance screen and the
// toast, and the local notifications of finished timers. Each is a hook the UI installs; the headless defaults show nothing
// and only count, so a host without screens still runs every request.
#include "app/records/UIConstants.h"

#include <functional>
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
};

}  // namespace GVX
