#include "match/cutscenes/BuiltInCutScenes.h"

#include "match/art/PitchArt.h"
#include "match/cutscenes/CutSceneCast.h"
#include "match/cutscenes/MatchCutSceneScripts.h"
#include "match/models/BuiltInPitchPlayer.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/anim/VirtualCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace BuiltInCutScenes {

namespace {

// One shot of a camera track: where the camera stands and what it looks at
// (scene metres), its lens, and when it shows.
struct Shot {
    Vector3 from, at;
    float fieldOfView;
    float start, duration;
};

// What a cut-scene is made of while it is built.
struct Build {
    GameObject* root;
    std::shared_ptr<TimelineAsset> timeline;
    GameObject* cameras;
    GameObject* people;
};

Build begin(const std::string& path, float length) {
    GameObject* root = GameObject::CreateTemplate(path.substr(path.rfind('/') + 1));
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->name = root->name;
    timeline->fixedDuration = length;
    timeline->markers.push_back({length, FINISHED_SIGNAL});
    auto* director = root->AddComponent<PlayableDirector>();
    director->playableAsset = timeline;
    root->AddComponent<SignalReceiver>()->AddReaction(FINISHED_SIGNAL, [] {});
    return {root, timeline, GameObject::Create("Cameras", root->transform()),
            GameObject::Create("People", root->transform())};
}

// A camera track of the given name with its shots, each cross-fading into
// the next over their overlap.
void cameraTrack(Build& b, const std::string& name, const std::vector<Shot>& shots) {
    auto track = std::make_shared<TimelineTrack>();
    track->name = name;
    track->kind = TrackKind::Camera;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Shot& s = shots[i];
        GameObject* cam = GameObject::Create(name + " Shot " + std::to_string(i + 1), b.cameras->transform());
        cam->transform()->SetPosition(s.from);
        cam->transform()->SetRotation(Quaternion::LookRotation(s.at - s.from));
        auto* virtualCamera = cam->AddComponent<VirtualCamera>();
        virtualCamera->fieldOfView = s.fieldOfView;
        TimelineClip clip;
        clip.name = cam->name;
        clip.start = s.start;
        clip.duration = s.duration;
        clip.camera = virtualCamera;
        if (i > 0) clip.easeIn = std::fmax(0.0f, shots[i - 1].start + shots[i - 1].duration - s.start);
        if (i + 1 < shots.size()) clip.easeOut = std::fmax(0.0f, s.start + s.duration - shots[i + 1].start);
        track->clips.push_back(std::move(clip));
    }
    b.timeline->rootTracks.push_back(std::move(track));
}

// A person of the pitch player model standing at a place, facing a point.
Handle<GameObject> person(Build& b, const std::string& name, const Vector3& at, const Vector3& facing) {
    GameObject* p = GameObject::Create(name, b.people->transform());
    p->transform()->SetPosition(at);
    const Vector3 look{facing.x - at.x, 0.0f, facing.z - at.z};
    if (look.sqrMagnitude() > 1e-6f) p->transform()->SetRotation(Quaternion::LookRotation(look));
    BuiltInPitchPlayer::BuildInto(*p, CutSceneCast::MODEL_ROOT);
    return p;
}

Vector3 up(const Vector3& v, float y) { return {v.x, y, v.z}; }

GameObject* intro(const std::string& path) {
    // Empty: it ends at once, and the match cameras' own sweep toward the
    // kick-off shows the start.
    Build b = begin(path, 0.0f);
    auto* script = b.root->AddComponent<TZLIntroCutsceneController>();
    script->PlayableDirector = b.root->GetComponent<PlayableDirector>();
    // The transition's reaction (1): nothing in this timeline fires it.
    b.root->GetComponent<SignalReceiver>()->AddReaction("Transition", [] {});
    return b.root;
}

