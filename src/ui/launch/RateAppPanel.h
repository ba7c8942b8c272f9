#pragma once
// The rate-the-app panel as drawn ("Modals/RateAppModal"): five white stars
// that turn gold up to the one tapped, then a rate button that sends a
// rating above three to the store page; "don't ask again" stores that
// wish, "remind me later" only closes it. It stands over whatever shows.
namespace GVX::RateAppPanel {

constexpr const char* Name = "RateAppModal";

// Opens the panel (again, when it is open); false when its layout is missing.
bool Show();
void Close();

}  // namespace GVX::RateAppPanel
