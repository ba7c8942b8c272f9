#pragma once
// Registers the settings modal's developer tab for the layouts: the
// developer panel in a build with the developer tools, and an empty tab (no
// rows, no actions) in a build without them, so one settings layout serves
// both.
namespace GVX::UiLayoutTypes {

void RegisterDeveloperTab();

}  // namespace GVX::UiLayoutTypes
