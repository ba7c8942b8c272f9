#pragma once
// An empty component kept as a scene object: no fields, no behaviour.
#include "platform/scene/Component.h"

namespace GVX::AppleSignInAuth {

class AppleSignInAuth : public Component {};

}  // namespace GVX::AppleSignInAuth
