/*
 * Builds the match statistics screen in code and redraws it when the chosen option, team or filter
 * changes. Init runs once to create and wire the widgets. After that, a change of team or filter
 * goes through Refresh into OnDropdownValueChange, which clears the pitch, retires the previous
 * option, draws the new one and ends in SetAdditionalDataForButtons for the figures. The filter
 * toggles write static switches on the renderer classes, and those same switches decide which
 * categories are summed here. Player toggles live in one map per team, keyed by player number, and
 * are shown for the selected team.
 */
#include "match/stats/views/StatsOverviewController.h"

#include "match/stats/views/FoundInScene.h"

#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/day/MatchdayTeam.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/StatsMatch.h"
#include "match/stats/positions/BallPositionRecorder.h"
#include "match/stats/positions/PlayerPositionRecorder.h"
#include "match/stats/positions/StartingEnds.h"
#include "match/stats/views/ArrowRenderer.h"
#include "match/stats/views/CrossRenderer.h"
#include "match/stats/views/DribbleRenderer.h"
#include "match/stats/views/EventDrawers.h"
#include "match/stats/views/HeatmapRenderer.h"
#include "match/stats/views/IncidentRenderer.h"
#include "match/stats/views/MatchEventRenderer.h"
#include "match/stats/views/PassRenderer.h"
#include "match/stats/views/PlayerPositionRenderer.h"
#include "match/stats/views/PlayerToggleButton.h"
#include "match/stats/views/RadialButton.h"
#include "match/stats/views/ShotRenderer.h"
#include "match/stats/views/StatsColourStore.h"
#include "match/stats/views/TackleRenderer.h"
#include "match/stats/views/ThirdsDisplay.h"
#include "match/stats/views/ViewParts.h"
#include "me/flow/cMatch.h"
#include "me/setup/EngineHooks.h"
#include "me/team/cTeam.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace stats {

// Optional replacement for the event that Close emits. It is static, so it belongs to no single
// controller and stays set when one is destroyed.
std::function<void()> StatsOverviewController::forceTacticsTabOpen;

namespace {
// Cached controller that Instance() hands to FoundInScene; OnDestroy resets it so that it does not
// keep referring to a dead object.
Handle<StatsOverviewController> instance;

// Looks a key up through the engine's text hook. Without a hook the key itself is returned, so a
// label then reads "stats-passes" rather than staying blank.
std::string text(std::string_view key) {
    const ME::EngineHooks& hooks = ME::EngineHooks::current();
    return hooks.text ? hooks.text(key) : std::string(key);
}

std::string bracket(int n) { return "(" + std::to_string(n) + ")"; }


// A marker template: an image with a centred text child, holding a MatchEventMarker.
GameObject* markerTemplate(const std::string& name, Color colour, float size) {
    GameObject* t = GameObject::CreateTemplate(name, false);
    auto* rt = t->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({size, size});
    t->AddComponent<ui::Image>()->color = colour;
    t->AddComponent<MatchEventMarker>();
    ui::Text* label = MakeText(t->transform(), "Text", "", 11, {1, 1, 1, 1});
    label->bold = true;
    return t;
}
// A tackle label template: two numbers, each beside a coloured mark.
GameObject* tackleTemplate(const std::string& name) {
    GameObject* t = GameObject::CreateTemplate(name, false);
    auto* rt = t->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({44, 18});
    auto* icon = t->AddComponent<TackleIcon>();
    // The marks hang on opposite edges of the 44-wide label. At 20 wide each they cover 0 to 20
    // and 24 to 44, leaving a gap of 4. The numbers are children of the marks and move with them.
    icon->wonIcon = MakeImage(t->transform(), "WonIcon", {0, 0.5f}, {0, 0}, {20, 18}, {1, 1, 1, 1});
    icon->lostIcon = MakeImage(t->transform(), "LostIcon", {1, 0.5f}, {0, 0}, {20, 18}, {1, 1, 1, 1});
    icon->won = MakeText(icon->wonIcon->transform(), "Won", "", 11);
    icon->lost = MakeText(icon->lostIcon->transform(), "Lost", "", 11);
    return t;
}
}  // namespace

StatsOverviewController* StatsOverviewController::Instance() {
    return FoundInScene(instance, true);
}

TeamID StatsOverviewController::NegativeEndTeam() { return StartingEnds::NegativeEndTeam; }
TeamID StatsOverviewController::PositiveEndTeam() { return StartingEnds::PositiveEndTeam; }

