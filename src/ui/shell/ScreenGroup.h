#pragma once
// A screen group: one object holding the screens of one area side by side,
// switched by tabs or by a horizontal swipe without a full screen change.
// The screen controller creates it from its layout the first time one of its
// members is asked for, then only activates and deactivates it.
#include "app/events/AppEvents.h"
#include "app/records/UIConstants.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Vec2.h"
#include "ui/shell/UIConstantsTables.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class ScreenGroup : public Component {
public:
    using Screen = UIConstants::Screen;

    UIConstants::ScreenGroups ScreenGroupID = UIConstants::ScreenGroups::None;
    std::string ScreenGroupName;
    UIConstants::ScreenGroupType ScreenGroupType = UIConstants::ScreenGroupType::Tabs;
    UIConstants::ScreenGroupSwipeDirection SwipeDirection = UIConstants::ScreenGroupSwipeDirection::None;
    std::map<Screen, Handle<GameObject>> Screens;
    std::vector<Screen> ScreenOrder;
    Screen CurrentViewed = Screen::None;
    int currentViewedScreenIndex = -1;
    ui::Vec2 firstMousePosition, lastMousePosition, currentMousePos;
    bool inputDetected = false;
    float totalOffset = 0;
    float percentNextScreen = 0;
    float screenWidthScale = 1, screenHeightScale = 1;
    std::string tutorialSplashName;

    // Whether a tactics card is being dragged (the tactics screen installs it).
    static inline std::function<bool()> CardBeingDragged = [] { return false; };

    void ReadFields(const nlohmann::json& f);

    void SetActive();
    void SetInActive();
    void TabClicked(Screen screen);
    void InitScreensInGroup();
    static bool CanSwipe();
    void ResetMousePositions();
    // One frame of the primary pointer (canvas units): pressed or released
    // this frame, and where it is.
    void Swipe(bool downThisFrame, bool upThisFrame, ui::Vec2 pointer);
    GameObject* tutorialSplashImage() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void InitTabbedGroup();
    void InitSwipedGroup();
    void collect(int firstChild);
    void TranslateScreen(const UpdateTranslations&);
    void Drag(ui::Vec2 pointer);
    void Release();
    int indexOf(Screen s) const;
    bool listening_ = false;
};

}  // namespace GVX
