#include "match/art/MatchCutSceneArt.h"

#include "match/art/FigureClipJson.h"
#include "match/art/FigureSkeleton.h"
#include "match/art/PitchArt.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

#include <cmath>
#include <functional>
#include <map>

namespace art {

namespace {

using json = nlohmann::json;

constexpr const char* MODEL_ROOT = "PlayerPivot/PlayerCenter/PlayerModel NEW";

// Numbers as the files keep them: to a tenth of a millimetre or degree.
double round4(float v) {
    const double r = std::round(static_cast<double>(v) * 1e4) / 1e4;
    return r == 0.0 ? 0.0 : r;
}

json vec(const Vector3& v) { return json::array({round4(v.x), round4(v.y), round4(v.z)}); }

// The Euler angles (degrees) that turn +z toward `dir`.
json facing(const Vector3& dir) { return vec(Quaternion::LookRotation(dir).eulerAngles()); }

// One shot of a camera track: where the camera stands and what it looks at
// (scene metres), its lens, and when it shows.
struct Shot {
    Vector3 from, at;
    float fieldOfView;
    float start, duration;
};

// A figure clip played on a person for a stretch of the timeline.
struct Move {
    FigureClip clip;
    float start, duration;
    float speed = 1.0f;
    float clipIn = 0.0f;
};

std::string clipName(FigureClip c) {
    const std::string file = ClipFileName(c);
    return file.substr(0, file.size() - 5);  // without ".json"
}

// What a cut-scene is made of while it is written.
struct Scene {
    std::string name;
    float length;
    json tracks = json::array();
    json cameras = json::array();
    json people = json::array();
    json reactions = json::array({CUT_SCENE_FINISHED});
    json script;

    // A scene without a script of its own is given none (null).
    Scene(std::string n, float l, const char* scriptType) : name(std::move(n)), length(l) {
        if (scriptType) script = {{"type", scriptType}};
    }

    // A camera track of shots of its own, each cross-fading into the next
    // over their overlap.
    void cameraTrack(const std::string& track, const std::vector<Shot>& shots) {
        json clips = json::array();
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const Shot& s = shots[i];
            const std::string cam = track + " Shot " + std::to_string(i + 1);
            cameras.push_back({{"name", cam},
                               {"position", vec(s.from)},
                               {"rotation", facing(s.at - s.from)},
                               {"components", json::array({{{"type", "VirtualCamera"}, {"fieldOfView", s.fieldOfView}}})}});
            json clip = {{"name", cam}, {"start", s.start}, {"duration", s.duration}, {"camera", "Cameras/" + cam}};
            if (i > 0) clip["easeIn"] = std::fmax(0.0f, shots[i - 1].start + shots[i - 1].duration - s.start);
            if (i + 1 < shots.size()) clip["easeOut"] = std::fmax(0.0f, s.start + s.duration - shots[i + 1].start);
            clips.push_back(std::move(clip));
        }
        tracks.push_back({{"name", track}, {"kind", "camera"}, {"clips", std::move(clips)}});
    }

    // A person of the pitch player model standing at a place, facing a point;
    // its path from the cut-scene's root.
    std::string person(const std::string& who, const Vector3& at, const Vector3& toward) {
        json model = {{"name", "PlayerModel NEW"}, {"components", json::array({{{"type", "PitchPlayerModel"}}})}};
        json p = {{"name", who},
                  {"position", vec(at)},
                  {"children", json::array({{{"name", "PlayerPivot"},
                                             {"children", json::array({{{"name", "PlayerCenter"},
                                                                        {"children", json::array({model})}}})}}})}};
        const Vector3 look{toward.x - at.x, 0.0f, toward.z - at.z};
        if (look.sqrMagnitude() > 1e-6f) p["rotation"] = facing(look);
        people.push_back(std::move(p));
        return "People/" + who;
    }

