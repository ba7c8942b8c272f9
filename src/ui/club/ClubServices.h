#pragma once
// What the club's logic needs of the program around it: the account, the
// app event bus, the toast, the profile save and analytics. The club logic
// is headless; the game installs its own services (the controller's bus,
// the toast of the screen controller, the save-user-profile request) and a
// test installs its own account over a customer record of its own.
#include "app/account/GVXAccount.h"
#include "app/events/EventManager.h"

#include <functional>
#include <memory>
#include <string>

namespace GVX {

struct ClubServices {
    GVXAccount* account = nullptr;
    EventManager* events = nullptr;
    // Shows a toast text (not overriding one that shows); without one the
    // menu shell's toast shows it.
    std::function<void(const std::string&)> showToast;
    // Sends the save-user-profile request; the event, when given, follows a
    // successful reply.
    std::function<void(std::shared_ptr<EventBase>)> saveProfile;
    // Logs an analytics event without parameters.
    std::function<void(const std::string&)> logEvent;
    // Logs an error for developers.
    std::function<void(const std::string&)> logError;

    // The services in use: the installed ones, else the app's account and
    // the app controller's bus (a bus of the club's own before there is
    // one), with hooks that do nothing.
    static ClubServices& Current();
    static void Install(ClubServices services);

    GVXAccount& Account() const;
    EventManager& Events() const;
    // Shows the text through the installed hook, else the screen controller's toast.
    void Toast(const std::string& text) const;
    void Save(std::shared_ptr<EventBase> event = nullptr) const { if (saveProfile) saveProfile(std::move(event)); }
    void Log(const std::string& name) const { if (logEvent) logEvent(name); }
    void Error(const std::string& text) const { if (logError) logError(text); }
};

}  // namespace GVX
