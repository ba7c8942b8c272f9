#pragma once
// The two starts of a draft, heard on the app bus by the draft points screen
// while it is in front: a new user's first draft, or a seasonal one (the way
// in that the developer tab takes).
#include "app/events/EventBase.h"

namespace GVX {

class OnFirstDraftPurchase : public EventBase {};
class OnSeasonDraftPurchase : public EventBase {};

}  // namespace GVX
