/*
 * Turns recorded match events into arrows, crosses and possession labels on a small pitch laid out
 * in code. Init sets the window, player, team and event type, clears old drawings and may start
 * RenderEvents, which picks a renderer by type and hands it the view. PassRenderer, for one, reads
 * the team, player and end time back from the view. Pitch positions pass through ConvertCoords to
 * become surface positions; arrows then go to the arrow layer, and crosses become children of
 * pitchParent. Drawing only adds, so Cleanup has to run before an unrelated set of events is
 * shown. Possession takes a separate path, RenderSegmentPossession, which fills the strip of third
 * labels.
 */
#include "match/stats/views/MiniStatsView.h"

#include "match/stats/MatchEventManager.h"
#include "match/stats/StatsMatch.h"
#include "match/stats/views/DribbleRenderer.h"
#include "match/stats/views/MatchEventRenderer.h"
#include "match/stats/views/PassRenderer.h"
#include "match/stats/views/ShotRenderer.h"
#include "match/stats/views/StatsOverviewController.h"
#include "match/stats/views/TackleRenderer.h"
#include "match/stats/views/ViewParts.h"
#include "me/flow/cMatch.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace stats {

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Share of the way from lo to hi, held to 0..1: with lo 10 and hi 20, 15 gives 0.5 and 25 gives 1.
// An empty range gives 0 instead of dividing by zero.
float fraction(float v, float lo, float hi) { return hi == lo ? 0.0f : std::clamp((v - lo) / (hi - lo), 0.0f, 1.0f); }

// The image is switched as a whole object, so the text built beneath it goes with it. Without an
// image the text is left untouched.
void showLabel(ui::Image* image, ui::Text* text, const std::string& s) {
    if (!image) return;
    image->gameObject()->SetActive(!s.empty());
    if (text) text->text = s;
}
}  // namespace

// Visibility is only the group's alpha; the labels stay active and keep their last text while
// hidden.
void MiniStatsViewThirds::ShowThirds() {
    if (cg) cg->alpha = 1.0f;
}
void MiniStatsViewThirds::HideThirds() {
    if (cg) cg->alpha = 0.0f;
}
void MiniStatsViewThirds::ShowThirdData(const std::string& home, const std::string& mid, const std::string& away) {
    ShowThirds();
    showLabel(homeThird, homeText, home);
    showLabel(midThird, midText, mid);
    showLabel(awayThird, awayText, away);
}

// Has no guard of its own, so a second call would stack a second pitch on the first. Callers test
// pitchParent and build only while it is null.
void MiniStatsView::Build() {
    MakeImage(transform(), "Pitch Background", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0.16f, 0.45f, 0.18f, 1});
    // Fetches the background just made as the last child, so no other child may be added between
    // these two lines.
    auto* bg = transform()->GetChild(transform()->childCount() - 1)->gameObject()->GetComponent<ui::RectTransform>();
    // Anchors on opposite corners with a zero size delta make the background follow the view's
    // size.
    bg->SetAnchors({0, 0}, {1, 1});
    bg->SetSizeDelta({0, 0});
    // Markings: the halfway line and the two thirds lines as thin bars.
    Transform* markings = FillRect(transform(), "Markings")->transform();
    MakeImage(markings, "Halfway", {0.5f, 0.5f}, {0, 0}, {2, 0}, {1, 1, 1, 0.7f})
        ->gameObject()->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 0}, {0.5f, 1});
    // Holds the crosses and nothing else: crosses() reports its children and Cleanup destroys
    // them, so permanent parts must go elsewhere.
    pitchParent = FillRect(transform(), "Drawing Surface")->transform();
    arrows_.Attach(transform(), 0);
    GameObject* strip = FillRect(transform(), "Thirds")->gameObject();
    thirds_ = strip->AddComponent<MiniStatsViewThirds>();
    thirds_->cg = strip->AddComponent<ui::CanvasGroup>();
    const char* names[3] = {"Home Third", "Mid Third", "Away Third"};
    // Addresses of the strip's own fields, so the loop below fills them directly, in the order of
    // the names.
    ui::Image** images[3] = {&thirds_->homeThird, &thirds_->midThird, &thirds_->awayThird};
    ui::Text** texts[3] = {&thirds_->homeText, &thirds_->midText, &thirds_->awayText};
    // The horizontal anchors come to 1/6, 1/2 and 5/6, the centres of three equal columns.
    for (int i = 0; i < 3; ++i) {
        *images[i] = MakeImage(strip->transform(), names[i], {(0.5f + i) / 3.0f, 1.0f}, {0, -4}, {90, 22},
                               {0, 0, 0, 0.6f});
        *texts[i] = MakeText((*images[i])->transform(), "Text", "", 14);
        (*texts[i])->supportRichText = true;
    }
    thirds_->HideThirds();
}

