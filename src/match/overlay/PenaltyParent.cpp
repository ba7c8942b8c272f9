/*
 * Keeps its own tally of the shoot-out from the kicks reported to it. Both openings end in open,
 * which fills the labels, sets the flag that init reports and shows the board. SetPenTaken then
 * drops a repeated report, marks the kick, advances that side's counters and has SetPenScore
 * rewrite the running score. The link to the engine match is a raw pointer on both sides, guarded
 * by a weak life token and undone when the board is destroyed.
 */
#include "match/overlay/PenaltyParent.h"

#include "match/stats/views/FoundInScene.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace overlay {

namespace {
Handle<PenaltyParent> instance;
constexpr int FIXED_MARKS = 5;
}  // namespace

PenaltyParent* PenaltyParent::Instance() { return stats::FoundInScene(instance, true); }

void PenaltyParent::Awake() { gameObject()->SetActive(false); }

void PenaltyParent::OnDestroy() {
    // An expired token means the match pointer may dangle, so the token is tested before the
    // pointer is read. The last comparison leaves alone another board that has attached itself
    // since.
    if (attached_ && !attachedLife_.expired() && attached_->penaltyBoard == this) attached_->penaltyBoard = nullptr;
    attached_ = nullptr;
    if (instance.get() == this) instance = nullptr;
}

void PenaltyParent::AttachTo(ME::cMatch* match, std::weak_ptr<const void> life) {
    if (!match) return;
    attached_ = match;
    attachedLife_ = std::move(life);
    match->penaltyBoard = this;
}

// The two openings differ in the pair of icons they hide: this one hides the gvx icons, the other
// the team icons.
void PenaltyParent::Vexo22_InitPenaltyParent(int homeScore, int awayScore, const std::string& homeName,
                                             const std::string& awayName, int, int) {
    if (gvxHomeIcon) gvxHomeIcon->SetActive(false);
    if (gvxAwayIcon) gvxAwayIcon->SetActive(false);
    open(homeScore, awayScore, homeName, awayName);
}

void PenaltyParent::GVX_InitPenaltyParent(int homeScore, int awayScore, const std::string& homeName,
                                          const std::string& awayName) {
    if (homeTeamIcon) homeTeamIcon->gameObject()->SetActive(false);
    if (awayTeamIcon) awayTeamIcon->gameObject()->SetActive(false);
    open(homeScore, awayScore, homeName, awayName);
}

void PenaltyParent::open(int homeScore, int awayScore, const std::string& homeName, const std::string& awayName) {
    if (endgameScore) endgameScore->text = std::to_string(homeScore) + " - " + std::to_string(awayScore);
    if (curPenScore) curPenScore->text = "0 - 0";
    if (homeTeamName) homeTeamName->text = homeName;
    if (awayTeamName) awayTeamName->text = awayName;
    // Close does not reset this, so init stays true after the board has been hidden.
    initialised = true;
    gameObject()->SetActive(true);
}

void PenaltyParent::SetPenTaken(ME::TeamID team, bool scored, int playerOnBall) {
    // Dropped before anything is counted, so a kick reported twice moves neither the index nor the
    // score. Both values must match: the same number on the other side is a new kick.
    if (playerOnBall == lastPlayerOnBall && team == lastTeam) return;
    lastPlayerOnBall = playerOnBall;
    lastTeam = team;
    const bool home = team == ME::TeamID::HOME;
    int& index = home ? homePenIndex : awayPenIndex;
    const std::vector<ui::Image*>& marks = home ? homePens : awayPens;
    // Indices 0 to 4 use the fixed marks, so a side's sixth kick, at index 5, goes to the
    // sudden-death branch. A missing mark is skipped but the kick still counts.
    if (index < FIXED_MARKS) {
        if (index < static_cast<int>(marks.size()) && marks[static_cast<std::size_t>(index)])
            marks[static_cast<std::size_t>(index)]->color = scored ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    } else if (ui::Image* mark = home ? homeSuddenDeath : awaySuddenDeath) {
        // The copy goes under the template's own parent and is the one coloured, so the template
        // stays unchanged for later kicks.
        GameObject* copy = Object::Instantiate(mark->gameObject(), mark->transform()->parent());
        copy->SetActive(true);
        if (auto* image = copy->GetComponent<ui::Image>()) image->color = scored ? suddenDeathGreen : suddenDeathRed;
    }
    if (scored) ++(home ? homePenScore : awayPenScore);
    // Misses advance the index too: goal, miss, goal leaves the index at 3 and the score at 2.
    ++index;
    SetPenScore();
}

void PenaltyParent::SetPenScore() {
    if (curPenScore) curPenScore->text = std::to_string(homePenScore) + " - " + std::to_string(awayPenScore);
}

void PenaltyParent::Close() { gameObject()->SetActive(false); }

}  // namespace overlay
