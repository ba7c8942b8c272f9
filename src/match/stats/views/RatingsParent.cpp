/*
 * Builds the two stacked rating tables and copies the data of the ratings table into their rows.
 * Build must run first: it creates the scroll view and the row objects, and Row later finds a row
 * purely by its child position. UpdatePlayerStats then refreshes the data, fills the id lists in
 * the update that first sets the table up, and hands each row that has an element to ShowRow.
 * Scrolling back to the top is a separate coroutine that touches no row data.
 */
#include "match/stats/views/RatingsParent.h"

#include "match/day/MatchdayColours.h"
#include "match/stats/StatsMatch.h"
#include "match/stats/views/FoundInScene.h"
#include "match/stats/views/ProgressBar.h"
#include "match/stats/views/RatingsTableElement.h"
#include "match/stats/views/ViewParts.h"
#include "me/flow/cMatch.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace stats {

using ME::TeamID;

namespace {
Handle<RatingsParent> instance;

constexpr float HEADER = 28.0f;
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr Color YELLOW{1, 0.9216f, 0.0157f, 1};

// One side's table: a header, the row template (child 0, inactive) and the
// rows 1..rows, stacked from the top at `top`.
GameObject* buildTable(Transform* content, const std::string& name, float top, int rows) {
    // Y grows upwards, so the distance `top` is negated to move the table down. With 18 rows the
    // height is 28 + 18 * 26 = 496.
    GameObject* table = MakeRect(content, name, {0, 1}, {0, -top}, {600, HEADER + rows * RatingsTableElement::ROW_HEIGHT})
                            ->gameObject();
    // The template has to be the first child made: it takes index 0, which lets Row use a line-up
    // number directly as a child index.
    RatingsTableElement* templ = RatingsTableElement::Make(table->transform(), "Row Template", RatingsTable::EMPTY_STAT_STRING);
    templ->gameObject()->SetActive(false);
    for (int k = 1; k <= rows; ++k) {
        RatingsTableElement* row =
            RatingsTableElement::Make(table->transform(), "Row " + std::to_string(k), k < 12 ? "6" : "-");
        // Row 1 sits right under the header, row 3 at -28 - 2 * 26 = -80.
        row->transform()->GetComponent<ui::RectTransform>()->SetAnchoredPosition(
            {0, -HEADER - static_cast<float>(k - 1) * RatingsTableElement::ROW_HEIGHT});
    }
    // The header is created after the rows although it is shown above them; made earlier, it would
    // shift the rows' child indices by one.
    ui::Text* title = MakeText(MakeRect(table->transform(), "Header", {0, 1}, {8, 0}, {300, HEADER})->transform(),
                               "Header Text", name, 15);
    title->alignment = ui::TextAnchor::MiddleLeft;
    return table;
}
}  // namespace

RatingsParent* RatingsParent::Instance() { return FoundInScene(instance, true); }

void RatingsParent::OnDestroy() {
    // The handle may already refer to another instance, and destroying this one must not clear
    // that.
    if (instance.get() == this) instance = nullptr;
}

// Call this once per object: the rectangle and the mask are reused when present, but the scroll
// view and both tables are added on every call.
void RatingsParent::Build(int homeRows, int awayRows) {
    auto* rt = gameObject()->GetComponent<ui::RectTransform>();
    if (!rt) rt = gameObject()->AddComponent<ui::RectTransform>();
    if (!gameObject()->GetComponent<ui::RectMask2D>()) gameObject()->AddComponent<ui::RectMask2D>();
    playerScroll = gameObject()->AddComponent<ui::ScrollRect>();
    playerScroll->horizontal = false;
    playerScroll->movementType = ui::ScrollRect::MovementType::Clamped;
    const float homeHeight = HEADER + homeRows * RatingsTableElement::ROW_HEIGHT;
    const float awayHeight = HEADER + awayRows * RatingsTableElement::ROW_HEIGHT;
    // The 8 is the gap between the tables. With 18 rows a side the away table starts at 496 + 8 =
    // 504 and the content is 1000 high.
    ui::RectTransform* content = MakeRect(transform(), "Content", {0, 1}, {0, 0}, {600, homeHeight + awayHeight + 8});
    playerScroll->content = content;
    homeTeam = buildTable(content->transform(), "Home", 0, homeRows);
    awayTeam = buildTable(content->transform(), "Away", homeHeight + 8, awayRows);
}

void RatingsParent::SetIdLists(std::vector<int> homeIds, std::vector<int> awayIds) {
    homePlayerIds = std::move(homeIds);
    awayPlayerIds = std::move(awayIds);
}

