#pragma once
// The countdown to the shop's next renewal of its cosmetic products, as the
// club-items tab shows it: the time left on the server clock in the text on
// its own object, and while the renewal runs the shop's renewal message
// with a spinner under its "OverlayContainer/SpinnerRoot". It runs the
// shop's regeneration (CosmeticsRegeneration) against the game: the next
// renewal time from the backend's shop metadata, the connection check of
// the request framework, the renewal's two requests (the products, whose
// cosmetics replace the catalogue's, then the metadata). The countdown is
// stepped every frame by a routine of the runtime, so it goes on while the
// tab is hidden; enabling the tab starts it again, and it ends with the
// component. Without a renewal time in the metadata it shows nothing and
// renews nothing.
#include "economy/shop/CosmeticsRegeneration.h"
#include "platform/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <memory>

namespace ui {
class Text;
}

namespace GVX {

class UpdateCosmeticsTimer : public Component {
public:
    UpdateCosmeticsTimer() = default;
    // A copy (the screen made from its layout's template) starts afresh:
    // nothing of the original's countdown goes with it.
    UpdateCosmeticsTimer(const UpdateCosmeticsTimer& o) : Component(o) {}
    UpdateCosmeticsTimer& operator=(const UpdateCosmeticsTimer&) = delete;

    Handle<ui::Text> textComponent;
    Handle<Transform> spinnerRoot;
    Handle<GameObject> spinner;

    // The next renewal: the shop metadata's "shopRegenTimestampAdjusted", in
    // ms after the epoch (0 when the metadata holds none).
    static std::int64_t NextRegeneration();

    CosmeticsRegeneration* Regeneration() const { return regeneration_.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine countdown();
    void showSpinner(bool shown);
    void renew(std::function<void(bool)> done);

    std::unique_ptr<CosmeticsRegeneration> regeneration_;
    RoutineHandle running_;
    // Lives as long as the component: a renewal's reply after its end is dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace GVX
