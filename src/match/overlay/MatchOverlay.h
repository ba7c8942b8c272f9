#pragma once
// The root of the match overlay (the "MatchOverlay_GVX" template under the
// match canvas): the pre-match intro panels (club colours, names,
// competition, stadium, date), the two line-up boxes, the replay banner's
// text, the end-of-match continue button and the animator that plays the
// overlay's phases. Its start-up also sets up the overlay's widgets (the
// match-state UI events, the listeners of the score, clock, scoreboard,
// event list and tactics icon, the tab systems' content, and the minimap's
// events when the match day has the minimap) and installs the panels the
// scene controller shows and hides. It drives nothing by itself: the
// cut-scenes play its intro, the loader and the scene controller show and
// hide its parts.
#include "match/kits/FixtureKitHelper.h"
#include "platform/scene/Component.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Animator;
class GameObject;

namespace overlay {

class MatchOverlay : public Component {
public:
    enum class MatchPreviewTeam { Home = 0, Away = 1 };

    GameObject* overview2Dbtn = nullptr;
    GameObject* overviewUI = nullptr;
    bool overviewOn = false;
    GameObject* formationBoxHome = nullptr;
    GameObject* formationBoxAway = nullptr;
    Animator* animator = nullptr;
    // The fixture's kits as the overlay paints them, resolved at start-up
    // from the engine's fixture record (no licensed kits); kept default
    // when the record is missing or a colour does not read.
    ME::FixtureKitHelper fixtureKitHelper;

    // The match day's formation positions: (posX, posY) of a line-up slot
    // 0 to 10 of a side's formation; none: the match-day data's handler
    // for the side's formation in the engine's fixture record (without a
    // record the boxes are not laid out).
    static std::function<std::pair<int, int>(MatchPreviewTeam team, int slot)> formationPosition;

    // The overlay of the loaded scenes; none.
    static MatchOverlay* Instance();

    void ShowClubLogos();
    void ShowTeamLineUps();
    void SkipClubLogos();
    void SkipTeamLineUps();
    // Shows or hides the overlay's parts other than the intro (the club
    // logos and the line-up boxes), which the cut-scenes play over their
    // picture while the rest of the overlay is away.
    void ShowAroundTheIntro(bool shown);
    void OverlayOutroDone();
    void InitLineUpsPos();
    void CalculateFormationBoxPositions(GameObject* formationBox, int value, MatchPreviewTeam homeAway);
    static int SwitchPosXFormationData(int posX);
    // Eases a line-up marker towards its place over 10 s.
    Routine MovePlayer(Transform* player, Vector3 endPos);
    void DrawOverlay();
    void DrawCompImage(int compType, int compID, GameObject* compImage) {
        (void)compType, (void)compID, (void)compImage;
    }

    // Leaves the match for the main menu (the launch flow installs it);
    // none: the continue button only disables itself.
    static std::function<void()> backToMenu;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FillIntro();
    void SetUpWidgets();
    void play(const std::string& state, float normalizedTime);

    // The parts `ShowAroundTheIntro` hid, shown again by it.
    std::vector<Handle<GameObject>> hiddenAroundTheIntro_;
    bool stateEventsInstalled_ = false;
    bool minimapEventsAdded_ = false;
};

}  // namespace overlay
