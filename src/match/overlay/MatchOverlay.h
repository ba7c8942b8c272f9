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

#include <functional>
#include <string>
#include <utility>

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
    // 0 to 10 of a side's formation; none: the boxes are not laid out.
    static std::function<std::pair<int, int>(MatchPreviewTeam team, int slot)> formationPosition;

    // The overlay of the loaded scenes; none.
    static MatchOverlay* Instance();

    void ShowClubLogos();
    void ShowTeamLineUps();
    void SkipClubLogos();
    void SkipTeamLineUps();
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

    bool stateEventsInstalled_ = false;
    bool minimapEventsAdded_ = false;
};

}  // namespace overlay
