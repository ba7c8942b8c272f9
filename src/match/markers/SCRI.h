#pragma once
// An empty component that the scenes' content carries; it does nothing
// when it starts or in any frame.
#include "platform/scene/Component.h"

class SCRI : public Component {};
