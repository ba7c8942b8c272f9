#pragma once
// The overlay's answer to the scene controller's panel seam: the overview
// panel opens and closes as the controller asks, and its tactics tab is
// forced open when a sending-off must be answered; a break's tactics stop
// is the half-time controller's. The requests are also
// noted as the headless panels note them.
#include "match/scene/MatchOverlayPanels.h"

namespace overlay {

class OverlayPanels : public ME::MatchOverlayPanels {
public:
    void ShowOverview() override;
    void HideOverview() override;
    void ForceTacticsTabOpen() override;
    // The half-time controller runs the break's stop.
    void StartHalfTime() override;
};

}  // namespace overlay
