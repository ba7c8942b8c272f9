/*
 * Update rebuilds the set of pitch objects from the players now visible, reusing the objects of
 * those who stayed, fills in the decision of the player on the ball and adds everything to the
 * scene. AfterFrame takes it out again. added_ links the two: while it is set, the objects in
 * objects_ are in that scene and must be removed from it before they are destroyed.
 */
#include "devtools/DecisionInspector.h"

#include "match/scene/MatchSceneController.h"
#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerDecisions.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/GameObject.h"

#include <cstdio>

namespace game::dev {

namespace {

ME::MatchSceneController* controller() { return Object::FindObjectOfType<ME::MatchSceneController>(); }

}  // namespace

// Null when no player in the view has the ball.
const PitchDecisionObject* DecisionInspector::selected() const {
    for (const auto& [player, o] : objects_)
        if (o->selected()) return o.get();
    return nullptr;
}

void DecisionInspector::show(PitchDecisionObject& o, ME::cPlayer& player) {
    const ME::cDecisionResult* result = player.currentDecisionResult;
    // Each pointer depends on the one before, so a player without a decision result has null data
    // and self, and the tests below fall through to their else branches.
    const ME::cDecisionData* data = result ? result->decisionData.get() : nullptr;
    const ME::cPlayerSpecificDecisionData* self = data ? data->self.get() : nullptr;
    char score[48];
    // A final score of 0.5 is appended to the decision's name as " 0.50".
    std::snprintf(score, sizeof score, " %.2f", result ? static_cast<double>(result->scoreData.finalScore) : 0.0);
    o.SetTextLabel(result ? result->Name() + score : std::string("no decision"));
    o.SetDecisionData(player.playerDecisions.get());
    if (self && self->targetPosition) {
        o.ShowLineDestination(*self->targetPosition, self->alongGround, true, 0, self->radius);
        if (self->kickerPosition) o.DrawPassIntendedTarget(*self->kickerPosition, *self->targetPosition);
    } else {
        o.HideLine(0);
        o.HidePassIntendedTarget();
    }
    if (self && self->radius > 0) o.ShowConsiderationRadius(self->radius);
    else o.HideConsiderationRadius();
    if (self && !self->scoreArrays.empty()) o.DrawDistanceBands(self->scoreArrays.front());
    else o.HideDistanceBands();
    if (self && self->distanceCircles && !self->distanceCircles->empty()) o.DrawDistanceCircles(*self->distanceCircles);
    else o.HideDistanceCircles();
    if (data && !data->decisionLines.empty()) o.DrawDecisionLines(data->decisionLines);
    else o.HideDecisionLines();
    // One point alone makes no path.
    if (self && self->ballPointCount > 1) o.DrawBallPoints(self->ballPoints, self->ballPointCount);
    else o.HideBallPoints();
    const ME::cPlayerSpecificDecisionData* best = nullptr;
    if (data && data->spaceBallData)
        for (const auto& p : data->spaceBallData->playerData)
            if (p && p->isBestScore) best = p.get();
    if (best) o.DrawSpaceBallRunOffsets(*best);
    else o.HideSpaceBallRunOffsets();
}

void DecisionInspector::Update(render::RenderScene* matchScene) {
    // Takes out objects still in a scene before any of them can be destroyed below; it returns at
    // once when they are already out.
    AfterFrame();
    // When the view is off or there is no scene, the controller is null and the block below drops
    // the objects, so Toggle takes effect at the next Update.
    ME::MatchSceneController* c = on_ && matchScene ? controller() : nullptr;
    ME::cSoccerEngine* engine = c ? c->SoccerEngine() : nullptr;
    const ME::MatchSceneVisuals* visuals = c ? c->visuals() : nullptr;
    if (!engine || !engine->match || !visuals) {
        objects_.clear();
        return;
    }
    // A new match: new objects (each maps through its own match's controller).
    if (engine_ != engine) objects_.clear();
    // Kept only to be compared with the next frame's engine, never dereferenced.
    engine_ = engine;
    const ME::SeController* se = engine->seController ? engine->seController : engine->detachedController.get();
    // Without a controller the pitch's Y becomes the scene's negative Z and height becomes Y: (10,
    // 5, 2) maps to (10, 2, -5), or to (10, 0, -5) without useHeight.
    auto toScene = [se](const ME::v3d& p, bool useHeight) {
        if (se) return se->pitchToScreen(&p, useHeight);
        return Vector3{p.vx, useHeight ? p.vz : 0.0f, -p.vy};
    };
    ME::cMatch& match = *engine->match;
    // Players found this time are moved in here; those who left stay behind in objects_ and are
    // destroyed when it is replaced.
    std::map<const ME::cPlayer*, std::unique_ptr<PitchDecisionObject>> kept;
    for (const auto& [side, team] : match.teams) {
        if (side != ME::TeamID::HOME && side != ME::TeamID::AWAY) continue;
        for (const auto& [pos, player] : team->teamPos) {
            if (!player) continue;
            const ME::MatchSceneVisuals::PersonVisual* v = visuals->GetPlayerVisual(player->playerNum, side == ME::TeamID::HOME);
            // A player whose figure is missing or inactive gets no object.
            if (!v || !v->object || !v->object->activeSelf()) continue;
            auto it = objects_.find(player);
            // Moving the object out leaves a null pointer under the same key, so objects_ must not
            // be walked until it is replaced below. Its size is unchanged, which the count
            // comparison relies on.
            std::unique_ptr<PitchDecisionObject> o =
                it != objects_.end() ? std::move(it->second) : std::make_unique<PitchDecisionObject>(toScene);
            o->associatedPlayer = player;
            o->SetPosition(ME::v3d(v->object->transform()->position()));
            const bool onBall = match.playerWithBall == player;
            o->SetSelected(onBall);
            if (onBall) show(*o, *player);
            kept[player] = std::move(o);
        }
    }
    // Logs only when the number changes; one player replaced by another leaves it equal and logs
    // nothing.
    if (kept.size() != objects_.size()) Debug::Log("decision view: " + std::to_string(kept.size()) + " players");
    objects_ = std::move(kept);
    for (auto& [player, o] : objects_) o->AddTo(*matchScene);
    added_ = matchScene;
}

void DecisionInspector::AfterFrame() {
    if (!added_) return;
    for (auto& [player, o] : objects_) o->RemoveFrom(*added_);
    added_ = nullptr;
}

}  // namespace game::dev
