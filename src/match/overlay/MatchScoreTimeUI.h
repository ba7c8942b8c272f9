#pragma once
// The live match clock of the overlay's top bar. The match loader composes
// the clock text on every live time update and hands it to the shared
// SetMatchTime action; the clock shows it, except that it keeps its last
// text while play is stopped (a foul, the ball out of play, a goal kick,
// free kick or keeper kick being prepared) and blanks it at a goal, around
// kick-offs, at half and full time and during a skippable stretch. After the
// final whistle it hides; a break's tactics stop closing shows it again.
#include "match/overlay/MatchClockWidget.h"

#include <string>

namespace ui {
class Text;
}

namespace overlay {

class MatchScoreTimeUI : public MatchClockWidget {
public:
    // Shared by every live clock; the overlay set-up clears it before it
    // makes the one clock it finds listen.
    static ui::Signal<const std::string&> SetMatchTime;

    ui::Text* timeDisplay = nullptr;

    void InitListener();
    void InitReferences();
    void SetTimeString(const std::string& text) override;
    void OnTacticsClose(const ME::MatchdayEvent::TacticsClose& e) override;
    void OnLiveUpdateTime(const ME::MatchdayEvent::LiveUpdateTime& e) override;

    // Play is stopped: the clock keeps what it shows.
    static bool ShouldPauseOnCurrentTime();
    // Whether a clock text is shown at all now.
    static bool ShouldDisplayTime();
};

}  // namespace overlay
