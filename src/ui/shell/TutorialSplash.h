#pragma once
// The first-visit tutorial splash of a screen, screen group or modal: its
// title and description are the translations of "gvx-tut-splash-title-" and
// "gvx-tut-splash-description-" followed by the lower-case name, and its
// primary button runs the given action and then hides the splash.
#include <functional>
#include <string>

class GameObject;

namespace GVX {

void FillTutorialSplash(GameObject* splash, const std::string& name, std::function<void()> onPress);

}  // namespace GVX
