/*
 * Reads animation clips from JSON and writes them back. File and text loading both lead to the
 * overload that takes a parsed document, which calls Parse. Parse checks each value as it builds
 * the clip and throws a Failure at the first bad one; the loader turns that into an error text and
 * a null result, so a half-built clip is not handed out. One table of property names serves both
 * directions.
 */
#include "platform/anim/ClipJson.h"

#include <cmath>
#include <fstream>
#include <sstream>

using nlohmann::json;

namespace {

struct PropertyForm {
    const char* name;
    // A group covers `size` enum values from here on. Parse adds the component's index to this
    // value, so the components of a group must stay next to each other in ClipProperty, in the
    // order the file lists them.
    ClipProperty first;
    int size;
};

// Grouped properties first, then the single components.
const PropertyForm kProperties[] = {
    {"position", ClipProperty::PositionX, 3},   {"rotation", ClipProperty::RotationX, 4},
    {"euler", ClipProperty::EulerX, 3},         {"scale", ClipProperty::ScaleX, 3},
    {"blendShape", ClipProperty::BlendShape, 1}, {"field", ClipProperty::Field, 1},
    {"float", ClipProperty::Float, 1},
    {"position.x", ClipProperty::PositionX, 1}, {"position.y", ClipProperty::PositionY, 1},
    {"position.z", ClipProperty::PositionZ, 1}, {"rotation.x", ClipProperty::RotationX, 1},
    {"rotation.y", ClipProperty::RotationY, 1}, {"rotation.z", ClipProperty::RotationZ, 1},
    {"rotation.w", ClipProperty::RotationW, 1}, {"euler.x", ClipProperty::EulerX, 1},
    {"euler.y", ClipProperty::EulerY, 1},       {"euler.z", ClipProperty::EulerZ, 1},
    {"scale.x", ClipProperty::ScaleX, 1},       {"scale.y", ClipProperty::ScaleY, 1},
    {"scale.z", ClipProperty::ScaleZ, 1},
};

const char* ComponentName(ClipProperty p) {
    // Only entries of size 1 count, so PositionX gives "position.x" and not the group name
    // "position", which starts at the same value.
    for (const PropertyForm& f : kProperties)
        if (f.size == 1 && f.first == p) return f.name;
    return "float";
}

// Thrown inside this file only. It is not a std::exception, so the loader catches it separately
// from the JSON library's errors.
struct Failure {
    std::string message;
};

[[noreturn]] void Fail(const std::string& m) { throw Failure{m}; }

float Number(const json& v, const std::string& where) {
    if (!v.is_number()) Fail(where + " is not a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) Fail(where + " is not finite");
    return static_cast<float>(d);
}

std::vector<float> Values(const json& v, int size, const std::string& where) {
    std::vector<float> out;
    // A single component may be a bare number or an array of one: 5 and [5] read the same. A group
    // needs an array of exactly its size.
    if (size == 1 && v.is_number()) {
        out.push_back(Number(v, where));
        return out;
    }
    if (!v.is_array() || static_cast<int>(v.size()) != size)
        Fail(where + " must hold " + std::to_string(size) + (size == 1 ? " number" : " numbers"));
    for (int i = 0; i < size; ++i) out.push_back(Number(v[i], where));
    return out;
}

// Keys without slopes get the curve's automatic smooth tangents.
AnimationCurve MakeCurve(const std::vector<Keyframe>& keys, const std::vector<bool>& automatic) {
    AnimationCurve c;
    for (size_t i = 0; i < keys.size(); ++i) {
        // `automatic` runs parallel to `keys`, one flag per key, so one curve can mix given slopes
        // with automatic ones.
        if (automatic[i]) c.AddKey(keys[i].time, keys[i].value);
        else c.AddKey(keys[i]);
    }
    return c;
}

std::shared_ptr<AnimationClip> Parse(const json& doc) {
    if (!doc.is_object()) Fail("a clip must be a JSON object");
    auto clip = std::make_shared<AnimationClip>();
    // Format and version may be left out, but a wrong format or a version above 1 is refused. The
    // contains() test comes first here and below because operator[] on a const json must not be
    // given a missing key.
    if (doc.contains("format") && doc["format"] != "matchday-clip") Fail("format is not \"matchday-clip\"");
    if (doc.contains("version")) {
        if (!doc["version"].is_number_integer()) Fail("version is not an integer");
        if (doc["version"].get<int>() > 1) Fail("version " + doc["version"].dump() + " is newer than this reader (1)");
    }
    if (!doc.contains("name") || !doc["name"].is_string() || doc["name"].get<std::string>().empty())
        Fail("the clip has no name");
    clip->name = doc["name"].get<std::string>();
    const std::string who = "clip \"" + clip->name + "\": ";
    // From here on the clip's name is known, so failures are caught below and thrown again with it
    // in front.
    try {
        if (doc.contains("loop")) {
            if (!doc["loop"].is_boolean()) Fail("loop is not true or false");
            clip->loop = doc["loop"].get<bool>();
        }
        // Read before the curves, whose keys are checked against it.
        bool hasLength = doc.contains("length");
        if (hasLength) {
            clip->length = Number(doc["length"], "length");
            if (clip->length < 0.0f) Fail("length is negative");
        }
        if (doc.contains("curves")) {
            const json& curves = doc["curves"];
            if (!curves.is_array()) Fail("curves is not an array");
            for (size_t ci = 0; ci < curves.size(); ++ci) {
                const json& c = curves[ci];
                const std::string at = "curve " + std::to_string(ci);
                if (!c.is_object()) Fail(at + " is not an object");
                std::string path;
                if (c.contains("path")) {
                    if (!c["path"].is_string()) Fail(at + ": path is not text");
                    path = c["path"].get<std::string>();
                }
                if (!c.contains("property") || !c["property"].is_string()) Fail(at + " has no property");
                const std::string prop = c["property"].get<std::string>();
                const PropertyForm* form = nullptr;
                for (const PropertyForm& f : kProperties)
                    if (prop == f.name) form = &f;
                if (!form) Fail(at + ": unknown property \"" + prop + "\"");
                std::string name;
                // Relies on the enum's order: properties from BlendShape on are found by name and
                // must have one, while the transform components stand before it and need none.
                bool named = form->first >= ClipProperty::BlendShape;
                if (named) {
                    if (!c.contains("name") || !c["name"].is_string() || c["name"].get<std::string>().empty())
                        Fail(at + ": a " + prop + " curve needs a name");
                    name = c["name"].get<std::string>();
                }
                if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty()) Fail(at + " has no keys");
                const json& keys = c["keys"];
                // One key list per component: a "position" key at 0.5 with [1, 2, 3] adds a key at
                // 0.5 to each of three lists, with values 1, 2 and 3.
                std::vector<std::vector<Keyframe>> comps(form->size);
                std::vector<bool> automatic;
                float lastTime = 0.0f;
                for (size_t ki = 0; ki < keys.size(); ++ki) {
                    const json& k = keys[ki];
                    const std::string kat = at + " key " + std::to_string(ki);
                    if (!k.is_object()) Fail(kat + " is not an object");
                    if (!k.contains("t")) Fail(kat + " has no time");
                    float t = Number(k["t"], kat + " time");
                    if (t < 0.0f) Fail(kat + ": time is negative");
                    // Strictly increasing: times 0, 0.5, 0.5 fail at key 2. This also makes
                    // lastTime the curve's largest time, which the length check after the loop
                    // relies on.
                    if (ki > 0 && !(t > lastTime)) Fail(kat + ": times must increase");
                    lastTime = t;
                    if (!k.contains("v")) Fail(kat + " has no value");
                    std::vector<float> v = Values(k["v"], form->size, kat + " value");
                    bool hasIn = k.contains("in"), hasOut = k.contains("out");
                    std::vector<float> in = hasIn ? Values(k["in"], form->size, kat + " in") : std::vector<float>();
                    std::vector<float> out = hasOut ? Values(k["out"], form->size, kat + " out") : std::vector<float>();
                    if (hasIn != hasOut) {
                        // One slope given: the same on both sides.
                        if (hasIn) out = in;
                        else in = out;
                    }
                    // Uses the flags as read from the file: a key with just one slope is not
                    // automatic. For an automatic key `in` and `out` are empty and must not be
                    // indexed; the zeros stored instead are ignored by MakeCurve.
                    bool autoKey = !hasIn && !hasOut;
                    automatic.push_back(autoKey);
                    for (int i = 0; i < form->size; ++i)
                        comps[i].push_back(Keyframe(t, v[i], autoKey ? 0.0f : in[i], autoKey ? 0.0f : out[i]));
                }
                // The small margin lets a key at the very end pass despite rounding; with length
                // 2, a key at 2.5 is refused.
                if (hasLength && lastTime > clip->length + 1e-6f)
                    Fail(at + ": a key lies after the clip's length");
                for (int i = 0; i < form->size; ++i) {
                    ClipCurve cc;
                    // A "float" curve is known by its name alone, so a path given in the file is
                    // dropped.
                    cc.path = named && form->first == ClipProperty::Float ? std::string() : path;
                    cc.property = static_cast<ClipProperty>(static_cast<int>(form->first) + i);
                    cc.name = name;
                    cc.curve = MakeCurve(comps[i], automatic);
                    clip->curves.push_back(std::move(cc));
                }
            }
        }
        // Has to come after all curves and before the events, whose times are checked against the
        // final length.
        if (!hasLength) clip->length = clip->LastKeyTime();
        if (doc.contains("events")) {
            const json& events = doc["events"];
            if (!events.is_array()) Fail("events is not an array");
            for (size_t ei = 0; ei < events.size(); ++ei) {
                const json& e = events[ei];
                const std::string at = "event " + std::to_string(ei);
                if (!e.is_object()) Fail(at + " is not an object");
                AnimationEvent ev;
                if (!e.contains("time")) Fail(at + " has no time");
                ev.time = Number(e["time"], at + " time");
                if (ev.time < 0.0f || ev.time > clip->length + 1e-6f) Fail(at + ": time lies outside the clip");
                if (!e.contains("function") || !e["function"].is_string() || e["function"].get<std::string>().empty())
                    Fail(at + " has no function");
                ev.functionName = e["function"].get<std::string>();
                // The three parameters are optional; one left out keeps the default of
                // AnimationEvent.
                if (e.contains("float")) ev.floatParameter = Number(e["float"], at + " float");
                if (e.contains("int")) {
                    if (!e["int"].is_number_integer()) Fail(at + ": int is not an integer");
                    ev.intParameter = e["int"].get<int>();
                }
                if (e.contains("string")) {
                    if (!e["string"].is_string()) Fail(at + ": string is not text");
                    ev.stringParameter = e["string"].get<std::string>();
                }
                clip->events.push_back(std::move(ev));
            }
            // The file may list events in any order. Stable sorting keeps events of equal time in
            // file order.
            std::stable_sort(clip->events.begin(), clip->events.end(),
                             [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
    } catch (const Failure& f) {
        // Gives messages such as: clip "run": curve 0 has no keys. Thrown from the handler, it
        // leaves Parse and is not caught here again.
        Fail(who + f.message);
    }
    return clip;
}

}  // namespace

// Returns null exactly when reading failed, with the reason in `error`; on success `error` is
// empty.
std::shared_ptr<AnimationClip> LoadAnimationClip(const json& doc, std::string& error) {
    try {
        error.clear();
        return Parse(doc);
    } catch (const Failure& f) {
        error = f.message;
    } catch (const json::exception& e) {
        // The library's own errors carry no clip name, as they pass Parse's handler by.
        error = e.what();
    }
    return nullptr;
}

std::shared_ptr<AnimationClip> LoadAnimationClip(const std::string& text, std::string& error) {
    // With exceptions turned off, bad text gives a discarded value, tested next, instead of a
    // throw.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "the clip is not valid JSON";
        return nullptr;
    }
    return LoadAnimationClip(doc, error);
}

std::shared_ptr<AnimationClip> LoadAnimationClipFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the clip file " + path;
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto clip = LoadAnimationClip(ss.str(), error);
    // Puts the path before the inner message, so the text names file, clip and place in that
    // order.
    if (!clip) error = path + ": " + error;
    return clip;
}

// Writes each curve as a single component, so a clip read from one "position" group is saved as
// position.x, position.y and position.z.
json AnimationClipToJson(const AnimationClip& clip) {
    json doc = {{"format", "matchday-clip"}, {"version", 1}, {"name", clip.name},
                {"length", clip.length}, {"loop", clip.loop}};
    json curves = json::array();
    for (const ClipCurve& c : clip.curves) {
        json jc = {{"path", c.path}, {"property", ComponentName(c.property)}};
        // The same test as in Parse, which refuses such a curve without a name.
        if (c.property >= ClipProperty::BlendShape) jc["name"] = c.name;
        json keys = json::array();
        // Both slopes are written for every key, so slopes that were automatic come back as fixed
        // numbers when the result is read again.
        for (const Keyframe& k : c.curve.keys())
            keys.push_back({{"t", k.time}, {"v", k.value}, {"in", k.inTangent}, {"out", k.outTangent}});
        jc["keys"] = std::move(keys);
        curves.push_back(std::move(jc));
    }
    doc["curves"] = std::move(curves);
    json events = json::array();
    for (const AnimationEvent& e : clip.events)
        events.push_back({{"time", e.time}, {"function", e.functionName}, {"float", e.floatParameter},
                          {"int", e.intParameter}, {"string", e.stringParameter}});
    doc["events"] = std::move(events);
    return doc;
}
