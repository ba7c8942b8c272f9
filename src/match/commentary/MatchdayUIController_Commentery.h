#pragma once
// Shows or hides the commentary bar as the scene controller decides: on the
// match-day event ShowCommentaryBar the bar's alpha becomes 1 or 0.
#include "platform/scene/Component.h"

namespace ME::MatchdayEvent {
class ShowCommentaryBar;
}

class MatchdayUIController_Commentery : public Component {
public:
    void OnShowCommentaryBar(const ME::MatchdayEvent::ShowCommentaryBar& e);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};
