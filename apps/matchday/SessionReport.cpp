/*
 * Collects the session as a JSON document in memory while it is played; nothing reaches the disk
 * until Write, which replaces the file's contents.
 */
#include "SessionReport.h"

#include "app/account/CustomerDataController.h"
#include "app/json/JsonFields.h"

#include <fstream>

namespace game {

void SessionReport::Match(int home, int away, const std::string& traceHash, int userPauses, int userAnswers) {
    // A 2-1 home win is stored both as the score "2-1" and as the numbers 2 and 1.
    report_["matches"].push_back({{"score", std::to_string(home) + "-" + std::to_string(away)},
                                  {"homeGoals", home},
                                  {"awayGoals", away},
                                  {"traceHash", traceHash},
                                  {"userPauses", userPauses},
                                  {"userAnswers", userAnswers}});
}

void SessionReport::Account() {
    const auto& holder = CustomerDataController::Instance().CustomerDataHolder;
    if (!holder) return;
    // Going through text gives the report its own copy, which later changes to the holder do not
    // touch.
    const auto record = nlohmann::json::parse(GVX::Json::Write(*holder).dump());
    // From the second call on the record lands in accountAfter, so a third call replaces the
    // second's.
    report_[report_.contains("accountBefore") ? "accountAfter" : "accountBefore"] = record;
}

void SessionReport::Write() const {
    if (file_.empty()) return;
    std::ofstream(file_) << report_.dump(1) << "\n";
}

}  // namespace game