    // An animation track playing figure clips on a person's model.
    static json animation(const std::string& track, const std::string& person, const std::vector<Move>& moves) {
        json clips = json::array();
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const Move& m = moves[i];
            json clip = {{"name", ClipName(m.clip)},
                         {"clip", clipName(m.clip)},
                         {"start", m.start},
                         {"duration", m.duration},
                         {"speed", m.speed},
                         {"clipIn", m.clipIn}};
            // Each move blends into the next over their overlap.
            if (i > 0) clip["easeIn"] = std::fmax(0.0f, moves[i - 1].start + moves[i - 1].duration - m.start);
            if (i + 1 < moves.size()) clip["easeOut"] = std::fmax(0.0f, m.start + m.duration - moves[i + 1].start);
            clips.push_back(std::move(clip));
        }
        return {{"name", track}, {"kind", "animation"}, {"binding", person + "/" + MODEL_ROOT}, {"clips", std::move(clips)}};
    }

    void sound(const std::string& track, const std::string& clip, float start, float duration, float volume) {
        tracks.push_back({{"name", track},
                          {"kind", "audio"},
                          {"clips", json::array({{{"name", clip},
                                                  {"sound", clip},
                                                  {"start", start},
                                                  {"duration", duration},
                                                  {"volume", volume}}})}});
    }

    // The people are shown while the timeline plays.
    void showPeople() {
        tracks.push_back({{"name", "Activation Track People"},
                          {"kind", "activation"},
                          {"binding", "People"},
                          {"clips", json::array({{{"name", "Shown"}, {"start", 0.0f}, {"duration", length}}})}});
    }

    json form() const {
        json director = {{"type", "PlayableDirector"},
                         {"duration", length},
                         {"playOnAwake", false},
                         {"markers", json::array({{{"time", length}, {"signal", CUT_SCENE_FINISHED}}})},
                         {"tracks", tracks}};
        json children = json::array({{{"name", "Cameras"}, {"children", cameras}}});
        if (!people.empty()) children.push_back({{"name", "People"}, {"children", people}});
        json components = json::array({director, {{"type", "SignalReceiver"}, {"reactions", reactions}}});
        if (!script.is_null()) components.push_back(script);
        return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
    }
};

Vector3 up(const Vector3& v, float y) { return {v.x, y, v.z}; }