// Creates every widget and drawing layer once; pitchArea doubles as the "already built" flag.
// GeneratePlayerToggleButton can call this before Init does, in which case the call from Init
// returns at once. Listeners are mostly attached later by the Init methods, the close button being
// the exception.
void StatsOverviewController::Build() {
    if (pitchArea) return;
    gameObject()->AddComponent<ui::Image>()->color = {0.05f, 0.07f, 0.12f, 1.0f};
    Transform* root = transform();

    // The pitch area and its drawing layers, bottom up.
    ui::RectTransform* pitch = MakeRect(root, "Pitch", {0.5f, 0.5f}, {40, -10}, {520, 390});
    pitchArea = pitch->transform();
    pitch->gameObject()->AddComponent<ui::Image>()->color = {0.16f, 0.45f, 0.18f, 1};
    Transform* lines = FillRect(pitchArea, "Markings")->transform();
    const Color white{1, 1, 1, 0.8f};
    MakeImage(lines, "Halfway", {0.5f, 0.5f}, {0, 0}, {2, 390}, white);
    for (float side : {0.0f, 1.0f}) {
        // Points from the goal line into the pitch: +1 at the left edge (side 0), -1 at the right
        // edge (side 1), so one set of offsets serves both ends.
        const float dir = side == 0.0f ? 1.0f : -1.0f;
        // Penalty box: 16.5 m deep, 40.32 m wide, outlined by three bars.
        const float deep = 16.5f * 5, wide = 40.32f * 5;
        // At 5 units per metre the box is 82.5 deep and 201.6 wide. The front bar therefore sits
        // at +82.5 from the left edge or -82.5 from the right, and the side bars at 100.8 above
        // and below the centre line.
        MakeImage(lines, "Box Front", {side, 0.5f}, {dir * deep, 0}, {2, wide}, white);
        // A part's pivot is its anchor: the side bars run from the goal line in.
        MakeImage(lines, "Box Top", {side, 0.5f}, {0, wide * 0.5f}, {deep, 2}, white);
        MakeImage(lines, "Box Bottom", {side, 0.5f}, {0, -wide * 0.5f}, {deep, 2}, white);
    }
    GameObject* heat = FillRect(pitchArea, "Heatmaps")->gameObject();
    auto* heatmaps = heat->AddComponent<HeatmapRenderer>();
    heatmaps->heatmapDisplay = FillRect(heat->transform(), "Heatmap Display")->gameObject()->AddComponent<ui::Image>();
    // The overlay covers the whole pitch, so it is kept out of pointer hit tests. It also starts
    // inactive, as there is no heatmap to show yet.
    heatmaps->heatmapDisplay->raycastTarget = false;
    heatmaps->heatmapDisplay->gameObject()->SetActive(false);
    pitch->gameObject()->AddComponent<ArrowRenderer>()->Init();
    FillRect(pitchArea, "Crosses")->gameObject()->AddComponent<CrossRenderer>()->Init();
    auto* events = pitch->gameObject()->AddComponent<MatchEventRenderer>();
    events->pitchParent = FillRect(pitchArea, "Event Markers")->transform();
    events->playerIcon = markerTemplate("PlayerIcon", {1, 1, 1, 1}, 18);
    events->ballIcon = markerTemplate("BallIcon", {1, 1, 1, 1}, 10);
    events->tackleIcon = tackleTemplate("TackleIcon");
    events->failedTackleIcon = tackleTemplate("FailedTackleIcon");
    // Has to run before the two lookups that follow. They hand the card, warning and injury icons
    // to drawers found on the pitch object, and silently skip a drawer that is not there.
    AddEventDrawers(pitch->gameObject());
    if (auto* incidents = pitch->gameObject()->GetComponent<IncidentEventDrawrer>()) {
        incidents->warningIcon = markerTemplate("WarningIcon", {1, 0.5f, 0, 1}, 14);
        incidents->yellowCard = markerTemplate("YellowCard", {1, 0.9f, 0, 1}, 14);
        incidents->secondYellowCard = markerTemplate("SecondYellowCard", {1, 0.9f, 0, 1}, 14);
        incidents->redCard = markerTemplate("RedCard", {0.85f, 0, 0, 1}, 14);
    }
    if (auto* injuries = pitch->gameObject()->GetComponent<InjuryEventDrawrer>())
        injuries->injuryIcon = tackleTemplate("InjuryIcon");
    auto* players = FillRect(pitchArea, "Player Markers")->gameObject()->AddComponent<PlayerPositionRenderer>();
    players->PlayerPositionIcon = markerTemplate("PlayerPositionIcon", {1, 1, 1, 1}, 18);
    GameObject* thirdsGo = FillRect(pitchArea, "Thirds")->gameObject();
    auto* thirds = thirdsGo->AddComponent<ThirdsDisplay>();
    thirds->thirdsGroup = thirdsGo->AddComponent<ui::CanvasGroup>();
    thirds->thirdsGroup->alpha = 0;
    // Pointers to the three text fields in left, centre, right order, so that the loop can fill
    // them by index. The anchors come out at 1/6, 1/2 and 5/6 of the width.
    ui::Text** totals[3] = {&thirds->leftThirdTotal, &thirds->centerThirdTotal, &thirds->rightThirdTotal};
    for (int i = 0; i < 3; ++i) {
        ui::Image* band = MakeImage(thirdsGo->transform(), "Third", {(0.5f + i) / 3.0f, 0.5f}, {0, 0}, {170, 60},
                                    {0, 0, 0, 0.35f});
        *totals[i] = MakeText(band->transform(), "Total", "", 24);
        (*totals[i])->bold = true;
    }
    GameObject* load = MakeImage(pitchArea, "Loading", {0.5f, 0.5f}, {0, 0}, {60, 60}, {1, 1, 1, 0.8f})->gameObject();
    auto* icon = load->AddComponent<HeatmapLoadIcon>();
    icon->cg = load->AddComponent<ui::CanvasGroup>();
    icon->HideIcon();

    // Team buttons, the topic drop-down and the close button along the top.
    auto teamButton = [&](const char* name, float x, ui::Text*& label) {
        ui::Image* img = MakeImage(root, name, {0.5f, 1}, {x, -12}, {200, 30}, {0.15f, 0.2f, 0.3f, 1});
        label = MakeText(img->transform(), "Text", "", 15);
        return img->gameObject()->AddComponent<ui::Button>();
    };
    leftTeamSelectButton = teamButton("LeftTeam", -170, leftTeamText);
    rightTeamSelectButton = teamButton("RightTeam", 40, rightTeamText);
    ui::Image* drop = MakeImage(root, "Options", {1, 1}, {-50, -12}, {180, 30}, {0.2f, 0.2f, 0.25f, 1});
    optionsSelectDropdown = drop->gameObject()->AddComponent<ui::Dropdown>();
    optionsSelectDropdown->captionText = MakeText(drop->transform(), "Label", "", 14);
    ui::Image* close = MakeImage(root, "CloseBtn", {1, 1}, {-10, -12}, {30, 30}, {0.6f, 0.1f, 0.1f, 1});
    MakeText(close->transform(), "Text", "X", 16);
    closeButton = close->gameObject()->AddComponent<ui::Button>();
    closeButton->onClick.AddListener([this] { Close(); });

    // The player toggles down the left, under the all-players toggle.
    ui::Image* all = MakeImage(root, "AllPlayers", {0, 1}, {12, -56}, {170, 24}, {0.15f, 0.2f, 0.3f, 1});
    filterAllPlayers = all->gameObject()->AddComponent<ui::Button>();
    filterAllPlayersIcon = MakeImage(all->transform(), "Icon", {0, 0.5f}, {4, 0}, {16, 16}, {0, 1, 0, 1});
    filterAllPlayersText = MakeText(all->transform(), "Text", "", 13);
    filterAllPlayersText->supportRichText = true;
    playerToggleParent = MakeRect(root, "PlayerToggles", {0, 1}, {12, -86}, {170, 420})->transform();

    // The filter toggles in a row under the pitch, and the ball-in-play line.
    Transform* filters = MakeRect(root, "Filters", {0.5f, 0}, {40, 8}, {520, 60})->transform();
    // This list and slots are parallel: entry i names the toggle stored through slots[i]. A new
    // toggle must go into both at the same position, or filterToggle will return the wrong button
    // for a name.
    const char* names[] = {"showCrosses",     "showBlocked",       "showOnTarget",   "showOffTarget",
                           "showGoals",       "showFailedTackles", "showIncidents",  "showPenalties",
                           "showIntercepts",  "showShortPasses",   "showThroughPasses", "showLongPasses",
                           "showNormalPasses", "showTackles",      "showArialChallenges"};
    RadialButton** slots[] = {&showCrosses,   &showBlocked,       &showOnTarget,   &showOffTarget,   &showGoals,
                              &showFailedTackles, &showIncidents, &showPenalties, &showIntercepts, &showShortPasses,
                              &showThroughPasses, &showLongPasses, &showNormalPasses, &showTackles,
                              &showArialChallenges};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        *slots[i] = RadialButton::Create(filters, names[i]);
        filters_.emplace_back(names[i], *slots[i]);
    }
    ballInPlayTime = MakeText(filters, "BallInPlay", "", 14);
    ballInPlayTime->gameObject()->SetActive(false);
    eventSelect = MakeRect(root, "EventSlider", {0.5f, 0}, {40, 0}, {0, 0})->gameObject()->AddComponent<ui::Slider>();
}