RatingsTableElement* RatingsParent::Row(TeamID side, int lineupNumber) const {
    // Any side other than HOME selects the away table.
    GameObject* container = side == TeamID::HOME ? homeTeam : awayTeam;
    // Number 0 would address the template, so it is refused, as is a call before Build, when the
    // containers are still null.
    if (!container || lineupNumber < 1) return nullptr;
    Transform* child = container->transform()->GetChild(lineupNumber);
    return child ? child->gameObject()->GetComponent<RatingsTableElement>() : nullptr;
}

void RatingsParent::UpdatePlayerStats() {
    // Read before the refresh, because the call below can set the flag; the ids are collected in
    // the update that turns it on and not again.
    const bool first = !table.setupStatsObjects;
    table.UpdatePlayerStats();
    if (first && table.setupStatsObjects)
        if (ME::cMatch* match = StatsMatch::Match())
            for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
                std::vector<int>& ids = side == TeamID::HOME ? homePlayerIds : awayPlayerIds;
                ME::cTeam* team = match->team(side);
                for (const RatingsTable::Row& row : table.rows[side == TeamID::HOME ? 0 : 1]) {
                    ME::cPlayer* cached = team ? team->playerCache.get(row.lineupNumber) : nullptr;
                    // A player who cannot be resolved gets id 0 instead of being skipped, so the
                    // ids after it keep their positions.
                    ids.push_back(cached && cached->attributes ? cached->attributes->id : 0);
                }
            }
    // Runs on every call, the first included; a row without an element at its line-up number is
    // passed over.
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (const RatingsTable::Row& row : table.rows[side == TeamID::HOME ? 0 : 1])
            if (RatingsTableElement* element = Row(side, row.lineupNumber)) ShowRow(*element, row);
}

void RatingsParent::ShowRow(RatingsTableElement& e, const RatingsTable::Row& row) const {
    using Card = RatingsTable::Card;
    if (e.playerName) {
        e.playerName->text = row.name;
        // A second yellow colours the name red, just as a straight red card does.
        e.playerName->color = row.card == Card::None ? WHITE : row.card == Card::Yellow ? YELLOW : RED;
    }
    // A rating cell keeps its text and colour until the rating it shows changes.
    if (e.ratingStarText && e.ratingStarText->text != row.rating) {
        e.ratingStarText->text = row.rating;
        e.ratingStarText->color = row.rating == EMPTY_STAT_STRING
                                      ? WHITE
                                      : ME::MatchdayColours::getColourForText(row.performance);
    }
    auto marker = [](ui::Text* text, const std::string& value) {
        if (!text) return;
        // An empty value hides the marker but leaves its old text in place.
        if (!value.empty()) text->text = value;
        RatingsTableElement::ShowMarker(text, !value.empty());
    };
    marker(e.goals, row.goals);
    marker(e.ownGoals, row.ownGoals);
    marker(e.assists, row.assists);
    marker(e.subTimeOn, row.subTimeOn);
    marker(e.subTimeOff, row.subTimeOff);
    e.SetInjured(row.injured);
    if (e.condition) e.condition->text = row.fitness;
    if (e.fitnessBar) {
        // The fitness value is measured against a maximum of 100, so 75 stands for three quarters
        // of the bar.
        e.fitnessBar->targetAmount = row.fitnessValue;
        e.fitnessBar->maxAmount = 100.0f;
        e.fitnessBar->SetBarColor(ME::MatchdayColours::getColourForFitnessText(row.fitnessValue));
    }
    // Card icons are switched on here but not off: None leaves them as they are, and a row going
    // from Yellow to Red ends with both icons active. A second yellow uses the yellow icon's place
    // with a different picture.
    switch (row.card) {
        case Card::SecondYellow:
            if (e.yellowCard) e.yellowCard->sprite = secondYellow;
            RatingsTableElement::ShowMarker(e.yellowCard, true);
            break;
        case Card::Red:
            if (e.redCard) e.redCard->sprite = redCard;
            RatingsTableElement::ShowMarker(e.redCard, true);
            break;
        case Card::Yellow:
            if (e.yellowCard) e.yellowCard->sprite = yellowCard;
            RatingsTableElement::ShowMarker(e.yellowCard, true);
            break;
        case Card::None: break;
    }
}

void RatingsParent::ForceScrollToTop() { StartCoroutine(ScrollUpAfterWait()); }

Routine RatingsParent::ScrollUpAfterWait() {
    co_await WaitForSeconds{0.1f};
    // Tested after the wait, so a scroll view that has been unset in the meantime is skipped. A
    // vertical position of 1 is the top end.
    if (playerScroll) {
        playerScroll->SetNormalizedPosition({1, 1});
        playerScroll->SetVerticalNormalizedPosition(1.0f);
    }
}

}  // namespace stats