// The corners are shares of the whole pitch: {0, 0} to {1, 1} shows all of it, {0.5, 0} to {1, 1}
// its right half. The view can be set up again at any time, since lists and drawings are reset
// here.
void MiniStatsView::Init(ui::Vec2 bottomLeft, ui::Vec2 topRight, int player, TeamID team, float end,
                         MiniStatsType toRender, bool renderEvents, float start) {
    if (!pitchParent) Build();
    bottomLeftCorner = bottomLeft;
    topRightCorner = topRight;
    midPoint = {(bottomLeft.x + topRight.x) * 0.5f, (bottomLeft.y + topRight.y) * 0.5f};
    const float k = MatchEventRenderer::pitchScaleFactor;
    fullPitchSize = {104.0f * k, 78.0f * k};
    // The pitch is centred on the origin, so x runs from -52k to 52k and y from -39k to 39k. Event
    // positions are compared with these bounds.
    pitchTopRight = {fullPitchSize.x * 0.5f, fullPitchSize.y * 0.5f};
    pitchBottomLeft = {-fullPitchSize.x * 0.5f, -fullPitchSize.y * 0.5f};
    // The window's centre in pitch coordinates; a window over the whole pitch gives {0, 0}.
    transformationValue = {lerp(pitchBottomLeft.x, pitchTopRight.x, midPoint.x),
                           lerp(pitchBottomLeft.y, pitchTopRight.y, midPoint.y)};
    playerToRender = player;
    teamToRender = team;
    typeToRender = toRender;
    startTime = start;
    endTime = end;
    playerHome.clear();
    playerAway.clear();
    // Entries read "7 | name"; a player without setup data gives "7 | ". With no match both lists
    // stay empty.
    if (ME::cMatch* m = StatsMatch::Match())
        for (auto [side, list] : {std::pair{TeamID::HOME, &playerHome}, std::pair{TeamID::AWAY, &playerAway}})
            if (ME::cTeam* t = m->team(side))
                for (const auto& [num, p] : t->players) list->push_back(std::to_string(num) + " | " + (p && p->playerSetup ? p->playerSetup->shortName() : std::string()));
    // Must come before RenderEvents, which adds to what is already drawn.
    Cleanup();
    if (renderEvents) RenderEvents();
}

// Leaves the earlier drawings in place, so calling it for several numbers after Init overlays
// those players. The last number stays as the view's player.
void MiniStatsView::RenderAdditionalPlayer(int playerNum) {
    playerToRender = playerNum;
    RenderEvents();
}

void MiniStatsView::RenderEvents() {
    // Event drawings and third labels exclude each other, so RenderSegmentPossession has to be
    // called after this method for its labels to stay visible.
    if (thirds_) thirds_->HideThirds();
    switch (typeToRender) {
        case MiniStatsType::Goal:
        case MiniStatsType::Shot: ShotRenderer::RenderShotsForMiniView(*this); break;
        case MiniStatsType::Pass:
        case MiniStatsType::Cross: PassRenderer::DrawPassesForMiniViews(*this); break;
        case MiniStatsType::Tackle:
        case MiniStatsType::Intercept:
        case MiniStatsType::FailedTackle: TackleRenderer::DrawTacklesForMiniViews(*this); break;
        case MiniStatsType::Dribble: DribbleRenderer::RenderDribblesForMiniViews(*this); break;
        case MiniStatsType::Problem_Intercepted: TackleRenderer::DrawOppositionTacklesForMiniViews(*this); break;
        // The possession types and None draw no events.
        default: break;
    }
}

// Falls back to the view's own rectangle when there is no drawing surface, and to its size delta
// when the measured rectangle has no area. The result can still be {0, 0}, which puts every
// converted point at the centre.
ui::Vec2 MiniStatsView::GetSizeOfPitch() const {
    const auto* rt = pitchParent ? pitchParent->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
    if (!rt) rt = gameObject()->GetComponent<ui::RectTransform>();
    if (!rt) return {0, 0};
    const ui::Rect r = rt->rect();
    if (r.width > 0 && r.height > 0) return {r.width, r.height};
    const auto* own = gameObject()->GetComponent<ui::RectTransform>();
    return own ? own->sizeDelta() : ui::Vec2{0, 0};
}

// Maps the window onto the surface, whose origin is its centre. With a window from 0.5 to 1 across
// and a surface 200 wide, left is 0 and right 52k: x = 26k gives -100 + 0.5 * 200 = 0, while x =
// -10k is held to the left edge, -100.
ui::Vec2 MiniStatsView::ConvertCoords(ui::Vec2 p) const {
    const float left = lerp(pitchBottomLeft.x, pitchTopRight.x, bottomLeftCorner.x);
    const float right = lerp(pitchBottomLeft.x, pitchTopRight.x, topRightCorner.x);
    const float bottom = lerp(pitchBottomLeft.y, pitchTopRight.y, bottomLeftCorner.y);
    const float top = lerp(pitchBottomLeft.y, pitchTopRight.y, topRightCorner.y);
    const ui::Vec2 size = GetSizeOfPitch();
    return {-size.x * 0.5f + fraction(p.x, left, right) * size.x, -size.y * 0.5f + fraction(p.y, bottom, top) * size.y};
}

