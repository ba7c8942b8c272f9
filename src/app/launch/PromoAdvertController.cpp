/*
 * Sets up the advert holder on waking, unless ClaimInstance refuses this copy.
 */
#include "app/launch/PromoAdvertController.h"

namespace GVX {

void PromoAdvertController::Awake() {
    if (!ClaimInstance()) return;
    promoAdverts.clear();
    promoAdInteractionManager = std::make_unique<PromoAdvertInteractionManager>();
}

}  // namespace GVX
