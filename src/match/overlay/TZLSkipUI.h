#pragma once
// The skip vote indicator of online matches: one icon per player, red until
// that player has voted to skip the period shown, then green. It shows for
// one skip period at a time and hides when the period no longer takes the
// scene's match time. The opponent's icon turns green only while the local
// player has not voted (whose vote came first decides what shows).
#include "match/scene/MatchSkipPeriods.h"
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <functional>
#include <optional>

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace overlay {

class TZLSkipUI : public Component {
public:
    static constexpr Color Red{1, 0, 0, 1};
    static constexpr Color Green{0, 1, 0, 1};

    // The votes of a period: whether the local player is among its voters,
    // and how many voted.
    struct SkipVotes {
        bool localVoted = false;
        int votes = 0;
    };
    // Where the votes are read: the online client installs its skip
    // registry's; none: a period marked skipped carries the local viewer's
    // one vote (the viewer's own vote skips a period on one device).
    static std::function<SkipVotes(const ME::MatchSkipPeriods::Period&)> VotesOf;

    static TZLSkipUI* Instance();

    ui::Text* messageText = nullptr;
    ui::Image* localUserIcon = nullptr;
    ui::Image* opponentIcon = nullptr;
    std::optional<ME::MatchSkipPeriods::Period> currentSkip;

    // Shows the indicator, both icons red, for a period not shown yet.
    void EnableSkipUI(const ME::MatchSkipPeriods::Period& period);
    // A vote arrived.
    void UpdateSkipUI();
    bool IsVisible() const;

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace overlay
