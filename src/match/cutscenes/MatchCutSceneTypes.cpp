/*
 * Teaches the template reader the component types that match cut-scenes use, and gives their
 * timelines a source of figure clips. Register hands over a maker for each type name; a script's
 * maker adds the component and then reads its people fields from the template's JSON. The paths
 * are copied out of the JSON at that moment but looked up later, in AfterTemplate steps, because
 * the objects they name may not exist while the template is still being read.
 */
#include "match/cutscenes/MatchCutSceneTypes.h"

#include "match/art/FigureClipJson.h"
#include "match/cutscenes/MatchCutSceneScripts.h"
#include "match/models/BuiltInPitchPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipJson.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineJson.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace MatchCutSceneTypes {

namespace {

// The object at a path of names below the script's object.
GameObject* at(GameObject& from, const std::string& path) {
    Transform* t = from.transform()->Find(path);
    // A wrong path throws from the deferred step, not while the fields are read; the message names
    // the script's object and the path.
    if (!t) throw std::runtime_error(from.name + " has no \"" + path + "\"");
    return t->gameObject();
}

// A missing key gives an empty list, while an entry that is not a string throws out of the maker.
std::vector<std::string> paths(const nlohmann::json& fields, const char* key) {
    std::vector<std::string> out;
    for (const nlohmann::json& p : fields.value(key, nlohmann::json::array())) out.push_back(p.get<std::string>());
    return out;
}

// Fills a people list once the template stands.
void people(GameObject& go, const nlohmann::json& fields, const char* key, CutScenePeople& into) {
    const std::vector<std::string> ps = paths(fields, key);
    // Without paths no step is queued, so the script's list stays as it was constructed.
    if (ps.empty()) return;
    Handle<GameObject> owner(&go);
    CutScenePeople* list = &into;
    ComponentTypes::AfterTemplate([owner, ps, list] {
        // `list` points into a component on the owner, so the owner is checked before the list is
        // touched. Objects are appended in the order of the JSON, which fixes their places: the
        // first path becomes place 0, the second place 1.
        if (!owner) return;
        for (const std::string& p : ps) list->push_back(at(*owner, p));
    });
}

// The single-object form of `people`: without the key the handle stays empty, and a path that
// finds nothing throws in the deferred step.
void one(GameObject& go, const nlohmann::json& fields, const char* key, Handle<GameObject>& into) {
    if (!fields.contains(key)) return;
    const std::string p = fields.at(key).get<std::string>();
    Handle<GameObject> owner(&go);
    Handle<GameObject>* slot = &into;
    ComponentTypes::AfterTemplate([owner, p, slot] {
        if (owner) *slot = at(*owner, p);
    });
}

template <class Script>
Script* withDirector(GameObject& go) {
    auto* script = go.AddComponent<Script>();
    Handle<GameObject> owner(&go);
    // The director may be read after the script on the same object, so it is fetched only once the
    // template is complete.
    ComponentTypes::AfterTemplate([owner, script] {
        if (owner) script->PlayableDirector = owner->GetComponent<PlayableDirector>();
    });
    return script;
}

// `fill` is a plain function pointer copied into the maker, so only a function or a lambda without
// captures can be passed. It must take exactly `Script&`.
template <class Script>
void registerScript(const char* name, void (*fill)(Script&, GameObject&, const nlohmann::json&)) {
    if (ComponentTypes::Has(name)) return;
    ComponentTypes::RegisterMaker(name, [fill](GameObject& go, const nlohmann::json& fields) -> Component* {
        Script* s = withDirector<Script>(go);
        fill(*s, go, fields);
        return s;
    });
}

void fillPostMatch(TZLPostMatchCutSceneController& s, GameObject& go, const nlohmann::json& f) {
    people(go, f, "WinningPlayers", s.WinningPlayers);
    people(go, f, "LosingPlayers", s.LosingPlayers);
    people(go, f, "Linesmen", s.Linesmen);
    one(go, f, "Referee", s.Referee);
}

// The figure clips of the data folder, else their generator's (a data
// folder without the clip files still plays the project's cut-scenes).
std::shared_ptr<const AnimationClip> figureClip(const std::string& name) {
    // The data folder is asked on every call, ahead of the cache, so a clip file there wins even
    // over a clip generated earlier.
    if (std::shared_ptr<const AnimationClip> clip = TimelineJson::ClipFromDataFolder(name)) return clip;
    static std::map<std::string, std::shared_ptr<const AnimationClip>> made;
    // The result is kept under its name whatever the load gave, null included, so each name is
    // generated at most once.
    if (auto it = made.find(name); it != made.end()) return it->second;
    for (const art::FigureClip c :
         {art::FigureClip::Idle, art::FigureClip::Jog, art::FigureClip::Run, art::FigureClip::Kick, art::FigureClip::Dive}) {
        // The clip's file name carries the extension and the requested name does not, hence the
        // ".json" added before comparing.
        if (art::ClipFileName(c) != name + ".json") continue;
        std::string error;
        std::shared_ptr<const AnimationClip> clip = LoadAnimationClip(art::ClipToJson(c), error);
        made[name] = clip;
        return clip;
    }
    // The name is neither a file of the data folder nor one of the five generated figures.
    return nullptr;
}

}  // namespace

