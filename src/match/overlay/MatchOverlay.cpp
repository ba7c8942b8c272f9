/*
 * Fills the overlay's intro from the fixture record and wires its widgets, then serves calls from
 * outside. `Start` runs `FillIntro` before `SetUpWidgets`, so the kit colours are resolved before
 * the widgets begin to listen; the minimap also reads its keeper colours from that kit helper. The
 * intro phases are animator states played from their start or jumped to their end, and showing the
 * line-ups also starts a coroutine per marker. `OnDestroy` takes back what `SetUpWidgets`
 * installed outside this object: the state events, the minimap's events and the scene's panels.
 */
#include "match/overlay/MatchOverlay.h"

#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayFeatures.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "match/overlay/MatchDayUIScoreBoard.h"
#include "match/overlay/MatchEventParent.h"
#include "match/overlay/MatchScoreTimeUI.h"
#include "match/overlay/MatchStateUIEvents.h"
#include "match/overlay/MatchdayScoreUI.h"
#include "match/overlay/MatchdayTacticsIcon.h"
#include "match/overlay/MatchdayTimeUI.h"
#include "match/overlay/MinimapLoader.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/overlay/UpperCaseText.h"
#include "match/overlay/SceneInstance.h"
#include "match/overlay/TabSystem.h"
#include "match/overlay/OverlayPanels.h"
#include "match/scene/MatchSceneController.h"
#include "match/overlay/MatchOverlayAnimations.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/SeFixtureInfo.h"
#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace overlay {

std::function<std::pair<int, int>(MatchOverlay::MatchPreviewTeam, int)> MatchOverlay::formationPosition;
std::function<void()> MatchOverlay::backToMenu;

namespace {

Handle<MatchOverlay> cached;

// A colour text without its leading "#".
std::string Bare(const std::string& hex) { return !hex.empty() && hex[0] == '#' ? hex.substr(1) : hex; }

template <class T>
T* At(Transform* root, std::string_view path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetText(Transform* root, std::string_view path, const std::string& text) {
    if (auto* t = At<ui::Text>(root, path)) t->text = text;
}

}  // namespace

MatchOverlay* MatchOverlay::Instance() { return SceneInstance(cached); }

void MatchOverlay::Awake() {
    animator = gameObject()->GetComponent<Animator>();
    // The first overlay keeps the handle; a later one still runs but is not what `Instance` has
    // cached.
    if (!cached.get()) cached = this;
}

void MatchOverlay::OnDestroy() {
    if (cached.get() == this) cached = nullptr;
    // The flags limit the removal to what `SetUpWidgets` really added: it may never have run, or
    // the match day may have no minimap.
    if (stateEventsInstalled_) MatchStateUIEvents::Uninstall();
    if (minimapEventsAdded_) MinimapLoader::Instance().RemoveEvents();
    // The scene controller may outlive the overlay, so it gets plain base panels in place of
    // these. The cast leaves alone panels of another kind that were installed since.
    if (ME::MatchSceneController* scene = SceneController())
        if (std::dynamic_pointer_cast<OverlayPanels>(scene->overlayPanels))
            scene->overlayPanels = std::make_shared<ME::MatchOverlayPanels>();
}

void MatchOverlay::Start() {
    FillIntro();
    SetUpWidgets();
}

void MatchOverlay::FillIntro() {
    Transform* root = transform();
    ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture();
    // Each step of the chain may be missing. The kit helper then keeps its defaults, and the
    // panels below are still painted from it.
    const auto* info = fixture && fixture->SeFixture ? fixture->SeFixture->fixtureInfo.get() : nullptr;
    if (info && info->home && info->away) {
        const auto& h = *info->home;
        const auto& a = *info->away;
        try {
            fixtureKitHelper.SetFixtureKits(Bare(h.colour), Bare(h.numberColour), Bare(a.colour), Bare(a.numberColour),
                                            Bare(a.colourAway), Bare(a.numberColourAway), -1, -1, false);
        } catch (const std::invalid_argument& e) {
            Debug::LogError(std::string("MatchOverlay: the fixture's kit colours do not read: ") + e.what());
            // A throw may leave the helper partly filled, so it goes back to its defaults as a
            // whole rather than mixing two sources of colour.
            fixtureKitHelper = ME::FixtureKitHelper();
        }
    }
    if (auto* home = At<ui::Image>(root, "IntroLogos/HomeIntro/ClubNameBackgroundHome/ClubNamePanelColour"))
        home->color = fixtureKitHelper.homeColour1;
    if (auto* away = At<ui::Image>(root, "IntroLogos/AwayIntro/ClubNameBackgroundAway/ClubNamePanelColour"))
        away->color = fixtureKitHelper.awayColour1;
    // Only the competition, stadium and date need the record; the team names and button texts
    // below are set without it.
    if (fixture) {
        SetText(root, "PatterBackgroundA/MiddlePanel/LeagueNameText", fixture->competitionName);
        if (fixture->homeTeam) SetText(root, "PatterBackgroundA/MiddlePanel/Stadium", fixture->homeTeam->stadium.name);
        SetText(root, "PatterBackgroundA/MiddlePanel/Date", Helpers::FormatShortDateForVersion(fixture->time));
    }
    SetText(root, "TacticPitchHome/BackgroundHome/HomeClubLogo/HomeClubName", TeamName(TeamID::HOME));
    SetText(root, "TacticPitchHome/BackgroundAway/AwayClubLogo/AwayClubName", TeamName(TeamID::AWAY));
    SetText(root, "ReplayOverlay/Taptoskip/PlayerName", UpperTranslation("tap-to-skip"));
    SetText(root, "EndContinueButton/Text", UpperTranslation("continue"));
}

void MatchOverlay::SetUpWidgets() {
    // The overlay's events come from the states the viewer reaches.
    MatchStateUIEvents::Install();
    stateEventsInstalled_ = true;
    // The `true` in the searches below takes in inactive children, so widgets hidden at start-up
    // listen as well.
    GameObject* go = gameObject();
    for (auto* w : go->GetComponentsInChildren<MatchdayScoreUI>(true)) w->InitListener();
    for (auto* w : go->GetComponentsInChildren<MatchDayUIScoreBoard>(true)) w->InitListener();
    for (auto* w : go->GetComponentsInChildren<MatchScoreTimeUI>(true)) {
        // This event is static and so outlives a scene; emptying it first keeps listeners of an
        // earlier match from being called.
        MatchScoreTimeUI::SetMatchTime.RemoveAllListeners();
        w->InitListener();
    }
    for (auto* w : go->GetComponentsInChildren<MatchdayTimeUI>(true)) w->InitListener();
    for (auto* w : go->GetComponentsInChildren<MatchEventParent>(true)) w->InitListener();
    for (auto* w : go->GetComponentsInChildren<MatchdayTacticsIcon>(true)) w->InitListeners();
    TabSystem::InitTabSystems();
    if (MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::Minimap)) {
        // Done only with the feature on, and noted in the flag so `OnDestroy` removes the events
        // just in that case.
        MinimapLoader::Instance().AddEvents();
        minimapEventsAdded_ = true;
    }
    if (ME::MatchSceneController* scene = SceneController()) scene->overlayPanels = std::make_shared<OverlayPanels>();
}