// Shows or hides a group of filter toggles. Null entries are skipped without using up a place in
// the row, and hiding leaves positions alone because the next show lays the group out again.
void StatsOverviewController::showToggles(std::initializer_list<RadialButton*> which, bool visible) {
    // Visible toggles are laid out in a row in the order given.
    float x = 0;
    for (RadialButton* b : which) {
        if (!b) continue;
        b->Show(visible);
        if (visible) {
            auto* rt = b->gameObject()->GetComponent<ui::RectTransform>();
            rt->SetAnchors({0, 1}, {0, 1});
            rt->SetPivot({0, 1});
            // x runs on across rows and is folded at 520. The fifth toggle has x = 688, which
            // gives column 168 in the second row, 28 lower.
            rt->SetAnchoredPosition({std::fmod(x, 520.0f), -28.0f * std::floor(x / 520.0f)});
            x += 172;
        }
    }
}

// The order matters. Build creates the widgets that the other steps dereference, and the player
// toggles must exist before InitTeamSelectButtons selects a team, since that activates them by
// side. InitRadialButtons hides every filter, so the closing Refresh is what brings back those of
// the current option. The flag is set last, which keeps AreStatsOpen false until everything is
// ready.
void StatsOverviewController::Init() {
    if (init) return;
    Build();
    InitPlayerToggleButtons();
    InitTeamSelectButtons();
    InitOptionsDropdown();
    InitEventsControl();
    InitRadialButtons();
    Refresh();
    init = true;
}

// Starts both teams with fresh maps and fills them from the players the position recorder knows.
// Players who turn up later are added through CreateNewPlayerButton.
void StatsOverviewController::InitPlayerToggleButtons() {
    homePlayerButtons = std::make_unique<std::map<int, PlayerToggleButton*>>();
    awayPlayerButtons = std::make_unique<std::map<int, PlayerToggleButton*>>();
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        std::vector<int> numbers = PlayerPositionRecorder::GetAllPlayersOnTeam(side);
        std::sort(numbers.begin(), numbers.end());
        auto& map = side == TeamID::HOME ? homePlayerButtons : awayPlayerButtons;
        // A player who fails the validity check yields null and is left out. The maps hold no null
        // buttons, and the loops over them rely on that by dereferencing without a check.
        for (int n : numbers)
            if (PlayerToggleButton* b = GeneratePlayerToggleButton(n, side, true)) (*map)[n] = b;
    }
    filterAllPlayers->onClick.AddListener([this] { OnFilterAllPlayers(); });
}

void StatsOverviewController::InitTeamSelectButtons() {
    ME::MatchdayContext& md = ME::MatchdayContext::instance();
    const ME::MatchdayTeam* home = md.GetTeamByID(TeamID::HOME);
    const ME::MatchdayTeam* away = md.GetTeamByID(TeamID::AWAY);
    // A team that is not found leaves its button blank instead of stopping the setup.
    leftTeamText->text = home ? home->name : "";
    rightTeamText->text = away ? away->name : "";
    leftTeamSelectButton->onClick.AddListener([this] { SetSelectedTeam(TeamID::HOME); });
    rightTeamSelectButton->onClick.AddListener([this] { SetSelectedTeam(TeamID::AWAY); });
    // Not just a field write: this activates the home toggles, hides the away ones and runs a full
    // Refresh, which is why the widgets and player maps have to exist by now.
    SetSelectedTeam(TeamID::HOME);
}