void Register() {
    // The clip source is set on the first call only; a later Register does not replace a source
    // that was set in between.
    static const bool once = [] {
        TimelineJson::SetClipSource(figureClip);
        return true;
    }();
    (void)once;
    TimelineJson::RegisterTypes();
    // This type has no script class or director, so it goes around `registerScript` and needs its
    // own check of the name.
    if (!ComponentTypes::Has("PitchPlayerModel"))
        ComponentTypes::RegisterMaker("PitchPlayerModel", [](GameObject& go, const nlohmann::json&) -> Component* {
            // The type stands for the model's animator, which its tracks drive.
            BuiltInPitchPlayer::BuildAt(go);
            return go.GetComponent<Animator>();
        });
    registerScript<TZLIntroCutsceneController>(
        "TZLIntroCutsceneController", [](TZLIntroCutsceneController& s, GameObject& go, const nlohmann::json& f) {
            people(go, f, "HomePlayers", s.HomePlayers);
            people(go, f, "AwayPlayers", s.AwayPlayers);
            people(go, f, "Officials", s.Officials);
        });
    registerScript<PrematchLineupCutSceneController>(
        "PrematchLineupCutSceneController",
        [](PrematchLineupCutSceneController& s, GameObject& go, const nlohmann::json& f) {
            people(go, f, "HomePlayers", s.HomePlayers);
            people(go, f, "AwayPlayers", s.AwayPlayers);
            // BallPrefab is looked up below the script's object like the people, so it names an
            // object inside the template.
            one(go, f, "BallPrefab", s.BallPrefab);
        });
    registerScript<TZLGoalCelebrationCutscene>(
        "TZLGoalCelebrationCutscene", [](TZLGoalCelebrationCutscene& s, GameObject& go, const nlohmann::json& f) {
            people(go, f, "TeamThatScored", s.TeamThatScored);
            people(go, f, "TeamThatConceded", s.TeamThatConceded);
        });
    registerScript<HalfTimeCutSceneController>(
        "HalfTimeCutSceneController", [](HalfTimeCutSceneController& s, GameObject& go, const nlohmann::json& f) {
            people(go, f, "HomePlayers", s.HomePlayers);
            people(go, f, "AwayPlayers", s.AwayPlayers);
            people(go, f, "Linesmen", s.Linesmen);
            one(go, f, "Referee", s.Referee);
        });
    registerScript<TZLPostMatchCutSceneController>("TZLPostMatchCutSceneController", fillPostMatch);
    // The lambda only adapts the type: `fillPostMatch` takes the base class, and a pointer to it
    // does not convert to one taking the derived script.
    registerScript<TZLPostMatchWinLoseCutSceneController>(
        "TZLPostMatchWinLoseCutSceneController",
        [](TZLPostMatchWinLoseCutSceneController& s, GameObject& go, const nlohmann::json& f) { fillPostMatch(s, go, f); });
    registerScript<GameEntranceCutSceneController>(
        "GameEntranceCutSceneController",
        [](GameEntranceCutSceneController& s, GameObject& go, const nlohmann::json& f) {
            people(go, f, "HomePlayers", s.HomePlayers);
            people(go, f, "AwayPlayers", s.AwayPlayers);
            one(go, f, "Ball", s.Ball);
            one(go, f, "RefHand", s.RefHand);
        });
}

}  // namespace MatchCutSceneTypes
