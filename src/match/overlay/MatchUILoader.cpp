/*
 * Builds the match UI from two templates and connects its objects by their paths. Load copies the
 * overview screen and wires it, then copies the overlay root, adds its minimap hookup and
 * animator, switches it on and fills in the intro. The lookups go through Part and PartComponent,
 * which give null for whatever a layout lacks, so a missing piece leaves its feature unwired
 * instead of stopping the build. Only a missing template or a root without a MatchOverlay makes
 * Load fail. The order matters in several places, because later steps copy or use references set
 * by earlier ones.
 */
#include "match/overlay/MatchUILoader.h"

#include "match/day/MatchdayEvents.h"
#include "match/day/MatchdayFeatures.h"
#include "match/overlay/InMatchSettings.h"
#include "match/overlay/LatestScoresParent.h"
#include "match/overlay/MatchEventParent.h"
#include "match/overlay/MatchMinimap.h"
#include "match/overlay/MinimapLoader.h"
#include "match/overlay/MatchOverlay.h"
#include "match/overlay/MatchOverlayAnimations.h"
#include "match/overlay/MatchdayScoreUI.h"
#include "match/overlay/MatchdayStatsBar.h"
#include "match/overlay/MatchdayUIController_StatBarCorners.h"
#include "match/overlay/MatchdayUIController_StatBarPossession.h"
#include "match/overlay/MatchdayUIController_StatBarShots.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/overlay/OverviewParent.h"
#include "match/overlay/OverviewTabSelection.h"
#include "match/overlay/SettingsOptionRow.h"
#include "match/overlay/TabSystem_Overview.h"
#include "match/scene/MatchSceneController.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>
#include <utility>

