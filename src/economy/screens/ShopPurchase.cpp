/*
 * Formats the price held in CashCost for display through the shared number helper.
 */
#include "economy/screens/ShopPurchase.h"

#include "app/core/Helpers.h"
#include "platform/ui/Image.h"

namespace GVX {

std::string ShopPurchase::CashCostString() const { return Helpers::FormatNumberString(CashCost); }

}  // namespace GVX
