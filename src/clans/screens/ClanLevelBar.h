#pragma once
// The clan's level and experience in the clan home screen: "Level" and the
// level, the experience against the next level's total, and the bar's fill.
#include "platform/scene/GameObject.h"

namespace GVX {

class ClanLevelBar : public Component {
public:
    void Refresh();

protected:
    void Start() override { Refresh(); }
};

}  // namespace GVX
