/*
 * Keeps an ordered list of signal reactions and runs those that match a signal.
 */
#include "platform/anim/SignalReceiver.h"

int SignalReceiver::AddReaction(const std::string& signal, Response response) {
    reactions_.push_back({signal, std::move(response)});
    return Count() - 1;
}

std::string SignalReceiver::GetSignalAtIndex(int i) const {
    return i >= 0 && i < Count() ? reactions_[i].signal : std::string();
}

bool SignalReceiver::ChangeReactionAtIndex(int i, Response response) {
    if (i < 0 || i >= Count()) return false;
    reactions_[i].response = std::move(response);
    return true;
}

// Later reactions move down by one, so indices held by owners beyond i no longer fit.
void SignalReceiver::RemoveAtIndex(int i) {
    if (i >= 0 && i < Count()) reactions_.erase(reactions_.begin() + i);
}

void SignalReceiver::OnNotify(const std::string& signal) {
    // A response may change the list; walk a copy of the matching ones.
    std::vector<Response> due;
    // Empty responses are left out because calling one would throw. A reaction removed by an
    // earlier response still runs this time.
    for (const Reaction& r : reactions_)
        if (r.signal == signal && r.response) due.push_back(r.response);
    for (const Response& r : due) r();
}
