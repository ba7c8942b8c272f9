#pragma once
// The services of other subsystems that the engine calls, gathered in one
// record that the host hands to the engine root when it builds it. The
// engine includes nothing of the app, the match day or the online client:
// those install their implementations here (the app its tutorial flag, texts
// and analytics, the match day its overlay's UI events, the online client
// its skip registry), and the engine reaches them through its root.
//
// Every member may stay empty. An empty member is the headless default, so a
// match server, the offline runner, tools and tests run the engine with no
// hook installed; the calls below say what each default does.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ME {

class cState;

struct EngineHooks {
    // One parameter of an analytics event: a name with a text, whole-number
    // or double value.
    struct AnalyticsParameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
    };

    // A stretch of match time the viewers may vote to skip, as the engine
    // sees it: where it ends and whether the vote has passed.
    struct SkipPeriod {
        float endTime = 0.0f;
        bool skipped = false;
    };

    // Whether the guided tutorial match is being launched; read each time,
    // since the flag can change between matches.
    std::function<bool()> launchingTutorial;
    // An analytics event with its parameters; with logAttribution the
    // attribution service gets a copy.
    std::function<void(const std::string& eventName, const std::vector<AnalyticsParameter>& params,
                       bool logAttribution)>
        analyticsEvent;
    // The overlay's UI events: a state the viewer reached, and the start of a
    // new match (no state counts as handed over yet).
    std::function<void(cState* state)> uiEventsForState;
    std::function<void()> uiEventsBeginMatch;
    // The skip registry: a new period from start to end, and the period in
    // force at a time (the latest one holding it), if any.
    std::function<void(float start, float end)> addSkip;
    std::function<std::optional<SkipPeriod>(float time)> currentSkip;
    // The text of a translation key in the current language.
    std::function<std::string(std::string_view key)> text;
    // Whether the match scene is showing a goal replay, and the match sound's
    // cue to play the sound data again although it has not changed.
    std::function<bool()> goalReplayShowing;
    std::function<void()> replaySound;
    // The short label of a position mask ("D,MRL") and the description of a
    // player role, as the club screens show them.
    std::function<std::string(int positionMask)> positionLabel;
    std::function<std::string(int role)> roleDescription;
    // The folder of the engine's data files (the animation clip table).
    std::string dataFolder;
    // The presentation's intro cut-scene, played before the kick-off; onDone
    // is called when it ends.
    std::function<void(std::function<void()> onDone)> startGameIntro;
    // Whether the online client's match connection was resumed after a
    // reconnection (the intro is then skipped).
    std::function<bool()> connectionWasReconnect;

    // ---- the calls the engine makes ----
    // Headless: no tutorial.
    bool LaunchingTutorial() const { return launchingTutorial ? launchingTutorial() : false; }
    // Headless: the event is dropped.
    void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& params,
                  bool logAttribution) const;
    // Headless: nobody listens.
    void GenerateUIEvents(cState* state) const;
    void BeginMatchUIEvents() const;
    // Headless: no period is registered and none is ever in force.
    void AddSkip(float start, float end) const;
    std::optional<SkipPeriod> CurrentSkip(float time) const;
    // Headless: the key itself.
    std::string Text(std::string_view key) const;
    // Headless: no replay, and no sound to cue.
    bool GoalReplayShowing() const { return goalReplayShowing ? goalReplayShowing() : false; }
    void ForceSoundByReplay() const {
        if (replaySound) replaySound();
    }
    // Headless: the position names of the mask's bits in bit order, joined
    // by commas ("DR,DMR"; "" for no bit), untranslated.
    std::string PositionLabel(int positionMask) const;
    // Headless: no description ("").
    std::string RoleDescription(int role) const;
    // Headless: "data" under the working directory.
    std::string DataFolder() const;
    // Headless: nothing plays and onDone is never called; the request is
    // counted (HeadlessIntroRequests) so that a host without a scene can see it.
    void StartGameIntro(std::function<void()> onDone) const;
    // Headless: not a reconnection.
    bool ConnectionWasAReconnect() const;
    // The intro requests no installed scene took, on this thread.
    static int HeadlessIntroRequests();

    // ---- the statistics recorder ----
    // The players on the pitch may have changed (the end of every step of a
    // substitution sequence): the position recorder gives each newcomer a
    // store of his own.
    std::function<void()> substitutionCheck;
    // Headless: nobody records positions.
    void OnSubstitutionCheck() const;

    // ---- the match server ----
    // A replay showing on the match server is over: the server leaves its
    // replay phase and answers the match time to resume from.
    std::function<float(float time)> endReplay;
    // Headless: no server keeps a replay, so there is none to end and the
    // match carries on from time.
    float EndReplay(float time) const;

    // The hooks that code without a root at hand reads (the tables built on
    // first use, the clip table's folder): those of the engine root built
    // last on this thread, else the headless ones. Defined with the root.
    static const EngineHooks& current();
    // An empty record.
    static const EngineHooks& headless();
};

}  // namespace ME
