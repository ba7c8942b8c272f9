#pragma once
// Registers the start-up's screens and modals as component types of the
// layout files: the splash's canvas, the launch loading screen, the version
// panel, the first pack's contents, the tutorial holder and the rate-the-app panel. Call it before
// the splash starts.
namespace GVX::LaunchScreenTypes {

void Register();

}  // namespace GVX::LaunchScreenTypes
