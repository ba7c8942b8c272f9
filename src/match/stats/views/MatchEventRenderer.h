#pragma once
// The single-event drawing layer of the statistics pitch, and the two
// services every statistics drawing uses: a pitch position in metres turned
// into local units of the pitch area (the 104 m x 78 m pitch filling the
// area, its centre at the area's origin) and a player's kit colour. One
// drawer per kind of recorded event draws an event; the layer remembers the
// drawer that drew last so that its drawing can be taken away again.
#include "match/stats/MatchEvent.h"
#include "match/stats/StatsKitColours.h"
#include "platform/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Vec2.h"

#include <map>
#include <vector>

class GameObject;
class Transform;

namespace stats {

class MatchEventDrawrer;


class MatchEventRenderer : public Component {
public:
    static float pitchScaleFactor;

    // The layer of the loaded scene (inactive objects included).
    static MatchEventRenderer* Instance();

    void AddEventDrawrer(MatchEventDrawrer* toAdd);
    void DrawEvents(const std::vector<MatchEventPtr>& toDraw, bool clearFirst);
    void DrawEvent(const MatchEventPtr& toDraw, bool clearFirst);
    void Cleanup();
    MatchEventDrawrer* lastEventDrawn() const { return lastEventDrawn_; }

    static ui::Vec2 ConvertV3DToUIPosition(const StatsVector& pos);
    static ui::Vec2 ConvertV3DToUIPosition2(const StatsVector& pos);
    static Color GetColorForPlayer(int num, TeamID team);

    // Where drawn markers are created: the pitch area.
    Transform* pitchParent = nullptr;
    // Marker templates (inactive objects outside the drawing).
    GameObject* ballIcon = nullptr;
    GameObject* playerIcon = nullptr;
    GameObject* tackleIcon = nullptr;
    GameObject* failedTackleIcon = nullptr;

protected:
    void OnDestroy() override;

private:
    std::map<MatchEventType, MatchEventDrawrer*> eventDrawrers_;
    MatchEventDrawrer* lastEventDrawn_ = nullptr;
};

// The marker of the player and ball templates: an image and a text child.
class MatchEventMarker : public Component {
public:
    void SetText(const std::string& toSet);
    // The marker's own image colour, alpha forced to 1.
    void SetColor(Color c);
};

// Base of the drawers: each draws one kind of event and owns what it drew
// until its clean-up.
class MatchEventDrawrer : public Component {
public:
    MatchEventType typeToDraw = MatchEventType::None;

    void InitDrawrer();
    void AddObjectDrawn(GameObject* g);
    void CleanupEvent();
    void DrawMultipleEvents(Transform* parent, const std::vector<MatchEventPtr>& toDraw);
    virtual void DrawEvent(Transform* parent, const MatchEvent& toDraw);
    const std::vector<GameObject*>& objectsDrawn() const { return objectsDrawn_; }

    // Places a copy of `templ` at a pitch position; text and colour as given
    // (no colour keeps the template's). Registered with this drawer.
    GameObject* PlaceMarker(Transform* parent, GameObject* templ, const StatsVector& at, const std::string* text,
                            const Color* colour, const std::string* name = nullptr);

private:
    std::vector<GameObject*> objectsDrawn_;
};

}  // namespace stats