void StatsOverviewController::InitOptionsDropdown() {
    optionsSelectDropdown->AddOptions(GetDropdownOptions());
    optionsSelectDropdown->RefreshShownValue();
    // Attached after the options are filled in, so nothing that filling does to the value can
    // start a redraw.
    optionsSelectDropdown->onValueChanged.AddListener([this](int v) { OnDropdownValueChange(v); });
}

void StatsOverviewController::InitEventsControl() {
    eventSelect->onValueChanged.AddListener([this](float f) { OnEventToRenderChange(f); });
}

// Ties each filter toggle to a label, a colour and one static switch on a renderer class. Turning
// a toggle on or off writes its switch and then calls Refresh, so the drawing and the summed
// figures follow together.
void StatsOverviewController::InitRadialButtons() {
    const StatsColourStore& c = StatsColourStore::Instance();
    struct Row {
        RadialButton* button;
        const char* key;
        Color colour;
        bool* sw;
    } rows[] = {
        {showCrosses, "stats-crosses", c.cross, &PassRenderer::shouldDrawCrosses},
        {showBlocked, "shots-blocked", c.blocked, &ShotRenderer::drawBlocked},
        {showOnTarget, "shots-on-target", c.onTargetShot, &ShotRenderer::drawOnTarget},
        {showOffTarget, "stats-offTargetShots", c.offTargetShot, &ShotRenderer::drawOffTarget},
        {showGoals, "goals", c.goal, &ShotRenderer::drawGoals},
        {showFailedTackles, "stats-failedTackles", c.failedTackle, &TackleRenderer::drawFailed},
        {showIncidents, "stats-incident", c.foul, &IncidentRenderer::drawIncidents},
        {showPenalties, "attr-penalties", c.penalty, &IncidentRenderer::drawPenalties},
        {showIntercepts, "stats-intercept", c.intercept, &TackleRenderer::drawIntercepts},
        {showShortPasses, "stats-shortPass", c.shortPass, &PassRenderer::shouldDrawShort},
        {showThroughPasses, "stats-through", c.throughPass, &PassRenderer::shouldDrawThrough},
        {showLongPasses, "inst-passingstyleid-4", c.longPass, &PassRenderer::shouldDrawLong},
        {showNormalPasses, "stats-normal", c.normalPass, &PassRenderer::shouldDrawNormal},
        {showTackles, "stats-tackle", c.normalTackle, &TackleRenderer::drawNormal},
        {showArialChallenges, "stats-aerialChallenges", c.aerialChallenge, &TackleRenderer::drawArialChallenges},
    };
    for (const Row& r : rows) {
        // Copied out of the row because the callbacks outlive both the loop and the local table.
        // They must hold the address of the static switch, not a reference to the row.
        bool* sw = r.sw;
        r.button->InitRadialButton(
            text(r.key), [this, sw] { *sw = true; Refresh(); }, [this, sw] { *sw = false; Refresh(); }, r.colour, true);
        // The button takes its state from the switch rather than the reverse, so a filter that was
        // switched off before this controller was set up still shows as off.
        r.button->SetButtonState(*sw);
    }
    // Everything starts hidden; OnDropdownValueChange then shows the group that belongs to the
    // current option.
    for (const auto& [name, b] : filters_) b->Show(false);
    ballInPlayTime->gameObject()->SetActive(false);
}

// Redraws the current option from scratch, or option 0 while there is no dropdown. The value
// normally equals lastSelectedOption, so the teardown of a previous option is skipped.
void StatsOverviewController::Refresh() { OnDropdownValueChange(optionsSelectDropdown ? optionsSelectDropdown->value() : 0); }

// Blanks the figure on every toggle of both teams. SetAdditionalDataForButtons writes only to
// players listed in the new data, so without this the others would keep the figure of the previous
// option.
void StatsOverviewController::ClearExtraButtonInfo() {
    for (auto* map : {homePlayerButtons.get(), awayPlayerButtons.get()})
        if (map)
            for (auto& [n, b] : *map) b->SetDisplayText("");
}

