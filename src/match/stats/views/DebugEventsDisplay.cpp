/*
 * Builds a browser for recorded match events and draws the chosen one on a pitch. Picking a type
 * in the dropdown fetches its events, the event slider selects one by index, and `DrawEvent`
 * replaces the previous icons with the ball, the players and the event's own marks. The named
 * switches, the side to show and the current colour set are shared state that the drawing reads.
 * `Init` has to run first, since it makes the controls and `DrawEvent` returns at once without it.
 */
#include "match/stats/views/DebugEventsDisplay.h"

#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/positions/BallPositionRecorder.h"
#include "match/stats/positions/PlayerPositionRecorder.h"
#include "match/stats/views/FoundInScene.h"
#include "match/stats/views/ViewParts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace stats {

namespace {
Handle<DebugEventsDisplay> instance;

const char* side(TeamID t) {
    switch (t) {
        case TeamID::HOME: return "HOME";
        case TeamID::AWAY: return "AWAY";
        case TeamID::BOTH: return "BOTH";
        default: return "UNDEFINED";
    }
}
const char* truth(bool b) { return b ? "True" : "False"; }
// The names are indexed by the enum's value, so their order has to follow PassType. A value
// outside 0 to 5 gives an empty text.
const char* passTypeName(PassType t) {
    static const char* names[] = {"Normal", "Headed", "Lobbed", "Long", "Short", "Through"};
    const int i = static_cast<int>(t);
    return i >= 0 && i < 6 ? names[i] : "";
}
// The colour sets of each group, by name; the main and alternate colours differ per kind.
EventsDisplayVisual visual(Color main, Color alt) { return {main, alt, {1, 1, 0, 1}, {0, 1, 1, 1}}; }
}  // namespace

DebugEventsDisplay* DebugEventsDisplay::Instance() { return FoundInScene(instance, false); }

// A name that was never set counts as off. The switches of a type come into being with its group
// of buttons, so before that its drawing conditions are false.
bool DebugEventsDisplay::on(const std::string& name) const {
    auto it = switches.find(name);
    return it != switches.end() && it->second;
}

// A pitch area or icon template that is already assigned is kept; the other controls are made anew
// on each call, which is why `Init` lets this run once.
void DebugEventsDisplay::build() {
    Transform* root = transform();
    if (!PitchUI) {
        ui::Image* pitch = MakeImage(root, "PitchUI", {0.5f, 0.5f}, {80, 0}, {1040, 780}, {0.16f, 0.45f, 0.18f, 1});
        PitchUI = pitch->transform();
    }
    auto text = [&](const std::string& name, ui::Vec2 pos) {
        ui::Text* t = MakeText(MakeRect(root, name, {0, 1}, pos, {300, 24})->transform(), "Text", "", 13);
        t->alignment = ui::TextAnchor::MiddleLeft;
        return t;
    };
    ui::Image* drop = MakeImage(root, "EventType", {0, 1}, {8, -8}, {200, 26}, {0.2f, 0.2f, 0.3f, 1});
    eventTypeToRender = drop->gameObject()->AddComponent<ui::Dropdown>();
    eventTypeToRender->captionText = MakeText(drop->transform(), "Label", "", 12);
    auto slider = [&](const std::string& name, ui::Vec2 pos) {
        return MakeRect(root, name, {0, 1}, pos, {200, 16})->gameObject()->AddComponent<ui::Slider>();
    };
    eventToRender = slider("Event", {8, -40});
    startTimeToRender = slider("StartTime", {8, -64});
    endTimeToRender = slider("EndTime", {8, -88});
    startTimeDisp = text("StartTimeDisp", {216, -60});
    endTimeDisp = text("EndTimeDisp", {216, -84});
    currentEventDisplay = text("CurrentEvent", {8, -112});
    eventInfoDisplay = text("EventInfo", {8, -140});
    auto button = [&](const std::string& name, ui::Vec2 pos) {
        ui::Image* img = MakeImage(root, name, {0, 1}, pos, {140, 24}, {0.25f, 0.25f, 0.35f, 1});
        MakeText(img->transform(), "Text", "", 12);
        return img->gameObject()->AddComponent<ui::Button>();
    };
    shouldShowBall = button("Ball", {8, -300});
    shouldShowPlayers = button("Players", {8, -328});
    // `icon` needs the RectTransform to place a copy and the MatchEventMarker to set its text and
    // colour; it skips either step when the component is missing.
    if (!ballPositionPrefab) {
        ballPositionPrefab = GameObject::CreateTemplate("BallPositionIcon", false);
        auto* rt = ballPositionPrefab->AddComponent<ui::RectTransform>();
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({14, 14});
        ballPositionPrefab->AddComponent<ui::Image>();
        ballPositionPrefab->AddComponent<MatchEventMarker>();
        MakeText(ballPositionPrefab->transform(), "Text", "", 10);
    }
    // These names are repeated as plain strings in `ChooseType` and `render`. Looking up a name
    // that is not here would add an empty entry instead of failing, so a renamed set has to be
    // changed in each place.
    visuals = {{"goalsVisual", visual({1, 0.85f, 0, 1}, {1, 1, 1, 1})},
               {"ownGoalVisual", visual({0.6f, 0.6f, 0.6f, 1}, {1, 0.3f, 0.3f, 1})},
               {"passesVisual", visual({1, 1, 1, 1}, {0.6f, 0.8f, 1, 1})},
               {"tackleVisual", visual({0.2f, 0.6f, 1, 1}, {1, 1, 1, 1})},
               {"shotVisual", visual({0.1f, 0.9f, 0.3f, 1}, {1, 1, 1, 1})},
               {"offTargetShotVisual", visual({0.95f, 0.3f, 0.2f, 1}, {1, 1, 1, 1})},
               {"blockedShotVisual", visual({0.6f, 0.6f, 0.6f, 1}, {1, 1, 1, 1})},
               {"interceptVisual", visual({0.7f, 0.3f, 1, 1}, {1, 1, 1, 1})},
               {"crossesVisual", visual({1, 0.9f, 0.1f, 1}, {1, 0.6f, 0.1f, 1})},
               {"dribbleVisual", visual({0.3f, 0.9f, 0.9f, 1}, {0.1f, 0.6f, 0.6f, 1})},
               {"clearanceVisual", visual({0.9f, 0.9f, 0.9f, 1}, {1, 1, 1, 1})},
               {"failedTackleVisual", visual({0.9f, 0.2f, 0.2f, 1}, {1, 1, 1, 1})},
               {"smothersVisual", visual({0.2f, 0.6f, 1, 1}, {1, 1, 1, 1})}};
}

