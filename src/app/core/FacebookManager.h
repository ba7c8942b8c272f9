#pragma once
// An empty component kept as the scene object "FacebookManager", which the
// account-switch reload destroys by name.
#include "platform/scene/Component.h"

namespace GVX {

class FacebookManager : public Component {};

}  // namespace GVX
