#pragma once
// The in-match records on the match connection: the pause records of the
// engine's interactions, the skip events, and the vector record of the
// inputs. Tactics and the inputs themselves travel through the engine's own
// connection form (see WireArgs.h).
#include "me/geometry/v3d.h"
#include "me/interaction/MatchInteractions.h"
#include "net/TZLSkipEvents.h"
#include "net/wire/WireCodec.h"

QS_DECLARE_WIRE_CODEC(ME::MatchInteractions::InteractionUnpause)
QS_DECLARE_WIRE_CODEC(ME::MatchInteractions::InteractionPauseActivation)
QS_DECLARE_WIRE_CODEC(ME::MatchInteractions::MatchPauseReady)
QS_DECLARE_WIRE_CODEC(TZLSkipEvent)
QS_DECLARE_WIRE_CODEC(TZLSkipUpdateEvent)
QS_DECLARE_WIRE_CODEC(ME::v3d::SerialisableV3D)
