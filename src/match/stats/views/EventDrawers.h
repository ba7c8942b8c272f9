#pragma once
// The drawers of single recorded events on the statistics pitch, one per
// kind of event: each places player and ball markers (or a two-number tackle
// label) where the event happened and, for most kinds, a white arrow from
// where the action started to where the ball went. TackleIcon is the
// two-number label; EventsDisplayVisual the colours of one kind of event.
#include "match/stats/views/MatchEventRenderer.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace stats {

struct EventsDisplayVisual {
    Color eventColor1{1, 1, 1, 1}, eventColor2{1, 1, 1, 1}, preEventTrail{1, 1, 1, 1}, postEventTrail{1, 1, 1, 1};
    Color MainColor() const { return eventColor1; }
    Color AltColor() const { return eventColor2; }
    Color PreTrailColor() const { return preEventTrail; }
    Color PostTrailColor() const { return postEventTrail; }
};

class TackleIcon : public Component {
public:
    void SetDetails(int won, int lost, Color wonCol, Color lostCol);
    ui::Text *won = nullptr, *lost = nullptr;
    ui::Image *wonIcon = nullptr, *lostIcon = nullptr;
};

// Shared by the drawers: the renderer's templates.
class EventDrawer : public MatchEventDrawrer {
protected:
    MatchEventRenderer* layer() const { return MatchEventRenderer::Instance(); }
    GameObject* Player(Transform* parent, const StatsVector& at, const std::string& text, Color c,
                       const std::string* name = nullptr);
    GameObject* Ball(Transform* parent, const StatsVector& at, const std::string* text, const Color* c,
                     const std::string* name = nullptr);
    GameObject* Tackle(Transform* parent, GameObject* templ, const StatsVector& at, int won, int lost, Color wonCol,
                       Color lostCol);
    static void Arrow(const StatsVector& from, const StatsVector& to);
};

#define STATS_EVENT_DRAWER(Name)                                         \
    class Name : public EventDrawer {                                    \
    public:                                                              \
        void DrawEvent(Transform* parent, const MatchEvent& e) override; \
        EventsDisplayVisual visual;                                      \
    };
STATS_EVENT_DRAWER(GoalEventDrawrer)
STATS_EVENT_DRAWER(PassEventDrawrer)
STATS_EVENT_DRAWER(TackleEventDrawrer)
STATS_EVENT_DRAWER(ShotsEventDrawrer)
STATS_EVENT_DRAWER(InterceptEventDrawrer)
STATS_EVENT_DRAWER(CrossEventDrawrer)
STATS_EVENT_DRAWER(DribbleEventDrawrer)
STATS_EVENT_DRAWER(ClearanceEventDrawrer)
STATS_EVENT_DRAWER(FailedTackleDrawrer)
STATS_EVENT_DRAWER(SmotherEventDrawrer)
STATS_EVENT_DRAWER(PenaltyEventDrawrer)
#undef STATS_EVENT_DRAWER

class IncidentEventDrawrer : public EventDrawer {
public:
    void DrawEvent(Transform* parent, const MatchEvent& e) override;
    GameObject *warningIcon = nullptr, *yellowCard = nullptr, *secondYellowCard = nullptr, *redCard = nullptr;
};

class InjuryEventDrawrer : public EventDrawer {
public:
    void DrawEvent(Transform* parent, const MatchEvent& e) override;
    GameObject* injuryIcon = nullptr;  // a template holding a TackleIcon
};

// Makes one drawer of every kind on `host`, each registered with the layer.
void AddEventDrawers(GameObject* host);

}  // namespace stats