json lineUp() {
    // The two sides lined up on the near side of the halfway line facing
    // the main stand, the referee and his linesmen between them, standing
    // and breathing while the camera runs along the line. The same scene is
    // the intro alone (its script by slot, the transition at reaction 1)
    // and the last look of the game intro (its line-up script, the overlay's
    // line-ups at reaction 3 soon after the start, the transition at
    // reaction 2).
    // Two seconds: the engine's line-up state leaves the game intro's last
    // look that long after the three before it, before the kick-off.
    constexpr float LENGTH = 2.0f;
    constexpr int SIDE = 11;
    constexpr float LINE = -6.0f, GAP = 0.9f;
    Scene s("TZLIntro", LENGTH, "TZLIntroCutsceneController");
    const Vector3 stand = PitchToScene(0, -40, 0);
    // The officials' places as the line-up script reads them: a linesman,
    // the referee, a linesman.
    const std::string linesman1 = s.person("Linesman1", PitchToScene(-GAP, LINE), stand);
    const std::string referee = s.person("Referee", PitchToScene(0, LINE), stand);
    const std::string linesman2 = s.person("Linesman2", PitchToScene(GAP, LINE), stand);
    // Each side from the officials outward, the first place (the line-up's
    // captain) next to them.
    std::vector<std::string> home, away;
    for (int i = 0; i < SIDE; ++i) {
        const float out = 2.0f * GAP + GAP * static_cast<float>(i);
        home.push_back(s.person("Home" + std::to_string(i + 1), PitchToScene(-out, LINE), stand));
        away.push_back(s.person("Away" + std::to_string(i + 1), PitchToScene(out, LINE), stand));
    }
    s.script["HomePlayers"] = home;
    s.script["AwayPlayers"] = away;
    s.script["Officials"] = {referee, linesman1, linesman2};
    std::vector<std::string> awayGroup = {linesman1, referee, linesman2};
    awayGroup.insert(awayGroup.end(), away.begin(), away.end());
    const json lineupScript = {{"type", "PrematchLineupCutSceneController"},
                               {"HomePlayers", home},
                               {"AwayPlayers", awayGroup},
                               {"BallPrefab", "MatchBall"}};
    // Along the line from the home end, from the away end, and from in
    // front of the referee closing in.
    const Vector3 chest = PitchToScene(0, LINE, 1.2f);
    s.cameraTrack("Varlo Track 1", {{PitchToScene(-9, LINE - 9, 2.0f), PitchToScene(-5, LINE, 1.2f), 42, 0.0f, 1.3f},
                                    {PitchToScene(6, LINE - 9, 2.2f), PitchToScene(4, LINE, 1.2f), 42, 0.8f, 1.2f}});
    s.cameraTrack("Varlo Track 2", {{PitchToScene(9, LINE - 9, 2.0f), PitchToScene(5, LINE, 1.2f), 42, 0.0f, 1.3f},
                                    {PitchToScene(-6, LINE - 9, 2.2f), PitchToScene(-4, LINE, 1.2f), 42, 0.8f, 1.2f}});
    s.cameraTrack("Varlo Track 3", {{PitchToScene(0, LINE - 20, 3.5f), chest, 45, 0.0f, 1.3f},
                                    {PitchToScene(0, LINE - 15, 2.6f), chest, 45, 0.8f, 1.2f}});
    const std::vector<std::string> everyone = [&] {
        std::vector<std::string> all = {linesman1, referee, linesman2};
        for (int i = 0; i < SIDE; ++i) all.push_back(home[static_cast<std::size_t>(i)]), all.push_back(away[static_cast<std::size_t>(i)]);
        return all;
    }();
    for (std::size_t i = 0; i < everyone.size(); ++i) {
        const float lag = 0.29f * static_cast<float>(i);
        const std::string who = everyone[i].substr(everyone[i].find('/') + 1);
        s.tracks.push_back(Scene::animation("Animation Track " + who, everyone[i], {{FigureClip::Idle, 0.0f, LENGTH, 0.9f, lag}}));
    }
    s.tracks.push_back({{"name", "Signal Track"},
                        {"kind", "signal"},
                        {"binding", ""},
                        {"markers", json::array({{{"time", 0.3f}, {"signal", "ShowTeamLineUps"}},
                                                 {{"time", LENGTH - 0.6f}, {"signal", "Transition"}},
                                                 {{"time", LENGTH - 0.6f}, {"signal", "LineupTransition"}}})}});
    s.reactions.push_back("Transition");
    s.reactions.push_back("LineupTransition");
    s.reactions.push_back("ShowTeamLineUps");
    s.showPeople();
    s.sound("Audio Track Crowd", "crowd", 0.0f, LENGTH, 0.6f);
    json form = s.form();
    form["components"].push_back(lineupScript);
    // The match ball the referee is handed (a place of its own: the ball
    // itself is the match scene's).
    form["children"].push_back({{"name", "MatchBall"}, {"position", vec(PitchToScene(0, LINE - 0.4f, 1.0f))},
                                {"children", json::array({{{"name", "BallHighlight"}}})}});
    return form;
}

// The scorer's and his teammates' moves in celebration c (1 to 12): runs,
// jogs, a kick of joy and a breather, in twelve orders and speeds; the
// teammates out of step with each other.
std::vector<Move> celebrationMoves(int c, int place, float length) {
    const float lag = 0.13f * static_cast<float>(place);
    const float pace = 0.9f + 0.05f * static_cast<float>((c + place) % 5);
    if (place == 0) {
        switch ((c - 1) % 4) {
            case 0: return {{FigureClip::Run, 0.0f, 2.2f, pace}, {FigureClip::Jog, 1.9f, length - 1.9f, 1.0f}};
            case 1: return {{FigureClip::Kick, 0.0f, 0.9f, 1.0f}, {FigureClip::Jog, 0.7f, length - 0.7f, pace}};
            case 2: return {{FigureClip::Jog, 0.0f, 2.5f, pace}, {FigureClip::Idle, 2.2f, length - 2.2f, 1.4f}};
            default: return {{FigureClip::Run, 0.0f, 1.4f, pace}, {FigureClip::Kick, 1.2f, 0.9f, 1.0f},
                             {FigureClip::Jog, 1.9f, length - 1.9f, 1.0f}};
        }
    }
    if ((c + place) % 3 == 0)
        return {{FigureClip::Run, 0.0f, 1.6f + lag, pace, lag}, {FigureClip::Jog, 1.3f + lag, length - 1.3f - lag, 1.0f, lag}};
    return {{FigureClip::Jog, 0.0f, length, pace, lag}};
}

