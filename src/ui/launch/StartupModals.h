#pragma once
// The modals start-up shows before the menu shell exists (on the splash,
// while the sign-in and the customer record load): the server-failure
// modal with its retry and the version panel, each made from its own
// layout on one persistent canvas above the splash, dimming what is behind
// it. From the main scene on the shell's modal stack shows them. The same
// canvas holds the rate-the-app panel, which stands over the menus too.
#include <functional>
#include <string>

class GameObject;

namespace GVX {

namespace StartupModals {

// The server-failure modal ("Modals/ServerFailModal") with the message and
// a retry that closes it and then runs; a second failure replaces the first.
void ShowFailure(const std::string& message, std::function<void()> retry);
// The version panel ("Modals/VersionControlModal"); it stays until the app
// is left.
void ShowVersionPanel();
// Any layout there, under its dimming blocker, named `name`; none when the
// layout is missing.
GameObject* Open(const std::string& path, const std::string& name);
// Closes the modal of that name ("ServerFailModal") when it is open.
void Close(const std::string& name);
bool IsOpen(const std::string& name);

}  // namespace StartupModals
}  // namespace GVX
