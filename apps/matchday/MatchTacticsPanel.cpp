/*
 * Puts the in-match tactics screen over a match and ties it to the match day's events. A press on
 * the button only asks for a pause; Open then shows the screen, and its continue link ends in
 * continueMatch, which closes it and sends either the edited tactics or an empty reference.
 * OnResult later confirms or refuses what was sent, and OnPauseDone drops an edit still open when
 * the pause ends. The tactics state is built on the first Open and kept for later ones. Links and
 * the toast callback are shared with code outside, so the destructor has to put them back.
 */
#include "MatchTacticsPanel.h"

#include "TacticsScreenCanvas.h"
#include "WindowBox.h"

#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/record/RecordBytes.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/setup/cInstructions.h"
#include "app/account/GVXAccount.h"
#include "app/players/PlayerData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/ClubServices.h"
#include "ui/club/tactics/TacticsMatchScreen.h"
#include "ui/club/tactics/TacticsPlayer.h"

#include <cstdio>

namespace game {

namespace {

constexpr float MARGIN = 16, BUTTON_W = 120, BUTTON_H = 40, EMOTE_BUTTON_W = 110, GAP = 8;
constexpr float TILE_W = 64, TILE_H = 48, ROW_1 = 200, ROW_2 = 264, BUTTONS = 340;
constexpr int ON_PITCH = ME::cTactics::LINEUP_SIZE;
constexpr const char* Content = "ScreenContainer/ScreenContent/";

// Centres a row of tiles: n tiles 72 apart span 72n - 8, since the last one has no gap after it.
float RowLeft(int width) { return (static_cast<float>(width) - (ON_PITCH * (TILE_W + GAP) - GAP)) / 2; }

GameObject* Place(const char* name, Transform* parent, const MatchTacticsPanel::Box& box, Color colour) {
    GameObject* object = PlaceBox(name, parent, box);
    object->AddComponent<ui::Image>()->color = colour;
    return object;
}

ui::Text* Label(GameObject* parent, const std::string& text, int size) { return FillingLabel(parent, text, size, 4); }

// Copies both parts into objects of its own, so later edits to the source do not reach the copy. A
// part the source lacks keeps what the new object was made with.
ME::Ref<ME::cTactics> copyOf(const ME::cTactics& source) {
    auto copy = ME::makeRef<ME::cTactics>(true);
    if (source.inst) copy->inst->copy(source.inst.get());
    if (source.lineUp) copy->lineUp->assign(source.lineUp->begin(), source.lineUp->end());
    return copy;
}

// The panel that the static ScriptPoint answers for, or null while there is none.
MatchTacticsPanel*& current() {
    static MatchTacticsPanel* panel = nullptr;
    return panel;
}

}  // namespace

// At 1280 wide this gives x = 1280 - 16 - 110 - 8 - 120 = 1026, so it ends 8 pixels before the
// emote button at 1154. EMOTE_BUTTON_W repeats that button's width from MatchEmotes.cpp, and the
// two must change together.
MatchTacticsPanel::Box MatchTacticsPanel::ButtonBounds(int width, int) {
    // Left of the emote button.
    return {static_cast<float>(width) - MARGIN - EMOTE_BUTTON_W - GAP - BUTTON_W, MARGIN, BUTTON_W, BUTTON_H};
}

MatchTacticsPanel::Box MatchTacticsPanel::SlotBounds(int slot, int width, int) {
    // Slots from ON_PITCH up are the bench: they start again at column 0 in the second row.
    const int column = slot < ON_PITCH ? slot : slot - ON_PITCH;
    return {RowLeft(width) + static_cast<float>(column) * (TILE_W + GAP), slot < ON_PITCH ? ROW_1 : ROW_2, TILE_W,
            TILE_H};
}

MatchTacticsPanel::Box MatchTacticsPanel::ConfirmBounds(int width, int) {
    // With CancelBounds this makes a centred pair: at 1280 wide one runs from 440 to 620 and the
    // other from 660 to 840.
    return {static_cast<float>(width) / 2 - 200, BUTTONS, 180, 48};
}

MatchTacticsPanel::Box MatchTacticsPanel::CancelBounds(int width, int) {
    return {static_cast<float>(width) / 2 + 20, BUTTONS, 180, 48};
}

MatchTacticsPanel::MatchTacticsPanel(int width, int height) : width_(width), height_(height) {
    ui::Canvas::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    GameObject* root = GameObject::Create("MatchTactics");
    root_ = root;
    root->AddComponent<ui::RectTransform>();
    root->AddComponent<ui::Canvas>();
    Label(Place("TacticsButton", root->transform(), ButtonBounds(width, height), {0.05f, 0.07f, 0.12f, 0.8f}),
          "TACTICS", 20);
    GameObject* result = Place("Result", root->transform(),
                               {RowLeft(width), static_cast<float>(height) - 120, ON_PITCH * (TILE_W + GAP) - GAP, 40},
                               {0.05f, 0.07f, 0.12f, 0.9f});
    result_ = result;
    resultText_ = Label(result, "", 20);
    result->SetActive(false);
    // The in-match tactics screen on a canvas of its own, laid out for the
    // menus' 1920 x 1080, above the match overlay.
    const TacticsScreenCanvas made = MakeTacticsScreenCanvas("MatchTacticsScreen");
    GameObject* canvas = made.canvas;
    screenCanvas_ = canvas;
    events_ = made.events;
    auto& links = GVX::TacticsMatchScreen::links();
    // The links are shared and not per panel, so whatever was set before is emptied first. The
    // ones set here and in Open may hold this panel's address, which is why the destructor empties
    // them again.
    links = {};
    links.isTutorial = [] { return GVX::GVXController::launchTutorial; };
    links.applyTacticsChanges = [this](GVX::MatchTacticsState& state) { continueMatch(state); };
    // Without its layout screen_ stays null: the button still asks for a pause, but Open returns
    // at once.
    screen_ = GVX::TacticsMatchScreen::Create(canvas->transform());
    if (screen_) screen_->gameObject()->SetActive(false);
    else std::printf("online tactics: the panel's layout is missing\n");
    auto& md = ME::MatchdayContext::instance();
    md.events.AddListener(this, &MatchTacticsPanel::OnResult);
    md.events.AddListener(this, &MatchTacticsPanel::OnPauseDone);
    current() = this;
    // A refused swap's toast ("No substitutions left") shows on the result
    // line: the menu shell's toast is not in the match scene.
    auto& services = GVX::ClubServices::Current();
    // Kept before it is overwritten, as the destructor gives the earlier callback back; the new
    // one writes to this panel's result line.
    savedToast_ = services.showToast;
    services.showToast = [this](const std::string& text) {
        std::printf("online tactics toast: %s\n", text.c_str());
        showResult(text);
    };
}

MatchTacticsPanel::~MatchTacticsPanel() {
    // A panel made later may have taken the place already, and must keep it.
    if (current() == this) current() = nullptr;
    GVX::ClubServices::Current().showToast = savedToast_;
    auto& md = ME::MatchdayContext::instance();
    md.events.RemoveListener(this, &MatchTacticsPanel::OnResult);
    md.events.RemoveListener(this, &MatchTacticsPanel::OnPauseDone);
    GVX::TacticsMatchScreen::links() = {};
    // The overlay, the screen's canvas and the event object are held by separate handles, and each
    // is destroyed only if it still exists.
    for (GameObject* object : {root_.get(), screenCanvas_.get(), events_.get()})
        if (object) Object::Destroy(object);
}

GameObject* MatchTacticsPanel::part(const std::string& path) const {
    if (!screen_) return nullptr;
    // Paths are given relative to the screen's content node. A part that is not found gives null,
    // which the callers check or pass on to centreOf.
    Transform* t = screen_->transform()->Find(std::string(Content) + path);
    return t ? t->gameObject() : nullptr;
}

void MatchTacticsPanel::Open() {
    if (!screen_) return;
    // Only the first Open builds state_. Later pauses go on from it, so that tactics already
    // confirmed and substitutions already counted are not lost.
    if (!started_) {
        // The user's side as the match's engine holds it: slot n holds the
        // player of the kick-off slot its entry names, the record's entry
        // of that slot + 1; his card is the account's.
        ME::cMatch* match = matchOf ? matchOf() : nullptr;
        const bool home = ME::MatchdayContext::instance().isHomeTeam();
        // Without a match or its fixture data team is null: the cards then come from the account
        // alone, and the instructions stay as constructed.
        ME::SeFixtureInfo::SeFixtureInfoTeamData* team =
            match && match->fixtureInfo ? (home ? match->fixtureInfo->home : match->fixtureInfo->away).get() : nullptr;
        ME::cTactics byId(true);
        byId.lineUp->clear();
        auto engine = ME::makeRef<ME::cTactics>(true);
        engine->lineUp->clear();
        ME::Ref<ME::cTactics> inForce;
        if (match && team) {
            try {
                inForce = match->getTeamTactics(home ? ME::TeamID::HOME : ME::TeamID::AWAY, true);
            } catch (const std::exception&) {
                // When the tactics in force cannot be read, each slot below falls back to its own
                // number, which is the kick-off order.
                inForce = {};
            }
        }
        // The client's match record carries no player ids: the side is the
        // account's line-up the match was made with, slot by slot.
        const std::vector<std::int32_t> accountLineUp = GVX::ClubServices::Current().Account().TacticsLineUpIDs();
        for (int slot = 0; slot < SLOTS; ++slot) {
            const std::int32_t kickOffSlot =
                inForce && inForce->lineUp && slot < static_cast<int>(inForce->lineUp->size()) ? (*inForce->lineUp)[static_cast<std::size_t>(slot)] : slot;
            const std::size_t entry = static_cast<std::size_t>(kickOffSlot);
            // If slot 3 now names kick-off slot 12, the card shown at slot 3 is accountLineUp[12].
            // A negative or too large number gives -1. The sign is tested first because the cast
            // turns a negative into a huge index.
            byId.lineUp->push_back(kickOffSlot >= 0 && entry < accountLineUp.size() ? accountLineUp[entry] : -1);
            // The same slot in the engine's terms: byId holds player ids and engine holds kick-off
            // slot numbers, so the two lists must stay the same length and order.
            engine->lineUp->push_back(kickOffSlot);
        }
        if (team && team->inst) {
            byId.inst->copy(team->inst.get());
            engine->inst->copy(team->inst.get());
        }
        // A footballer the account holds no card of shows as the match
        // record has him.
        players_.clear();
        if (team)
            for (const auto& info : team->players) {
                if (!info) continue;
                GVX::PlayerData record;
                record.PlayerID = info->id;
                record.Forename = info->foreName;
                record.Surname = info->surName;
                record.Position = info->pos;
                record.Rating = info->rating;
                players_.push_back(record);
            }
        // Answers only for players the account has no card of; null leaves the others to the
        // account. The pointer leads into players_, which is filled before this link is set and
        // must not change while a card may still use it.
        GVX::TacticsMatchScreen::links().matchPlayer = [this](std::int32_t id) -> const GVX::PlayerData* {
            if (GVX::ClubServices::Current().Account().GetPlayer(id)) return nullptr;
            for (const GVX::PlayerData& p : players_)
                if (p.PlayerID == id) return &p;
            return nullptr;
        };
        std::printf("online tactics line-up %s\n", [&byId] {
            std::string ids;
            for (std::int32_t id : *byId.lineUp) ids += (ids.empty() ? "" : " ") + std::to_string(id);
            return ids;
        }().c_str());
        GVX::MatchTacticsController::GetInstance().InitMatchTactics(byId, engine, {}, state_);
        started_ = true;
    }
    // Set before the points are printed at the end, as ScriptPoint answers nothing while the panel
    // is closed.
    open_ = true;
    sent_ = false;
    screen_->Open(state_);
    // Each pause is ended by the screen's own continue: its controls show
    // again after an earlier pause's continue hid them.
    for (const char* p : {"LeftOptionsPanel/PlayMatchBtn", "LeftOptionsPanel/UndoTactics",
                          "LeftOptionsPanel/PlayStyleButtonButton/PageNumber", "LeftOptionsPanel/FormationButton",
                          "LeftOptionsPanel/PlayStyleButtonButton/x_Button_Left",
                          "LeftOptionsPanel/PlayStyleButtonButton/x_Button_Right"})
        if (GameObject* g = part(p)) g->SetActive(true);
    screen_->continued = false;
    std::printf("online tactics open\n");
    // Where the cards stand, for whoever reads the window.
    std::string points;
    // A slot without a card or a place on a canvas is left out of the printed line.
    for (int slot = 0; slot < SLOTS; ++slot) {
        const std::string name =
            slot < ON_PITCH ? "tactics-pitch-" + std::to_string(slot) : "tactics-bench-" + std::to_string(slot - ON_PITCH);
        float x = 0, y = 0;
        if (ScriptPoint(name, x, y))
            points += " " + name + "=" + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    }
    std::printf("online tactics points%s\n", points.c_str());
    if (onOpen) onOpen();
}

// Only hides the screen. state_ stays, so an edit that is to be dropped needs CancelTactics as
// well.
void MatchTacticsPanel::close() {
    open_ = false;
    if (screen_) screen_->gameObject()->SetActive(false);
}

// Compares the working copy with the committed tactics, so a change that was taken back by hand
// counts as none.
bool MatchTacticsPanel::edited() const {
    if (!state_.ModifiedMatchTactics || !state_.MatchTactics) return false;
    const ME::cTactics& now = *state_.ModifiedMatchTactics;
    const ME::cTactics& committed = *state_.MatchTactics;
    if (*now.lineUp != *committed.lineUp) return true;
    // Instructions are compared by the bytes they are written as, which covers every field the
    // writer puts out.
    ME::RecordByteWriter a, b;
    ME::cInstructions::write(a, now.inst.get());
    ME::cInstructions::write(b, committed.inst.get());
    return a.bytes != b.bytes;
}

void MatchTacticsPanel::continueMatch(GVX::MatchTacticsState& state) {
    // The first continue closes the panel, so a second one in the same pause sends nothing.
    if (!open_) return;
    ME::Ref<ME::cTactics> tactics;
    if (edited()) {
        // The line-up by slot, and the instructions when they changed.
        tactics = ME::makeRef<ME::cTactics>();
        tactics->lineUp = ME::makeRef<ME::cTactics::LineUp>(*state.ModifiedMatchTactics->lineUp);
        ME::RecordByteWriter a, b;
        ME::cInstructions::write(a, state.ModifiedMatchTactics->inst.get());
        ME::cInstructions::write(b, state.MatchTactics->inst.get());
        // A mere swap of cards leaves the bytes equal, and the tactics go out with the line-up set
        // above. Changed instructions replace that object with a full copy of both parts.
        if (a.bytes != b.bytes) tactics = copyOf(*state.ModifiedMatchTactics);
        std::printf("online tactics sent\n");
        showResult(Translation::GetText("tactics-processing"));
        // Tells OnResult that an edit is waiting for its answer.
        sent_ = true;
    } else {
        std::printf("online tactics: no tactical changes\n");
        std::printf("online tactics cancelled\n");
        showResult(Translation::GetText("no-tactical-changes"));
        GVX::MatchTacticsController::GetInstance().CancelTactics();
    }
    close();
    // Called with or without changes: an empty reference says that the pause was used for nothing.
    // The panel is already closed here, so a callback that comes back into it finds it shut.
    if (send) send(tactics);
}

bool MatchTacticsPanel::Press(float x, float y, double now) {
    now_ = now;
    // While the screen is open every press is its own (the cards and its
    // buttons take it through the event system).
    if (open_) return true;
    if (!ButtonBounds(width_, height_).Holds(x, y)) return false;
    std::printf("online tactics asked\n");
    // The panel does not open here. The press counts as taken even when no callback is set.
    if (askForPause) askForPause();
    return true;
}

void MatchTacticsPanel::Update(double now) {
    // Kept for showResult, which is also reached from events that bring no time with them.
    now_ = now;
    if (GameObject* result = result_.get(); result && result->activeSelf() && now >= resultUntil_)
        result->SetActive(false);
}

void MatchTacticsPanel::showResult(const std::string& text) {
    if (ui::Text* line = resultText_.get()) line->text = text;
    if (GameObject* shown = result_.get()) shown->SetActive(true);
    // A new text starts the time again, so it gets its full RESULT_SECONDS even when it replaces
    // another.
    resultUntil_ = now_ + RESULT_SECONDS;
}

void MatchTacticsPanel::OnResult(const ME::MatchdayEvent::TacticsResult& result) {
    std::printf("online tactics %s\n", result.isValid() ? "taken" : ("refused: " + result.message()).c_str());
    auto& tactics = GVX::MatchTacticsController::GetInstance();
    // A valid result confirms the edit only if one was sent since the last Open; otherwise it just
    // shows its text.
    if (result.isValid()) {
        // The server took it: pending substitutions become used.
        if (sent_) tactics.ConfirmedTactics();
        showResult("Tactics changed");
    } else {
        // The edit stays as it was.
        showResult("Tactics invalid - " + result.message());
    }
    // Cleared after a refusal too, so one sent edit is answered once.
    sent_ = false;
}

void MatchTacticsPanel::OnPauseDone(const ME::MatchdayEvent::OnServerPauseDone&) {
    // Runs before the early return, because a pause that the user has already continued from must
    // still be checked for half time.
    countSubstitutionsAgainAfterHalfTime();
    // The pause is over: what was not sent is thrown away.
    if (!open_) return;
    std::printf("online tactics closed by the server\n");
    // Reached only with the screen still open. After a continue open_ is false, so an edit that
    // was sent is not cancelled here.
    GVX::MatchTacticsController::GetInstance().CancelTactics();
    close();
}

// The server holds the match at the half-time break (no state of the second
// half is made while its tactics pause runs), so the first pause to end once
// the stream holds the state after the break is the half-time break: the
// substitutions count from zero again for the second half. The server's own
// count stays its own: it refuses what the match no longer allows.
void MatchTacticsPanel::countSubstitutionsAgainAfterHalfTime() {
    // The count is reset once for each panel; without this every later pause would find the same
    // state in the history and reset it again.
    if (secondHalf_) return;
    const ME::cMatch* match = matchOf ? matchOf() : nullptr;
    if (!match) return;
    bool afterBreak = false;
    for (const auto& state : match->stateHistory)
        if (state && state->prevEngineState == ME::engineStates::HALF_END_DEPART_END) {
            afterBreak = true;
            break;
        }
    if (!afterBreak) return;
    // Set only when the state was found, so pauses in the first half leave the check armed.
    secondHalf_ = true;
    auto& tactics = GVX::MatchTacticsController::GetInstance();
    std::printf("online tactics half time over: substitutions counted again (%d used before)\n",
                static_cast<int>(tactics.subsUsed));
    tactics.ResetSubValues();
}

// Gives the centre of an object in window pixels from the top-left corner, or false when it is
// null, has no rectangle or stands on no canvas.
bool MatchTacticsPanel::centreOf(GameObject* object, float& x, float& y) const {
    auto* rt = object ? object->GetComponent<ui::RectTransform>() : nullptr;
    ui::Canvas* canvas = object ? object->GetComponentInParent<ui::Canvas>() : nullptr;
    if (!rt || !canvas) return false;
    // Brings the layouts up to date first, since a rectangle read before that could still be the
    // old one.
    ui::Canvas::UpdateAllLayouts();
    const float k = canvas->rootCanvas()->scaleFactor();
    const ui::Rect r = rt->canvasRect();
    x = (r.x + r.width / 2) * k;
    // Scales canvas units to pixels and flips y: with a scale of 2/3 in a 720 high window, a
    // centre at (960, 270) becomes x 640 and y 720 - 180 = 540.
    y = static_cast<float>(height_) - (r.y + r.height / 2) * k;
    return true;
}

bool MatchTacticsPanel::ScriptPoint(const std::string& name, float& x, float& y) {
    const MatchTacticsPanel* panel = current();
    if (!panel || !panel->open_ || !panel->screen_) return false;
    auto numberAfter = [&name](const std::string& prefix, int& n) {
        if (name.rfind(prefix, 0) != 0) return false;
        try {
            // std::stoi throws when no number follows the prefix or it does not fit an int; both
            // count as a name that does not match.
            n = std::stoi(name.substr(prefix.size()));
        } catch (const std::exception&) {
            return false;
        }
        return true;
    };
    int n = 0;
    if (numberAfter("tactics-pitch-", n)) {
        // The range is checked before the card is asked for, so a number outside the pitch gives
        // false.
        GVX::TacticsPlayer* card = n >= 0 && n < ON_PITCH ? panel->screen_->PitchCard(n) : nullptr;
        return card && panel->centreOf(card->gameObject(), x, y);
    }
    // "tactics-bench-for-3" also begins with the shorter prefix used further down, but "for-3" is
    // no number there, so the two forms cannot be confused.
    if (numberAfter("tactics-bench-for-", n)) {
        // The first bench card the swap rule lets onto that pitch place (a
        // keeper only for a keeper): which cards those are is the squad's.
        GVX::TacticsPlayer* target = n >= 0 && n < ON_PITCH ? panel->screen_->PitchCard(n) : nullptr;
        for (int b = 0; target && b < SLOTS - ON_PITCH; ++b)
            if (GVX::TacticsPlayer* card = panel->screen_->BenchCard(b); card && card->CanSwapWith(*target))
                return panel->centreOf(card->gameObject(), x, y);
        return false;
    }
    if (numberAfter("tactics-bench-", n)) {
        // Bench numbers start at 0: bench card n is the card of slot ON_PITCH + n.
        GVX::TacticsPlayer* card = n >= 0 && n < SLOTS - ON_PITCH ? panel->screen_->BenchCard(n) : nullptr;
        return card && panel->centreOf(card->gameObject(), x, y);
    }
    if (name == "tactics-continue") return panel->centreOf(panel->part("LeftOptionsPanel/PlayMatchBtn"), x, y);
    if (name == "tactics-undo") return panel->centreOf(panel->part("LeftOptionsPanel/UndoTactics"), x, y);
    return false;
}

}  // namespace game