json goalCelebration() {
    // The scorer and four teammates in a huddle by a corner flag.
    constexpr float LENGTH = 4.0f;
    Scene s("GoalCelebrationCutscene", LENGTH, "TZLGoalCelebrationCutscene");
    const Vector3 huddle = PitchToScene(46, 30, 0);
    std::vector<std::string> scored;
    for (int i = 0; i < 5; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 5.0f;
        const Vector3 at = huddle + Vector3(1.1f * std::sin(a), 0, 1.1f * std::cos(a));
        scored.push_back(s.person("Scored" + std::to_string(i + 1), at, huddle));
    }
    s.script["TeamThatScored"] = scored;
    const Vector3 head = up(huddle, 1.3f);
    s.cameraTrack("Varlo Track 1", {{huddle + Vector3(-5.5f, 1.7f, 3.5f), head, 40, 0.0f, 2.6f},
                                    {huddle + Vector3(-2.5f, 2.4f, -5.0f), head, 40, 1.4f, 2.6f}});
    for (int c = 1; c <= 12; ++c) {
        json group = {{"name", "Celeb" + std::to_string(c)}, {"kind", "group"}, {"muted", c != 1}};
        json children = json::array();
        for (std::size_t p = 0; p < scored.size(); ++p)
            children.push_back(Scene::animation("Celeb" + std::to_string(c) + " Scored" + std::to_string(p + 1),
                                                scored[p], celebrationMoves(c, static_cast<int>(p), LENGTH)));
        group["children"] = std::move(children);
        s.tracks.push_back(std::move(group));
    }
    s.showPeople();
    s.sound("Audio Track Cheer", "Sounds/CrowdCheer", 0.0f, 3.5f, 0.9f);
    return s.form();
}

json halfTime() {
    // The stadium from high over a corner, turning along the main stand, the
    // crowd murmuring.
    constexpr float LENGTH = 5.0f;
    Scene s("HalfTime", LENGTH, "HalfTimeCutSceneController");
    const Vector3 centre = PitchToScene(0, 0, 0);
    for (int t = 1; t <= 3; ++t) {
        const float side = t == 2 ? -1.0f : 1.0f;
        const float height = 35.0f + 5.0f * static_cast<float>(t);
        s.cameraTrack("Varlo Track " + std::to_string(t),
                      {{PitchToScene(-75 * side, -60, height), centre, 50, 0.0f, 3.0f},
                       {PitchToScene(75 * side, -60, height), centre, 50, 2.0f, 3.0f}});
    }
    s.sound("Audio Track Crowd", "crowd", 0.0f, LENGTH, 0.5f);
    return s.form();
}