// Central redraw, used both for a new option and for repeating the current one. It works in four
// steps: clear the shared overlays, tear down what only the old option used, draw the new option,
// then write the figures.
void StatsOverviewController::OnDropdownValueChange(int newValue) {
    // These overlays are cleared on every call, even when the option stays the same, because a
    // refresh draws them anew. Each renderer may be absent, hence the null checks.
    if (MatchEventRenderer* r = MatchEventRenderer::Instance()) r->Cleanup();
    if (ArrowRenderer* a = ArrowRenderer::Instance()) a->CleanupArrows();
    if (HeatmapRenderer* h = HeatmapRenderer::Instance()) h->CloseHeatmaps();
    if (PlayerPositionRenderer* p = PlayerPositionRenderer::Instance()) p->ClearPlayers();
    if (ThirdsDisplay* t = ThirdsDisplay::Instance()) t->HideThirdsData();
    ClearExtraButtonInfo();

    using O = OverviewMenuOptions;
    // Runs only on a real change of option. The range test skips a value outside 0 to 5, for which
    // there is nothing to tear down in this switch.
    if (lastSelectedOption != newValue && lastSelectedOption >= 0 && lastSelectedOption <= 5) {
        switch (static_cast<O>(lastSelectedOption)) {
            case O::Possession:
            case O::Ball: ballInPlayTime->gameObject()->SetActive(false); break;
            case O::Pass:
                showToggles({showCrosses, showNormalPasses, showLongPasses, showShortPasses, showThroughPasses}, false);
                PassRenderer::Cleanup();
                break;
            case O::Tackle:
                showToggles({showFailedTackles, showTackles, showIntercepts, showIncidents, showPenalties,
                             showArialChallenges},
                            false);
                IncidentRenderer::Cleanup();
                TackleRenderer::Cleanup();
                break;
            case O::Shot:
                showToggles({showBlocked, showOnTarget, showOffTarget, showGoals}, false);
                ShotRenderer::Cleanup();
                break;
            case O::Dribbles: DribbleRenderer::Cleanup(); break;
            default: break;
        }
    }
    switch (static_cast<O>(newValue)) {
        case O::Possession:
            if (ThirdsDisplay* t = ThirdsDisplay::Instance()) t->SetPossessionThirdData();
            ballInPlayTime->gameObject()->SetActive(true);
            break;
        case O::Pass:
            showToggles({showCrosses, showNormalPasses, showLongPasses, showShortPasses, showThroughPasses}, true);
            // Needed although the teardown above also cleans up: a refresh within the same option
            // skips that teardown, and the passes would be drawn on top of the earlier ones. The
            // tackle and shot cases do the same.
            PassRenderer::Cleanup();
            PassRenderer::DrawPasses();
            break;
        case O::Tackle:
            showToggles({showFailedTackles, showTackles, showIncidents, showArialChallenges, showIntercepts}, true);
            IncidentRenderer::Cleanup();
            TackleRenderer::Cleanup();
            IncidentRenderer::DrawIncidents();
            TackleRenderer::DrawTackles();
            break;
        case O::Shot:
            showToggles({showBlocked, showOnTarget, showOffTarget, showGoals}, true);
            ShotRenderer::Cleanup();
            ShotRenderer::DrawShots();
            break;
        case O::Dribbles: DribbleRenderer::DrawDribbles(); break;
        case O::Ball:
            if (HeatmapRenderer* h = HeatmapRenderer::Instance()) h->DisplayBallHeatmapVisual();
            ballInPlayTime->gameObject()->SetActive(true);
            break;
        case O::Players:
            if (HeatmapRenderer* h = HeatmapRenderer::Instance()) h->DoWeNeedToRenderHeatmapsCheck();
            break;
        default: break;
    }
    // Stored before the figures are written, because SetAdditionalDataForButtons falls back on
    // this field when there is no dropdown.
    lastSelectedOption = newValue;
    SetAdditionalDataForButtons();
}

// True only once Init has finished and the player position option was the last one drawn. With any
// other option on screen the answer is false.
bool StatsOverviewController::AreStatsOpen() const {
    return init && lastSelectedOption == static_cast<int>(OverviewMenuOptions::Players);
}

// Gives null for a team other than HOME or AWAY, and also for a map that has not been created yet,
// so callers have to test the result.
const std::map<int, PlayerToggleButton*>* StatsOverviewController::toggles(TeamID team) const {
    if (team == TeamID::HOME) return homePlayerButtons.get();
    if (team == TeamID::AWAY) return awayPlayerButtons.get();
    return nullptr;
}

// Finds a filter toggle by the name Build gave it, such as "showGoals". The match is exact, and an
// unknown name gives null.
RadialButton* StatsOverviewController::filterToggle(const std::string& name) const {
    for (const auto& [n, b] : filters_)
        if (n == name) return b;
    return nullptr;
}

// Switches the screen to one team: its toggles become active, the other side's inactive, and the
// all-players state is worked out again from the individual toggles before the redraw.
void StatsOverviewController::SetSelectedTeam(TeamID team) {
    selectedTeam = team;
    // Stays true unless an inactive choice is found, so a team without any toggles counts as fully
    // shown.
    bool allShown = true;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        if (const auto* map = toggles(side))
            for (const auto& [n, b] : *map) {
                b->gameObject()->SetActive(side == team);
                if (side == team && !b->shouldShowPlayer) allShown = false;
            }
    // Passes false so that only the icon colour changes. With one of eleven players switched off
    // allShown is false, and forcing that value onto the toggles would switch off the other ten as
    // well.
    SetFilterAllPlayersState(allShown, false);
    shouldShowAllPlayers = allShown;
    Refresh();
}

// A player is drawn only if his team is the selected one and his own toggle is on. Players of the
// other team are refused whatever their toggles say.
bool StatsOverviewController::ShouldPlayerBeRendererd(int playerNum, TeamID team) const {
    return team == selectedTeam && IsPlayerFilteredOut(team, playerNum);
}

// Returns true when the player's toggle is on, meaning he is to be shown. A player without a
// toggle, or a team without a map, gives false.
bool StatsOverviewController::IsPlayerFilteredOut(TeamID team, int playerNum) const {
    const auto* map = toggles(team);
    if (!map) return false;
    auto it = map->find(playerNum);
    return it != map->end() && it->second->shouldShowPlayer;
}

