/*
 * Stores the callback and leaves dataTitle as the base class has it.
 */
#include "app/backend/requests/UpdateRole.h"

namespace GVX {

UpdateRole::UpdateRole(std::function<void(const std::any&)> callback) { UpdateUICallback = std::move(callback); }

}  // namespace GVX