// Looks at direct children only and returns the first text found; a null button or one without a
// text gives an empty string.
std::string DebugEventsDisplay::ButtonText(ui::Button* b) const {
    if (!b) return "";
    for (int i = 0; i < b->transform()->childCount(); ++i)
        if (auto* t = b->transform()->GetChild(i)->gameObject()->GetComponent<ui::Text>()) return t->text;
    return "";
}

namespace {
// Writes to the text of each direct child that has one. The button may not be null.
void label(ui::Button* b, const std::string& text) {
    for (int i = 0; i < b->transform()->childCount(); ++i)
        if (auto* t = b->transform()->GetChild(i)->gameObject()->GetComponent<ui::Text>()) t->text = text;
}
}  // namespace

void DebugEventsDisplay::Init() {
    if (initialised_) return;
    // Set before the controls are wired up, so a second call cannot add the listeners twice.
    initialised_ = true;
    build();
    // "None" takes option 0, so an option is the event type's value plus 1, and `getEventToRender`
    // subtracts the 1 again. The group numbers 2 to 11 used further down are options too, not
    // event types.
    std::vector<std::string> names{"None"};
    // Relies on the types being numbered from 0 without gaps, with Tutorial the highest; a type
    // added after it would get no option.
    for (int t = 0; t <= static_cast<int>(MatchEventType::Tutorial); ++t)
        names.push_back(MatchEventTypeName(static_cast<MatchEventType>(t)));
    eventTypeToRender->AddOptions(names);
    eventTypeToRender->RefreshShownValue();
    startTimeToRender->SetMinValue(0);
    startTimeToRender->SetMaxValue(6000);
    endTimeToRender->SetMinValue(startTimeToRender->value());
    endTimeToRender->SetMaxValue(6000);
    // Moving the start also raises the lower limit of the end: at a start of 1200, the end can be
    // set from 1200 to 6000.
    startTimeToRender->onValueChanged.AddListener([this](float v) {
        endTimeToRender->SetMinValue(v);
        startTimeDisp->text = "Start Time: " + DecimalText(v);
    });
    endTimeToRender->onValueChanged.AddListener([this](float v) { endTimeDisp->text = "End Time: " + DecimalText(v); });
    shouldShowBall->onClick.AddListener([this] { SwitchBall(); });
    // Called directly to give the button its first text. It also flips `showBall`, so the display
    // starts with the opposite of the field's initial value. `SwitchPlayers` below works the same
    // way.
    SwitchBall();
    // The slider's value is an index into the fetched events, so it moves in whole steps.
    eventToRender->SetWholeNumbers(true);
    eventToRender->onValueChanged.AddListener([this](float v) { DrawEvent(v); });
    eventTypeToRender->onValueChanged.AddListener([this](int v) { ChooseType(v); });
    shouldShowPlayers->onClick.AddListener([this] { SwitchPlayers(); });
    SwitchPlayers();
}

