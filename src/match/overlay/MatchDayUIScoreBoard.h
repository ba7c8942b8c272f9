#pragma once
// The overlay's scoreboard: both teams' short names (the first three
// letters of the name, in capitals), kit colour plates and goal counts. In
// online matches it is also the stage of the emotes: the emote the local
// player picks goes to the online client, and each emote that arrives shows
// for 2.5 s in a bubble on the sender's side (unless emotes are switched
// off; an emote of side -1 clears both bubbles). While a scene controller
// presents the match (not as an online client) the counts are the
// display's (`MatchOnDisplay::ShownGoals`), taken each frame, not the UI
// bus's goals, which come from the engine's live update and can arrive long
// after the picture showed the goal. An online client's counts are the
// bus's goals, replaced by the server's score after a reconnection.
#include "platform/Routine.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>

class GameObject;
namespace ME {
class MatchDayEmoteRecievedEvent;
class MatchDayEmoteSendEvent;
class MatchDayReconnectScoreSyncEvent;
class MatchdayScoreEvent;
}  // namespace ME
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace overlay {

class MatchDayUIScoreBoard;

// The scoreboard's listener of goals on the UI bus.
class MatchDayUIControllerScore {
public:
    explicit MatchDayUIControllerScore(MatchDayUIScoreBoard* scoreboard);
    ~MatchDayUIControllerScore();
    MatchDayUIControllerScore(const MatchDayUIControllerScore&) = delete;
    MatchDayUIControllerScore& operator=(const MatchDayUIControllerScore&) = delete;
    void OnGoalScored(const ME::MatchdayScoreEvent& e);
    void RemoveListener();

    MatchDayUIScoreBoard* scoreBoard;

private:
    bool listening_ = false;
};

class MatchDayUIScoreBoard : public Component {
public:
    static constexpr float EMOTE_SECONDS = 2.5f;
    // How a chosen emote reaches the match server: the online client
    // installs it; none outside an online match.
    static std::function<void(int emoteID)> sendEmote;

    std::unique_ptr<MatchDayUIControllerScore> uiController;
    int lastHomeScore = 0;
    int lastAwayScore = 0;
    ui::Text* homeScoreText = nullptr;
    ui::Text* awayScoreText = nullptr;
    ui::Text* homeAbrvNameText = nullptr;
    ui::Text* awayAbrvNameText = nullptr;
    ui::Image* homeColour = nullptr;
    ui::Image* awayColour = nullptr;
    GameObject* homeEmoteParent = nullptr;
    GameObject* awayEmoteParent = nullptr;
    ui::Image* homeEmoteImg = nullptr;
    ui::Image* awayEmoteImg = nullptr;
    bool CanDisplayEmoji = true;

    // Finds its parts, fills names and colours and listens on the UI bus.
    void InitListener();
    // The parts by their child paths.
    void InitReferences();
    void PopulateVisuals();
    void HomeTeamGoal();
    void AwayTeamGoal();
    void SetGoalValuesAfterReconnect(const ME::MatchDayReconnectScoreSyncEvent& e);
    // Takes the display's score where there is one; whether there is.
    bool FollowDisplay();
    void OnEmoteSelected(const ME::MatchDayEmoteSendEvent& e);
    void OnEmoteReceived(const ME::MatchDayEmoteRecievedEvent& e);
    Routine EmoteTimer(GameObject* bubble);

    // The first three characters of a name (all of a shorter one), in capitals.
    static std::string ShortName(const std::string& name);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void showScores();
    bool listening_ = false;
};

}  // namespace overlay
