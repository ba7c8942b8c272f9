#include "economy/screens/ShopScreens.h"

#include "economy/screens/ShopHome.h"
#include "economy/screens/ShopSaleModal.h"
#include "economy/screens/ShopUIContainer.h"
#include "platform/scene/ComponentTypes.h"

namespace GVX::ShopScreens {

void Register() {
    if (!ComponentTypes::Has("GVX.ShopHome")) ComponentTypes::Register<ShopHome>("GVX.ShopHome");
    if (!ComponentTypes::Has("GVX.ShopUIContainer")) ComponentTypes::Register<ShopUIContainer>("GVX.ShopUIContainer");
    if (!ComponentTypes::Has("GVX.ShopSaleModal")) ComponentTypes::Register<ShopSaleModal>("GVX.ShopSaleModal");
}

}  // namespace GVX::ShopScreens
