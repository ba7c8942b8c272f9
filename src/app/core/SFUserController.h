#pragma once
// An empty component kept as a scene object: no fields, no behaviour.
#include "platform/scene/Component.h"

namespace GVX {

class SFUserController : public Component {};

}  // namespace GVX
