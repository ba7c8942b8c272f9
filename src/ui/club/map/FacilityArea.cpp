/*
 * The area alone picks the screen, except for Clans, where membership decides; areas without a
 * case give None, which callers must check before changing screens.
 */
#include "ui/club/map/FacilityArea.h"

namespace GVX {

UIConstants::Screen ScreenByFacility(FacilityArea area, bool inClan) {
    using S = UIConstants::Screen;
    switch (area) {
        case FacilityArea::Training: return S::Facilities;
        case FacilityArea::Tactics: return S::Tactics;
        case FacilityArea::Exchange: return S::PlayerExchangeOptions;
        case FacilityArea::Clans: return inClan ? S::ClanHome : S::CreateJoinClan;
        default: return S::None;
    }
}

}  // namespace GVX
