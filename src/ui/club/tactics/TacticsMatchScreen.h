#pragma once
// The tactics panel inside a match, on the match overview's tactics tab: the
// formation (from a slide-in list), the mentality, and the line-up by
// dragging the in-match cards onto each other, which is how substitutions
// are made. It edits the match-day copy of the user's tactics through the
// in-match tactics controller, which books and refuses substitutions; undo
// throws the edits away, continue hands them to the running match.
//
// The panel lives in the match scene, above this library: the match side
// makes it from its layout (`Create`), opens it on its tactics state at a
// tactics stop or the pause overlay, and installs the continue link that
// gives the engine (or the match server) the edited tactics.
#include "ui/club/tactics/MatchTacticsController.h"
#include "ui/club/tactics/TacticsEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Vec2.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace GVX {

class PlayerData;
class TacticsPlayer;

class TacticsMatchScreen : public Component {
public:
    static constexpr int MentalityCount = 5;
    struct Links {
        // The running match takes the edited tactics and resumes.
        std::function<void(MatchTacticsState&)> applyTacticsChanges;
        // The tutorial match has no tactics of its own.
        std::function<bool()> isTutorial;
        // The record of a footballer of the match's side by player id, when
        // the side is not the account's own cards (none: the account's card).
        std::function<const PlayerData*(std::int32_t playerID)> matchPlayer;
        // The statistics button: the match's statistics view shown in the
        // panel's place, or the panel back when the view is shown (none:
        // the button does nothing).
        std::function<void()> openCloseStats;
    };
    // The roles toggle, shared by every panel; the roles button's highlight shows it.
    static bool RolesMode;
    static Links& links();
    // The panel made from "Overlay/TacticsMatchPanel" under the parent.
    static TacticsMatchScreen* Create(Transform* parent);

    MatchTacticsState* state = nullptr;
    std::uint8_t formationID = 0;
    int instructionMentality = 2;
    bool initialised = false;
    bool continued = false;
    std::vector<std::shared_ptr<TacticsMatchPlayer>> matchCards;  // by slot
    Handle<GameObject> formationContainer, subsContainer, modalPanel, arrows;
    // The two lists of the slide: the formations, and the instructions (the
    // mentalities, one entry each).
    Handle<GameObject> formationSelectPanel, instructionSelectPanel;

    // Starts a tactics stop on the user's state (the controller set up on it).
    void Open(MatchTacticsState& matchState);
    void ChangeFormation(std::uint8_t id);
    void IncreaseMentality();
    void DecreaseMentality();
    void SetTacticsFormation(const TacticsChange& e);
    void ReInitialiseTactics();
    void ContinueMatchButton();
    void UndoTactics();
    void ShowFormationPanel();
    void ShowInstructionsPanel();
    void CloseAllPanels();
    void OpenCloseStatsScreen();
    void ToggleRolesMode();
    void ToggleModesOff();
    void InitPlayers();
    void SetArrows();
    TacticsPlayer* PitchCard(int slot) const;
    TacticsPlayer* BenchCard(int index) const;
    ui::Vec2 MarkOf(int slot) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void arrange();
    void setMentality(int index);
    void showRolesMode();
    bool swap(TacticsPlayer& dragged, TacticsPlayer& target);
    bool listening_ = false;
};

}  // namespace GVX
