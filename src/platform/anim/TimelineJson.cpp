/*
 * Builds directors, signal receivers and virtual cameras from the JSON fields of a template. Read
 * makes the timeline asset at once, with its tracks, clips and markers, and fetches animation
 * clips by name through a replaceable source. Camera shots and bindings name other objects, so
 * each track queues a callback that looks them up when the template is complete. Malformed content
 * is reported by exceptions, both during the read and from those callbacks.
 */
#include "platform/anim/TimelineJson.h"

#include "platform/Resources.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/ClipJson.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/anim/VirtualCamera.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

#include <map>
#include <stdexcept>

namespace TimelineJson {

namespace {

// One source shared by the whole program, created on first use and starting with the data folder.
// Only SetClipSource replaces it.
ClipSource& source() {
    static ClipSource s = ClipFromDataFolder;
    return s;
}

TrackKind kindOf(const nlohmann::json& t) {
    // Without a kind, the mere presence of "children", even an empty list, makes the track a
    // group; otherwise it is an animation track.
    if (!t.contains("kind")) return t.contains("children") ? TrackKind::Group : TrackKind::Animation;
    const std::string k = t.at("kind").get<std::string>();
    if (k == "group") return TrackKind::Group;
    if (k == "animation") return TrackKind::Animation;
    if (k == "activation") return TrackKind::Activation;
    if (k == "camera") return TrackKind::Camera;
    if (k == "signal") return TrackKind::Signal;
    if (k == "audio") return TrackKind::Audio;
    throw std::runtime_error("a track's kind \"" + k + "\" is none of group, animation, activation, camera, signal, audio");
}

std::vector<SignalMarker> markersOf(const nlohmann::json& o) {
    std::vector<SignalMarker> out;
    // A marker must have both fields, since at() throws when one is missing. Markers keep the
    // order they are written in and are not sorted by time here.
    for (const nlohmann::json& m : o.value("markers", nlohmann::json::array()))
        out.push_back({m.at("time").get<float>(), m.at("signal").get<std::string>()});
    return out;
}

// The object at a path of names below `from` ("" is `from` itself).
GameObject* at(GameObject& from, const std::string& path) {
    if (path.empty()) return &from;
    Transform* t = from.transform()->Find(path);
    if (!t) throw std::runtime_error(from.name + " has no \"" + path + "\"");
    return t->gameObject();
}

// Reads a track; its bindings and camera shots are left for the end of the
// template read.
std::shared_ptr<TimelineTrack> track(GameObject& go, PlayableDirector& director, const nlohmann::json& t) {
    auto out = std::make_shared<TimelineTrack>();
    // A bare string is shorthand for an unmuted animation track with that name and no clips. It
    // queues no callback, so its binding has to be set later in code.
    if (t.is_string()) {
        out->name = t.get<std::string>();
        return out;
    }
    if (!t.is_object()) throw std::runtime_error("a track must be a name or an object");
    out->name = t.value("name", std::string());
    out->kind = kindOf(t);
    out->muted = t.value("muted", false);
    out->markers = markersOf(t);
    for (const nlohmann::json& c : t.value("clips", nlohmann::json::array())) {
        TimelineClip clip;
        clip.name = c.value("name", std::string());
        clip.start = c.value("start", 0.0f);
        clip.duration = c.value("duration", 0.0f);
        clip.easeIn = c.value("easeIn", 0.0f);
        clip.easeOut = c.value("easeOut", 0.0f);
        clip.clipIn = c.value("clipIn", 0.0f);
        clip.speed = c.value("speed", 1.0f);
        clip.sound = c.value("sound", std::string());
        clip.volume = c.value("volume", 1.0f);
        if (c.contains("clip")) {
            const std::string name = c.at("clip").get<std::string>();
            // The clip is looked up during the read, not in the callback, so the clip source must
            // be set before templates are read.
            clip.animation = FindClip(name);
            if (!clip.animation) throw std::runtime_error("no animation clip \"" + name + "\"");
        }
        out->clips.push_back(std::move(clip));
    }
    for (const nlohmann::json& c : t.value("children", nlohmann::json::array()))
        out->children.push_back(track(go, director, c));
    // Followed once the template stands: the objects a path names may be
    // read after this component.
    const TimelineTrack* raw = out.get();
    // Holds one entry per clip, empty when the clip names no camera, so that index i here matches
    // `out->clips[i]` in the callback. Skipping clips without a camera would shift the shots onto
    // the wrong clips.
    std::vector<std::string> cameras;
    for (const nlohmann::json& c : t.value("clips", nlohmann::json::array()))
        cameras.push_back(c.value("camera", std::string()));
    // Kept apart from the path because an empty path is meaningful: "binding": "" binds the
    // director's own object, while no "binding" at all leaves the track unbound.
    const bool bound = t.contains("binding");
    const std::string binding = t.value("binding", std::string());
    Handle<GameObject> owner(&go);
    Handle<PlayableDirector> dir(&director);
    // The object and the director are held by handles, as either may be gone when the callback
    // runs. Capturing `out` keeps the track alive, and with it `raw`, the key under which the
    // director stores the binding.
    ComponentTypes::AfterTemplate([owner, dir, raw, out, cameras, bound, binding] {
        if (!owner || !dir) return;
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            if (cameras[i].empty()) continue;
            auto* camera = at(*owner, cameras[i])->GetComponent<VirtualCamera>();
            if (!camera) throw std::runtime_error("\"" + cameras[i] + "\" has no virtual camera");
            out->clips[i].camera = camera;
        }
        if (!bound) return;
        GameObject* target = at(*owner, binding);
        switch (raw->kind) {
            case TrackKind::Animation:
                // An Animator takes precedence when the object has both components; ClipAnimation
                // is only the fallback.
                if (auto* a = target->GetComponent<Animator>()) dir->SetGenericBinding(raw, a);
                else if (auto* c = target->GetComponent<ClipAnimation>()) dir->SetGenericBinding(raw, c);
                else throw std::runtime_error("\"" + binding + "\" has no animator for the track " + raw->name);
                return;
            case TrackKind::Activation: dir->SetGenericBinding(raw, target); return;
            case TrackKind::Signal:
                if (auto* r = target->GetComponent<SignalReceiver>()) dir->SetGenericBinding(raw, r);
                else throw std::runtime_error("\"" + binding + "\" has no signal receiver for the track " + raw->name);
                return;
            // Group, camera and audio tracks get no binding from here, though their path was still
            // looked up above and throws if it leads nowhere. A camera track's brain must
            // therefore be bound in code.
            default: return;
        }
    });
    return out;
}

}  // namespace