// Creates and places a toggle but does not record it; the caller must put it in the team's map.
// Null is returned only when the validity check is requested and fails.
PlayerToggleButton* StatsOverviewController::GeneratePlayerToggleButton(int playerNum, TeamID team, bool validityCheck) {
    if (validityCheck) {
        const MatchEventManager& m = MatchEventManager::Instance();
        // The two strings are the manager's answers for an unknown player and a missing surname.
        // They are compared literally, so they must stay identical to what the manager returns.
        if (m.IndexToPlayerName(team, playerNum) == "NOT FOUND" || m.GetSurname(team, playerNum) == "NO NAME" ||
            !m.DidPlayerTakePartInMatch(team, playerNum))
            return nullptr;
    }
    // Allows a toggle to be requested before Init has run.
    if (!playerToggleParent) Build();
    PlayerToggleButton* b = PlayerToggleButton::Create(playerToggleParent);
    b->InitButton(playerNum, team);
    auto* rt = b->gameObject()->GetComponent<ui::RectTransform>();
    // The row follows from the player number, not from how many toggles exist: number 1 sits at 0,
    // number 10 at -216, and a missing number leaves a gap. The max puts number 0 on the first row
    // instead of above it.
    rt->SetAnchoredPosition({0, -24.0f * static_cast<float>(std::max(0, playerNum - 1))});
    return b;
}

// Returns the existing toggle for a player or makes one, so it can be called repeatedly without
// creating duplicates. It creates missing maps itself, and returns null when a new player fails
// the validity check.
PlayerToggleButton* StatsOverviewController::CreateNewPlayerButton(int id, TeamID team, bool validityCheck) {
    if (!homePlayerButtons) homePlayerButtons = std::make_unique<std::map<int, PlayerToggleButton*>>();
    if (!awayPlayerButtons) awayPlayerButtons = std::make_unique<std::map<int, PlayerToggleButton*>>();
    // Every value other than HOME is treated as AWAY here, whereas toggles() returns null for such
    // a value.
    const TeamID side = team == TeamID::HOME ? TeamID::HOME : TeamID::AWAY;
    auto& map = side == TeamID::HOME ? *homePlayerButtons : *awayPlayerButtons;
    // An existing toggle is returned as it is: the validity check is not repeated and its active
    // state is not touched.
    if (auto it = map.find(id); it != map.end()) return it->second;
    PlayerToggleButton* b = GeneratePlayerToggleButton(id, side, validityCheck);
    if (b) {
        map[id] = b;
        // A toggle created for the team that is not selected has to start hidden, or it would
        // appear among the selected team's players.
        b->gameObject()->SetActive(side == selectedTeam);
    }
    return b;
}

// Colours the all-players icon green or red. With changeValues it also forces the value onto each
// toggle of the selected team; the other team's toggles keep their state.
void StatsOverviewController::SetFilterAllPlayersState(bool val, bool changeValues) {
    if (filterAllPlayersIcon) filterAllPlayersIcon->color = val ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    if (!changeValues) return;
    if (const auto* map = toggles(selectedTeam))
        for (const auto& [n, b] : *map) b->ForceValue(val);
}

// Flips the all-players flag and imposes it on the selected team, overriding individual choices,
// before redrawing with the result.
void StatsOverviewController::OnFilterAllPlayers() {
    shouldShowAllPlayers = !shouldShowAllPlayers;
    SetFilterAllPlayersState(shouldShowAllPlayers, true);
    Refresh();
}

// Goes through each team's playerCache, adds toggles that are missing, and then resets sibling
// order and visibility for old and new ones alike. Does nothing without a match.
void StatsOverviewController::RefreshPlayerFilterButtons() {
    ME::cMatch* match = StatsMatch::Match();
    if (!match) return;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        ME::cTeam* t = match->team(side);
        if (!t) continue;
        for (const auto& [num, player] : t->playerCache) {
            PlayerToggleButton* b = CreateNewPlayerButton(num, side, true);
            if (!b) continue;
            b->transform()->SetSiblingIndex(num);
            b->gameObject()->SetActive(side == selectedTeam);
        }
    }
}

// Lighter than RefreshPlayerFilterButtons: it reads the team's players list instead of playerCache
// and only adds what is missing, leaving the order and visibility of existing toggles alone.
void StatsOverviewController::CheckForMissingPlayers() {
    ME::cMatch* match = StatsMatch::Match();
    if (!match) return;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        if (ME::cTeam* t = match->team(side))
            for (const auto& [num, player] : t->players) CreateNewPlayerButton(num, side, true);
}

// Sets the toggles of both teams, unlike SetFilterAllPlayersState, which reaches only the selected
// one. The all-players icon and flag are not updated here.
void StatsOverviewController::ForceAllFilteredPlayerValues(bool val) {
    for (auto* map : {homePlayerButtons.get(), awayPlayerButtons.get()})
        if (map)
            for (auto& [n, b] : *map) b->ForceValue(val);
}

// Loads the events of one type and fits the slider to them, with the handle on the last event.
// Five events give a range of 0 to 4 and a value of 4.
void StatsOverviewController::RefreshEvents(MatchEventType me) {
    currentEvents = MatchEventManager::Instance().GetAllEventsOfType(me);
    if (!eventSelect) return;
    // The early return also protects the arithmetic below: size() is unsigned, so subtracting 1
    // from an empty list would wrap to a huge maximum. The value is reset without notifying, so
    // this path starts no redraw.
    if (currentEvents.empty()) {
        eventSelect->SetValueWithoutNotify(0);
        return;
    }
    eventSelect->SetWholeNumbers(true);
    eventSelect->SetMinValue(0);
    eventSelect->SetMaxValue(static_cast<float>(currentEvents.size() - 1));
    eventSelect->SetValue(static_cast<float>(currentEvents.size() - 1));
}

// The slider position is ignored; a move simply repeats the current option's drawing.
void StatsOverviewController::OnEventToRenderChange(float) { Refresh(); }

void StatsOverviewController::Close() {
    // The tactics tab tells the match day itself; telling it again would
    // run the half-time sequence twice.
    if (forceTacticsTabOpen)
        forceTacticsTabOpen();
    else
        ME::MatchdayContext::instance().events.Emit(ME::MatchdayEvent::TacticsOpen());
}

