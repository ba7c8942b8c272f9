#pragma once
// App-bus signal: the account's unopened packs changed (a pack was bought).
#include "app/events/EventBase.h"

namespace GVX {

class PackValueChanged : public EventBase {};

}  // namespace GVX
