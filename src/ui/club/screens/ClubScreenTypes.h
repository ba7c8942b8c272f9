#pragma once
// Registers the club's screens and their parts as component types of the
// layout files ("GVX." + the class name), so that the screen controller's
// change to a club screen makes it from its layout in "Screens/".
namespace GVX {

void RegisterClubScreenTypes();

}  // namespace GVX
