#pragma once
// The kick tutorial: during ordinary interaction pauses it teaches the
// swipe gestures one stage at a time. For each pause the swipe input shows,
// it picks at most one stage the user has not completed (from the pause's
// kind and where its kick would go), shows a dialog with the stage's title
// and description, points at the target with arrows on the pitch and
// narrows what the input accepts; any action then completes the stage. The
// completed stages are a bit mask kept in the stored preference
// "KICKTUT_PROGRESS". It is a component of the match scene and installs
// itself as the swipe input's kick tutorial gate while it exists.
#include "match/touch/KickTutorialGate.h"
#include "me/geometry/meConst.h"
#include "me/interaction/eInteractionType.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <cstdint>
#include <string>

class GameObject;

namespace GVX {

class SwipeKickTutorial : public Component, public KickTutorialGate {
public:
    using eStage = KickTutorialGate::eStage;
    enum class eArrows : int { Down = 0, Drag = 1, Camera = 2, Max = 3 };
    static constexpr const char* PROGRESS_KEY = "KICKTUT_PROGRESS";
    static constexpr const char* OVERLAY_CANVAS = "OverlayCanvasMatch";

    SwipeKickTutorial();

    // ---- scene references ----
    Handle<GameObject> PopupDlgPrefab;
    Handle<GameObject> CameraArrowsPrefab;
    Handle<GameObject> PopupDlg;       // made on first use
    Handle<GameObject> CameraArrows;   // made on first use
    // 0: the bouncing arrow (with a BounceArrowController); 1: the drag arrow.
    std::array<Handle<GameObject>, 2> ArrowObjects;

    // ---- state ----
    std::int32_t stagesComplete = 0;
    eStage currentStage = eStage::None;
    std::array<std::string, 6> Titles;
    std::array<std::string, 6> Descriptions;
    // The drag arrow's texture tiling along it: (1, half its length, rounded).
    Vector2 DragArrowTextureScale{1.0f, 1.0f};

    // ---- stored progress ----
    void Load();
    void Save() const;
    static void ResetTutorial();
    static void CompleteTutorial();

    std::int32_t GetStagesComplete() const { return stagesComplete; }
    // A stage other than None whose every bit is complete.
    bool IsStageComplete(eStage stage) const;
    // The bit number 0 to 5 of a single stage bit; 0 otherwise.
    static int StageToIndex(eStage stage);
    const std::string& GetLocaleTitle(eStage stage) const { return Titles[static_cast<std::size_t>(StageToIndex(stage))]; }
    const std::string& GetLocaleDescription(eStage stage) const {
        return Descriptions[static_cast<std::size_t>(StageToIndex(stage))];
    }

    // ---- the gate ----
    eStage CurrentStage() const override { return currentStage; }
    std::int32_t StagesComplete() const override { return stagesComplete; }
    eStage GetStage(ME::InteractionPause& pause) override;
    void Show(ME::InteractionPause& pause, const Vector3& ballScene) override;
    void Hide() override;
    void StageCompleted() override;
    void StageFailed();
    bool IsPassAllowed() const;
    bool IsShootAllowed() const { return true; }
    // The stage from the match server's copy of the user's progress, without geometry.
    static eStage GetStageServer(ME::eInteractionType type, ME::TeamID team, const Vector3& position,
                                 const Vector3& endPosition, int engineState, std::int32_t progress);
    void SendTutorialToServer(float /*time*/) {}

    void ShowStage(ME::InteractionPause& pause, eStage stage, const Vector3& ballScene);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool complete(eStage stage) const { return (stagesComplete & static_cast<std::int32_t>(stage)) != 0; }
    // The pause's end lies in the swipe area, or is moved to the nearest team-mate inside it.
    bool nearTest(ME::TeamID team, const Vector3& end) const;
    void bounceArrowAt(const Vector3& q);
    void dragArrow(const Vector3& from, const Vector3& to);
    GameObject* makeUnderOverlay(const Handle<GameObject>& prefab);
};

}  // namespace GVX
