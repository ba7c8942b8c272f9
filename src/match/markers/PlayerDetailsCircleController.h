#pragma once
// The details marker of one match person: a coloured circle at his feet,
// his name label that fades in and out as the scene controller wants it,
// and the match editor's tools (hover and selection sprites, run lines,
// formation lines and zone, fitness bars, threat value). The model builders
// make it from each model's details template and give it the surname and
// the circle's colour; the scene controller sets `showName` every frame.
//
// The name label becomes visible 0.5 s after it is wanted and fades in over
// 0.5 s; it stays 2.0 s after it is no longer wanted and fades out over
// 0.5 s; an interrupted fade goes on from the alpha reached. The in-match
// name setting overrides this: off hides every label, "all" shows every
// label at once at full alpha (outside the match editor).
#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform/math/Gradient.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CamFacingBillboard;
class ClipAnimation;

namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

namespace ME {
class MatchDebugPoints;
class cPlayer;
}  // namespace ME

class PlayerDetailsCircleController : public Component {
public:
    // The surname for which no label is shown.
    static constexpr const char* NO_LABEL_SURNAME = "Referee";

    // Name timing (seconds).
    static constexpr float showDelay = 0.5f, showFadeTime = 0.5f, showTotalTime = 1.0f;
    static constexpr float hideDelay = 2.0f, hideFadeTime = 0.5f, hideTotalTime = 2.5f;

    // What the markers read of the scene controller each frame; none
    // outside a match scene.
    struct NameScene {
        bool inMatchEditor = false;
        int showPlayerNames = 1;  // 0 none, 1 the players the controller marks, 2 all
    };
    static inline std::function<std::optional<NameScene>()> nameScene;

    // A run of the match editor: the points run so far, the planned ones
    // and the planned line's colours.
    struct RunData {
        std::vector<Vector3> currentPoints;
        std::vector<Vector3> plannedPoints;
        Gradient gradient;
    };

    // ---- the parts of the details template ----
    render::SpriteRenderer feetCircle;
    Handle<ui::Text> nameText2D;
    Handle<ui::CanvasGroup> nameCanvas2D;
    Handle<CamFacingBillboard> inControlBillboard;
    render::SpriteRenderer inControlArrow;
    Handle<ui::Text> inControlText;
    Handle<GameObject> overheadCanvas, inControlVisual;  // hidden when the marker starts
    Handle<ui::Text> nameText;                           // holds the name for the empty-name test
    Handle<ui::CanvasGroup> nameCanvas;
    Handle<CamFacingBillboard> overheadBillboard;
    render::SpriteRenderer editSelected, editHovered;
    render::LineRenderer runVisual, currentRunVisual;
    render::LineRenderer formationLine, formationLineTemp;
    std::array<Gradient, 2> formationLinePalette, formationLineTempPalette;  // [1]: independent
    render::MeshRenderer formationZone;
    Handle<ui::Image> longTermFitnessFill, shortTermFitnessFill;
    Handle<ui::Text> threatText;
    Handle<ClipAnimation> selectedAnimation;
    const ME::cPlayer* associatedPlayer = nullptr;
    // Where the formation zone's debug point goes; none: no point.
    ME::MatchDebugPoints* debugPoints = nullptr;

    // ---- state ----
    bool nameVisible = false;
    bool fitnessVisible = false;
    bool threatVisible = false;
    bool showName = false;  // set by the scene controller
    bool prevShowName = false;
    bool transition = false;
    float durationShown = 0.0f;
    float currentAlpha = 0.0f;
    bool fading = false;
    Color inControlArrowColour{1, 1, 1, 1};
    Color inControlTextColour{1, 1, 1, 1};
    Vector3 floorOffset{0.0f, 0.02f, 0.0f};

    void SetName(const std::string& name);
    void SetColour(const Color& colour);
    void SetNameVisible(bool visible, bool forceSet = false);
    void SetFitnessVisible(bool visible);
    void SetFitness(float longTerm, float shortTerm);
    void SetThreatVisible(bool visible);
    void SetThreat(float value);
    void SetHovered(bool visible) { editHovered.enabled = visible; }
    void SetSelected(bool visible) { editSelected.enabled = visible; }
    void DrawRun(const RunData& runData);
    void HideRun();
    void DrawFormationLine(const Vector3& formationPos, bool independent);
    void DrawFormationLineTemp(const Vector3& formationPos, bool independent);
    void HideFormationLine() { formationLine.positions.clear(); }
    void HideFormationLineTemp() { formationLineTemp.positions.clear(); }
    // The zone's mesh at the position (scene) raised by the floor offset,
    // and a debug point at the position shifted by the player's formation
    // noise, removed after 5 s.
    void ShowFormationZone(render::MeshPtr formationZoneMesh, const Vector3& formationZonePosition);
    void HideFormationZone() { formationZone.enabled = false; }
    // Plays the selection animation (a tap picked him as pass target).
    void Select();
    void SetColliderActive(bool) {}

    // The name label's step of one frame of `dt` seconds.
    void UpdateNameLabel(float dt);

protected:
    void Start() override;
    void Update() override;

private:
    void drawLine(render::LineRenderer& line, const std::array<Gradient, 2>& palette, const Vector3& from,
                  bool independent) const;
    void applyAlpha(float alpha);
    bool inMatchEditor() const;
};
