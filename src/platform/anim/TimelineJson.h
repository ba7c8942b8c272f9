#pragma once
// Timelines and their scene parts read from templates: the component types
// "PlayableDirector" (its timeline and the bindings of its tracks),
// "SignalReceiver" (its reactions, by signal name, with no response until
// an owner gives one) and "VirtualCamera" (its lens and priority). A
// director's fields:
//   "duration" (seconds; a fixed length, default 1), "playOnAwake" (false),
//   "wrap" ("none", "hold" or "loop"),
//   "markers": [ {"time", "signal"} ]   the timeline's own, to the director's
//                                       object's receiver
//   "tracks": [ a name (an animation track with nothing bound, the older
//               form), or {"name", "kind", "muted", "binding", "clips",
//               "markers", "children"} ]
// where "kind" is "group", "animation", "activation", "camera", "signal" or
// "audio" (an object without one is a group when it has children, else an
// animation track), "binding" is the path of names from the director's
// object to the object the track drives ("" the object itself): the
// animator (else the clip-animation component) there for an animation
// track, the object for an activation track, its signal receiver for a
// signal track. A clip is {"name", "start", "duration", "easeIn",
// "easeOut"} and, by kind, "clip" (an animation clip's name, found through
// the clip source), "clipIn", "speed"; "camera" (the path of an object with
// a virtual camera); "sound" (the sound's name for the audio side),
// "volume". Paths are followed once the whole template stands; one that
// leads nowhere, or an unknown clip, makes the template fail to read.
#include "platform/anim/AnimationClip.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

class GameObject;
class PlayableDirector;

namespace TimelineJson {

// Animation clips by name; by default the clip files "animation/<name>.json"
// of the data folder, each read once and kept.
using ClipSource = std::function<std::shared_ptr<const AnimationClip>(const std::string& name)>;
// A null source puts the default back.
void SetClipSource(ClipSource source);
std::shared_ptr<const AnimationClip> ClipFromDataFolder(const std::string& name);
std::shared_ptr<const AnimationClip> FindClip(const std::string& name);

// Fills the director on `go` from its fields (throws on a wrong form).
void Read(GameObject& go, PlayableDirector& director, const nlohmann::json& fields);

// Registers the three component types, each unless registered already.
void RegisterTypes();

}  // namespace TimelineJson
