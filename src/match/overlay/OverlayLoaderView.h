#pragma once
// What the app's match loader drives of the overlay, answered by the real
// overlay: the clock text goes to the live clock's shared SetMatchTime
// action, animations and triggers to the overlay root's animator, and the
// named parts are shown, hidden and faded under the match canvas
// ("OverlayCanvasMatch"), and the overview panel's re-open check and
// changes-left label are the panel's. The rest stays as the headless
// loader view has it.
#include "match/loaders/AppMatchOverlay.h"

namespace overlay {

class OverlayLoaderView : public ME::AppMatchOverlay {
public:
    void Play(const std::string& animation) override;
    void SetTrigger(const std::string& trigger) override;
    void SetMatchTime(const std::string& text) override;
    void SetActive(const std::string& part, bool active) override;
    bool IsActive(const std::string& part) const override;
    void CheckOverviewForReenable() override;
    void ShowChangesRemaining(int count) override;
};

}  // namespace overlay
