#pragma once
// The tutorial modal's component: it animates the message display in and
// out (a new step's message comes one second after it is chosen), holds the
// end screen and plays the reset transition when the engine restarts the
// drill. One per match scene, found (inactive objects included) on first use.
#include "platform/Routine.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

class GameObject;
class TutorialState;

class MatchTutorialUI : public Component {
public:
    static constexpr const char* SHOW_CLIP = "TutorialModalShow";
    static constexpr const char* HIDE_CLIP = "TutorialModalHide";

    Handle<GameObject> TutorialInfoDisplay;
    Handle<GameObject> EndScreen;
    // In a template, the two by their paths below the modal ("infoDisplay",
    // "endScreen"), found when the copy wakes.
    std::string infoDisplayPath, endScreenPath;
    void ReadFields(const nlohmann::json& fields);
    Handle<ClipAnimation> ResetTransition;
    std::shared_ptr<TutorialState> lastDisplayedState;

    // The scene's tutorial UI; null when the scene has none.
    static MatchTutorialUI* Instance();

    // Shows the step's message a second from now, unless it is the one last
    // requested; the swipe guide's line is emptied.
    void DisplayMessage(const std::shared_ptr<TutorialState>& state);
    void ShowDisplay();
    // Plays the hide clip and closes the last displayed step (which stays
    // remembered, so it does not come back while it stays chosen).
    void HideDisplay();
    void ShowEndScreen();
    void PlayResetTransition();
    void ClearLastDisplayedState() { lastDisplayedState.reset(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine DisplayAfterWait(std::shared_ptr<TutorialState> state);
    ClipAnimation* infoAnimation_ = nullptr;
};