// Both shares are clamped first, so a point beyond the pitch counts as lying on its border and
// passes if the window reaches that border. Points exactly on the window's edge are included.
bool MiniStatsView::ShouldPointBeRenderedInView(ui::Vec2 p) const {
    const float fx = fraction(p.x, pitchBottomLeft.x, pitchTopRight.x);
    const float fy = fraction(p.y, pitchBottomLeft.y, pitchTopRight.y);
    return fx >= bottomLeftCorner.x && fx <= topRightCorner.x && fy >= bottomLeftCorner.y && fy <= topRightCorner.y;
}

// No visibility test here: an end outside the window is moved to the edge by the conversion, so an
// arrow that crosses the window is kept.
void MiniStatsView::TryToRenderArrow(ui::Vec2 start, ui::Vec2 end, Color colour) {
    RenderArrow(ConvertCoords(start), ConvertCoords(end), colour);
}

void MiniStatsView::TryToRenderCross(ui::Vec2 position, Color colour) {
    if (ShouldPointBeRenderedInView(position)) RenderCross(ConvertCoords(position), colour);
}

// Expects surface coordinates; pitch positions must go through TryToRenderArrow. Builds the pitch
// on demand, so it also works before Init.
void MiniStatsView::RenderArrow(ui::Vec2 start, ui::Vec2 end, Color colour) {
    if (!pitchParent) Build();
    arrows_.Add(start, end, colour);
}

void MiniStatsView::RenderCross(ui::Vec2 position, Color colour) {
    if (!pitchParent) Build();
    ui::Image* img = MakeImage(pitchParent, "Cross", {0.5f, 0.5f}, position, {8, 8}, colour);
    // Keeps the cross from catching pointer events meant for what lies behind it.
    img->raycastTarget = false;
}

std::vector<GameObject*> MiniStatsView::crosses() const {
    std::vector<GameObject*> out;
    // Children already marked for destruction may still be attached after Cleanup, so they are
    // left out.
    if (pitchParent)
        for (int i = 0; i < pitchParent->childCount(); ++i)
            if (!pitchParent->GetChild(i)->gameObject()->IsDestroying()) out.push_back(pitchParent->GetChild(i)->gameObject());
    return out;
}

void MiniStatsView::Cleanup() {
    // Walking from the end keeps the remaining indices valid even if a child leaves the list as it
    // is destroyed.
    if (pitchParent)
        for (int i = pitchParent->childCount() - 1; i >= 0; --i) Object::Destroy(pitchParent->GetChild(i)->gameObject());
    arrows_.FreeAll();
}

void MiniStatsView::RenderSegmentPossession(bool defendingSegment, bool midSegment, bool attackingSegment,
                                            bool useCachedValue, int time) {
    MatchEventManager& events = MatchEventManager::Instance();
    // Any side other than AWAY is treated as HOME.
    const TeamID managed = teamToRender == TeamID::AWAY ? TeamID::AWAY : TeamID::HOME;
    const TeamID other = OtherSide(managed);
    MatchEventManager::ThirdArray m = events.GetPossessionTime(managed, time);
    MatchEventManager::ThirdArray o = events.GetPossessionTime(other, time);
    if (useCachedValue) {
        auto cm = events.GetCachedPossessionTime(managed, time), co = events.GetCachedPossessionTime(other, time);
        // Cached figures replace the fresh ones only when both sides have them, so a share never
        // mixes the two sources.
        if (cm && co) {
            m = *cm;
            o = *co;
        }
    }
    const StatsKitColours& kit = StatsKitColours::Current();
    const Color mine = managed == TeamID::HOME ? kit.homeColour1 : kit.awayColour1;
    const Color theirs = managed == TeamID::HOME ? kit.awayColour1 : kit.homeColour1;
    auto label = [&](bool asked, float a, float b) -> std::string {
        // A third not asked for, or one without a figure for either side, gives an empty label,
        // which hides its image. It also avoids 0 / 0.
        if (!asked || (a == 0 && b == 0)) return "";
        const float share = 100.0f * a / (a + b);
        if (std::isnan(share)) return "";
        const int s = RoundHalfEven(share);
        // The second figure is 100 minus the rounded first, so the pair adds up to 100: 2 against
        // 1 gives 66.7, shown as 67% - 33%.
        return StatsOverviewController::GetRichColouredText(std::to_string(s) + "%", mine) + " - " +
               StatsOverviewController::GetRichColouredText(std::to_string(100 - s) + "%", theirs);
    };
    const bool home = managed == TeamID::HOME;
    const std::string middle = label(midSegment, m[1], o[1]);
    // The two arrays run in opposite directions: home's entry 0 pairs with away's entry 2, and
    // home's 2 with away's 0. The managed side's figure comes first in each label.
    const std::string attacking = home ? label(attackingSegment, m[0], o[2]) : label(attackingSegment, m[2], o[0]);
    const std::string defending = home ? label(defendingSegment, m[2], o[0]) : label(defendingSegment, m[0], o[2]);
    if (thirds_) thirds_->ShowThirdData(defending, middle, attacking);
}

}  // namespace stats
