#pragma once
// The loaders of the division-change cut-scenes' scenes (promotion,
// relegation, championship): each sits on its scene's loader object, takes
// the scene's skip button (hidden until the timeline plays) and its overlay
// canvas, shows the old and the new division's crests there, loads its
// cut-scene from the resources ("CutscenePrefabs/..."), hands it the skip
// button, moves it into its scene and starts it; promotion and
// championship play the crowd's cheer and the whoosh. The crests follow the
// account's division when the loader runs. The resource controller finds
// a loader by its object name once the scene is in and calls it.
#include "app/assets/SceneLoader.h"
#include "app/records/DivisionUpdate.h"
#include "match/cutscenes/DivisionCutScenes.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <string>

class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace GVX {


class DivisionSceneLoader : public SceneLoader {
public:
    Handle<ui::Button> skipAnimationButton;
    Handle<GameObject> overlayCanvas;

    // The named object of this loader's scene (any depth); null when none.
    GameObject* FindInScene(const std::string& name) const;
    // The cut-scene that was started; null before, or when it could not be.
    PostMatchCutscene* cutscene() const { return cutscene_.get(); }

protected:
    // The skip button remembered and hidden, the overlay canvas found.
    void FindReferences();
    // The image of the named object under the overlay canvas (or the scene).
    ui::Image* CrestImage(const std::string& name) const;
    // The account's division id now; none (logged) without a readable record.
    static std::optional<int> DivisionID();
    static void ShowCrest(ui::Image* image, int crest);
    // The old and the new crest of the change from the account's division.
    static void ShowCrests(ui::Image* older, ui::Image* newer, DivisionUpdate::PromotionType type);
    // Loads the resource in the next frame; instantiates it, starts its
    // cut-scene with the skip button and names it.
    void LoadCutScene(const std::string& resource, const std::string& instanceName, bool activate, bool cheer);
    // A cut-scene that cannot start: its scene unloaded and the menus back
    // as after its end, so that the flow goes on.
    void GiveUp();

private:
    Handle<PostMatchCutscene> cutscene_;
};

class PromotionSceneLoader : public DivisionSceneLoader {
public:
    static inline const std::string Resource = "CutscenePrefabs/PromotedScene";
    Handle<ui::Image> oldDivision, newDivision;
    void LoadScenePrefab() override { LoadPromotionScenePrefab(); }
    void LoadPromotionScenePrefab();
};

class RelegationSceneLoader : public DivisionSceneLoader {
public:
    static inline const std::string Resource = "CutscenePrefabs/RelegationScene";
    Handle<ui::Image> oldDivision, newDivision;
    void LoadScenePrefab() override { LoadRelegatedScenePrefab(); }
    void LoadRelegatedScenePrefab();
};

class ChampionshipSceneLoader : public DivisionSceneLoader {
public:
    static inline const std::string Resource = "CutscenePrefabs/ChampionshipScene";
    Handle<GameObject> normalPanel, div1Panel;
    Handle<ui::Image> oldDiv, newDiv;
    void LoadScenePrefab() override { LoadChampionshipScenePrefab(); }
    void LoadChampionshipScenePrefab();
    // The top division's panel in place of the normal one: its badge shows
    // the crest above the account's division and its text the upper-cased
    // congratulation.
    void SetupDiv1Champions();
};

// The cut-scene components by the names the templates use
// ("GVX.PromotedScene", "GVX.RelegationScene", "GVX.ChampionshipScene"), and
// a timeline director of a fixed length ("PlayableDirector", fields
// "duration" in seconds, "playOnAwake" and "tracks": root track names, a
// group as {"name", "children": [names]}). Registered once.
void RegisterDivisionCutSceneTypes();

}  // namespace GVX