// Converts a simulation time to match time through the current match, or gives 0 when there is
// none.
float StatsOverviewController::toClockTime(float time, bool FTclamp) const {
    ME::cMatch* m = StatsMatch::Match();
    if (!m) return 0.0f;
    float clock = m->simTimeToMatchTime(time);
    // The cap applies only while currentPeriod is 1 and the caller asks for it: 5460 then becomes
    // 5400, while in other periods the clock passes through unchanged.
    if (FTclamp && m->currentPeriod == 1) clock = std::min(clock, 5400.0f);
    return clock;
}

float StatsOverviewController::DisplayedMatchTime() const { return toClockTime(StatsMatch::DisplayedTime(), true); }

std::vector<std::string> StatsOverviewController::GetDropdownOptions() const {
    std::vector<std::string> out;
    // The position in this list is the option itself, since OnDropdownValueChange casts the
    // dropdown index straight back to the enum. The order must therefore follow the enum values
    // without gaps.
    for (int i = 0; i <= 6; ++i) out.push_back(GetDropdownText(static_cast<OverviewMenuOptions>(i)));
    return out;
}

std::string StatsOverviewController::GetDropdownText(OverviewMenuOptions toGet) {
    switch (toGet) {
        case OverviewMenuOptions::Possession: return text("possession");
        case OverviewMenuOptions::Pass: return text("stats-passes");
        case OverviewMenuOptions::Tackle: return text("stats-tackle");
        case OverviewMenuOptions::Shot: return text("shots");
        case OverviewMenuOptions::Dribbles: return text("stats-dribble");
        case OverviewMenuOptions::Ball: return text("stats-ballPosition");
        case OverviewMenuOptions::Players: return text("stats-playerPosition");
    }
    // Reached only for a value outside the named options; its number is then used as the text key.
    return text(std::to_string(static_cast<int>(toGet)));
}

// ---- the figures ----

std::string StatsOverviewController::GetRichColouredText(const std::string& t, Color c) {
    // Turns a channel into 0 to 255, so 0.5 becomes 128, written as 80. Clamping keeps each
    // channel to two hex digits, so the eight characters and terminator fit the buffer.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char hex[16];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return "<color=#" + std::string(hex) + ">" + t + "</color>";
}

// Switches to kilometres from 1001 upwards: 1000 is still written as "1000m", while 1001 is
// divided by 1000 and passed to DecimalText.
std::string StatsOverviewController::MetersToString(int m) {
    if (m < 1001) return std::to_string(m) + "m";
    return DecimalText(static_cast<double>(m) / 1000.0) + "km";
}

// Formats the two times as minutes and seconds on separate lines, in play first.
std::string StatsOverviewController::BallInPlayText(float inPlay, float outOfPlay) {
    auto clock = [](float t) {
        const float minutes = std::floor(t / 60.0f);
        const float s = (t / 60.0f - minutes) * 60.0f;
        std::string secs;
        if (s < 10.0f) {
            // Seconds below ten are rounded up, while larger ones are rounded to the nearest. 65.2
            // leaves 5.2 and reads "1:06"; 69.3 leaves 9.3, which rounds up to 10 and must not get
            // the leading zero, so it reads "1:10"; 75.4 reads "1:15".
            const int up = static_cast<int>(std::ceil(s));
            secs = (up <= 9 ? "0" : "") + std::to_string(up);
        } else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%02ld", std::lround(s));
            secs = buf;
        }
        return std::to_string(static_cast<int>(minutes)) + ":" + secs;
    };
    return text("stats-inPlay") + ":" + clock(inPlay) + "\n" + text("stats-outOfPlay") + ":" + clock(outOfPlay);
}

// Writes one event type's figure on the toggles of both teams, so the hidden side is already
// filled in when it is selected. Unlike SetAdditionalDataForButtons it ignores the chosen option.
void StatsOverviewController::SetButtonExtraInfo(MatchEventType toGet) {
    MatchEventManager& m = MatchEventManager::Instance();
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        if (const auto* map = toggles(side))
            for (const auto& [n, b] : *map) b->SetDisplayText(m.GetStatsDataForButton(toGet, side, n));
}