// The button names what the next press will do, so it reads "Hide Ball" while the ball is shown.
// The redraw keeps the event that is selected.
void DebugEventsDisplay::SwitchBall() {
    showBall = !showBall;
    label(shouldShowBall, showBall ? "Hide Ball" : "Show Ball");
    DrawEvent(eventToRender ? eventToRender->value() : 0);
}

void DebugEventsDisplay::SwitchPlayers() {
    showPlayers = !showPlayers;
    label(shouldShowPlayers, showPlayers ? "Hide Players" : "Show Players");
    DrawEvent(eventToRender ? eventToRender->value() : 0);
}

// Makes a button that flips the switch `name`. `onText` is shown while the switch is on and is
// also the key for `SwitchButton`, so it has to be unique across the groups. With `redraw` false a
// press changes the switch and the text, and the next draw takes it into account. The group's
// controls must exist already.
void DebugEventsDisplay::addSwitch(int group, const std::string& name, const std::string& onText,
                                   const std::string& offText, bool redraw) {
    Group& g = groups_[group];
    // The buttons made so far give the row: the first sits at 0, the second at -26, the third at
    // -52.
    const float y = -26.0f * static_cast<float>(g.controls->transform()->childCount());
    ui::Image* img = MakeImage(g.controls->transform(), onText, {0, 1}, {0, y}, {180, 24}, {0.25f, 0.25f, 0.35f, 1});
    MakeText(img->transform(), "Text", offText, 12);
    auto* b = img->gameObject()->AddComponent<ui::Button>();
    byOnText_[onText] = b;
    b->onClick.AddListener([this, b, name, onText, offText, redraw] {
        // `on` gives false for a name not yet in the map, so the first press stores true.
        switches[name] = !on(name);
        label(b, on(name) ? onText : offText);
        // During set-up this still draws from the list fetched earlier; `ChooseType` fetches the
        // new list afterwards and draws again.
        if (redraw) DrawEvent(eventToRender->value());
    });
    b->onClick.Invoke();  // the set-up presses it once: the switch goes on
}

// The text names the side the next press would show. With `press` the side is switched during
// set-up: if HOME was current, the group opens on AWAY and the button reads "Show Home Team".
void DebugEventsDisplay::addSideButton(int group, bool press) {
    Group& g = groups_[group];
    const float y = -26.0f * static_cast<float>(g.controls->transform()->childCount());
    ui::Image* img = MakeImage(g.controls->transform(), "Side", {0, 1}, {0, y}, {180, 24}, {0.3f, 0.2f, 0.2f, 1});
    MakeText(img->transform(), "Text", "Show Away Team", 12);
    auto* b = img->gameObject()->AddComponent<ui::Button>();
    // The text changes with the side, so the key is built from the group number instead, for
    // example "Side 2".
    byOnText_["Side " + std::to_string(group)] = b;
    b->onClick.AddListener([this, b] {
        SwitchSide();
        label(b, teamToRender == TeamID::AWAY ? "Show Home Team" : "Show Away Team");
    });
    if (press) b->onClick.Invoke();
}

void DebugEventsDisplay::SwitchSide() {
    teamToRender = teamToRender == TeamID::HOME ? TeamID::AWAY : TeamID::HOME;
    // The side is part of the query, so the events have to be fetched again; the selection goes
    // back to the first one.
    ChooseType(eventTypeToRender->value());
}

// Gives null until the group that holds the button has been set up.
ui::Button* DebugEventsDisplay::SwitchButton(const std::string& onText) const {
    auto it = byOnText_.find(onText);
    return it == byOnText_.end() ? nullptr : it->second;
}