void MatchOverlay::play(const std::string& state, float normalizedTime) {
    // The time is a share of the state's length on layer 0: 0 plays it from the start, 1 jumps to
    // its end, which is how the skip methods work.
    if (animator) animator->Play(state, 0, normalizedTime);
}

void MatchOverlay::ShowClubLogos() { play("MatchUIFadeIn", 0.0f); }
// The line-up intro is when the boxes are laid out: their markers ease
// into the sides' formations while the boxes come in.
void MatchOverlay::ShowTeamLineUps() {
    InitLineUpsPos();
    play("MatchLineUp", 0.0f);
}
void MatchOverlay::SkipClubLogos() { play("MatchUIFadeIn", 1.0f); }
void MatchOverlay::SkipTeamLineUps() { play("MatchLineUp", 1.0f); }

// Hiding records what it switches off, and showing brings back exactly that. Two hides in a row
// are harmless to the record: the second adds only parts switched on in between, and one show
// restores them all.
void MatchOverlay::ShowAroundTheIntro(bool shown) {
    if (!shown) {
        // The parts shown now go away; those hidden already stay as they are.
        for (Transform* child : transform()->children()) {
            GameObject* go = child->gameObject();
            if (go->name == MatchOverlayAnimations::IntroLogos || go->name == MatchOverlayAnimations::LineUps) continue;
            if (!go->activeSelf()) continue;
            go->SetActive(false);
            hiddenAroundTheIntro_.emplace_back(go);
        }
        return;
    }
    // The handles go null for parts destroyed while hidden, and those are passed over.
    for (Handle<GameObject>& held : hiddenAroundTheIntro_)
        if (GameObject* go = held.get()) go->SetActive(true);
    hiddenAroundTheIntro_.clear();
}

// Arms the continue button at the end of the overlay. The overlay is found by the name its
// instantiated template carries, so renaming the template would leave the button without its
// action.
void MatchOverlay::OverlayOutroDone() {
    GameObject* clone = GameObject::Find("MatchOverlay_GVX(Clone)");
    Transform* at = clone ? clone->transform()->Find("EndContinueButton") : nullptr;
    auto* button = at ? at->gameObject()->GetComponent<ui::Button>() : nullptr;
    if (!button) return;
    // Clearing first means that a repeated call does not stack callbacks and leave the match twice
    // on one press.
    button->onClick.RemoveAllListeners();
    Handle<ui::Button> held(button);
    button->onClick.AddListener([held] {
        ui::Button* b = held.get();
        // Disabled before `backToMenu` runs, so a second press cannot start leaving again.
        if (b) b->SetInteractable(false);
        if (backToMenu) backToMenu();
    });
}

