#pragma once
// The component types the menus' layout files may name (see docs/ui.md):
// the UI toolkit's rectangles, canvases, groups, images, texts and buttons,
// translated labels and named button actions, and the screen, group, modal
// and bar components of the shell. Registered once, before the first layout
// is read.
namespace GVX::UiLayoutTypes {

void Register();

}  // namespace GVX::UiLayoutTypes