// Returns null for a name that is not plain and for a file that fails to load; the error text is
// dropped, and FindClip's caller in `track` reports the missing name. Only successes are kept, so
// a failed file is tried again on the next request, while a loaded one is not read again even if
// it changes on disk.
std::shared_ptr<const AnimationClip> ClipFromDataFolder(const std::string& name) {
    // Kept by file, so that another data folder reads its own.
    static std::map<std::string, std::shared_ptr<const AnimationClip>> kept;
    if (!Resources::IsPlainName(name)) return nullptr;
    const std::string path = (Resources::DataFolder() / "animation" / (name + ".json")).string();
    if (auto it = kept.find(path); it != kept.end()) return it->second;
    std::string error;
    std::shared_ptr<const AnimationClip> clip = LoadAnimationClipFile(path, error);
    if (clip) kept[path] = clip;
    return clip;
}

// An empty source restores the data folder. Timelines already read keep the clips they hold.
void SetClipSource(ClipSource s) { source() = s ? std::move(s) : ClipSource(ClipFromDataFolder); }

std::shared_ptr<const AnimationClip> FindClip(const std::string& name) { return source()(name); }

void Read(GameObject& go, PlayableDirector& director, const nlohmann::json& fields) {
    auto asset = std::make_shared<TimelineAsset>();
    asset->name = go.name;
    // The default of 1 is itself a fixed length, so a timeline without "duration" lasts one second
    // whatever its clips. A negative value asks for the derived length: with -1, a single clip
    // starting at 2 and lasting 3 gives 5.
    asset->fixedDuration = fields.value("duration", 1.0f);
    asset->markers = markersOf(fields);
    for (const nlohmann::json& t : fields.value("tracks", nlohmann::json::array()))
        asset->rootTracks.push_back(track(go, director, t));
    // Assigned only after all tracks are read, so a track that throws leaves the director's former
    // asset in place.
    director.playableAsset = asset;
    // Directors read from a template wait to be played unless told otherwise, unlike the
    // component's own default of true.
    director.playOnAwake = fields.value("playOnAwake", false);
    const std::string wrap = fields.value("wrap", std::string("none"));
    if (wrap == "hold") director.extrapolationMode = PlayableDirector::WrapMode::Hold;
    else if (wrap == "loop") director.extrapolationMode = PlayableDirector::WrapMode::Loop;
    else if (wrap == "none") director.extrapolationMode = PlayableDirector::WrapMode::None;
    else throw std::runtime_error("a director's wrap \"" + wrap + "\" is none of none, hold, loop");
}

// Each name is registered only if it is still free, so repeated calls do no harm and a maker
// registered earlier under that name stays in use.
void RegisterTypes() {
    if (!ComponentTypes::Has("PlayableDirector"))
        ComponentTypes::RegisterMaker("PlayableDirector", [](GameObject& go, const nlohmann::json& fields) -> Component* {
            auto* director = go.AddComponent<PlayableDirector>();
            Read(go, *director, fields);
            return director;
        });
    if (!ComponentTypes::Has("SignalReceiver"))
        ComponentTypes::RegisterMaker("SignalReceiver", [](GameObject& go, const nlohmann::json& fields) -> Component* {
            auto* receiver = go.AddComponent<SignalReceiver>();
            // The owner gives each reaction its response by index.
            for (const nlohmann::json& r : fields.value("reactions", nlohmann::json::array()))
                receiver->AddReaction(r.get<std::string>(), [] {});
            return receiver;
        });
    if (!ComponentTypes::Has("VirtualCamera"))
        ComponentTypes::RegisterMaker("VirtualCamera", [](GameObject& go, const nlohmann::json& fields) -> Component* {
            auto* camera = go.AddComponent<VirtualCamera>();
            // The component's own value serves as the default, so an absent field leaves it as
            // constructed.
            camera->fieldOfView = fields.value("fieldOfView", camera->fieldOfView);
            camera->nearClipPlane = fields.value("nearClipPlane", camera->nearClipPlane);
            camera->priority = fields.value("priority", camera->priority);
            return camera;
        });
}

}  // namespace TimelineJson