// Mirrors the formation's columns: 0 becomes 6 and 5 becomes 1. Anything outside 0 to 5 becomes 0,
// the column at the box's near edge.
int MatchOverlay::SwitchPosXFormationData(int posX) { return posX >= 0 && posX <= 5 ? 6 - posX : 0; }

void MatchOverlay::InitLineUpsPos() {
    CalculateFormationBoxPositions(formationBoxHome, 0, MatchPreviewTeam::Home);
    CalculateFormationBoxPositions(formationBoxAway, 0, MatchPreviewTeam::Away);
}

// Sizes one side's box from the pitch and starts its eleven markers towards their places. The
// box's children must stand in slot order, since child `p` gets the position of slot `p`. The
// unnamed number is unused.
void MatchOverlay::CalculateFormationBoxPositions(GameObject* formationBox, int, MatchPreviewTeam homeAway) {
    GameObject* pitch = GameObject::Find("TacticPitchHome");
    auto* pitchRect = pitch ? pitch->GetComponent<ui::RectTransform>() : nullptr;
    auto* box = formationBox ? formationBox->GetComponent<ui::RectTransform>() : nullptr;
    if (!pitchRect || !box) return;
    // The installed answer, else the match-day data's handler for the
    // side's formation in the engine's fixture record.
    std::function<std::pair<int, int>(MatchPreviewTeam, int)> position = formationPosition;
    if (!position) {
        ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture();
        const auto* info = fixture && fixture->SeFixture ? fixture->SeFixture->fixtureInfo.get() : nullptr;
        const auto* team = info ? (homeAway == MatchPreviewTeam::Home ? info->home.get() : info->away.get()) : nullptr;
        if (!team) return;
        const int formation = team->formationID;
        // Captures the formation number by value, so the lookup does not depend on the fixture
        // record.
        position = [formation](MatchPreviewTeam, int slot) {
            const std::array<int, 2> at = ME::MatchdayData::ExecuteFormationPosHandler(formation, slot);
            return std::pair<int, int>{at[0], at[1]};
        };
    }
    const ui::Vec2 size = pitchRect->sizeDelta();
    // Width and height swap, as each box lies a quarter turn from the pitch and covers half its
    // length: a pitch of 600 by 400 gives a box of 520 by 390.
    box->SetSizeDelta({size.y * 1.3f, size.x * 0.5f * 1.3f});
    const float W = box->sizeDelta().x, H = box->sizeDelta().y;
    for (int p = 0; p <= 10; ++p) {
        Transform* marker = formationBox->transform()->GetChild(p);
        if (!marker) continue;
        std::pair<int, int> at;
        try {
            at = position(homeAway, p);
        } catch (const std::out_of_range& e) {
            Debug::LogError(std::string("MatchOverlay: no line-up place: ") + e.what());
            // Stops at the first slot without a place. Markers before it are already moving and
            // carry on; those after it stay put.
            return;
        }
        const auto [posX, posY] = at;
        const int column = SwitchPosXFormationData(posX);
        // Places fall on a grid of sevenths across and ninths up, one step in from the corner. In
        // a box of 700 by 900, posX 5 and posY 4 give column 1 and the place (200, 500).
        StartCoroutine(MovePlayer(marker, Vector3(W / 7 + W / 7 * column, H / 9 + H / 9 * posY, 0.0f)));
    }
}

Routine MatchOverlay::MovePlayer(Transform* player, Vector3 endPos) {
    constexpr float duration = 10.0f;
    // The marker may be destroyed between frames, so it is held by handle and checked again after
    // each wait.
    Handle<Transform> held(player);
    float elapsed = 0.0f;
    while (true) {
        co_await NextFrame{};
        Transform* t = held.get();
        if (!t) co_return;
        elapsed += Time::deltaTime();
        const float f = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const Vector3 at = t->localPosition();
        // Each frame covers the share `f` of the distance still left, not of the whole way: after
        // 1 s a frame closes a tenth of the gap. Most of the way is therefore done well before the
        // end, and at 10 s `f` is 1, which lands the marker exactly on its place.
        t->SetLocalPosition(at + (endPos - at) * f);
        if (elapsed >= duration) co_return;
    }
}

void MatchOverlay::DrawOverlay() {
    if (!overview2Dbtn) return;
    auto* button = overview2Dbtn->GetComponent<ui::Button>();
    if (!button) return;
    overviewOn = !overviewOn;
    // The button may outlive this overlay, so the callback holds a handle and does nothing once
    // the overlay is gone. It reads `overviewOn` at the press, not when it is added.
    Handle<MatchOverlay> self(this);
    button->onClick.AddListener([self] {
        MatchOverlay* o = self.get();
        if (o && o->overviewUI) o->overviewUI->SetActive(o->overviewOn);
    });
}

}  // namespace overlay
