/*
 * Draws recorded events by looking up a drawer by event type and handing it the pitch area.
 * Drawers register themselves through InitDrawrer, copy marker templates with PlaceMarker and keep
 * the copies until CleanupEvent. The layer remembers the drawer that last drew, so that a later
 * call can clear its markers. The static conversions turn metres into interface units.
 */
#include "match/stats/views/MatchEventRenderer.h"

#include "match/stats/views/FoundInScene.h"

#include "match/stats/views/ArrowRenderer.h"
#include "match/stats/views/PlayerPositionRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace stats {

float MatchEventRenderer::pitchScaleFactor = 10.0f;

namespace {
Handle<MatchEventRenderer> instance;

// Depth first: a child's own text wins over its descendants', and those win over the next sibling.
// The starting object itself is not checked.
ui::Text* firstText(Transform* t) {
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* c = t->GetChild(i);
        if (ui::Text* text = c->gameObject()->GetComponent<ui::Text>()) return text;
        if (ui::Text* deeper = firstText(c)) return deeper;
    }
    return nullptr;
}
}  // namespace

MatchEventRenderer* MatchEventRenderer::Instance() {
    return FoundInScene(instance, true);
}

// Keyed by type, so a later drawer for the same type replaces the earlier one.
void MatchEventRenderer::AddEventDrawrer(MatchEventDrawrer* toAdd) {
    if (toAdd) eventDrawrers_[toAdd->typeToDraw] = toAdd;
}

void MatchEventRenderer::DrawEvents(const std::vector<MatchEventPtr>& toDraw, bool clearFirst) {
    if (clearFirst && lastEventDrawn_) lastEventDrawn_->CleanupEvent();
    // Clearing was done once above; passing false keeps the events of one batch from erasing each
    // other's markers.
    for (const MatchEventPtr& e : toDraw) DrawEvent(e, false);
}

void MatchEventRenderer::DrawEvent(const MatchEventPtr& toDraw, bool clearFirst) {
    if (clearFirst && lastEventDrawn_) lastEventDrawn_->CleanupEvent();
    // Tested after the clearing, so a null event with clearFirst still removes the last drawing.
    if (!toDraw || eventDrawrers_.empty()) return;
    if (PlayerPositionRenderer* players = PlayerPositionRenderer::Instance()) players->RenderPlayers(toDraw.get());
    // Arrows are not in a drawer's object list, so CleanupEvent leaves them; they must go before
    // the drawer adds its own.
    if (ArrowRenderer* arrows = ArrowRenderer::Instance()) arrows->CleanupArrows();
    auto it = eventDrawrers_.find(toDraw->eventType);
    if (it == eventDrawrers_.end()) return;
    it->second->DrawEvent(pitchParent ? pitchParent : transform(), *toDraw);
    lastEventDrawn_ = it->second;
}

void MatchEventRenderer::Cleanup() {
    if (!lastEventDrawn_) return;
    lastEventDrawn_->CleanupEvent();
    lastEventDrawn_ = nullptr;
}

ui::Vec2 MatchEventRenderer::ConvertV3DToUIPosition(const StatsVector& pos) {
    const ArrowRenderer* arrows = ArrowRenderer::Instance();
    const ui::Vec2 size = arrows ? arrows->GetSizeOfPitch() : ui::Vec2{104.0f * pitchScaleFactor, 78.0f * pitchScaleFactor};
    const float k = pitchScaleFactor;
    // The scale factor cancels out, leaving metres times area size over pitch size: on an area 520
    // wide, x = 26 gives 130. Without an arrow renderer the width is 1040 at the default factor,
    // giving 260.
    return {size.x / (k * 104.0f) * (pos.x * k), size.y / (k * 78.0f) * (pos.y * k)};
}

ui::Vec2 MatchEventRenderer::ConvertV3DToUIPosition2(const StatsVector& pos) {
    return {pos.x * pitchScaleFactor, pos.y * pitchScaleFactor};
}

Color MatchEventRenderer::GetColorForPlayer(int num, TeamID team) {
    const StatsKitColours& k = StatsKitColours::Current();
    // Shirt number 1 is taken to be the goalkeeper.
    if (num == 1) return team == TeamID::HOME ? k.homeKeeperColour : k.awayKeeperColour;
    return team == TeamID::HOME ? k.homeColour1 : k.awayColour1;
}

void MatchEventRenderer::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void MatchEventMarker::SetText(const std::string& toSet) {
    if (ui::Text* t = firstText(transform())) t->text = toSet;
}

void MatchEventMarker::SetColor(Color c) {
    if (auto* img = gameObject()->GetComponent<ui::Image>()) img->color = {c.r, c.g, c.b, 1.0f};
}

// typeToDraw must be set before this call, since it becomes the lookup key.
void MatchEventDrawrer::InitDrawrer() {
    if (MatchEventRenderer* r = MatchEventRenderer::Instance()) r->AddEventDrawrer(this);
}

void MatchEventDrawrer::AddObjectDrawn(GameObject* g) {
    objectsDrawn_.push_back(g);
    Transform* t = g->transform();
    const Vector3 s = t->localScale();
    const Vector3 ps = t->parent() ? t->parent()->localScale() : Vector3::one();
    // Divides out the parent's scale so the marker keeps its template's size: scale 1 under a
    // parent of 2 becomes 0.5. A zero parent scale would divide by zero, so that axis is left
    // unchanged.
    t->SetLocalScale({ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, 1.0f});
}

void MatchEventDrawrer::CleanupEvent() {
    for (GameObject* g : objectsDrawn_) Object::Destroy(g);
    // Emptied so that the next clean-up does not touch destroyed objects.
    objectsDrawn_.clear();
}

void MatchEventDrawrer::DrawMultipleEvents(Transform* parent, const std::vector<MatchEventPtr>& toDraw) {
    for (const MatchEventPtr& e : toDraw)
        if (e) DrawEvent(parent, *e);
}

void MatchEventDrawrer::DrawEvent(Transform*, const MatchEvent&) {}

GameObject* MatchEventDrawrer::PlaceMarker(Transform* parent, GameObject* templ, const StatsVector& at,
                                           const std::string* text, const Color* colour, const std::string* name) {
    if (!templ) return nullptr;
    GameObject* g = Object::Instantiate(templ, parent);
    if (auto* rt = g->GetComponent<ui::RectTransform>()) rt->SetAnchoredPosition(MatchEventRenderer::ConvertV3DToUIPosition(at));
    if (auto* marker = g->GetComponent<MatchEventMarker>()) {
        if (text) marker->SetText(*text);
        if (colour) marker->SetColor(*colour);
    }
    if (name) g->name = *name;
    AddObjectDrawn(g);
    // Templates are inactive and so are their copies; switching on comes last, once the marker is
    // placed, labelled and coloured.
    g->SetActive(true);
    return g;
}

}  // namespace stats
