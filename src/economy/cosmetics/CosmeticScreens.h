#pragma once
// Makes the cosmetic modals known to the menu shell before it starts: their
// component types (named in their layouts in data/Modals) and their option
// records, which the modal stack then opens on the app bus; and the stadium
// screen's chooser, which opens the stadium cosmetic modal for a slot.
namespace GVX::CosmeticScreens {

void Register();

}  // namespace GVX::CosmeticScreens
