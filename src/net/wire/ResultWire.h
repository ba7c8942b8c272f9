#pragma once
// The match result and the records inside it on the match connection, every
// field in declaration order.
#include "net/wire/ResultData.h"
#include "net/wire/WireCodec.h"

QS_DECLARE_WIRE_CODEC(GVX::ResultData)
QS_DECLARE_WIRE_CODEC(GVX::MatchReward)
QS_DECLARE_WIRE_CODEC(BaseTimePack)
QS_DECLARE_WIRE_CODEC(GVX::DivisionUpdate)
QS_DECLARE_WIRE_CODEC(GVX::BattlePassData)
QS_DECLARE_WIRE_CODEC(GVX::BPXPDetailed)