// Writes the texts that go with the current option: the all-players figure, the figure beside each
// player and, for passes and shots, the count on each filter toggle. It draws nothing on the
// pitch.
void StatsOverviewController::SetAdditionalDataForButtons() {
    if (filterAllPlayersText) filterAllPlayersText->text = "";
    MatchEventManager& m = MatchEventManager::Instance();
    // May be null. The options that need it then stop early, leaving the texts that were cleared
    // beforehand blank.
    TeamEventData* data = m.GetEventData(selectedTeam);
    const int option = optionsSelectDropdown ? optionsSelectDropdown->value() : lastSelectedOption;
    // Only the player numbers of keys are used; the value shown comes from figure, which can apply
    // the filter switches. Players who have data but no toggle yet get one here, and those failing
    // the validity check are skipped.
    auto playerFigures = [&](const std::map<int, int>& keys, const std::function<std::string(int)>& figure) {
        for (const auto& [number, value] : keys)
            if (PlayerToggleButton* b = CreateNewPlayerButton(number, selectedTeam, true)) b->SetDisplayText(figure(number));
    };
    using O = OverviewMenuOptions;
    switch (static_cast<O>(option)) {
        case O::Possession:
        case O::Ball:
            if (ballInPlayTime)
                ballInPlayTime->text =
                    BallInPlayText(BallPositionRecorder::GetBallsTimeInPlay(), BallPositionRecorder::GetBallsTimeOutOfPlay());
            break;
        case O::Pass: {
            if (!data) break;
            const std::vector<StatsForMenuDisplay> f = data->GetStatsForPasses(selectedTeam);
            // The code below indexes up to entry 5, so a shorter list is left alone rather than
            // read past its end.
            if (f.size() < 6) break;
            // Entries: all, long, normal, short, through, crosses.
            const bool on[6] = {false, PassRenderer::shouldDrawLong, PassRenderer::shouldDrawNormal,
                                PassRenderer::shouldDrawShort, PassRenderer::shouldDrawThrough,
                                PassRenderer::shouldDrawCrosses};
            int total = 0;
            // Starts at 1 because entry 0 already holds all passes and would count them twice.
            // With 12 long, 80 normal and 30 short passes switched on and the rest off, the figure
            // is "(122)".
            for (int k = 1; k < 6; ++k)
                if (on[k]) total += f[static_cast<std::size_t>(k)].total;
            filterAllPlayersText->text = bracket(total);
            playerFigures(*f[0].stats, [&](int n) {
                int sum = 0;
                for (int k = 1; k < 6; ++k)
                    if (on[k]) sum += f[static_cast<std::size_t>(k)].GetStat(n);
                return bracket(sum);
            });
            // The filter toggles show their category's full count whether or not it is switched
            // on, so the user can see what a hidden category contains.
            showLongPasses->AppendExtraText(bracket(f[1].total));
            showNormalPasses->AppendExtraText(bracket(f[2].total));
            showShortPasses->AppendExtraText(bracket(f[3].total));
            showThroughPasses->AppendExtraText(bracket(f[4].total));
            showCrosses->AppendExtraText(bracket(f[5].total));
            break;
        }
        case O::Tackle: {
            if (!data) break;
            const std::vector<StatsForMenuDisplay> f = data->GetStatsForTackles(selectedTeam);
            if (f.size() < 5) break;
            // Entries: tackles, failed tackles, interceptions, warnings, aerial challenges.
            const bool on[5] = {TackleRenderer::drawNormal, TackleRenderer::drawFailed, TackleRenderer::drawIntercepts,
                                IncidentRenderer::drawIncidents, TackleRenderer::drawArialChallenges};
            int total = 0;
            // Starts at 0, unlike the pass case, because entry 0 is a category of its own here and
            // not the sum of the others. The order of the switches in on must match the order of
            // the entries.
            for (int k = 0; k < 5; ++k)
                if (on[k]) total += f[static_cast<std::size_t>(k)].total;
            filterAllPlayersText->text = bracket(total);
            playerFigures(*f[0].stats, [&](int n) {
                int sum = 0;
                for (int k = 0; k < 5; ++k)
                    if (on[k]) sum += f[static_cast<std::size_t>(k)].GetStat(n);
                return bracket(sum);
            });
            break;
        }
        case O::Shot: {
            if (!data) break;
            const StatsForMenuDisplay f = data->GetStatsForShots(selectedTeam);
            filterAllPlayersText->text = bracket(f.total);
            // Each player's figure is put together from the categories switched on, so with only
            // goals and blocked shots on, 2 goals and 1 blocked shot read "(3)".
            playerFigures(*f.stats, [&](int n) {
                int sum = 0;
                if (ShotRenderer::drawBlocked) sum += data->GetShotsBlocked(n);
                if (ShotRenderer::drawOnTarget) sum += data->GetShotsOnTarget(n);
                if (ShotRenderer::drawOffTarget) sum += data->GetShotsOffTarget(n);
                if (ShotRenderer::drawGoals) sum += data->GetGoalsScored(n);
                return bracket(sum);
            });
            // A category in which the team has no entry counts as 0, so its toggle still shows
            // "(0)".
            auto category = [&](const char* key) {
                auto it = f.statsFilterCategory.find(StatsCategoryKey(std::string(key)));
                return it == f.statsFilterCategory.end() ? 0 : it->second;
            };
            showGoals->AppendExtraText(bracket(category("Goal")));
            showOnTarget->AppendExtraText(bracket(category("OnTarget")));
            showOffTarget->AppendExtraText(bracket(category("OffTarget")));
            showBlocked->AppendExtraText(bracket(category("Blocked")));
            break;
        }
        case O::Dribbles: {
            if (!data) break;
            const std::vector<StatsForMenuDisplay> f = data->GetStatsForDribbles(selectedTeam);
            if (f.size() < 2) break;
            // Entry 0 holds the number of dribbles and entry 1 the metres covered. Three dribbles
            // over 42 metres read "(3/42m)", with the 3 coloured by rich-text tags; the label
            // needs supportRichText for that, which Build turns on.
            filterAllPlayersText->text = "(" + GetRichColouredText(std::to_string(f[0].total), {0, 1, 1, 1}) + "/" +
                                         MetersToString(f[1].total) + ")";
            playerFigures(*f[0].stats, [&](int n) {
                return "(" + GetRichColouredText(std::to_string(f[0].GetStat(n)), StatsColourStore::Instance().dribble) +
                       "/" + MetersToString(f[1].GetStat(n)) + ")";
            });
            break;
        }
        case O::Players: {
            if (!data) break;
            // The distances come from the position recorder through this callback, so the event
            // data does not have to hold them. The all-players text stays blank for this option.
            const StatsForMenuDisplay f = data->GetStatsForDistance(
                selectedTeam, [](TeamID t, int n) { return PlayerPositionRecorder::GetPlayerDistanceMoved(t, n); });
            // A negative distance is shown as zero.
            playerFigures(*f.stats, [&](int n) { return "(" + DecimalText(std::max(f.GetStat(n), 0)) + "m)"; });
            break;
        }
    }
}

// Clears the cached handle only if it refers to this object, so the late destruction of an old
// controller cannot drop a newer one that has taken its place.
void StatsOverviewController::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

}  // namespace stats
