#pragma once
// The controller of the tutorial match scene ("TutorialMatchScene"), the
// scene the match-day entry's Tutorial route has the resource controller
// load in place of every other: once the scene has loaded, the resource
// controller finds its object "MatchTutorialController" and sets it up
// (InitScene), which ties the scene's continue button to the way back;
// continue loads the main scene alone. What the scene shows is its own
// content, made by whoever registers the scene.
#include "app/assets/SceneInitialiser.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"

#include <functional>
#include <string>

namespace GVX {

class MatchTutorialController : public SceneInitialiser {
public:
    static inline const std::string SceneName = "TutorialMatchScene";
    static inline const std::string ObjectName = "MatchTutorialController";
    static inline const std::string ContinueButtonName = "ContinueButton";

    // The scene's continue button, found by InitScene.
    Handle<ui::Button> continueButton;

    // Finds the active "ContinueButton" and makes its press continue. A
    // scene without one is an error line: nothing else happens.
    void InitScene() override;
    // The main scene ("GVXMainScene") alone, then PostSceneLoad.
    void OnContinue();
    // Runs BackInMainScene (the scene and its controller are gone by then).
    static void PostSceneLoad();

    // What the program does once the main scene is back (by default nothing).
    static inline std::function<void()> BackInMainScene;
};

}  // namespace GVX
