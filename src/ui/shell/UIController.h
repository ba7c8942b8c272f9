#pragma once
// The screen controller of the main menu scene: finds the menu canvases and
// their fixed parts, fits the canvases to the screen, switches the visible
// screen by number (creating each screen or screen group from its layout
// once and keeping it), records the visited screens for the back button, sets
// the bars and background for each screen, shows toasts and the connection
// icon. The current screen, the back stack and the deep-link screen are
// class-wide so that code without a reference can read and write them.
#include "app/events/AppEvents.h"
#include "app/records/UIConstants.h"
#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Vec2.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ui {
class Canvas;
class Image;
}

namespace GVX {

class PlayerScorePopup;
class ScreenGroup;
class TacticsPlayer;
class Toast;

class UIController : public Component {
public:
    using Screen = UIConstants::Screen;

    static inline Handle<UIController> Instance;
    static inline std::vector<Screen> VisitedScreens;
    static inline Screen CurrentScreen = Screen::None;
    static inline Screen DeepLinkInitialScreen = Screen::Landing;
    static inline UIConstants::ScreenGroups CurrentScreenGroup = UIConstants::ScreenGroups::None;
    static inline Vector3 DefaultCamPos{0, 0, 0};

    Handle<GameObject> GameCanvas, ScreenContainer, OverlayCanvas, BackgroundCanvas, ModalPanel, TopBar, BottomBar,
        BackgroundImage, ControllerObject, CameraAnchor, WifiIcon;
    Handle<ui::Canvas> GameCanvasComponent, OverlayCanvasComponent;
    std::vector<Handle<ScreenGroup>> ScreenGroups;
    std::map<Screen, Handle<GameObject>> ScreensDict;
    ui::Vec2 screenReferenceResolution{1920, 1080};
    float worldToPixelRatio = 0.01037037f;
    float screenMargin = 0;
    bool UltraThinDevice = false;
    bool CutScenePlaying = false;
    // The connection level the icon shows (0 before any).
    int wifiLevel = 0;

    void ChangeScreen(Screen next, bool backFunc = false, const std::function<void()>& callback = nullptr);
    void CreateScreen(Screen id, const std::function<void()>& callback);
    void CreateScreenGroup(UIConstants::ScreenGroups group);
    void ToggleTopBottomBars(GameObject* screen);
    void AddToVisitedScreens(Screen s) { VisitedScreens.push_back(s); }
    void RemovePreviousVisItedScreen();
    void ResetVistedScreens();
    void BackButtonPressed(Screen s);
    static bool IsInScreenGroup(Screen s);
    static UIConstants::ScreenGroups GetScreenGroup(Screen s);
    static void LogScreenChange(Screen s);
    void ReloadScreen(Screen s);
    void ShowToast(const std::string& message, bool overrideShowing = false);
    void ShowToastLowerOnScreen(const std::string& message, bool overrideShowing = false);
    GVX::Toast* Toast();
    void MainScreenEnabled(bool on);
    void DisableCurrentScreen(bool alterScreenGroup);
    GameObject* GetCurrentScreen() const;
    void ModalPanelButtonClickable(bool on);
    void SetPing(int latest, int average);
    GameObject* GetCorrectCameraAnchor() const { return CameraAnchor.get(); }
    // The goal-scorer pop-up of a goal in the match, made once from
    // "GameObjects/PlayerScorePopup" on the overlay canvas; ignored while it
    // shows a goal.
    void ShowPlayerScoreCard(const PlayerScoredEvent& e);
    // The same on the canvas given, with the pop-up kept in the handle: the
    // match's overlay shows it where the menus' controller does not live.
    static void ShowPlayerScoreCardOn(GameObject* canvas, Handle<GVX::PlayerScorePopup>& popup,
                                      const PlayerScoredEvent& e);
    GVX::PlayerScorePopup* ScorePopup() const;
    // The match's "player in control" card, made once from
    // "UI/PlayerInControlContainer" on the overlay canvas: shown with the
    // event's player (a tactics card of the squad), hidden for player 0.
    void ShowControledPlayerCard(const PlayerPossessionEvent& e);
    GameObject* PlayerInControlContainer() const { return playerPosetionOverlay_.get(); }
    GVX::TacticsPlayer* PlayerInControlCard() const;
    // The nameplate cosmetic of the id into the image.
    void PopulateNameplate(ui::Image* image, std::int32_t nameplateID);
    // The division crest of the number (a division's id + 1) into the
    // image, through the asset service; nothing without one.
    static void LoadDivisionCrest(ui::Image* image, std::int32_t crest);

    // The canvas fit for a screen of w x h pixels with the safe area from
    // safeLeft to safeRight (pixels) and a camera of orthographic size s.
    struct Fit {
        float worldToPixelRatio;
        ui::Vec2 referenceResolution;
        ui::Vec2 gameCanvasSize;
        float margin;
        bool ultraThin;
    };
    static Fit FitFor(float w, float h, float safeLeft, float safeRight, float orthoSize);
    // Applies the fit to the canvases (the screen container keeps clear of
    // the notch sides by the margin).
    void ApplyFit(const Fit& fit);

    // Puts the class-wide state back as a fresh start has it.
    static void ResetStatics();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ToggleWifiIcon(const WifiConnectionStatusChanged& e);
    // The connection icon's colour for a level (1 no connection ... 5 good).
    static Color ConnectionIconColour(int connectionLevel);
    ScreenGroup* groupHolding(Screen s) const;
    bool isInstance_ = false;
    Handle<GVX::Toast> toast_;
    Handle<GVX::PlayerScorePopup> playerScorePopup_;
    Handle<GameObject> playerPosetionOverlay_;
    Handle<GVX::TacticsPlayer> playerInControl_;
};

}  // namespace GVX
