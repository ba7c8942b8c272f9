/*
 * Runs the in-match tactics screen for the home side: it builds the panel and the "TACTICS" button
 * on a canvas of its own, opens the panel when the scene controller reports a tactics stop and
 * books the outcome when the stop ends. Update polls the controller each frame and calls open or
 * finish as the stop begins or goes. The edit lives in state_, which the panel and the tactics
 * controller work on too. On a confirmation handOver puts a copy of it in the match-day context,
 * and finish then commits or cancels it. ScriptPoint turns control names into window points, and
 * PrintReplay writes the match's record out.
 */
#include "GameMatchTactics.h"

#include "TacticsScreenCanvas.h"

#include "app/core/GVXController.h"
#include "match/UserPauseInputs.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchHalfTimeController.h"
#include "match/record/EngineMatchRecord.h"
#include "match/scene/MatchSceneController.h"
#include "match/stats/views/StatsOverviewController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/setup/cTimescale.h"
#include "me/setup/SeFixtureInfo.h"
#include "net/runners/MatchGVXStandalone.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "ui/club/ClubServices.h"
#include "ui/club/tactics/TacticsMatchScreen.h"
#include "ui/club/tactics/TacticsPlayer.h"
#include "ui/widgets/WidgetBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

namespace game {

namespace {

// part() puts this prefix before each path it is given, so callers name controls from
// "LeftOptionsPanel" or "ModalPanel" down.
constexpr const char* Content = "ScreenContainer/ScreenContent/";
// The "TACTICS" button, in canvas units from the top-right corner (left of
// where the online match keeps its emotes).
constexpr float ButtonRight = 200, ButtonTop = 24;
constexpr ui::Vec2 ButtonSize{180, 60};
// The alpha here holds only until the next Update, which sets it to 1 or 0.4 by whether a change
// may start.
constexpr Color ButtonColour{0.05f, 0.07f, 0.12f, 0.85f};

// Gives a copy with its own instructions and line-up, so that later edits on either side do not
// reach the other. A part the source lacks stays as the constructor made it.
ME::Ref<ME::cTactics> copyOf(const ME::cTactics& source) {
    auto copy = ME::makeRef<ME::cTactics>(true);
    if (source.inst) copy->inst->copy(source.inst.get());
    if (source.lineUp) copy->lineUp->assign(source.lineUp->begin(), source.lineUp->end());
    return copy;
}

// Two lower-case digits a byte, the high half first and no separators: the bytes 0x3f 0x0a give
// "3f0a", and no bytes give an empty string.
std::string hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

// The player id of each line-up slot: the engine's line-up names the
// kick-off slot whose player stands there, the record holds slot s's
// player in entry s + 1.
std::vector<std::int32_t> idsOf(const ME::cMatch& match, const ME::cTactics::LineUp& lineUp) {
    std::vector<std::int32_t> ids;
    const auto& players = match.fixtureInfo->home->players;
    // Each entry adds exactly one id, -1 where no player can be found, so positions in the result
    // still match the line-up's slots.
    for (std::int32_t entry : lineUp) {
        const std::size_t index = static_cast<std::size_t>(entry) + 1;
        // The sign is tested on entry itself, because an entry of -1 makes index 0, which would
        // pass the size test. Entry 3 reads players[4].
        ids.push_back(entry >= 0 && index < players.size() && players[index] ? players[index]->id : -1);
    }
    return ids;
}

// Spaces stand only between values: 4 and 7 give "4 7", and an empty list gives an empty string.
std::string joined(const std::vector<std::int32_t>& values) {
    std::string out;
    for (std::int32_t v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
}

}  // namespace

GameMatchTactics::GameMatchTactics(int width, int height) : width_(width), height_(height) {
    // Only the event system is made here; the canvas waits for build(), once the match has started
    // or a stop opens.
    events_ = MakeMatchEventSystem();
    ME::MatchdayContext::instance().events.AddListener(this, &GameMatchTactics::OnResult);
    // A refused swap's toast ("No substitutions left") shows on the match's
    // own line: the menu shell's toast is not in the match scene.
    auto& services = GVX::ClubServices::Current();
    // The toast and substitution hooks are shared with the rest of the app, so their former values
    // are kept for the destructor to put back.
    savedToast_ = services.showToast;
    services.showToast = [](const std::string& text) { std::printf("match tactics toast: %s\n", text.c_str()); };
    // The end of a break's stop counts the substitutions afresh, as the
    // half-time screen's end asks; what the engine took at the stop is
    // booked first.
    savedResetSubstitutions_ = overlay::MatchHalfTimeController::resetSubstitutions;
    overlay::MatchHalfTimeController::resetSubstitutions = [this] {
        // Between stops open_ is false and only the substitution values are reset.
        if (open_ && controller_.get()) finish(*controller_.get());
        GVX::MatchTacticsController::GetInstance().ResetSubValues();
        std::printf("match tactics substitutions reset\n");
    };
}

// Each hook and link set here captures this object, so all of them must be put back or emptied
// before it goes. The statistics come first, as statsOff both restores the view's close hook and
// calls showStats. The controller may already be gone, in which case its handle gives null.
GameMatchTactics::~GameMatchTactics() {
    statsOff();
    overlay::MatchHalfTimeController::resetSubstitutions = savedResetSubstitutions_;
    if (ME::MatchSceneController* c = controller_.get()) c->beforeTacticsConfirmed = nullptr;
    ME::MatchdayContext::instance().events.RemoveListener(this, &GameMatchTactics::OnResult);
    GVX::ClubServices::Current().showToast = savedToast_;
    GVX::TacticsMatchScreen::links() = {};
    // The panel and the button are children of this canvas and go with it.
    if (GameObject* c = canvas_.get()) Object::Destroy(c);
    if (GameObject* e = events_.get()) Object::Destroy(e);
}

// Null when no record has the id. The pointer leads into players_, which is filled at the first
// stop and not changed afterwards, so the panel can use it for the rest of the match.
const GVX::PlayerData* GameMatchTactics::playerOf(std::int32_t id) const {
    for (const GVX::PlayerData& p : players_)
        if (p.PlayerID == id) return &p;
    return nullptr;
}

// Both callers test canvas_ first, so this runs once. When the panel's layout is missing canvas_
// is set all the same, so there is no second try, and open() returns before it marks a stop as
// open.
void GameMatchTactics::build() {
    ui::Canvas::SetScreenSize({static_cast<float>(width_), static_cast<float>(height_)});
    const TacticsScreenCanvas made = MakeTacticsScreenCanvas("MatchTacticsCanvas", false);
    GameObject* root = made.canvas;
    canvas_ = root;
    auto& links = GVX::TacticsMatchScreen::links();
    // Emptied before the new links are set, so that no callback of an earlier screen stays behind.
    links = {};
    links.isTutorial = [] { return GVX::GVXController::launchTutorial; };
    links.matchPlayer = [this](std::int32_t id) { return playerOf(id); };
    links.applyTacticsChanges = [this](GVX::MatchTacticsState& state) { apply(state); };
    links.openCloseStats = [this] { openCloseStats(); };
    panel_ = GVX::TacticsMatchScreen::Create(root->transform());
    if (!panel_) std::printf("match tactics: the panel's layout is missing\n");
    else panel_->gameObject()->SetActive(false);
    // The "TACTICS" button in the top-right corner: a tactics stop of the
    // user's own, while a change may start (dimmed otherwise).
    using widgets::Place;
    ui::Image* button = widgets::MakeImage(root->transform(), "TacticsButton",
                                           Place{{1, 1}, {1, 1}, {-ButtonRight, -ButtonTop}, ButtonSize, {1, 1}},
                                           ButtonColour);
    button_ = button->gameObject();
    buttonImage_ = button;
    widgets::MakeText(button->transform(), "Text", Place::Fill(), "TACTICS", 30, {1, 1, 1, 1},
                      ui::TextAnchor::MiddleCenter, true);
    button->gameObject()->AddComponent<ui::Button>()->onClick.AddListener([this] { ask(); });
}

// Only asks the controller for a stop. The panel itself opens from Update, once the controller
// reports the stop, as it does for stops that begin without the button.
void GameMatchTactics::ask() {
    ME::MatchSceneController* controller = controller_.get();
    if (!controller || open_ || controller->tacticsOpen()) return;
    // Dimming changes only the button's colour, so a press can still arrive when no change may
    // start and is turned down here.
    if (!controller->tacticsAllowed() || controller->heldUserPause() || controller->IsMatchOver()) {
        std::printf("match tactics: no change may start now\n");
        return;
    }
    std::printf("match tactics asked\n");
    controller->OpenTacticsScreen();
}

// Null without a panel or when the path leads nowhere; open() skips such a control and centreOf()
// answers false for it.
GameObject* GameMatchTactics::part(const std::string& path) const {
    if (!panel_) return nullptr;
    Transform* t = panel_->transform()->Find(std::string(Content) + path);
    return t ? t->gameObject() : nullptr;
}

void GameMatchTactics::Update(ME::MatchSceneController& controller) {
    // The hook is set once for each controller, not every frame.
    if (controller_.get() != &controller) {
        controller_ = &controller;
        // Whoever ends the stop (the continue, the half-time screen's
        // button, a countdown) hands the engine the edit as it stands then.
        controller.beforeTacticsConfirmed = [this] { handOver(); };
    }
    // A stop is on until it is confirmed or cancelled: the half second
    // after a confirmation, before the match runs again, is no new stop.
    const bool stopOn = controller.tacticsOpen() && !controller.tacticsClosing();
    // stopOn is fixed for the frame, so at most one of finish and open runs. A stop that apply()
    // has already booked has open_ false and is not booked again.
    if (open_ && !stopOn) finish(controller);
    if (!open_ && stopOn) open(controller);
    // Built as soon as the match has started, without waiting for a stop, because the "TACTICS"
    // button stands on this canvas.
    if (!canvas_ && controller.started() && !GVX::GVXController::launchTutorial) build();
    if (GameObject* button = button_.get()) {
        button->SetActive(!open_ && !controller.IsMatchOver());
        const bool allowed = controller.tacticsAllowed() && !controller.tacticsOpen() && !controller.heldUserPause();
        if (buttonImage_) buttonImage_->color.a = allowed ? 1.0f : 0.4f;
        // Called only on the frame the button turns usable: allowed over five frames as no, yes,
        // yes, no, yes makes two calls.
        if (allowed && !allowed_ && onAllowed) onAllowed();
        allowed_ = allowed;
    }
}

void GameMatchTactics::open(ME::MatchSceneController& controller) {
    ME::cSoccerEngine* engine = controller.SoccerEngine();
    if (!engine || !engine->match) return;
    ME::cMatch& match = *engine->match;
    // Done at the first stop only. Later stops go on from state_, which holds what earlier stops
    // confirmed.
    if (!started_) {
        // The match's side: the records the runner played it with.
        players_.clear();
        // The records are copied by value, so the panel does not depend on the runner staying
        // alive.
        if (auto* runner = Object::FindObjectOfType<ME::MatchGVXStandalone>())
            if (runner->teamData[0].PlayerData)
                for (const auto& p : *runner->teamData[0].PlayerData)
                    if (p) players_.push_back(*p);
        const ME::Ref<ME::cTactics> inForce = match.getTeamTactics(ME::TeamID::HOME, true);
        // The same tactics are handed over in two forms: byId lists player ids, which the panel
        // looks its players up by, while the other copy keeps the engine's slot entries.
        ME::cTactics byId(true);
        byId.lineUp->clear();
        for (std::int32_t id : idsOf(match, *inForce->lineUp)) byId.lineUp->push_back(id);
        if (inForce->inst) byId.inst->copy(inForce->inst.get());
        GVX::MatchTacticsController::GetInstance().InitMatchTactics(byId, copyOf(*inForce), {}, state_);
        started_ = true;
    }
    if (!canvas_) build();
    if (!panel_) return;
    halfTimeStop_ = controller.halfTimeTacticsShown();
    ++stops_;
    // Refusals from before this stop must not count against it, as finish cancels the edit when
    // there are any.
    refused_.clear();
    // Set before the points are printed below, since ScriptPoint answers false for cards while no
    // stop is open.
    open_ = true;
    panel_->Open(state_);
    // Each stop is confirmed by the panel's own continue: its controls show
    // again after an earlier stop's continue hid them.
    for (const char* p : {"LeftOptionsPanel/PlayMatchBtn", "LeftOptionsPanel/UndoTactics",
                          "LeftOptionsPanel/PlayStyleButtonButton/PageNumber", "LeftOptionsPanel/FormationButton",
                          "LeftOptionsPanel/PlayStyleButtonButton/x_Button_Left",
                          "LeftOptionsPanel/PlayStyleButtonButton/x_Button_Right", "LeftOptionsPanel/InstructionsButton"})
        if (GameObject* g = part(p)) g->SetActive(true);
    panel_->continued = false;
    ui::Canvas::UpdateAllLayouts();
    std::printf("match tactics open: stop %d%s, line-up %s\n", stops_, halfTimeStop_ ? " (half time)" : "",
                joined(*state_.ModifiedMatchPlayerIdTactics->lineUp).c_str());
    // Where the cards and buttons stand, for whoever reads the window.
    std::string points;
    // Slots 0 to 10 are the pitch and 11 to 15 the bench, so slot 13 is "tactics-bench-2". A card
    // that cannot be found is left out of the line.
    for (int slot = 0; slot < 16; ++slot) {
        const std::string name = slot < 11 ? "tactics-pitch-" + std::to_string(slot) : "tactics-bench-" + std::to_string(slot - 11);
        float x = 0, y = 0;
        if (ScriptPoint(name, x, y)) points += " " + name + "=" + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    }
    std::printf("match tactics points%s\n", points.c_str());
    if (onOpen) onOpen();
}

// One toggle for both ways: the panel's statistics button and, while the view is up, the view's
// own close button lead here.
void GameMatchTactics::openCloseStats() {
    if (!open_ || !panel_ || !showStats) return;
    if (statsOpen_) {
        statsOff();
        panel_->gameObject()->SetActive(true);
        std::printf("match tactics statistics closed\n");
        return;
    }
    statsOpen_ = true;
    // The view's close button hands back to the panel.
    savedStatsClose_ = stats::StatsOverviewController::forceTacticsTabOpen;
    stats::StatsOverviewController::forceTacticsTabOpen = [this] { openCloseStats(); };
    panel_->gameObject()->SetActive(false);
    showStats(true);
    std::printf("match tactics statistics shown\n");
}

// Does nothing unless the statistics are up, so the toggle, close() and the destructor can each
// call it without knowing.
void GameMatchTactics::statsOff() {
    if (!statsOpen_) return;
    statsOpen_ = false;
    stats::StatsOverviewController::forceTacticsTabOpen = savedStatsClose_;
    savedStatsClose_ = nullptr;
    if (showStats) showStats(false);
}

void GameMatchTactics::close() {
    // A stop ended while the statistics stood in the panel's place.
    statsOff();
    open_ = false;
    // Hidden and kept: the next stop opens the same panel again.
    if (panel_) panel_->gameObject()->SetActive(false);
}

// Only refusals are kept. An empty list is one of the conditions for finish to commit the edit.
void GameMatchTactics::OnResult(const ME::MatchdayEvent::TacticsResult& e) {
    if (!e.isValid()) refused_.push_back(e.message());
}

void GameMatchTactics::apply(GVX::MatchTacticsState&) {
    ME::MatchSceneController* controller = controller_.get();
    // A second continue during the closing half second ends here, so the stop is confirmed once.
    if (!controller || !controller->tacticsOpen() || controller->tacticsClosing()) return;
    // The engine takes the edit for the user's side (handed over as the
    // stop is confirmed) and the stop ends.
    controller->ConfirmTacticChanges();
    // The confirmation has run handOver through the controller's hook by now. Booking at once
    // hides the panel without waiting for the next Update.
    finish(*controller);
}

// Runs just before the engine takes the tactics, whoever ended the stop. It hands over a copy, so
// the engine's object is separate from the one the panel edits.
void GameMatchTactics::handOver() {
    ME::MatchSceneController* controller = controller_.get();
    ME::MatchdayTactics* userTactics = ME::MatchdayContext::instance().GetUserTactics();
    if (!open_ || !controller || !userTactics) return;
    // Unchanged tactics change nothing in the engine.
    userTactics->ModifiedMatchTactics = edited() ? copyOf(*state_.ModifiedMatchTactics) : ME::Ref<ME::cTactics>{};
    // Set for an unchanged edit too; finish asks edited() first, so that case is still booked as
    // unchanged.
    handed_ = true;
    handedAfter_ = controller->messages();
    // With no state yet handedAtState_ stays -1, and finish then takes the newest state it can
    // find.
    if (ME::cSoccerEngine* engine = controller->SoccerEngine(); engine && engine->match && !engine->match->stateHistory.empty())
        handedAtState_ = engine->match->stateHistory.back()->stateCount;
}

void GameMatchTactics::finish(ME::MatchSceneController& controller) {
    // Once a stop: the end of a break's stop may book it before the frame sees it end.
    if (!open_) return;
    ME::MatchdayTactics* userTactics = ME::MatchdayContext::instance().GetUserTactics();
    auto& tactics = GVX::MatchTacticsController::GetInstance();
    // A confirmation handed the edit over and the engine used it up; a
    // cancel handed nothing.
    const bool changed = edited();
    // Must be read before the next line empties the slot, or every stop handed over would look
    // used up. An edit still lying in the slot was not taken.
    const bool confirmed = handed_ && userTactics && !userTactics->ModifiedMatchTactics;
    // Whatever is left goes, so that it cannot be picked up at a later stop.
    if (userTactics) userTactics->ModifiedMatchTactics = {};
    if (handedAtState_ < 0)
        if (ME::cSoccerEngine* engine = controller.SoccerEngine(); engine && engine->match && !engine->match->stateHistory.empty())
            handedAtState_ = engine->match->stateHistory.back()->stateCount;
    // An edit the user has put back by hand ends here as well, since edited() compares contents.
    if (!changed) {
        std::printf("match tactics unchanged: stop %d\n", stops_);
        tactics.CancelTactics();
    } else if (confirmed && refused_.empty()) {
        // Copied before ConfirmedTactics works on the same state, so that the line below prints
        // what the engine was handed.
        const ME::Ref<ME::cTactics> handed = copyOf(*state_.ModifiedMatchTactics);
        tactics.ConfirmedTactics();
        ME::RecordByteWriter inst;
        ME::cInstructions::write(inst, handed->inst.get());
        // The line-up is printed as player ids, the slots as the engine's own entries.
        std::printf("match tactics taken: stop %d%s after %zu messages at state %d, line-up %s, slots %s, instructions %s\n",
                    stops_, halfTimeStop_ ? " (half time)" : "", handedAfter_ ? handedAfter_ : controller.messages(),
                    handedAtState_,
                    joined(*state_.MatchPlayerIdTactics->lineUp).c_str(), joined(*handed->lineUp).c_str(),
                    hex(inst.bytes).c_str());
    } else {
        // The engine keeps what it has: so does the panel.
        tactics.CancelTactics();
        // Several refusals may have gathered during the stop; the first one is printed.
        if (!refused_.empty()) std::printf("match tactics toast: Tactics invalid - %s\n", refused_.front().c_str());
        else std::printf("match tactics cancelled: stop %d\n", stops_);
    }
    // Back to the values that mean nothing was handed over; the -1 is what makes the next stop
    // look up its state.
    handed_ = false;
    handedAfter_ = 0;
    handedAtState_ = -1;
    close();
}

// Compares what the panel holds with what was last committed, by value: swapping two players
// counts as an edit, and swapping them back makes it unchanged again. False until both sides
// exist.
bool GameMatchTactics::edited() const {
    if (!state_.ModifiedMatchTactics || !state_.MatchTactics) return false;
    const ME::cTactics& now = *state_.ModifiedMatchTactics;
    const ME::cTactics& committed = *state_.MatchTactics;
    if (*now.lineUp != *committed.lineUp) return true;
    // The instructions are compared through their written bytes, so a difference counts only in
    // what the writer puts out.
    ME::RecordByteWriter a, b;
    ME::cInstructions::write(a, now.inst.get());
    ME::cInstructions::write(b, committed.inst.get());
    return a.bytes != b.bytes;
}

// Gives window pixels from the top left, while the canvas measures up from the bottom. With height
// 720, scale 1.5 and a rect at 100, 40 of 60 by 20, x is 130 * 1.5 = 195 and y is 720 - 50 * 1.5 =
// 645. On false x and y are left as they were.
bool GameMatchTactics::centreOf(GameObject* object, float& x, float& y) const {
    auto* rt = object ? object->GetComponent<ui::RectTransform>() : nullptr;
    ui::Canvas* canvas = object ? object->GetComponentInParent<ui::Canvas>() : nullptr;
    if (!rt || !canvas) return false;
    ui::Canvas::UpdateAllLayouts();
    const float k = canvas->rootCanvas()->scaleFactor();
    const ui::Rect r = rt->canvasRect();
    x = (r.x + r.width / 2) * k;
    y = static_cast<float>(height_) - (r.y + r.height / 2) * k;
    return true;
}

bool GameMatchTactics::ScriptPoint(const std::string& name, float& x, float& y) const {
    // Answered before the test for an open stop, because the button shows only while the panel is
    // closed.
    if (name == "tactics-button") return button_ && button_->activeSelf() && centreOf(button_.get(), x, y);
    if (!open_ || !panel_) return false;
    auto numberAfter = [&name](const std::string& prefix, int& n) {
        if (name.rfind(prefix, 0) != 0) return false;
        try {
            // stoi throws when no number follows the prefix or it does not fit an int; the name
            // then counts as not matching.
            n = std::stoi(name.substr(prefix.size()));
        } catch (const std::exception&) {
            return false;
        }
        return true;
    };
    int n = 0;
    if (numberAfter("tactics-pitch-", n)) {
        // The range is tested before the card is asked for, so "tactics-pitch-11" gives false.
        GVX::TacticsPlayer* card = n >= 0 && n < 11 ? panel_->PitchCard(n) : nullptr;
        return card && centreOf(card->gameObject(), x, y);
    }
    if (numberAfter("tactics-bench-", n)) {
        GVX::TacticsPlayer* card = n >= 0 && n < 5 ? panel_->BenchCard(n) : nullptr;
        return card && centreOf(card->gameObject(), x, y);
    }
    if (name == "tactics-continue") return centreOf(part("LeftOptionsPanel/PlayMatchBtn"), x, y);
    if (name == "tactics-undo") return centreOf(part("LeftOptionsPanel/UndoTactics"), x, y);
    if (name == "tactics-formations") return centreOf(part("LeftOptionsPanel/FormationButton"), x, y);
    if (name == "tactics-instructions") return centreOf(part("LeftOptionsPanel/InstructionsButton"), x, y);
    if (name == "tactics-roles") return centreOf(part("LeftOptionsPanel/RolesButton"), x, y);
    if (name == "tactics-stats") return centreOf(part("LeftOptionsPanel/StatsButton"), x, y);
    if (name == "tactics-slide-close") {
        // One name serves both slides: the formation slide's close button when that slide is
        // active, otherwise the instruction slide's.
        GameObject* formations = part("ModalPanel/FormationSlide");
        return centreOf(part(formations && formations->activeSelf() ? "ModalPanel/FormationSlide/ModalHeader/CloseBtn"
                                                                     : "ModalPanel/InstructionSlide/ModalHeader/CloseBtn"),
                        x, y);
    }
    if (numberAfter("tactics-instruction-", n))
        return n >= 0 && n < GVX::TacticsMatchScreen::MentalityCount &&
               centreOf(part("ModalPanel/InstructionSlide/Container/Mentality " + std::to_string(n)), x, y);
    if (name == "tactics-stats-close") {
        // The view is asked for only while this screen has it up, so its close button has no point
        // at other times.
        stats::StatsOverviewController* view = statsOpen_ ? stats::StatsOverviewController::Instance() : nullptr;
        return view && view->closeButton && centreOf(view->closeButton->gameObject(), x, y);
    }
    return false;
}

// Prints the fixture's record, the match length and the user's pause inputs, then the final home
// line-up. Without a fixture nothing is printed.
void GameMatchTactics::PrintReplay(ME::MatchSceneController& controller) const {
    ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture();
    if (!fixture || !fixture->SeFixture) return;
    ME::EngineMatchRecord record{ME::EngineMatchRecord::Empty{}};
    record.record = fixture->SeFixture;
    ME::RecordByteWriter w;
    ME::WriteEngineMatchRecord(w, &record);
    std::printf("match replay record %s\n", hex(w.bytes).c_str());
    // %a writes the number in hexadecimal floating point, which keeps its exact value where a
    // short decimal could round it: 1.5 may print as 0x1.8p+0.
    std::printf("match replay length %a\n", static_cast<double>(ME::cTimescale::MATCH_DURATION));
    // The inputs come as one text and are split so that each line carries the "match replay"
    // prefix.
    std::istringstream inputs(ME::WriteUserPauseInputs(controller.userInputs()));
    for (std::string line; std::getline(inputs, line);) std::printf("match replay %s\n", line.c_str());
    if (ME::cSoccerEngine* engine = controller.SoccerEngine(); engine && engine->match) {
        // The line-up in force at the end, with the substitutions the engine took, turned from
        // slot entries into player ids.
        const ME::Ref<ME::cTactics> inForce = engine->match->getTeamTactics(ME::TeamID::HOME, true);
        std::printf("match home line-up at the end %s\n", joined(idsOf(*engine->match, *inForce->lineUp)).c_str());
    }
}

}  // namespace game