namespace overlay {

namespace {

// A null root gives null, so lookups can be chained: when the overview panel is missing, every
// search below it comes back empty without a check of its own.
GameObject* Part(GameObject* root, std::string_view path) {
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// A missing object and an object without the component look the same to the caller: both give
// null.
template <class T>
T* PartComponent(GameObject* root, std::string_view path) {
    GameObject* go = Part(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

// A score widget's texts are its children "HomeScore" and "AwayScore", and
// the teams' names "HomeName" and "AwayName". Its listener is made now.
void WireScores(GameObject* root) {
    if (!root) return;
    // The true argument takes in inactive widgets as well, such as those on a tab or screen that
    // is not open yet; they have to count goals before they are first seen.
    for (MatchdayScoreUI* score : root->GetComponentsInChildren<MatchdayScoreUI>(true)) {
        GameObject* go = score->gameObject();
        score->HomeScore = PartComponent<ui::Text>(go, "HomeScore");
        score->AwayScore = PartComponent<ui::Text>(go, "AwayScore");
        score->HomeAbvrText = PartComponent<ui::Text>(go, "HomeName");
        score->AwayAbrvText = PartComponent<ui::Text>(go, "AwayName");
        // The texts are set before this call because it fills in the team names and the score
        // straight away.
        score->InitListener();
    }
}

// The overview tab: the event list's columns and row templates, and the
// statistic bars of its controllers, by their names.
void WireOverviewTab(GameObject* tab) {
    if (auto* list = PartComponent<MatchEventParent>(tab, "Events")) {
        GameObject* events = list->gameObject();
        // The two columns are replaced only when found, while the row templates below are set to
        // null when they are missing.
        if (GameObject* home = Part(events, "Home")) list->homeEventParent = home->transform();
        if (GameObject* away = Part(events, "Away")) list->awayEventParent = away->transform();
        list->homeEventPrefab = Part(events, "HomeRow");
        list->awayEventPrefab = Part(events, "AwayRow");
        list->InitListener();
    }
    GameObject* stats = Part(tab, "Stats");
    if (!stats) return;
    // The three statistic controllers sit on the Stats object itself and their bars on its named
    // children. Each controller is optional, so a layout may leave one out.
    if (auto* c = stats->GetComponent<MatchdayUIController_StatBarPossession>())
        c->bar = PartComponent<MatchdayStatsBar>(stats, "Possession");
    if (auto* c = stats->GetComponent<MatchdayUIController_StatBarShots>()) {
        c->TotalBar = PartComponent<MatchdayStatsBar>(stats, "Shots");
        c->OnTargetBar = PartComponent<MatchdayStatsBar>(stats, "OnTarget");
        c->BlockedBar = PartComponent<MatchdayStatsBar>(stats, "Blocked");
    }
    if (auto* c = stats->GetComponent<MatchdayUIController_StatBarCorners>())
        c->cornersBar = PartComponent<MatchdayStatsBar>(stats, "Corners");
}

void WireOverview(GameObject* screen) {
    GameObject* overview = Part(screen, "OverviewPanel/Container/Overview");
    GameObject* panel = overview;
    if (auto* parent = panel ? panel->GetComponent<OverviewParent>() : nullptr) {
        parent->homeTeamScore = Part(overview, "Score/HomeScore");
        parent->awayTeamScore = Part(overview, "Score/AwayScore");
        parent->pauseTimeText = PartComponent<ui::Text>(overview, "PauseTime");
    }
    GameObject* tabs = Part(overview, "Tabs");
    auto* system = tabs ? tabs->GetComponent<TabSystem_Overview>() : nullptr;
    // A tab system implies that the Tabs object exists, so its transform can be used below without
    // another check.
    if (system) {
        system->ButtonPrefab = Part(overview, "TabButtonTemplate");
        system->ButtonParent = tabs->transform();
        system->overView = Part(overview, "OverviewTab");
        system->stats = Part(overview, "StatsTab");
        system->ratings = Part(overview, "RatingsTab");
        system->settings = Part(overview, "SettingsTab");
        system->latestScores = Part(overview, "LatestScoresTab");
    }
    WireOverviewTab(Part(overview, "OverviewTab"));
    if (auto* scores = PartComponent<LatestScoresParent>(overview, "LatestScoresTab")) {
        scores->scoresPanel = Part(overview, "LatestScoresTab/Scores");
        scores->tableEntry = Part(overview, "LatestScoresTab/Scores/Score");
    }
    // The settings tab's rows, from its row and button templates, made
    // before the tab first shows.
    if (auto* settings = PartComponent<InMatchSettings>(overview, "SettingsTab")) {
        GameObject* rows = Part(overview, "SettingsTab/Rows");
        settings->ScreenParent = rows ? rows->transform() : nullptr;
        settings->rowPrefab = Part(overview, "SettingsTab/RowTemplate");
        // The button template has to be in place on the row template before the options are
        // generated, since the rows are made from both.
        if (auto* row = PartComponent<SettingsOptionRow>(overview, "SettingsTab/RowTemplate"))
            row->buttonPrefab = Part(overview, "SettingsTab/ButtonTemplate");
        // With the Settings feature off the references are still set, but the tab gets no rows.
        if (MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::Settings)) settings->GenerateVexo22Options();
    }
    if (auto* selection = panel ? panel->GetComponent<OverviewTabSelection>() : nullptr) {
        selection->menu = tabs;
        // The selection works on the same tab objects as the tab system and copies them from it,
        // which is why the system is wired first. Without a system these fields keep what they
        // had.
        if (system) {
            selection->overView = system->overView;
            selection->stats = system->stats;
            selection->ratings = system->ratings;
            selection->settings = system->settings;
            selection->latestScores = system->latestScores;
        }
        selection->playButton = Part(overview, "PlayButton");
        selection->play = PartComponent<ui::Button>(overview, "PlayButton");
        selection->playButtonImage = PartComponent<ui::Image>(overview, "PlayButton");
        if (selection->play) {
            // The button's listener holds a handle and not the bare pointer, and a click does
            // nothing once the handle gives null.
            Handle<OverviewTabSelection> held(selection);
            selection->play->onClick.AddListener([held] {
                if (OverviewTabSelection* s = held.get()) s->PlayPauseClick();
            });
        }
    }
    // The half-time screen's continue button ends the break's tactics stop unchanged.
    if (auto* go = PartComponent<ui::Button>(screen, "TacticsParent/TacticsScreen/PlayMatchBtn"))
        go->onClick.AddListener([] {
            // The scene is looked up at the click, not when the UI is wired, so the button follows
            // whichever scene controller is current. Clicks outside an open tactics stop are
            // ignored.
            ME::MatchSceneController* scene = SceneController();
            if (scene && scene->tacticsOpen()) scene->ConfirmTacticChanges();
        });
    // Searches the whole screen, so one call covers the score widgets of the overview and of the
    // half-time screen.
    WireScores(screen);
}

// The intro's badges in the clubs' colours (as the score widgets' swatches
// show them) and the clubs' names under them; the line-up boxes.
void WireIntro(GameObject* root, MatchOverlay* overlay) {
    for (const auto& [side, path] : {std::pair{TeamID::HOME, "IntroLogos/HomeIntro/"},
                                     std::pair{TeamID::AWAY, "IntroLogos/AwayIntro/"}}) {
        // Joined with the names below: for the home side the badge is looked up at
        // IntroLogos/HomeIntro/HomeIntroBadge, and the name one level deeper, inside its
        // background.
        const std::string at(path);
        const bool home = side == TeamID::HOME;
        if (auto* badge = PartComponent<ui::Image>(root, at + (home ? "HomeIntroBadge" : "AwayIntroBadge")))
            badge->color = SideColour(side);
        if (auto* name = PartComponent<ui::Text>(
                root, at + (home ? "ClubNameBackgroundHome/HomeIntroName" : "ClubNameBackgroundAway/AwayIntroName")))
            name->text = TeamName(side);
    }
    overlay->formationBoxHome = Part(root, "TacticPitchHome/formationBoxHome");
    overlay->formationBoxAway = Part(root, "TacticPitchHome/formationBoxAway");
}

}  // namespace

MatchOverlay* MatchUILoader::Load(GameObject& canvas) {
    GameObject* overviewTemplate = Resources::Load(OVERVIEW_TEMPLATE);
    GameObject* overlayTemplate = Resources::Load(OVERLAY_TEMPLATE);
    // Both templates are checked before either is copied, so this return leaves the canvas as it
    // was.
    if (!overviewTemplate || !overlayTemplate) {
        Debug::LogError("MatchUILoader: the match UI's templates cannot be loaded; the match plays without its overlay");
        return nullptr;
    }
    GameObject* screen = Object::Instantiate(overviewTemplate, canvas.transform());
    screen->name = std::string(overviewTemplate->name) + "(Clone)";
    screen->SetActive(true);
    WireOverview(screen);
    GameObject* root = Object::Instantiate(overlayTemplate, canvas.transform());
    root->name = "MatchOverlay_GVX(Clone)";
    if (auto* map = PartComponent<MatchMinimap>(root, "Minimap")) map->minimapPlayerCircle = Part(root, "Minimap/Circle");
    // The minimap hears the match start, which the scene controller
    // announces right after it asks for its UI; a UI built once the match
    // has started makes the markers now.
    if (MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::Minimap)) {
        MinimapLoader::Instance().AddEvents();
        ME::MatchSceneController* scene = SceneController();
        // The event is made here and handed straight to the minimap, not sent over the bus, so no
        // other listener hears a second match start.
        if (scene && scene->started()) MinimapLoader::Instance().LoadMinimap(ME::MatchdayEvent::MatchStarted());
    }
    // The root's animator plays the overlay's states; the overlay takes it
    // as it wakes.
    if (root->GetComponent<MatchOverlay>() && !root->GetComponent<Animator>()) {
        // Only a root that brings no animator gets this one; a template's own animator is left
        // with its own set-up. The applier and the controller are both set before the root is
        // switched on below.
        auto* animator = root->AddComponent<Animator>();
        MatchOverlayAnimations::BindCanvasGroups(*animator);
        animator->SetController(MatchOverlayAnimations::Controller());
    }
    root->SetActive(true);
    auto* overlay = root->GetComponent<MatchOverlay>();
    // By now the screen is wired and both copies hang under the canvas, so both have to be
    // destroyed for a clean failure.
    if (!overlay) {
        Debug::LogError(std::string("MatchUILoader: ") + OVERLAY_TEMPLATE + " has no overlay.MatchOverlay at its root");
        Object::Destroy(root);
        Object::Destroy(screen);
        return nullptr;
    }
    // Covers an overlay that has not taken an animator by itself; one that is already set is kept.
    if (!overlay->animator) overlay->animator = root->GetComponent<Animator>();
    // Comes after the check above because it writes to the overlay without testing it for null.
    WireIntro(root, overlay);
    return overlay;
}

}  // namespace overlay
