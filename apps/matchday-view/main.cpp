// The match view: plays a seeded match of the built-in fixture through the
// standalone loader and the match scene controller, and shows it in a window
// (speed levels, fast mode and skip from the keyboard), writes a number of
// its frames as PNG files and quits, or (headless) plays it without a window
// as fast as it can and prints what the runner prints of it.
#include "ControlledMatch.h"
#include "MatchViewer.h"

#include "match/cutscenes/CutScenesController.h"
#include "match/scene/MatchSceneController.h"
#include "match/scene3d/MatchTouchScene.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/flow/periodVar.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/Time.h"
#include "me/interaction/InteractionPause.h"

#include <CLI/CLI.hpp>

#include <cinttypes>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <optional>
#include <span>
#include <string_view>

namespace {

// The match clock the overlay shows: 00:00 until the kick-off has been played.
float clockShown(const ME::cMatch& match, float playTime) {
    const float kickOff = match.periods[0][ME::periodVar::SIM_START];
    return kickOff > 0.0f && playTime >= kickOff ? match.simTimeToMatchTime(playTime) : 0.0f;
}

// The script event a state reaching the display signals, if any: a goal,
// the first half's end (its whistle, the walk off or the break) or the
// match's.
const char* displayEvent(int engineState) {
    using es = ME::engineStates;
    switch (engineState) {
        case es::GOAL: return "goal";
        case es::FIRST_HALF_END:
        case es::HALF_END_DEPART:
        case es::HALF_END_DEPART_END:
        case es::HALF_TIME: return "half-time";
        case es::SECOND_HALF_END:
        case es::MATCH_END:
        case es::MATCH_END_DEPART: return "full-time";
        default: return nullptr;
    }
}

// Frames a match may take before it counts as stuck: four hours at 30 a second.
constexpr int MAX_FRAMES = 4 * 60 * 60 * 30;

// How long the window holds a break's half-time screen before it plays on
// unchanged (real seconds; its continue button plays on at once), and how
// long it waits for the screen to show at all.
constexpr float HALF_TIME_SCREEN_SECONDS = 3.0f;
constexpr float HALF_TIME_SCREEN_WAIT = 5.0f;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Shows a match of the built-in fixture, played by the engine from a seed."};
    matchview::ViewOptions options;
    options.dataFolder = MATCHDAY_DATA_FOLDER;
    bool headless = false, hash = false, unattended = false;
    int speed = 4;
    app.add_option("-s,--seed", options.seed, "seed of the match generator")->check(CLI::Range(0, 2147483646));
    app.add_option("--width", options.width, "window width in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--height", options.height, "window height in pixels")->check(CLI::Range(64, 8192));
    auto* frames = app.add_option("--frames", options.frames, "write this many frames, then quit")
                       ->check(CLI::Range(1, 1000000));
    auto* png = app.add_option("--png", options.pngFolder, "the folder the frames go to (made if missing)")->needs(frames);
    frames->needs(png);
    float from = 0.0f;
    app.add_option("--from", from, "with --png: play on to this many seconds of display time before the first frame")
        ->needs(png)
        ->check(CLI::Range(0.0f, 36000.0f));
    app.add_option("--data", options.dataFolder, "the data folder to read (default: the project's data folder)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--speed", speed, "the speed level to start at, 1 (real time) to 6 (default 4)")
        ->check(CLI::Range(1, 6));
    auto* headlessFlag =
        app.add_flag("--headless", headless, "no window: play the match to its end as fast as frames can run");
    headlessFlag->excludes(png);
    app.add_flag("--hash", hash, "print the trace hash (FNV-1a 64 of every state message, in order) at the end");
    app.add_flag("--unattended", unattended,
                 "nobody answers the interaction pauses: each is timed out (default: both sides computer-managed)");
    app.add_flag("--stats", options.stats,
                 "show the statistics overview and a mini view over the match from the start (the v key shows and hides them)")
        ->excludes(headlessFlag);
    std::string user = "home";
    app.add_option("--user", user, "the side the viewer plays at its pauses: home, away or none (default home)")
        ->check(CLI::IsMember({"home", "away", "none"}));
    std::string scriptFile, recordFile, inputsFile;
    app.add_option("--script", scriptFile, "feed the pointer and key events of this input script (docs/input-script.md)")
        ->check(CLI::ExistingFile)
        ->excludes(headlessFlag);
    app.add_option("--record-inputs", recordFile, "write the inputs the engine took at the viewer's pauses to this file");
    app.add_option("--inputs", inputsFile, "give the viewer's pauses the inputs of this file (as --record-inputs writes)")
        ->check(CLI::ExistingFile);
    std::vector<std::string> features;
    app.add_option("--feature", features,
                   "enable a match-day feature the loader does not: Commentery (the commentary bar's lines), "
                   "AssistantManager (the assistant panel), PausingMatch (the p key and the overview's play button "
                   "pause the match), LiveTable (the overview's latest-scores tab) or Settings (its settings tab); may be "
                   "given more than once")
        ->check(CLI::IsMember({"Commentery", "AssistantManager", "PausingMatch", "LiveTable", "Settings"}));
    auto* frameStep = app.add_option("--frame-step", options.frameStep,
                                     "every frame counts as this many seconds, however long it took, and the window "
                                     "does not wait for the wall: a scripted match plays alike every run")
                          ->check(CLI::Range(0.001f, 0.25f))
                          ->excludes(headlessFlag);
    CLI11_PARSE(app, argc, argv);
    options.ownClock = frameStep->count() > 0;