json postMatch(bool winLose) {
    // Both sides lined up on the halfway line facing the main stand, the
    // referee between them; the camera runs along the line. The winners
    // bounce on their toes, the others stand and breathe.
    constexpr float LENGTH = 6.0f;
    Scene s(winLose ? "TZLPostMatchWinLose" : "TZLPostMatchDraw", LENGTH,
            winLose ? "TZLPostMatchWinLoseCutSceneController" : "TZLPostMatchCutSceneController");
    const Vector3 stand = PitchToScene(0, -40, 0);
    std::vector<std::string> winners, losers;
    for (int i = 0; i < 5; ++i) {
        const float y = -4.0f;
        winners.push_back(s.person("Winner" + std::to_string(i + 1),
                                   PitchToScene(-2.0f - 1.2f * static_cast<float>(i), y), stand));
        losers.push_back(s.person("Loser" + std::to_string(i + 1),
                                  PitchToScene(2.0f + 1.2f * static_cast<float>(i), y), stand));
    }
    const std::string referee = s.person("Referee", PitchToScene(0, -4.0f), stand);
    s.script["WinningPlayers"] = winners;
    s.script["LosingPlayers"] = losers;
    s.script["Referee"] = referee;
    const Vector3 line = PitchToScene(0, -4.0f, 1.2f);
    const std::vector<Shot> shots = {{PitchToScene(-7, -13, 1.8f), line, 40, 0.0f, 3.5f},
                                     {PitchToScene(7, -13, 2.4f), line, 40, 2.5f, 3.5f}};
    s.cameraTrack("Varlo Track 1", shots);
    if (winLose) s.cameraTrack("Varlo Track 2", {{PitchToScene(7, -13, 2.0f), line, 40, 0.0f, 3.5f},
                                                 {PitchToScene(-7, -13, 2.6f), line, 40, 2.5f, 3.5f}});
    for (std::size_t i = 0; i < winners.size(); ++i) {
        const float lag = 0.37f * static_cast<float>(i);
        const FigureClip joy = winLose ? FigureClip::Jog : FigureClip::Idle;
        s.tracks.push_back(Scene::animation("Animation Track " + std::string(winLose ? "Winner" : "Home") +
                                                std::to_string(i + 1),
                                            winners[i], {{joy, 0.0f, LENGTH, winLose ? 0.6f : 1.0f, lag}}));
        s.tracks.push_back(Scene::animation("Animation Track " + std::string(winLose ? "Loser" : "Away") +
                                                std::to_string(i + 1),
                                            losers[i], {{FigureClip::Idle, 0.0f, LENGTH, 0.8f, lag}}));
    }
    s.tracks.push_back(Scene::animation("Animation Track Referee", referee, {{FigureClip::Idle, 0.0f, LENGTH, 1.0f}}));
    s.showPeople();
    if (winLose) s.sound("Audio Track Cheer", "Sounds/CrowdCheer", 0.3f, 3.5f, 0.8f);
    s.sound("Audio Track Applause", "clapping", 0.0f, LENGTH, 0.6f);
    return s.form();
}

json behindGoal() {
    // The game intro's first look: from behind one goal, over its net, up
    // the empty pitch toward the far goal, then closer in and lower.
    constexpr float LENGTH = 4.0f;
    Scene s("BehindGoal", LENGTH, nullptr);
    s.cameraTrack("Varlo Track 1", {{PitchToScene(63, -4, 3.2f), PitchToScene(20, 0, 0), 45, 0.0f, 2.5f},
                                    {PitchToScene(58, 3, 2.2f), PitchToScene(20, 0, 0), 45, 1.8f, 2.2f}});
    s.sound("Audio Track Crowd", "crowd", 0.0f, LENGTH, 0.5f);
    return s.form();
}

json teamMatchDetails() {
    // The two sides' details: the centre circle from high over the main
    // stand while the overlay plays its club-logo intro (reaction 1, fired
    // soon after the start).
    constexpr float LENGTH = 4.0f;
    Scene s("TeamMatchDetails", LENGTH, nullptr);
    const Vector3 centre = PitchToScene(0, 0, 0);
    s.cameraTrack("Varlo Track 1", {{PitchToScene(-12, -38, 16), centre, 45, 0.0f, 2.5f},
                                    {PitchToScene(12, -38, 16), centre, 45, 1.8f, 2.2f}});
    s.tracks.push_back({{"name", "Signal Track"},
                        {"kind", "signal"},
                        {"binding", ""},
                        {"markers", json::array({{{"time", 0.3f}, {"signal", "ShowClubLogos"}}})}});
    s.reactions.push_back("ShowClubLogos");
    s.sound("Audio Track Crowd", "crowd", 0.0f, LENGTH, 0.5f);
    return s.form();
}

