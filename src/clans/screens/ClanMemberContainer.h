#pragma once
// One row of the clan home screen's member list: the member's club name,
// translated role, division crest, name plate and online light; a tap opens
// the member's profile.
#include "clans/hub/ClanRecords.h"
#include "platform/Color.h"
#include "platform/scene/GameObject.h"

#include <memory>

namespace GVX {

class ClanMemberContainer : public Component {
public:
    static const Color kOnline, kOffline;

    std::shared_ptr<ClanMember> member;
    bool online = false;

    void UpdateClanMember(std::shared_ptr<ClanMember> shown);
    void SetOnline(bool on);
    void TranslateRole();
};

}  // namespace GVX
