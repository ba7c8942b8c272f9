/*
 * Requests the daily objectives and looks in the reply for an error alone, which it shows as a
 * toast; a reply without one is left untouched here.
 */
#include "app/backend/requests/GetDailyObjectives.h"

#include "app/backend/ServerCallServices.h"

namespace GVX {

GetDailyObjectives::GetDailyObjectives() { dataTitle = AjaxRequest::DataTitles::GetDailyObjectives; }

void GetDailyObjectives::ServerCallBack(const json& reply) {
    const auto data = reply.find("data");
    if (data == reply.end() || !data->is_object()) return;
    const auto error = data->find("error");
    if (error == data->end()) return;
    ServerCallServices::ShowToast(error->is_string() ? error->get<std::string>() : error->dump());
}

}  // namespace GVX