    try {
        const bool toFiles = !options.pngFolder.empty();
        // Frames written to files, played headless or given a frame step
        // follow a clock of their own (30 frames a second unless a step is
        // given); the window follows the wall.
        std::shared_ptr<ManualClock> manual;
        if (headless || toFiles || options.ownClock) manual = std::make_shared<ManualClock>();
        FrameLoop::Instance().Reset(manual);
        std::optional<matchview::MatchViewer> viewer;
        if (!headless) viewer.emplace(options);

        matchview::ControlledMatchOptions play;
        // The runner plays seed 0 as 1.
        play.seed = options.seed == 0 ? 1 : options.seed;
        play.dataFolder = options.dataFolder;
        play.answers = unattended ? ME::PauseAnswers::Unattended : ME::PauseAnswers::ComputerManaged;
        // Frames written to files follow the match at real speed.
        play.speedLevel = toFiles ? 0 : speed - 1;
        play.user = user == "home" ? ME::TeamID::HOME : user == "away" ? ME::TeamID::AWAY : ME::TeamID::UNDEFINED;
        play.holdAtUserPauses = !headless;
        play.screenWidth = static_cast<float>(options.width);
        play.screenHeight = static_cast<float>(options.height);
        if (viewer) {
            play.sound = viewer->soundPlayer();
            play.soundLoops = viewer->soundLoops();
        }
        for (const std::string& f : features)
            play.features.push_back(f == "Commentery"         ? MatchdayFeature::Commentery
                                    : f == "AssistantManager" ? MatchdayFeature::AssistantManager
                                    : f == "LiveTable"        ? MatchdayFeature::LiveTable
                                    : f == "Settings"         ? MatchdayFeature::Settings
                                                              : MatchdayFeature::PausingMatch);
        if (!inputsFile.empty()) {
            std::ifstream in(inputsFile);
            std::stringstream text;
            text << in.rdbuf();
            try {
                play.userInputs = ME::ReadUserPauseInputs(text.str());
            } catch (const ME::UserPauseInputsError& e) {
                std::fprintf(stderr, "matchday-view: %s:%s\n", inputsFile.c_str(), e.what());
                return 1;
            }
        }
        std::optional<InputScript> script;
        if (!scriptFile.empty()) script = InputScript::Load(scriptFile);
        matchview::ControlledMatch match(play);
        ME::MatchSceneController& controller = match.controller();
        if (viewer)
            controller.onMessage = [&](std::span<const std::uint8_t>, const ME::cState* state) {
                if (state) viewer->OnState(match.match(), *state);
            };

        int shown = 0;
        bool stopped = false, quit = false;
        // The script's clock, and the display time it last followed.
        double scriptClock = 0.0, lastShown = 0.0;
        std::int32_t signalled = -1, signalledState = -1;
        const char* lastEvent = nullptr;
        int pausesHeld = 0;
        // The break being held: real seconds since its stop opened and since
        // its half-time screen showed (negative: not yet).
        float stopOpenFor = -1.0f, screenShownFor = -1.0f;
        bool overviewWasShown = false, celebrationShown = false;
        if (script) {
            script->SetScreenHeight(static_cast<float>(options.height));
            script->onQuit = [&] { quit = true; };
            script->onShot = [&](const std::string& path) {
                if (viewer) viewer->Screenshot(path);
            };
            // "@ball", "@aim" and "@goal": where the swipe input's start
            // circle, the middle of its zone and the attacked goal's far post
            // are on the screen now.
            script->onPoint = [&](const std::string& name, float& x, float& y) {
                return match.touch() && match.touch()->ScriptPoint(name, static_cast<float>(options.height), x, y);
            };
        }
        for (int n = 0; n < MAX_FRAMES && !match.finished() && !match.failed() && !quit; ++n) {
            if (manual) manual->Advance(options.frameStep);
            if (script) {
                // The script's clock runs on with the display and, while the
                // display holds at a pause, with real time; never back (a
                // replay's display goes back). A pause the display reached
                // last frame counts its delays from now.
                const ME::InteractionPause* held = controller.heldUserPause();
                const double shownNow = static_cast<double>(controller.MatchTime());
                if (held || controller.tacticsOpen() || controller.matchPaused()) scriptClock += static_cast<double>(Time::unscaledDeltaTime());
                else if (shownNow > lastShown) scriptClock += shownNow - lastShown;
                lastShown = shownNow;
                script->Update(scriptClock);
                if (held && held->pauseID != signalled) {
                    signalled = held->pauseID;
                    ++pausesHeld;
                    script->Signal("pause");
                    // Which kick a swipe into the goal mouth makes here: a
                    // shot where one is allowed and the goal in range.
                    script->Signal(held->IsShotAllowed() && held->IsShotWithinRange() ? "pause:shot" : "pause:pass");
                }
            }
            FrameLoop::Instance().RunFrame();
            match.UpdateClock();
            // A break's tactics stop shows the half-time screen in the window
            // and plays on unchanged after a while (or at its continue
            // button); any other stop, and every stop headless, is confirmed
            // unchanged as soon as it opens, as the runner releases it at once.
            const auto stops = controller.ShownBreakStops();
            const bool breakScreen = viewer && viewer->overlay() && viewer->overlay()->matchUI() &&
                                     (stops.halfTime || stops.extraTime || stops.extraHalfTime);
            if (controller.tacticsOpen() && breakScreen) {
                const float dt = Time::unscaledDeltaTime();
                stopOpenFor = stopOpenFor < 0.0f ? 0.0f : stopOpenFor + dt;
                if (viewer->overlay()->halfTimeScreenShown()) {
                    if (screenShownFor < 0.0f) {
                        screenShownFor = 0.0f;
                        if (script) script->Signal("half-time-screen");
                    } else {
                        screenShownFor += dt;
                    }
                }
                if (screenShownFor >= HALF_TIME_SCREEN_SECONDS || (screenShownFor < 0.0f && stopOpenFor >= HALF_TIME_SCREEN_WAIT))
                    controller.ConfirmTacticChanges();
            } else if (controller.tacticsOpen()) {
                controller.ConfirmTacticChanges();
            } else {
                stopOpenFor = screenShownFor = -1.0f;
            }
            if (!viewer) continue;
            // The overview panel opening is a screen opening for the script.
            const bool overviewShown = viewer->overlay() && viewer->overlay()->overviewShown();
            if (script && overviewShown && !overviewWasShown) script->Signal("overview");
            overviewWasShown = overviewShown;
            const std::string said = match.HandleKeys(Input::inputString());
            for (char typed : Input::inputString())
                if (typed == 'v') viewer->ToggleStats();
            if (!said.empty()) std::printf("%s\n", said.c_str());
            if (script) {
                // The host's events for the script, as the display reaches
                // them: every state it passed since the last frame, in
                // order (at the higher speeds one frame can pass a short
                // state, such as the goal's, and show the one after it).
                // A display gone back (a replay) signals the state it shows.
                const ME::cState* onDisplay = controller.shownState();
                if (onDisplay && onDisplay->stateCount != signalledState) {
                    const auto signal = [&](const ME::cState& state) {
                        // A goal each time; a period's end once, however many of its states show.
                        const char* event = displayEvent(state.engineState);
                        if (event && event != lastEvent) script->Signal(event);
                        lastEvent = event;
                    };
                    if (onDisplay->stateCount < signalledState) {
                        signal(*onDisplay);
                    } else {
                        for (const auto& state : match.match().stateHistory)
                            if (state->stateCount > signalledState && state->stateCount <= onDisplay->stateCount) signal(*state);
                    }
                    signalledState = onDisplay->stateCount;
                }
            }
            if (controller.MatchTime() < from) continue;
            ++shown;
            if (!viewer->Show(match.match(), controller.MatchTime(), controller.shownScore().home(),
                              controller.shownScore().away(), clockShown(match.match(), match.shownClock()), controller.visuals(),
                              // The swipe input's picture while the display holds at a pause.
                              controller.heldUserPause() ? match.touch() : nullptr, !match.clockBlank())) {
                stopped = true;
                break;
            }
            if (script) {
                // A goal's cut-scene on the screen: signalled once as each starts showing.
                const CutScenesController* director = CutScenesController::instance();
                const bool celebration = director && director->IsPlaying() &&
                                         director->Current == CutScenesController::eCutScene::GoalCelebration &&
                                         std::string_view(viewer->scene().seenThrough()) == "cutscene";
                if (celebration && !celebrationShown) script->Signal("goal-cut-scene");
                celebrationShown = celebration;
            }
        }
        if (!recordFile.empty()) {
            std::ofstream out(recordFile);
            out << ME::WriteUserPauseInputs(controller.userInputs());
            if (!out) {
                std::fprintf(stderr, "matchday-view: cannot write %s\n", recordFile.c_str());
                return 1;
            }
        }
        if (script)
            for (const std::string& missed : script->missed())
                std::fprintf(stderr, "matchday-view: %s: %s\n", scriptFile.c_str(), missed.c_str());
        if (viewer) viewer->Finish();
        if (match.failed()) {
            std::fprintf(stderr, "matchday-view: the match stopped: %s\n", match.failure().c_str());
            return 1;
        }
        if (from > 0.0f && shown == 0 && match.finished()) {
            std::fprintf(stderr, "matchday-view: the match ended at %.1f s of display time, before --from %.1f\n",
                         controller.MatchTime(), from);
            return 1;
        }
        if (stopped || quit) {
            // The frames asked for are written, or the window was closed.
            std::printf("match of the built-in fixture, seed %d: %d frames shown\n", options.seed, shown);
            return 0;
        }
        if (!match.finished()) {
            std::fprintf(stderr, "matchday-view: the match did not reach its end (display %.1f s, %zu messages)\n", controller.MatchTime(), controller.messages());
            return 1;
        }
        std::printf("match of the built-in fixture, seed %d: %d - %d, %zu state messages\n", options.seed,
                    match.homeScore(), match.awayScore(), controller.messages());
        if (script)
            std::printf("the user's pauses: %d held, %zu answered\n", pausesHeld, controller.userInputs().size());
        if (hash) std::printf("trace hash: %016" PRIx64 "\n", controller.TraceHash());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "matchday-view: %s\n", e.what());
        return 1;
    }
}
