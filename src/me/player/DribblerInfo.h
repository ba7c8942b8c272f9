#pragma once
// The dribbler as every opponent of one dribble search compares with him:
// what he means to do and where he is and how he moves at the moment the
// search looks at, in his side's attacking frame.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/player/DribbleIntent.h"

namespace ME {

class cPlayer;

class DribblerInfo : public RefCounted {
public:
    DribbleIntent intent = DribbleIntent::ADVANCE;
    Ref<v3d> pos;
    Ref<v3d> vel;

    // The dribbler's position and velocity at the interval, mirrored for a
    // side attacking -x.
    DribblerInfo(cPlayer* dribbler, DribbleIntent intent_, int goalDirection, float interval);
};

}  // namespace ME
