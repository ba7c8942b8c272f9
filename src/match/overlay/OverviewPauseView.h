#pragma once
// The overview panel's answer to what the offline tactics countdown shows:
// the pause timer on the panel, the minimap's player markers and the
// overview tab forced open. Installed by the overview panel while it lives.
#include "match/overlay/TacticsPauseView.h"

namespace overlay {

class OverviewPauseView : public TacticsPauseView {
public:
    void ShowPauseTimer(int seconds) override;
    void HidePauseTimer() override;
    void ShowMinimapMarkers() override;
    void OpenOverviewTab() override;
};

}  // namespace overlay
