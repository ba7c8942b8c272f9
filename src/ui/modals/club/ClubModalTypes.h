#pragma once
// Registers the club management modals' component types for the layout
// files and their option records with the modal stack (before it starts).
namespace GVX::ClubModalTypes {

void Register();

}  // namespace GVX::ClubModalTypes
