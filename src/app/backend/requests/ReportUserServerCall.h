/*
 * Declares a report whose details are all given at construction and kept as public fields.
 */
#pragma once
// Reports a clan member for offensive chat.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class ReportUserServerCall : public ServerCall {
public:
    ReportUserServerCall(std::string offenderUid, std::string messageContent, std::int32_t clanID);

    // The three values are read when the request is set up, so a change made before then is sent.
    std::string OffenderUid;
    std::string MessageContent;
    std::int32_t ClanID;

    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
