#pragma once
// The team snapshot and the player records on the match connection: every
// field in declaration order, a derived record's own fields before its
// base's (the badge's ID before the colour record's id), the attribute set
// as its 35 floats.
#include "net/wire/TeamData.h"
#include "net/wire/WireCodec.h"

QS_DECLARE_WIRE_CODEC(GVX::TeamData)
QS_DECLARE_WIRE_CODEC(GVX::TeamBadgeData)
QS_DECLARE_WIRE_CODEC(GVX::TeamKitData)
QS_DECLARE_WIRE_CODEC(GVX::TeamBannerData)
QS_DECLARE_WIRE_CODEC(GVX::TeamStadiumData)
QS_DECLARE_WIRE_CODEC(GVX::TeamStadiumPieces)
QS_DECLARE_WIRE_CODEC(GVX::TeamTacticsData)
QS_DECLARE_WIRE_CODEC(GVX::Player)
QS_DECLARE_WIRE_CODEC(GVX::PlayerData)
QS_DECLARE_WIRE_CODEC(GVX::TrainingDrill)
QS_DECLARE_WIRE_CODEC(GVX::PlayerAttributes)
