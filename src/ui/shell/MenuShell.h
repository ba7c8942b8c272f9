#pragma once
// Builds the menu shell of the main scene: the fixed layout "Screens/MenuShell"
// (the game, overlay and background canvases with the screen container, the
// top and bottom bars, the modal panel and the toast), the event system, and
// the controller object with the screen controller, the modal stack and the
// animation controller; and installs the shell into the app core's screen,
// modal, spinner and toast hooks and the UI root's template loaders.
// Uninstall puts the hooks back.
class GameObject;

namespace GVX::MenuShell {

// The controller object; null (with the reason logged) when the layout is
// missing.
GameObject* Create();
void InstallHooks();
void UninstallHooks();

}  // namespace GVX::MenuShell
