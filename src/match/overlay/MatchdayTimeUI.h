#pragma once
// A match clock with labels: the clock text, and the half-time, full-time,
// extra-time and extra-time half-time labels. It shows every clock text
// handed to the shared SetTime action as it is; a break's tactics stop
// closing hides that break's label and shows the clock, and the final
// whistle hides the clock and shows the full-time label.
#include "platform/scene/Component.h"
#include "platform/ui/Signal.h"

#include <string>

namespace ME {
namespace MatchdayEvent {
class LiveUpdateTime;
class TacticsClose;
}  // namespace MatchdayEvent
}  // namespace ME
namespace ui {
class Text;
}

namespace overlay {

class MatchdayTimeUI : public Component {
public:
    static ui::Signal<const std::string&> SetTime;

    ui::Text* timeDisplay = nullptr;
    ui::Text* halfTime = nullptr;
    ui::Text* fullTime = nullptr;
    ui::Text* extraHalfTime = nullptr;
    ui::Text* extraTime = nullptr;

    void InitListener();
    void SetTimeString(const std::string& text);
    void OnTacticsClose(const ME::MatchdayEvent::TacticsClose& e);
    void OnLiveUpdateTime(const ME::MatchdayEvent::LiveUpdateTime& e);

protected:
    void OnDestroy() override;

private:
    int actionId_ = 0;
    bool listening_ = false;
};

}  // namespace overlay
