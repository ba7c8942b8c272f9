#pragma once
// Registers the shell's own component types for the layout files: screens
// and screen groups, bars, the toast, the tab strip and the modals, each by
// the name "GVX." + its class name.
namespace GVX::UiLayoutTypes {

void RegisterShellComponents();

}  // namespace GVX::UiLayoutTypes
