#pragma once
// The developer events screen of the statistics panel: a recorded event type
// chosen from a drop-down (optionally one side), every event of it stepped
// through with a slider; the chosen event's details are printed and its
// positions marked on a pitch drawing, with the ball's recorded positions
// around its time and every player's recorded position at it. Per-type
// switch buttons turn parts of the drawing on and off. It reads recorded
// data only.
#include "match/stats/MatchEvent.h"
#include "match/stats/views/EventDrawers.h"
#include "platform/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace ui {
class Button;
class Dropdown;
class Slider;
class Text;
}  // namespace ui

namespace stats {

class DebugEventsDisplay : public Component {
public:
    static constexpr float rangeToRenderBall = 5.0f;

    // The screen of the loaded scenes (active objects), found on first use.
    static DebugEventsDisplay* Instance();

    // The first call builds and sets the screen up; later calls do nothing.
    void Init();
    // Drop-down value i: 0 nothing, else event type i - 1.
    void ChooseType(int value);
    void DrawEvent(float sliderValue);
    void SwitchBall();
    void SwitchPlayers();
    // Flips the side shared by every group, then lists the chosen type again.
    void SwitchSide();
    // The switch button of a group by its text while on ("Hide passes").
    ui::Button* SwitchButton(const std::string& onText) const;
    std::string ButtonText(ui::Button* b) const;

    MatchEventType getEventToRender() const;
    TeamID GetTeamToRender() const;
    float GetStartTime() const;
    float GetEndTime() const;
    bool shouldWeRenderEvent() const;
    static ui::Vec2 ConvertV3DToUIPosition(const StatsVector& pos) { return {pos.x * 10.0f, pos.y * 10.0f}; }

    const std::vector<MatchEventPtr>& eventsToRender() const { return eventsToRender_; }
    const std::vector<GameObject*>& createdObjects() const { return createdObjects_; }

    Transform* PitchUI = nullptr;
    ui::Dropdown* eventTypeToRender = nullptr;
    ui::Slider *eventToRender = nullptr, *startTimeToRender = nullptr, *endTimeToRender = nullptr;
    ui::Text *startTimeDisp = nullptr, *endTimeDisp = nullptr, *currentEventDisplay = nullptr,
             *eventInfoDisplay = nullptr;
    ui::Button *shouldShowBall = nullptr, *shouldShowPlayers = nullptr;
    GameObject* ballPositionPrefab = nullptr;
    bool showBall = false, showPlayers = false;
    TeamID teamToRender = TeamID::HOME;
    std::map<std::string, bool> switches;  // by the switch's name ("shouldRenderPasses" ...)
    std::map<std::string, EventsDisplayVisual> visuals;

protected:
    void OnDestroy() override;

private:
    struct Group {
        bool init = false;
        GameObject* controls = nullptr;
    };
    void build();
    void setUpGroup(int value);
    void addSwitch(int group, const std::string& name, const std::string& onText, const std::string& offText,
                   bool redraw);
    void addSideButton(int group, bool press);
    GameObject* icon(const StatsVector& at, const std::string& text, Color c, const std::string* name = nullptr);
    void trail(float t, bool before, bool after);
    void render(const MatchEvent& e);
    bool on(const std::string& name) const;
    void clearIcons();

    std::vector<MatchEventPtr> eventsToRender_;
    std::vector<GameObject*> createdObjects_;
    std::map<int, Group> groups_;
    std::vector<std::pair<ui::Button*, std::string>> buttonTexts_;
    std::map<std::string, ui::Button*> byOnText_;
    EventsDisplayVisual currentVisual_;
    int chosen_ = 0;
    bool initialised_ = false;
};

}  // namespace stats