// Makes the buttons of an option the first time it is chosen. Later choices find `init` set and
// keep the buttons and the state of their switches.
void DebugEventsDisplay::setUpGroup(int value) {
    Group& g = groups_[value];
    if (g.init) return;
    // Must be set before the buttons are made. The press in `addSideButton` for goals leads
    // through `SwitchSide` and `ChooseType` back to this method, which would otherwise build the
    // group again and again.
    g.init = true;
    // Also needed before that press, because the inner `ChooseType` activates these controls.
    g.controls = MakeRect(transform(), "Group " + std::to_string(value), {0, 1}, {8, -360}, {180, 200})->gameObject();
    switch (value) {
        case 2:
            addSwitch(2, "shouldRenderGoals", "Hide Goals", "Show Goals", true);
            addSwitch(2, "shouldRenderGoalTrails", "Hide Goal Trails", "Show Goal Trails", true);
            addSwitch(2, "shouldRenderOwnGoals", "Hide Own Goals", "Show Own Goals", true);
            addSideButton(2, true);
            break;
        case 3:
            addSwitch(3, "shouldRenderPasses", "Hide passes", "Show passes", true);
            addSwitch(3, "shouldRenderPassTrails", "Hide pass trails", "Show pass trails", true);
            addSideButton(3, false);
            break;
        case 4:
            addSwitch(4, "shouldRenderTackles", "Hide Normal Tackles", "Show Normal Tackles", true);
            addSwitch(4, "shouldRenderTackleTrails", "Hide Tackle Trails", "Show Tackle Trails", true);
            break;
        case 5:
            addSwitch(5, "shouldRenderShots", "Hide on target shots", "Show on target shots", true);
            addSwitch(5, "shouldRenderOffTargetShots", "Hide off target shots", "Show off target shots", true);
            addSwitch(5, "shouldRenderBlockedShots", "Hide blocked shots", "Show blocked shots", true);
            addSideButton(5, false);
            break;
        case 6: addSwitch(6, "shouldRenderIntecepts", "Hide Intercepts", "Show Intercepts", true); break;
        case 7:
            addSwitch(7, "shouldRenderCrosses", "Hide Crosses", "Show Crosses", true);
            addSwitch(7, "shouldRenderCrossTrails", "Hide Cross Trails", "Show Cross Trails", true);
            addSideButton(7, false);
            break;
        case 8:
            addSwitch(8, "shouldRenderDribbles", "Hide Dribbles", "Show Dribbles", true);
            addSideButton(8, false);
            break;
        case 9:
            addSwitch(9, "shouldRenderClearances", "Hide Clearances", "Show Clearances", true);
            addSwitch(9, "shouldRenderClearanceTrails", "Hide Clearance Trails", "Show Clearance Trails", true);
            break;
        case 10:
            addSwitch(10, "shouldRenderFailedTackles", "Hide Failed Tackles", "Show Failed Tackles", false);
            addSideButton(10, false);
            break;
        case 11:
            addSwitch(11, "shouldRenderSmothers", "Hide Smothers", "Show Smothers", true);
            addSideButton(11, false);
            break;
        default: break;
    }
}

void DebugEventsDisplay::ChooseType(int value) {
    if (value == 0) return;
    // The groups lie at the same place, so the others have to be hidden before one is shown.
    for (auto& [v, g] : groups_)
        if (g.controls) g.controls->SetActive(false);
    // Goals (2) and shots (5) have no entry: `render` chooses their colours for each event, by own
    // goal or by the shot's outcome.
    static const std::map<int, const char*> groupVisual = {{3, "passesVisual"},   {4, "tackleVisual"},
                                                           {6, "interceptVisual"}, {7, "crossesVisual"},
                                                           {8, "dribbleVisual"},   {9, "clearanceVisual"},
                                                           {10, "failedTackleVisual"}, {11, "smothersVisual"}};
    if (value >= 2 && value <= 11) {
        setUpGroup(value);
        if (auto it = groupVisual.find(value); it != groupVisual.end()) currentVisual_ = visuals[it->second];
        groups_[value].controls->SetActive(true);
    }
    chosen_ = value;
    // Fetched after `setUpGroup`, because setting up the goals group can change the side that this
    // query uses.
    eventsToRender_ = MatchEventManager::Instance().GetEventsOfTypeInRange(getEventToRender(), 0, 9999, GetTeamToRender());
    eventToRender->SetMinValue(0);
    // The last index is one less than the count: 12 events give 0 to 11. An empty list gives 0 to
    // 0 instead of an upper limit of -1.
    eventToRender->SetMaxValue(static_cast<float>(std::max<int>(0, static_cast<int>(eventsToRender_.size()) - 1)));
    // Set silently so that the listener does not draw as well. The direct call below draws once,
    // even when the slider already stood at 0.
    eventToRender->SetValueWithoutNotify(0);
    DrawEvent(0);
}

