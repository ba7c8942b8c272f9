#pragma once
// What the cut-scenes shown outside the match ask of the app: blocking and
// restoring input, the main camera, the main screen and top bar, the UI's
// cut-scene flag, the skip button, whether the match scene is still
// loaded, the scene loads that end them, the user's people they dress, the
// loading spinner they take away and the launch flow's step they complete.
// The default notes each request, in order (for the tests and the
// developer overlay); the app installs one that does them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {
class EventManager;
class Player;
}
class Transform;

class MenuCutSceneApp {
public:
    virtual ~MenuCutSceneApp() = default;

    static MenuCutSceneApp& Instance();
    static void Install(std::shared_ptr<MenuCutSceneApp> app);

    // A cut-scene starts: the UI's flag set, the main camera off, UI input
    // off (and a match scene's cameras, crowd and audio stopped).
    virtual void CutSceneStarted();
    // The flag cleared, UI input on, the main camera on.
    virtual void CutSceneEnded();
    virtual void SetSkipButtonShown(bool shown);
    virtual void SetMainScreenShown(bool shown);
    virtual bool MatchSceneLoaded() const { return false; }
    virtual void LoadMainScenePostMatch();
    // Unloads a scene; `unloaded` runs when it is gone.
    virtual void UnloadScene(const std::string& scene, std::function<void()> unloaded);
    // The material caches cleared, then each root shows the user's line-up
    // entry at its place (side 0, shirt number place + 1).
    virtual void DressUserPlayers(const std::vector<Transform*>& roots);
    // The material caches cleared, then the root shows the owned player's
    // static record (side 0, outfield kit, the shirt number given).
    virtual void DressShowcasePlayer(Transform* root, const GVX::Player& player, int shirtNumber);
    // The loading spinner's modal hidden.
    virtual void HideSpinner();
    // The launch flow's step completed (on the app's event bus, when set).
    virtual void CompleteFlowStep();

    GVX::EventManager* bus = nullptr;
    const std::vector<std::string>& asked() const { return asked_; }

protected:
    void note(std::string what) { asked_.push_back(std::move(what)); }

private:
    std::vector<std::string> asked_;
};
