/*
 * Draws one recorded event on the pitch: a drawer's DrawEvent reads the fields of its own event
 * class and places markers, in many cases joined by an arrow. Markers come from templates held by
 * the MatchEventRenderer layer or by the drawer itself, and colours from the teams and players or
 * from the drawer's visual. AddEventDrawers puts the drawers on a host object and ties each to its
 * event type. The casts in DrawEvent are unchecked, so a drawer must be given events of that type
 * only.
 */
#include "match/stats/views/EventDrawers.h"

#include "match/stats/MatchEvents.h"
#include "match/stats/views/ArrowRenderer.h"
#include "match/stats/views/PlayerPositionRenderer.h"
#include "match/stats/views/ViewParts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdio>

namespace stats {

namespace {
const char* passTypeName(PassType t) {
    switch (t) {
        case PassType::Normal: return "Normal";
        case PassType::Headed: return "Headed";
        case PassType::Lobbed: return "Lobbed";
        case PassType::Long: return "Long";
        case PassType::Short: return "Short";
        case PassType::Through: return "Through";
    }
    // Reached only by a value outside the listed types, which leaves the middle part of the
    // passer's label empty.
    return "";
}
}  // namespace

// Each part is optional, so a template may leave out a number or an icon.
void TackleIcon::SetDetails(int wonNumber, int lostNumber, Color wonCol, Color lostCol) {
    if (won) won->text = std::to_string(wonNumber);
    if (lost) lost->text = std::to_string(lostNumber);
    if (wonIcon) wonIcon->color = wonCol;
    if (lostIcon) lostIcon->color = lostCol;
}

// Text and colour are always supplied here, while Ball lets its caller pass null for either. Both
// return null when there is no layer to take the icon from.
GameObject* EventDrawer::Player(Transform* parent, const StatsVector& at, const std::string& text, Color c,
                                const std::string* name) {
    MatchEventRenderer* r = layer();
    return r ? PlaceMarker(parent, r->playerIcon, at, &text, &c, name) : nullptr;
}

GameObject* EventDrawer::Ball(Transform* parent, const StatsVector& at, const std::string* text, const Color* c,
                              const std::string* name) {
    MatchEventRenderer* r = layer();
    return r ? PlaceMarker(parent, r->ballIcon, at, text, c, name) : nullptr;
}

GameObject* EventDrawer::Tackle(Transform* parent, GameObject* templ, const StatsVector& at, int won, int lost,
                                Color wonCol, Color lostCol) {
    // The marker gets no text or colour of its own, because TackleIcon has two numbers and two
    // colours to set. A template without that component stays as it was placed.
    GameObject* g = PlaceMarker(parent, templ, at, nullptr, nullptr);
    if (g)
        if (auto* icon = g->GetComponent<TackleIcon>()) icon->SetDetails(won, lost, wonCol, lostCol);
    return g;
}

// Positions arrive in pitch coordinates and are converted here, so callers must not convert them
// first. Without an ArrowRenderer the markers stand alone.
void EventDrawer::Arrow(const StatsVector& from, const StatsVector& to) {
    if (ArrowRenderer* a = ArrowRenderer::Instance())
        a->RenderArrow(MatchEventRenderer::ConvertV3DToUIPosition(from), MatchEventRenderer::ConvertV3DToUIPosition(to));
}

void PassEventDrawrer::DrawEvent(Transform* parent, const MatchEvent& e) {
    const auto& p = static_cast<const PassEvent&>(e);
    // A long pass by number 7 is labelled "7 | Long | Passer".
    Player(parent, p.PositionPassedFrom(),
           std::to_string(p.playerPassing) + " | " + passTypeName(p.passType) + " | Passer",
           MatchEventRenderer::GetColorForPlayer(p.playerPassing, p.team));
    Player(parent, p.BallPosition(), std::to_string(p.playerOnBall) + " Reciver",
           MatchEventRenderer::GetColorForPlayer(p.playerOnBall, p.team));
    Arrow(p.PositionPassedFrom(), p.BallPosition());
}

void CrossEventDrawrer::DrawEvent(Transform* parent, const MatchEvent& e) {
    const auto& c = static_cast<const CrossEvent&>(e);
    // Colour tells the two ends apart: eventColor1 marks the player on the ball and eventColor2
    // the passer.
    Player(parent, c.BallPosition(), std::to_string(c.playerOnBall), visual.eventColor1);
    Player(parent, c.PasserPosition(), std::to_string(c.playerPassing), visual.eventColor2);
    Arrow(c.PasserPosition(), c.BallPosition());
}

void InterceptEventDrawrer::DrawEvent(Transform* parent, const MatchEvent& e) {
    const auto& i = static_cast<const InterceptedPassEvent&>(e);
    Player(parent, i.BallPosition(), std::to_string(i.playerOnBall), MatchEventRenderer::GetColorForPlayer(i.playerOnBall, i.team));
    // The event's team is the side that took the ball, so the passer's colour has to be looked up
    // with teamLostBall.
    Player(parent, i.PositionPassedFrom(), std::to_string(i.playerPassing),
           MatchEventRenderer::GetColorForPlayer(i.playerPassing, i.teamLostBall));
    Arrow(i.PositionPassedFrom(), i.BallPosition());
}

void DribbleEventDrawrer::DrawEvent(Transform* parent, const MatchEvent& e) {
    const auto& d = static_cast<const DribbleEvent&>(e);
    // Both markers carry the same number, so the two colours tell start from end.
    Player(parent, d.DribbleStartPosition(), std::to_string(d.playerOnBall), visual.eventColor1);
    Player(parent, d.DribbleEndPosition(), std::to_string(d.playerOnBall), visual.eventColor2);
    Arrow(d.DribbleStartPosition(), d.DribbleEndPosition());
}

void ClearanceEventDrawrer::DrawEvent(Transform* parent, const MatchEvent& e) {
    const auto& c = static_cast<const ClearanceEvent&>(e);
    Player(parent, c.BallPosition(), std::to_string(c.playerOnBall), visual.eventColor1);
    // The ball marker is given neither text nor colour, so eventColor1 is the only colour of the
    // visual used here.
    Ball(parent, c.GetBallAfterClearance(), nullptr, nullptr);
    Arrow(c.BallPosition(), c.GetBallAfterClearance());
}

void ShotsEventDrawrer::DrawEvent(Transform* parent, const MatchEvent& e) {
    const auto& s = static_cast<const ShotEvent&>(e);
    // Both markers are given the event time as their name, so the player and the ball of one shot
    // share it.
    const std::string name = DecimalText(s.eventTime);
    Player(parent, s.ShooterPosition(), std::to_string(s.playerOnBall),
           MatchEventRenderer::GetColorForPlayer(s.playerOnBall, s.team), &name);
    // Blocked takes precedence: a shot with both flags set reads "Blocked", not "On Target".
    const std::string what = s.shotBlocked ? "Blocked" : s.onTarget ? "On Target" : "Off Target";
    Ball(parent, s.BallPosition(), &what, nullptr, &name);
    Arrow(s.ShooterPosition(), s.BallPosition());
}

void PenaltyEventDrawrer::DrawEvent(Transform* parent, const MatchEvent& e) {
    const auto& p = static_cast<const PenaltyEvent&>(e);
    const std::string name = DecimalText(p.eventTime);
    Player(parent, p.BallPosition(), std::to_string(p.playerOnBall),
           MatchEventRenderer::GetColorForPlayer(p.playerOnBall, p.team), &name);
    const std::string what = p.wasGoal ? "Goal" : "Blocked";
    // This marker shares the taker's position; where the ball went afterwards is shown by the
    // arrow alone.
    Ball(parent, p.BallPosition(), &what, nullptr, &name);
    Arrow(p.BallPosition(), p.PostPenaltyPosition());
}

void SmotherEventDrawrer::DrawEvent(Transform* parent, const MatchEvent& e) {
    const auto& s = static_cast<const SmotherEvent&>(e);
    const std::vector<StatsVector> runner = s.GetSmotherdRunPoints(), keeper = s.GetKeeperRunPoints();
    // Calling front() on an empty vector is undefined, so nothing is drawn unless both runs have a
    // point. Only the first point of each run is used.
    if (runner.empty() || keeper.empty()) return;
    const std::string none;
    Player(parent, runner.front(), none, visual.eventColor1);
    Ball(parent, keeper.front(), nullptr, &visual.eventColor2);
    Arrow(runner.front(), keeper.front());
}

void GoalEventDrawrer::DrawEvent(Transform* parent, const MatchEvent& e) {
    const auto& g = static_cast<const ScoreEvent&>(e);
    // An own goal goes from white to the scorer's colour, while any other goal uses the team's
    // colour for both markers.
    const Color first = g.ownGoal ? Color{1, 1, 1, 1} : PlayerPositionRenderer::GetColorForTeam(g.team);
    const Color second = g.ownGoal ? MatchEventRenderer::GetColorForPlayer(g.playerOnBall, g.team)
                                   : PlayerPositionRenderer::GetColorForTeam(g.team);
    const std::string time = DecimalText(g.eventTime), after = "After Goal";
    Ball(parent, g.BallPosition(), &time, &first);
    Ball(parent, g.GetBallNextState(), &after, &second);
}

void TackleEventDrawrer::DrawEvent(Transform* parent, const MatchEvent& e) {
    const auto& t = static_cast<const TackleEvent&>(e);
    // The layer is fetched here for its template. The player on the ball fills the won side, and
    // the tackled player the lost side in the other team's colour.
    if (MatchEventRenderer* r = layer())
        Tackle(parent, r->tackleIcon, t.Position(), t.playerOnBall, t.playerTackled,
               PlayerPositionRenderer::GetColorForTeam(t.team), PlayerPositionRenderer::GetColorForTeam(OtherSide(t.team)));
}

void FailedTackleDrawrer::DrawEvent(Transform* parent, const MatchEvent& e) {
    const auto& f = static_cast<const FailedTackle&>(e);
    // The event records failedTeam itself, so the lost side's colour is not derived with OtherSide
    // as it is for a tackle.
    if (MatchEventRenderer* r = layer())
        Tackle(parent, r->failedTackleIcon, f.BallPosition(), f.playerOnBall, f.playerWhoFailed,
               PlayerPositionRenderer::GetColorForTeam(f.team), PlayerPositionRenderer::GetColorForTeam(f.failedTeam));
}

void InjuryEventDrawrer::DrawEvent(Transform* parent, const MatchEvent& e) {
    const auto& i = static_cast<const InjuryEvent&>(e);
    // The won side shows who caused the injury and the lost side who suffered it: for a home
    // event, injuredBy is drawn in the away colour. The template belongs to this drawer, not to
    // the layer.
    Tackle(parent, injuryIcon, i.BallPosition(), i.injuredBy, i.playerOnBall,
           PlayerPositionRenderer::GetColorForTeam(OtherSide(i.team)), PlayerPositionRenderer::GetColorForTeam(i.team));
}

void IncidentEventDrawrer::DrawEvent(Transform* parent, const MatchEvent& e) {
    const auto& i = static_cast<const IncidentEvent&>(e);
    GameObject* templ = nullptr;
    switch (i.myIncidentType) {
        case IncidentType::Warning: templ = warningIcon; break;
        case IncidentType::YellowCard: templ = yellowCard; break;
        case IncidentType::SecondYellowCard: templ = secondYellowCard; break;
        case IncidentType::RedCard: templ = redCard; break;
        // Any other incident type leaves nothing on the pitch.
        default: return;
    }
    const std::string text = std::to_string(i.playerInWrong);
    // The event's team is treated as the side opposite the offender, so a home incident colours
    // playerInWrong as an away player.
    const Color c = MatchEventRenderer::GetColorForPlayer(i.playerInWrong, OtherSide(i.team));
    PlaceMarker(parent, templ, i.BallPosition(), &text, &c);
}

namespace {
template <class D>
D* addDrawer(GameObject* host, MatchEventType type) {
    D* d = host->AddComponent<D>();
    // Set before InitDrawrer runs, so that the type is already in place there. The drawer is
    // returned to let the caller set its visual.
    d->typeToDraw = type;
    d->InitDrawrer();
    return d;
}
}  // namespace

void AddEventDrawers(GameObject* host) {
    using T = MatchEventType;
    addDrawer<GoalEventDrawrer>(host, T::Goal);
    addDrawer<PassEventDrawrer>(host, T::Pass);
    addDrawer<TackleEventDrawrer>(host, T::Tackle);
    addDrawer<ShotsEventDrawrer>(host, T::Shot);
    addDrawer<InterceptEventDrawrer>(host, T::Intercept);
    // The visual is assigned after addDrawer returns, so InitDrawrer has already run without it.
    // The drawers that read visual colours get them in this list; the others colour by team or
    // player.
    addDrawer<CrossEventDrawrer>(host, T::Cross)->visual = {{1, 0.9f, 0.1f, 1}, {1, 0.6f, 0.1f, 1}, {}, {}};
    addDrawer<DribbleEventDrawrer>(host, T::Dribble)->visual = {{0.3f, 0.9f, 0.9f, 1}, {0.1f, 0.6f, 0.6f, 1}, {}, {}};
    addDrawer<ClearanceEventDrawrer>(host, T::Clearance)->visual = {{0.9f, 0.9f, 0.9f, 1}, {}, {}, {}};
    addDrawer<FailedTackleDrawrer>(host, T::FailedTackle);
    addDrawer<SmotherEventDrawrer>(host, T::Smother)->visual = {{0.2f, 0.6f, 1, 1}, {1, 1, 1, 1}, {}, {}};
    addDrawer<PenaltyEventDrawrer>(host, T::Penalty);
    addDrawer<IncidentEventDrawrer>(host, T::Incident);
    addDrawer<InjuryEventDrawrer>(host, T::Injury);
}

}  // namespace stats