// Option 0 gives -1, which is no event type; `ChooseType` returns before it gets here with that
// option.
MatchEventType DebugEventsDisplay::getEventToRender() const {
    return static_cast<MatchEventType>((eventTypeToRender ? eventTypeToRender->value() : 0) - 1);
}

// Tackles (4) and intercepts (6) are fetched for both sides at once, as are the types without a
// group of their own.
TeamID DebugEventsDisplay::GetTeamToRender() const {
    switch (eventTypeToRender ? eventTypeToRender->value() : 0) {
        case 2: case 3: case 5: case 7: case 8: case 9: case 10: case 11: return teamToRender;
        default: return TeamID::BOTH;
    }
}

float DebugEventsDisplay::GetStartTime() const { return startTimeToRender ? startTimeToRender->value() : 0; }
float DebugEventsDisplay::GetEndTime() const { return endTimeToRender ? endTimeToRender->value() : 0; }
bool DebugEventsDisplay::shouldWeRenderEvent() const { return eventTypeToRender && eventTypeToRender->value() != 0; }

// `createdObjects_` holds the icons of the current drawing. The list is emptied with them, so no
// destroyed object is left in it for the next call.
void DebugEventsDisplay::clearIcons() {
    for (GameObject* g : createdObjects_) Object::Destroy(g);
    createdObjects_.clear();
}

// Places a copy of the template on the pitch and adds it to `createdObjects_`, which is how the
// next drawing gets rid of it. An icon made any other way would stay on the pitch.
GameObject* DebugEventsDisplay::icon(const StatsVector& at, const std::string& text, Color c, const std::string* name) {
    GameObject* g = Object::Instantiate(ballPositionPrefab, PitchUI);
    if (auto* rt = g->GetComponent<ui::RectTransform>()) rt->SetAnchoredPosition(ConvertV3DToUIPosition(at));
    if (auto* m = g->GetComponent<MatchEventMarker>()) {
        m->SetText(text);
        m->SetColor(c);
    }
    if (name) g->name = *name;
    g->SetActive(true);
    createdObjects_.push_back(g);
    return g;
}

// Draws the ball's path within 4 time units of `t`. For an event at 100, a sample at 98 takes the
// colour for before and one at 102 the colour for after; a sample at exactly 100 gets both icons
// when both parts are asked for. The colours come from `currentVisual_`, so a caller that changes
// the set has to do it first.
void DebugEventsDisplay::trail(float t, bool before, bool after) {
    const BallPositionRecorder* balls = BallPositionRecorder::Instance();
    int i = 0;
    for (const BallPosition& b : balls->GetPositionsInTimeRange(t - 4.0f, t + 4.0f)) {
        // The number counts the samples of the whole window, whether or not they are drawn.
        const std::string text = DecimalText(t) + " | " + std::to_string(i++);
        if (before && b.Time() <= t) icon(b.Position(), text, currentVisual_.preEventTrail);
        if (after && b.Time() >= t) icon(b.Position(), text, currentVisual_.postEventTrail);
    }
}

