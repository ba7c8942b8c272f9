#pragma once
// A marker component of billboard objects in the scenes' content; it does
// nothing in any frame.
#include "platform/scene/Component.h"

class BillboardObject : public Component {};
