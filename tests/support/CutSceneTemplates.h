#pragma once
// Cut-scene templates made in code, as the content would author them: an
// object with its timeline director (a fixed length, the end signal at the
// end and signals 1 to 3 on the way), its signal receiver with reactions 0
// to 3, camera tracks "Varlo Track 1" to "Varlo Track 3" and a recording
// script; and links that hand them out in place of the resources folder.
#include "match/cutscenes/CutSceneCast.h"
#include "match/cutscenes/CutSceneSceneLinks.h"
#include "match/cutscenes/CutSceneScript.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/scene/GameObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// Two sides of 18 players for a cast (fixture ids side × 100 + slot, the
// keeper at slot 1), with no engine teams; slot 0 stays empty.
inline void MakeEighteenASide(ME::Ref<CutSceneCast::Side> (&sides)[2]) {
    for (int s = 0; s < 2; ++s) {
        sides[s] = ME::makeRef<CutSceneCast::Side>();
        sides[s]->players.resize(19);
        for (int slot = 1; slot <= 18; ++slot) {
            auto p = ME::makeRef<CutSceneCast::Player>();
            p->id = s * 100 + slot;
            p->pos = slot == 1 ? 1 : 2;
            sides[s]->players[static_cast<std::size_t>(slot)] = p;
        }
    }
}

// Notes its set-up and camera binding, in order.
struct RecordingCutSceneScript : CutSceneScript {
    std::vector<std::string> calls;
    bool spansFrames = false;
    void Init(const CutSceneRequest& r) override {
        calls.push_back("init " + std::to_string(r.homeWon) + std::to_string(r.homeTeamScored) + " " +
                         std::to_string(r.scorerID) + " " + std::to_string(r.kickerID));
    }
    void AssignCameras(CameraBrain* brain) override { calls.push_back(brain ? "cameras" : "no cameras"); }
    bool SetUpSpansFrames() const override { return spansFrames; }
};

// A cut-scene template of `seconds`, the end signal at its end.
inline GameObject* MakeCutSceneTemplate(const std::string& name, float seconds) {
    GameObject* t = GameObject::CreateTemplate(name);
    auto asset = std::make_shared<TimelineAsset>();
    asset->name = name;
    asset->fixedDuration = seconds;
    asset->markers = {{seconds * 0.25f, "one"}, {seconds * 0.5f, "two"}, {seconds * 0.75f, "three"},
                      {seconds, "end"}};
    for (const char* track : {"Varlo Track 1", "Varlo Track 2", "Varlo Track 3", "Audio Track A"}) {
        auto tr = std::make_shared<TimelineTrack>();
        tr->name = track;
        tr->kind = std::string(track).starts_with("Audio") ? TrackKind::Audio : TrackKind::Camera;
        asset->rootTracks.push_back(tr);
    }
    auto* director = t->AddComponent<PlayableDirector>();
    director->playableAsset = asset;
    auto* receiver = t->AddComponent<SignalReceiver>();
    for (const char* s : {"end", "one", "two", "three"}) receiver->AddReaction(s, nullptr);
    t->AddComponent<RecordingCutSceneScript>();
    return t;
}

// Links (of the kind given) that load the templates made here; the trophy side and the clean-up
// are set by the test.
template <class Base = CutSceneSceneLinks>
struct TemplateLinks : Base {
    using Base::Base;
    std::map<std::string, GameObject*> templates;
    int trophyTeam = -1;
    bool cleanup = true;
    GameObject* LoadCutScene(const std::string& path) override {
        auto it = templates.find(path);
        return it == templates.end() ? nullptr : it->second;
    }
    int TrophyCutSceneTeam() const override { return trophyTeam; }
    bool CleanupEnabled() const override { return cleanup; }
    ~TemplateLinks() override {
        for (auto& [path, t] : templates) GameObject::DestroyTemplate(t);
    }
};

}  // namespace testsupport