GameObject* goalCelebration(const std::string& path) {
    // The scorer and four teammates in a huddle by a corner flag.
    constexpr float LENGTH = 4.0f;
    Build b = begin(path, LENGTH);
    auto* script = b.root->AddComponent<TZLGoalCelebrationCutscene>();
    script->PlayableDirector = b.root->GetComponent<PlayableDirector>();
    const Vector3 huddle = art::PitchToScene(46, 30, 0);
    for (int i = 0; i < 5; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 5.0f;
        const Vector3 at = huddle + Vector3(1.1f * std::sin(a), 0, 1.1f * std::cos(a));
        script->TeamThatScored.push_back(person(b, "Scored" + std::to_string(i + 1), at, huddle));
    }
    const Vector3 head = up(huddle, 1.3f);
    cameraTrack(b, "Varlo Track 1",
                {{huddle + Vector3(-5.5f, 1.7f, 3.5f), head, 40, 0.0f, 2.6f},
                 {huddle + Vector3(-2.5f, 2.4f, -5.0f), head, 40, 1.4f, 2.6f}});
    return b.root;
}

GameObject* halfTime(const std::string& path) {
    // The stadium from high over a corner, turning along the main stand.
    constexpr float LENGTH = 5.0f;
    Build b = begin(path, LENGTH);
    auto* script = b.root->AddComponent<HalfTimeCutSceneController>();
    script->PlayableDirector = b.root->GetComponent<PlayableDirector>();
    const Vector3 centre = art::PitchToScene(0, 0, 0);
    const std::vector<Shot> shots = {{art::PitchToScene(-75, -60, 45), centre, 50, 0.0f, 3.0f},
                                     {art::PitchToScene(75, -60, 45), centre, 50, 2.0f, 3.0f}};
    for (int t = 1; t <= 3; ++t) cameraTrack(b, "Varlo Track " + std::to_string(t), shots);
    return b.root;
}

GameObject* postMatch(const std::string& path, bool winLose) {
    // Both sides lined up on the halfway line facing the main stand, the
    // referee between them; the camera runs along the line.
    constexpr float LENGTH = 6.0f;
    Build b = begin(path, LENGTH);
    TZLPostMatchCutSceneController* script =
        winLose ? static_cast<TZLPostMatchCutSceneController*>(
                      b.root->AddComponent<TZLPostMatchWinLoseCutSceneController>())
                : b.root->AddComponent<TZLPostMatchCutSceneController>();
    script->PlayableDirector = b.root->GetComponent<PlayableDirector>();
    const Vector3 stand = art::PitchToScene(0, -40, 0);
    for (int i = 0; i < 5; ++i) {
        const float y = -4.0f;
        script->WinningPlayers.push_back(
            person(b, "Winner" + std::to_string(i + 1), art::PitchToScene(-2.0f - 1.2f * static_cast<float>(i), y), stand));
        script->LosingPlayers.push_back(
            person(b, "Loser" + std::to_string(i + 1), art::PitchToScene(2.0f + 1.2f * static_cast<float>(i), y), stand));
    }
    script->Referee = person(b, "Referee", art::PitchToScene(0, -4.0f), stand);
    const Vector3 line = art::PitchToScene(0, -4.0f, 1.2f);
    const std::vector<Shot> shots = {{art::PitchToScene(-7, -13, 1.8f), line, 40, 0.0f, 3.5f},
                                     {art::PitchToScene(7, -13, 2.4f), line, 40, 2.5f, 3.5f}};
    cameraTrack(b, "Varlo Track 1", shots);
    if (winLose) cameraTrack(b, "Varlo Track 2", shots);
    return b.root;
}

const std::map<std::string, std::function<GameObject*(const std::string&)>>& makers() {
    static const std::map<std::string, std::function<GameObject*(const std::string&)>> m = {
        {"Cutscenes/TZLIntro", intro},
        {"Cutscenes/GoalCelebrationCutscene", goalCelebration},
        {"Cutscenes/HalfTime", halfTime},
        {"Cutscenes/TZLPostMatchDraw", [](const std::string& p) { return postMatch(p, false); }},
        {"Cutscenes/TZLPostMatchWinLose", [](const std::string& p) { return postMatch(p, true); }},
    };
    return m;
}

}  // namespace

GameObject* Template(const std::string& path) {
    static std::map<std::string, Handle<GameObject>> kept;
    const auto make = makers().find(path);
    if (make == makers().end()) return nullptr;
    Handle<GameObject>& made = kept[path];
    if (!made) made = make->second(path);
    return made.get();
}

const std::vector<std::string>& Paths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out;
        for (const auto& [path, make] : makers()) out.push_back(path);
        return out;
    }();
    return paths;
}

}  // namespace BuiltInCutScenes
