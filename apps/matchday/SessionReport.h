#pragma once
// What a played session leaves behind for whoever checks it (the first
// session's test, ./dev first-session): the screens and modals reached in
// order, each match's score, trace hash, the user's pauses it held at and the
// user's answers the engine took, and the account as the backend
// sent it before the first match and after the last one. Written as one
// JSON document when the program ends.
#include <nlohmann/json.hpp>

#include <string>

namespace game {

class SessionReport {
public:
    explicit SessionReport(std::string file) : file_(std::move(file)) {}

    void Reached(const std::string& name) { report_["screens"].push_back(name); }
    void Match(int home, int away, const std::string& traceHash, int userPauses, int userAnswers);
    // The account as loaded now: the first call is "before", every later one "after".
    void Account();
    // Writes the document (nothing without a file).
    void Write() const;

private:
    std::string file_;
    nlohmann::json report_ = {{"screens", nlohmann::json::array()}, {"matches", nlohmann::json::array()}};
};

}  // namespace game