void DebugEventsDisplay::DrawEvent(float sliderValue) {
    if (!initialised_) return;
    const long k = std::lround(sliderValue);
    // Comes before the range check, so a type without events leaves an empty pitch and not the
    // icons of the last one.
    clearIcons();
    if (eventsToRender_.empty() || k < 0 || static_cast<std::size_t>(k) >= eventsToRender_.size()) return;
    const MatchEvent& e = *eventsToRender_[static_cast<std::size_t>(k)];
    // The samples lie within `rangeToRenderBall` of the event on either side. Their object names
    // carry a running number and the side, the visible text the time and the side.
    if (showBall) {
        int index = 0;
        for (const BallPosition& b : BallPositionRecorder::Instance()->GetPositionsInTimeRange(
                 e.eventTime - rangeToRenderBall, e.eventTime + rangeToRenderBall)) {
            const std::string name = std::to_string(index++) + " | " + side(b.Team());
            icon(b.Position(), DecimalText(b.Time()) + " | " + side(b.Team()), {1, 1, 1, 1}, &name);
        }
    }
    // A player is drawn if he has a sample for that time and the event itself asks for him. HOME
    // is red and AWAY blue.
    if (showPlayers)
        for (TeamID s : {TeamID::HOME, TeamID::AWAY})
            for (const auto& [number, sample] : PlayerPositionRecorder::GetAllPlayersAtTime(e.eventTime, s))
                if (sample && e.ShouldRenderPlayer(s, number))
                    icon(sample->Position(), std::to_string(number), s == TeamID::HOME ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
    render(e);
    // The index is shown as it is, so the first of 12 events reads "(0/12)".
    currentEventDisplay->text = "Event: (" + std::to_string(k) + "/" + std::to_string(eventsToRender_.size()) + ")";
}

// Writes the event's description and places its marks. `info` refers to the label's own text, so
// the first assignment drops the previous event and later additions show directly.
void DebugEventsDisplay::render(const MatchEvent& e) {
    std::string& info = eventInfoDisplay->text;
    info = std::string("Event Type: ") + MatchEventTypeName(e.eventType) + "\nTime of Event: " + DecimalText(e.eventTime) +
           "\nEvent Team: " + side(e.team) + "\n";
    // Copied before a case can change `currentVisual_`. Goals and shots do change it, so they read
    // their colours from the field and not from these two.
    const Color main = currentVisual_.eventColor1, alt = currentVisual_.eventColor2;
    const std::string time = DecimalText(e.eventTime);
    // The casts below are unchecked: the event's type has to agree with the class it was created
    // as. What `playerOnBall` stands for changes with the type: the scorer of a goal, the receiver
    // of a pass, the tackler in a tackle.
    switch (e.eventType) {
        case MatchEventType::Goal: {
            if (!on("shouldRenderGoals")) break;
            const auto& g = static_cast<const ScoreEvent&>(e);
            info += "Scorer: " + std::to_string(g.playerOnBall);
            // An own goal needs both the goals switch and its own switch to be on, and is marked
            // with the second colour of its set.
            if (g.ownGoal && on("shouldRenderOwnGoals")) {
                currentVisual_ = visuals["ownGoalVisual"];
                icon(g.BallPosition(), time, currentVisual_.eventColor2);
            } else if (!g.ownGoal) {
                currentVisual_ = visuals["goalsVisual"];
                icon(g.BallPosition(), time, currentVisual_.eventColor1);
            }
            // Just the path up to the goal is drawn, whereas passes, crosses and clearances show
            // both parts.
            if (on("shouldRenderGoalTrails")) trail(e.eventTime, true, false);
            break;
        }
        case MatchEventType::Pass: {
            if (!on("shouldRenderPasses")) break;
            const auto& p = static_cast<const PassEvent&>(e);
            info += "Passer " + std::to_string(p.playerPassing) + " | passed to " + std::to_string(p.playerOnBall);
            if (on("shouldRenderPassTrails")) trail(e.eventTime, true, true);
            // The second colour marks where the pass was played from, the main colour where it
            // arrived.
            icon(p.PositionPassedFrom(), std::to_string(p.playerPassing) + " | " + passTypeName(p.passType), alt);
            icon(p.BallPosition(), std::to_string(p.playerOnBall) + " | " + passTypeName(p.passType), main);
            break;
        }
        case MatchEventType::Tackle: {
            const auto& t = static_cast<const TackleEvent&>(e);
            info += "Tackler " + std::to_string(t.playerOnBall) + "\nTackled " + std::to_string(t.playerTackled) + "\n";
            // A tackle flagged as a clearance is described in the text but gets no mark.
            if (!t.isClearance && on("shouldRenderTackles"))
                icon(t.Position(), std::to_string(t.playerOnBall) + " Tackled " + std::to_string(t.playerTackled), main);
            break;
        }
        case MatchEventType::Shot: {
            const auto& s = static_cast<const ShotEvent&>(e);
            info += "Shot by: " + std::to_string(s.playerOnBall) + "\nShot on Target: " + truth(s.onTarget) +
                    "\nShot Blocked: " + truth(s.shotBlocked) + "\n";
            const char* set = nullptr;
            // Blocked is tested first, so a blocked shot belongs to that set whether or not it was
            // on target. If the switch of the matching set is off, `set` stays null and only the
            // text is shown.
            if (s.shotBlocked && on("shouldRenderBlockedShots")) set = "blockedShotVisual";
            else if (!s.shotBlocked && !s.onTarget && on("shouldRenderOffTargetShots")) set = "offTargetShotVisual";
            else if (!s.shotBlocked && s.onTarget && on("shouldRenderShots")) set = "shotVisual";
            if (!set) break;
            currentVisual_ = visuals[set];
            icon(s.BallPosition(), time, currentVisual_.eventColor1, &time);
            icon(s.ShooterPosition(), time, currentVisual_.eventColor2, &time);
            break;
        }
        case MatchEventType::Intercept: {
            if (!on("shouldRenderIntecepts")) break;
            const auto& i = static_cast<const InterceptedPassEvent&>(e);
            info += "Intercept By: " + std::to_string(i.playerOnBall) + "(" + side(i.team) + ")" +
                    "Intercepted: " + std::to_string(i.playerPassing) + "(" + side(i.teamLostBall) + ")";
            icon(i.BallPosition(), std::to_string(i.playerOnBall), main, &time);
            icon(i.PositionPassedFrom(), std::to_string(i.playerPassing), alt, &time);
            break;
        }
        case MatchEventType::Cross: {
            if (!on("shouldRenderCrosses")) break;
            const auto& c = static_cast<const CrossEvent&>(e);
            info += "Cross From : " + std::to_string(c.playerPassing) + "\nCross To: " + std::to_string(c.playerOnBall);
            if (on("shouldRenderCrossTrails")) trail(e.eventTime, true, true);
            icon(c.BallPosition(), std::to_string(c.playerOnBall), main, &time);
            icon(c.PasserPosition(), std::to_string(c.playerPassing), alt, &time);
            break;
        }
        case MatchEventType::Dribble: {
            if (!on("shouldRenderDribbles")) break;
            const auto& d = static_cast<const DribbleEvent&>(e);
            info += "Dribbler : " + std::to_string(d.playerOnBall);
            icon(d.DribbleStartPosition(), time, main, &time);
            icon(d.DribbleEndPosition(), time, alt, &time);
            break;
        }
        case MatchEventType::Clearance: {
            // The fields needed here belong to the base event, so no cast is made.
            if (!on("shouldRenderClearances")) break;
            info += "Clearance by: " + std::to_string(e.playerOnBall);
            if (on("shouldRenderClearanceTrails")) trail(e.eventTime, true, true);
            icon(e.BallPosition(), time, main, &time);
            break;
        }
        case MatchEventType::FailedTackle: {
            if (!on("shouldRenderFailedTackles")) break;
            const auto& f = static_cast<const FailedTackle&>(e);
            info += "Player on ball : " + std::to_string(f.playerOnBall) + "(" + side(f.team) + ")\nPlayer who failed: " +
                    std::to_string(f.playerWhoFailed) + "(" + side(f.failedTeam) + ")\n";
            // The mark reads "W 7 L4" when player 7 kept the ball and player 4 failed to take it.
            icon(f.BallPosition(), "W " + std::to_string(f.playerOnBall) + " L" + std::to_string(f.playerWhoFailed), main,
                 &time);
            break;
        }
        case MatchEventType::Smother: {
            const auto& s = static_cast<const SmotherEvent&>(e);
            info += "Player Smothering : " + std::to_string(s.playerOnBall) + "\nPlayer Smotherd : " +
                    std::to_string(s.playerSmotherd) + "\nSmotherd was doing : " + MatchEventTypeName(s.lastEventType);
            // The description is already written at this point, so the switch hides the marks
            // alone.
            if (!on("shouldRenderSmothers")) break;
            int i = 0;
            // The counter starts again for each run, giving "S0", "S1" for the smothered player's
            // run, "S P0" for his previous run and "K0" for the keeper's. The keeper's points use
            // the second colour.
            for (const StatsVector& p : s.GetSmotherdRunPoints()) icon(p, "S" + std::to_string(i++), main);
            i = 0;
            for (const StatsVector& p : s.GetSmotherdPrevRunPoints()) icon(p, "S P" + std::to_string(i++), main);
            i = 0;
            for (const StatsVector& p : s.GetKeeperRunPoints()) icon(p, "K" + std::to_string(i++), alt);
            break;
        }
        default: break;
    }
}

void DebugEventsDisplay::OnDestroy() {
    // The handle is cleared only if it still refers to this display, so one found later stays
    // reachable.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace stats
