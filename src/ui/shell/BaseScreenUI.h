#pragma once
// The base component of every menu screen: its number, what the back button
// does on it, which bars and background show while it is current, the
// first-visit tutorial splash, and the reload request a screen can be sent.
// The screen controller creates screens from their layouts and reads these.
#include "app/records/UIConstants.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "ui/shell/UIConstantsTables.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace GVX {

class BaseScreenUI : public Component {
public:
    enum class ScreenBackgroundType : std::int32_t { Transluscent = 0, SplashBackground = 1 };
    using ReloadDelegate = std::function<void()>;

    UIConstants::Screen ScreenID = UIConstants::Screen::None;
    UIConstants::BackBtnType BackBtnFunc = UIConstants::BackBtnType::ReturnLandingScreen;
    UIConstants::SwipeDirection SwipeDirection = UIConstants::SwipeDirection::None;
    UIConstants::SwipeBehaviour SwipeBehaviour = UIConstants::SwipeBehaviour::None;
    std::string ScreenName;
    bool CurrentlyActive = false;
    bool DefaultInScreenGroup = false;
    bool ShowTopBar = true;
    bool ShowBottomBar = true;
    bool ShowBackground = false;
    ScreenBackgroundType BackgroundType = ScreenBackgroundType::SplashBackground;
    bool Reload = false;
    // The child that holds the first-visit splash, by name; none when empty.
    std::string tutorialSplashName;
    ReloadDelegate ReloadDel;

    void ReadFields(const nlohmann::json& f);

    void SetupScreen();
    void CheckForTutorialSplash();
    virtual void PlayAnimation() {}
    virtual void BackBtn();
    void SetForReload();
    void SetCurrentActive() { CurrentlyActive = true; }
    void SetInActive() { CurrentlyActive = false; }
    GameObject* tutorialSplashImage() const;

protected:
    void Awake() override { SetupScreen(); }
    void OnEnable() override;
    void Update() override;
};

}  // namespace GVX
