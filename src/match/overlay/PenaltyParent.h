#pragma once
// The overlay's penalty shoot-out board: both team names, the score at the
// end of play, the running shoot-out score and one mark per kick, green
// for a goal and red for a miss. The first five kicks of a side fill its
// five fixed marks; every later (sudden-death) kick adds a copy of the
// side's template mark in the sudden-death colours. The engine opens the
// board as it starts simulating the shoot-out, reports each kick as the
// viewer reaches it and closes it with the celebration; the shoot-out
// listener opens it from the scene's live shoot-out updates when the
// engine has not. The board hides itself when it wakes.
#include "me/flow/cMatch.h"
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace overlay {

class PenaltyParent : public Component, public ME::cMatch::IPenaltyBoard {
public:
    // The scene's board, found on first use (inactive objects included).
    static PenaltyParent* Instance();

    ui::Text* endgameScore = nullptr;
    ui::Text* curPenScore = nullptr;
    ui::Text* homeTeamName = nullptr;
    ui::Text* awayTeamName = nullptr;
    ui::Image* homeTeamIcon = nullptr;
    ui::Image* awayTeamIcon = nullptr;
    GameObject* gvxHomeIcon = nullptr;
    GameObject* gvxAwayIcon = nullptr;
    std::vector<ui::Image*> homePens, awayPens;  // five each
    ui::Image* homeSuddenDeath = nullptr;
    ui::Image* awaySuddenDeath = nullptr;
    Color suddenDeathGreen{0.2f, 0.8f, 0.3f, 1.0f};
    Color suddenDeathRed{0.85f, 0.15f, 0.15f, 1.0f};
    int homePenIndex = 0, awayPenIndex = 0;
    int homePenScore = 0, awayPenScore = 0;
    bool initialised = false;  // the board has been filled and shown
    int lastPlayerOnBall = -1;
    ME::TeamID lastTeam = ME::TeamID::UNDEFINED;

    // The engine's opening (the team ids are not used).
    void Vexo22_InitPenaltyParent(int homeScore, int awayScore, const std::string& homeName,
                                  const std::string& awayName, int homeTeamID, int awayTeamID) override;
    // The shoot-out listener's opening.
    void GVX_InitPenaltyParent(int homeScore, int awayScore, const std::string& homeName, const std::string& awayName);
    bool init() const override { return initialised; }
    // One kick; the same taker of the same side twice in a row counts once.
    void SetPenTaken(ME::TeamID team, bool scored, int playerOnBall) override;
    void SetPenScore();
    void Close() override;

    // Makes this the board the engine match reports to, for as long as both
    // live (the life token is the scene controller's).
    void AttachTo(ME::cMatch* match, std::weak_ptr<const void> life);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void open(int homeScore, int awayScore, const std::string& homeName, const std::string& awayName);
    ME::cMatch* attached_ = nullptr;
    std::weak_ptr<const void> attachedLife_;
};

}  // namespace overlay
