#pragma once
// The overview panel's tab strip: one tab panel open at a time (through its
// animator's "Showing", "ShowCanvas" and "Hide"), the tab buttons'
// backgrounds, the play and pause button (pulsing while the match is
// paused), and the tabs forced open: the tactics tab when a sending-off
// must be answered, the overview tab when a tactics pause ends. Its
// buttons are wired to OpenCanvasGroup, SetButtonBackground and
// PlayPauseClick where the panel is built.
#include "platform/scene/Component.h"

#include <string>

class GameObject;
namespace ui {
class Button;
class CanvasGroup;
class Image;
}  // namespace ui

namespace overlay {

class OverviewTabSelection : public Component {
public:
    GameObject* overView = nullptr;
    GameObject* ratings = nullptr;
    GameObject* stats = nullptr;
    GameObject* latestScores = nullptr;
    GameObject* tactics = nullptr;
    GameObject* settings = nullptr;
    GameObject* menu = nullptr;
    ui::Button* showOverview = nullptr;
    ui::Button* showRatings = nullptr;
    ui::Button* showStats = nullptr;
    ui::Button* showLatestScores = nullptr;
    ui::Button* showTactics = nullptr;
    ui::Button* showSettings = nullptr;
    ui::Button* play = nullptr;
    GameObject* playButton = nullptr;
    ui::CanvasGroup* playButtonCG = nullptr;
    ui::Image* playButtonImage = nullptr;
    std::string playIcon, pauseIcon;  // sprites of the play button
    // Whether the play button pulses (while the match is paused).
    bool playPulsing = false;
    ui::Image* confirmImage = nullptr;
    GameObject* lastOpened = nullptr;
    ui::Button* lastButtonClicked = nullptr;

    static OverviewTabSelection* Instance();

    void Init() {}
    void FirstTacticsClick() {}
    void Show();
    void Hide(bool hideMenu);
    void OpenCanvasGroup(GameObject* obj);
    void TurnOffLastGroup(GameObject* opening);
    void SetButtonBackground(ui::Button* button);
    void ForceTacticsTabOpen();
    void ForceOverviewTab();
    void DisablePlayButton(bool hide);
    void EnablePlayButton();
    void PlayPauseClick();
    void PauseGame();
    bool CanUnpauseByClickingAnywhere() const;
    float GetConfirmButtonAlpha() const;

protected:
    void OnDestroy() override;
    void Update() override;
};

}  // namespace overlay
