/*
 * Stores the callback and sets no dataTitle of its own.
 */
#include "app/backend/requests/GetUserPermissions.h"

namespace GVX {

GetUserPermissions::GetUserPermissions(std::function<void(const std::any&)> callback) {
    UpdateUICallback = std::move(callback);
}

}  // namespace GVX
