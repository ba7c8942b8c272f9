#pragma once
// Reacts to a timeline's signals: an ordered list of reactions, each a
// signal name and a response. A signal fires every response listed for its
// name. Reactions are addressed by index too, so owners can replace the
// response of a reaction authored with the content.
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

class SignalReceiver : public Component {
public:
    using Response = std::function<void()>;

    // Adds a reaction at the end; returns its index.
    int AddReaction(const std::string& signal, Response response);
    int Count() const { return static_cast<int>(reactions_.size()); }
    // The signal of reaction i ("" when out of range).
    std::string GetSignalAtIndex(int i) const;
    // Replaces the response of reaction i; false when there is none.
    bool ChangeReactionAtIndex(int i, Response response);
    void RemoveAtIndex(int i);

    // Runs every response listed for `signal`, in list order.
    void OnNotify(const std::string& signal);

private:
    struct Reaction {
        std::string signal;
        Response response;
    };
    std::vector<Reaction> reactions_;
};
