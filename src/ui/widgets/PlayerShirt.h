#pragma once
// Marks the object that shows a player's shirt in a template; it has no
// behaviour of its own.
#include "platform/scene/Component.h"

class PlayerShirt : public Component {};
