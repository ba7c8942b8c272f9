#pragma once
// The division-change cut-scenes after a match (promotion, relegation,
// championship): the asset's component dresses the user's players at its
// model roots, plays its timeline with the app's input blocked and returns
// to the app when the timeline stops, at its end or because the user
// pressed skip. Inside the match flow the main scene is reloaded; outside
// it the cut-scene's own scene is unloaded and the launch flow's step
// completes. Which crests the loaders show follows the account's division.
#include "app/records/DivisionUpdate.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>
#include <utility>
#include <vector>

class PlayableDirector;
class Transform;

namespace GVX {

class PostMatchCutscene : public Component {
public:
    std::vector<Transform*> playerSceneModels;
    Handle<::PlayableDirector> director;

    // The crests (old, new) a loader shows for the division id, or none
    // for no change.
    static std::pair<int, int> DivisionCrests(DivisionUpdate::PromotionType type, int divisionID);
    // Model root of place n under the cut-scene object.
    static std::string ModelRootPath(int place);

    virtual void InitReferences() = 0;
    // Dresses and plays; the skip button (the app's) stops the timeline.
    virtual void InitialiseScene();
    virtual void OnAnimationPlay();
    virtual void OnAnimationEnd();
    // The skip button's click: stops the timeline (the end handling follows).
    void SkipAmimation();

protected:
    void FillModelRoots(int count);
    // The cut-scene's own scene, unloaded at its end outside the match.
    virtual std::string SceneName() const = 0;
};

class PromotedScene : public PostMatchCutscene {
public:
    void InitReferences() override { FillModelRoots(15); }

protected:
    std::string SceneName() const override { return "PromotedScene"; }
};

class RelegationScene : public PostMatchCutscene {
public:
    void InitReferences() override { FillModelRoots(11); }

protected:
    std::string SceneName() const override { return "RelegatedScene"; }
};

class ChampionshipScene : public PostMatchCutscene {
public:
    void InitReferences() override { FillModelRoots(13); }

protected:
    std::string SceneName() const override { return "ChampionshipScene"; }
};

}  // namespace GVX
