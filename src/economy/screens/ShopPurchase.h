#pragma once
// The purchase record behind a shop tile: the offer's id, name, cash price
// and picture, and the cash purchase each kind of offer makes its own way.
#include "platform/scene/Handle.h"

#include <cstdint>
#include <string>

namespace ui {
class Image;
}

namespace GVX {

class ShopPurchase {
public:
    std::int32_t PackID = 0;
    std::string PurchaseName;
    std::int64_t CashCost = 0;
    Handle<ui::Image> ProductImage;

    virtual ~ShopPurchase() = default;
    // Buys the offer with cash.
    virtual void CashServerCall() = 0;
    // The cash price with thousands separators and no decimals.
    std::string CashCostString() const;
};

}  // namespace GVX
