#pragma once
// One row of the clan search results: the clan's badge, name, member count
// and games requirement, and its join button, which runs the join checks
// (season-pass level, matches played) before the hub is asked to join.
#include "clans/hub/ClanRecords.h"
#include "platform/scene/GameObject.h"

namespace GVX {

class ClanSearchContainer : public Component {
public:
    ClanData clanData;

    void InitContainer(const ClanData& clan);
    void OnJoinClanClicked();
};

}  // namespace GVX
