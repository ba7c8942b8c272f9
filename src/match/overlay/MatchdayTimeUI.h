#pragma once
// A match clock with labels: the clock text, and the half-time, full-time,
// extra-time and extra-time half-time labels. It shows every clock text
// handed to the shared SetTime action as it is; a break's tactics stop
// closing hides that break's label and shows the clock, and the final
// whistle hides the clock and shows the full-time label.
#include "match/overlay/MatchClockWidget.h"

#include <string>

namespace ui {
class Text;
}

namespace overlay {

class MatchdayTimeUI : public MatchClockWidget {
public:
    static ui::Signal<const std::string&> SetTime;

    ui::Text* timeDisplay = nullptr;
    ui::Text* halfTime = nullptr;
    ui::Text* fullTime = nullptr;
    ui::Text* extraHalfTime = nullptr;
    ui::Text* extraTime = nullptr;

    void InitListener();
    void SetTimeString(const std::string& text) override;
    void OnTacticsClose(const ME::MatchdayEvent::TacticsClose& e) override;
    void OnLiveUpdateTime(const ME::MatchdayEvent::LiveUpdateTime& e) override;
};

}  // namespace overlay
