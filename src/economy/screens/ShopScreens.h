#pragma once
// Makes the shop's screens and modals known to the menu shell before it
// starts: their component types, named in their layouts in data/ScreenGroups
// and data/Modals (the modal stack already opens the sale modal from its
// record), and the tabs' purchase confirmations, which the modal stack opens
// from their records. It also makes the landing screen's timed slots the
// match-pack views, whose two modals open from their records.
namespace GVX::ShopScreens {

void Register();

}  // namespace GVX::ShopScreens