json gameEntrance() {
    // The referee leads the teams out from the tunnel under the main stand,
    // picks up the match ball from its plinth and walks on.
    constexpr float LENGTH = 6.0f;
    constexpr float COLLECT = 2.0f;
    Scene s("GameEntrance", LENGTH, "GameEntranceCutSceneController");
    const Vector3 tunnel = PitchToScene(0, -36, 0), centre = PitchToScene(0, 0, 0);
    std::vector<std::string> home, away;
    home.push_back(s.person("Referee", PitchToScene(0, -33), centre));
    home.push_back(s.person("Linesman1", PitchToScene(-1.2f, -34), centre));
    away.push_back(s.person("Linesman2", PitchToScene(1.2f, -34), centre));
    for (int i = 0; i < 3; ++i) {
        const float back = -35.0f - 1.2f * static_cast<float>(i);
        home.push_back(s.person("Home" + std::to_string(i + 1), PitchToScene(-0.8f, back), centre));
        away.push_back(s.person("Away" + std::to_string(i + 1), PitchToScene(0.8f, back), centre));
    }
    s.script["HomePlayers"] = home;
    s.script["AwayPlayers"] = away;
    s.script["RefHand"] = home[0] + "/" + MODEL_ROOT + "/" + BonePath(FigureSkeleton::Standard().Find("rightHand"));
    s.script["Ball"] = "Ball";
    const Vector3 ball = PitchToScene(0.4f, -32.5f, 1.0f);
    s.cameras.push_back({{"name", "BallPlinth"}, {"position", vec(ball)}});
    for (int t = 1; t <= 3; ++t) {
        const float x = -6.0f + 3.0f * static_cast<float>(t);
        s.cameraTrack("Varlo Track " + std::to_string(t),
                      {{PitchToScene(x, -26, 2.2f), up(tunnel, 1.4f), 45, 0.0f, 3.5f},
                       {PitchToScene(-x, -22, 3.0f), up(tunnel, 1.2f), 45, 2.5f, 3.5f}});
    }
    for (std::size_t i = 0; i < home.size(); ++i)
        s.tracks.push_back(Scene::animation("Animation Track Home" + std::to_string(i), home[i],
                                            {{FigureClip::Idle, 0.0f, 1.0f}, {FigureClip::Jog, 0.8f, LENGTH - 0.8f, 0.7f}}));
    for (std::size_t i = 0; i < away.size(); ++i)
        s.tracks.push_back(Scene::animation("Animation Track Away" + std::to_string(i), away[i],
                                            {{FigureClip::Idle, 0.0f, 1.0f}, {FigureClip::Jog, 0.8f, LENGTH - 0.8f, 0.7f}}));
    s.tracks.push_back({{"name", "Signal Track"},
                        {"kind", "signal"},
                        {"binding", ""},
                        {"markers", json::array({{{"time", COLLECT}, {"signal", "RefCollectBall"}}})}});
    s.reactions.push_back("RefCollectBall");
    s.showPeople();
    s.sound("Audio Track Crowd", "crowd", 0.0f, LENGTH, 0.7f);
    json form = s.form();
    form["children"].push_back({{"name", "Ball"}, {"position", vec(ball)}});
    return form;
}

const std::map<std::string, std::function<json()>>& makers() {
    static const std::map<std::string, std::function<json()>> m = {
        {"Cutscenes/TZLIntro", lineUp},
        {"Cutscenes/GoalCelebrationCutscene", goalCelebration},
        {"Cutscenes/HalfTime", halfTime},
        {"Cutscenes/TZLPostMatchDraw", [] { return postMatch(false); }},
        {"Cutscenes/TZLPostMatchWinLose", [] { return postMatch(true); }},
        {"Cutscenes/GameEntrance", gameEntrance},
        {"Cutscenes/BehindGoal", behindGoal},
        {"Cutscenes/TeamMatchDetails", teamMatchDetails},
    };
    return m;
}

}  // namespace

const std::vector<std::string>& MatchCutScenePaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out;
        for (const auto& [path, make] : makers()) out.push_back(path);
        return out;
    }();
    return paths;
}

json MatchCutSceneForm(const std::string& path) {
    const auto it = makers().find(path);
    return it == makers().end() ? json() : it->second();
}

}  // namespace art
