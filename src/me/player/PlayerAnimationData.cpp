/*
 * Turns a JSON clip table into a read-only lookup of clip lengths, ball-contact times and keeper
 * dive times. Loading runs from file to text to parsed document and throws at the first fault it
 * finds, so a caller gets a complete table or none. Lookups go from an engine id through a fixed
 * id table to a clip index, and from there to the record. The table in force comes from a
 * thread-local pointer, which is filled on first use from a default shared by the process and
 * guarded by a mutex.
 */
#include "me/player/PlayerAnimationData.h"

#include "me/setup/EngineHooks.h"
#include "platform/Quaternion.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

using AnimationName = PlayerAnimationData::AnimationName;

// One value per thread, so lookups on different threads do not overwrite each other's result.
thread_local AnimationName PlayerAnimationData::lookedUpName = AnimationName::Unknown;

namespace {

// Element n must name enumerator n, because the loader casts a position in this list to an
// AnimationName. A list shorter than CLIP_COUNT still compiles but ends in null pointers, which
// the loader's string comparison cannot take, so the names, the enum and the count have to change
// together.
constexpr std::array<const char*, PlayerAnimationData::CLIP_COUNT> kNames = {
    "Shoot", "Volley", "Foot_Control", "Pass_Short", "Pass_Long", "Throw_In", "Standing_Tackle", "Slide_Tackle",
    "Jump_Header", "Knee_Control", "Waist_Control", "Chest_Control", "Pass_Flat", "Ball_Set_Stop", "Chop",
    "LaCroqueta", "CrossBodyDrag", "SingleFeint", "DoubleFeint", "High_Block", "Overhead_Kick",
    "Standing_Header", "Goalkeeper_Punch", "Pass_Curl", "Pass_Cut", "Pass_Slice", "Pass_Straight",
    "Pass_Sidefoot", "Kick_Followthrough", "Tackle_Reaction", "GK_Jump_Catch", "GK_Chest_Catch", "GK_Scoop",
    "Place_Ball", "Touch_Side_Heel", "DribbleRight", "DribbleLeft", "Dribble", "Dribble2", "ControlHighKick",
    "ControlDropCush", "ControlCushPass", "FoulFallRoll", "FoulFallKnees", "FoulFallKneesProtest",
    "TackleBarge", "FoulDenyAngry", "FoulDeny", "ShootHeader", "ThrowInShort", "ThrowInLong",
    "ThrowInHoldBall", "ThrowInFindSpace", "ThrowInDummyFwd", "ThrowInDummyDummy45Deg", "ThrowInDummyRunUp",
    "ThrowInDummyShort45Deg", "ControlChest90Deg", "ControlChestFwd", "ControlHeadFwd",
    "ControlInsideFootMid90Deg", "ControlInsideFootMidFwd", "ControlKneeFwd", "ControlOutsideFootLow90Deg",
    "ControlKnee90Deg", "ControlToeTip90Deg", "ControlFootLacesFwd", "ControlRunningHead90Deg",
    "ControlRunningHeadDown90Deg", "ControlInsideFootLowFwd", "ControlInsideFootLow90Deg", "ControlHead90Deg",
    "Turn180", "DribbleRight45", "DribbleLeft45", "DribbleRight135", "DribbleLeft135", "ControlRunningKneeFwd",
    "ControlRunningOutsideFootLow90Deg", "RunningPass45", "ControlRunningKnee90Deg", "ControlChestBackward",
    "ControlRunningChestFwd", "ControlRunningChest90Deg", "JumpingHeader", "RunningPass", "Elastico",
    "Roulette", "DefenceSingleFeint", "PassStraight",
};

// Engine id 0..105 -> clip index (-1: no clip).
constexpr std::array<std::int8_t, 106> kIdToClip = {
    4,  3,  23, 24, 25, 26, 27, 2,  13, 9,  10, 11, 0,  28, 1,  20,  // 0-15
    -1, -1,                                                          // 16-17
    21, 8,  7,  6,  29, 5,                                           // 18-23
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,      // 24-38
    14, 15, 16, 17, 18, 19, 30, 31, 32, 22, 33, 34, 35, 36, 37, 38,  // 39-54
    39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54,  // 55-70
    55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70,  // 71-86
    71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86,  // 87-102
    87, 88, 89,                                                      // 103-105
};

// Empty until the thread installs a table or first asks for the default; from then on it shares
// ownership and keeps that table alive.
thread_local std::shared_ptr<const PlayerAnimationData> threadTable;

// Being noreturn, it lets the readers below use a value straight after the check that guards it.
[[noreturn]] void fail(const std::string& source, const std::string& what) {
    throw std::runtime_error("PlayerAnimationData: " + source + ": " + what);
}

// Finiteness is tested after narrowing: 1e300 is a finite double but becomes infinite as a float,
// and is refused.
float finiteFloat(const nlohmann::json& j, const char* key, const std::string& source, const std::string& where) {
    if (!j.contains(key) || !j.at(key).is_number()) fail(source, where + " needs a number \"" + key + "\"");
    double d = j.at(key).get<double>();
    float f = static_cast<float>(d);
    if (!std::isfinite(f)) fail(source, where + " has a non-finite \"" + key + "\"");
    return f;
}

// The key is appended to the location, so a fault in a component reads like: clip
// "Shoot".contactPoint.contactPos needs a number "x".
Vector3 readVector(const nlohmann::json& j, const char* key, const std::string& source, const std::string& where) {
    if (!j.contains(key) || !j.at(key).is_object()) fail(source, where + " needs an object \"" + key + "\"");
    const auto& v = j.at(key);
    std::string w = where + "." + key;
    return {finiteFloat(v, "x", source, w), finiteFloat(v, "y", source, w), finiteFloat(v, "z", source, w)};
}

// Reads both axes first and then holds the rows of times against their sizes. GetDiveTime indexes
// the grid without bounds checks and relies on the shape enforced here.
PlayerAnimationData::KeeperDiveLength readDiveGrid(const nlohmann::json& doc, const char* key,
                                                   const std::string& source) {
    PlayerAnimationData::KeeperDiveLength grid;
    if (!doc.contains(key) || !doc.at(key).is_object()) fail(source, std::string("needs an object \"") + key + "\"");
    const auto& g = doc.at(key);
    auto axis = [&](const char* name) {
        std::vector<float> out;
        if (!g.contains(name) || !g.at(name).is_array() || g.at(name).empty())
            fail(source, std::string(key) + " needs a non-empty array \"" + name + "\"");
        for (const auto& e : g.at(name)) {
            if (!e.is_number()) fail(source, std::string(key) + "." + name + " holds a non-number");
            float f = static_cast<float>(e.get<double>());
            // Strict ascent keeps the divisor in GetDiveTime above zero. The comparison uses the
            // narrowed floats, so two values that differ only as doubles count as equal and are
            // refused.
            if (!std::isfinite(f) || (!out.empty() && f <= out.back()))
                fail(source, std::string(key) + "." + name + " must be finite and strictly ascending");
            out.push_back(f);
        }
        return out;
    };
    grid.xs = axis("x");
    grid.ys = axis("y");
    // Rows run over y and columns over x: three x values and two y values need two rows of three
    // times.
    if (!g.contains("times") || !g.at("times").is_array() || g.at("times").size() != grid.ys.size())
        fail(source, std::string(key) + ".times needs one row per y value");
    for (const auto& row : g.at("times")) {
        if (!row.is_array() || row.size() != grid.xs.size())
            fail(source, std::string(key) + ".times needs one value per x value in every row");
        std::vector<float> r;
        for (const auto& e : row) {
            if (!e.is_number()) fail(source, std::string(key) + ".times holds a non-number");
            float f = static_cast<float>(e.get<double>());
            if (!std::isfinite(f) || f < 0.0f)
                fail(source, std::string(key) + ".times must be finite and not negative");
            r.push_back(f);
        }
        grid.times.push_back(std::move(r));
    }
    return grid;
}

}  // namespace

// Picks the pair of keys around the time and blends their values and slopes; an empty curve gives
// 0.
float PlayerAnimationData::AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Time now lies strictly between the first and last key, so the search ends at the last key at
    // the latest and index i - 1 is valid.
    std::size_t i = 1;
    while (keys[i].time < time) ++i;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    const float dt = b.time - a.time;
    // Keeps the division below from a zero or negative span if a curve was filled by hand with
    // keys out of order.
    if (dt <= 0.0f) return b.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights: h00 and h01 carry the values, h10 and h11 the slopes. Slopes are per unit
    // of curve time, hence the factor dt. On the default curve at 0.1, s is 0.5 between keys at 0
    // and 0.2, h01 is 0.5 and the result is 0.5.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// Rises from 0 to 1 by time 0.2, holds 1 until 0.8 and falls back to 0 at 1. The zero tangents
// make both ramps ease in and out, and keep the middle flat.
PlayerAnimationData::AnimationCurve PlayerAnimationData::DefaultBlendCurve() {
    return AnimationCurve{{{0.0f, 0.0f, 0.0f, 0.0f}, {0.2f, 1.0f, 0.0f, 0.0f}, {0.8f, 1.0f, 0.0f, 0.0f},
                           {1.0f, 0.0f, 0.0f, 0.0f}}};
}

// A clip of 1.5 s at speed 2 plays for 0.75 s. The speed test keeps a zero speed out of the
// division.
float PlayerAnimationData::ClipData::PlayingLength() const {
    if (!clipReference || playBackSpeed <= 0.0f) return 0.0f;
    return clipReference->length / playBackSpeed;
}

// Finds the cell and the fraction within it on each axis, interpolates along x on the cell's two
// rows, then along y between the results. With xs {0, 2}, ys {0, 1} and times {{0.4, 0.8}, {0.6,
// 1.0}}, the point (1, 0.5) gives 0.6 and 0.8 on the rows and 0.7 in the end.
float PlayerAnimationData::KeeperDiveLength::GetDiveTime(float x, float y) const {
    if (xs.empty() || ys.empty()) return 0.0f;
    auto locate = [](const std::vector<float>& axis, float v, std::size_t& i, float& f) {
        if (axis.size() == 1 || v <= axis.front()) { i = 0; f = 0.0f; return; }
        // The upper edge is expressed as the last cell with fraction 1, not as the last index, so
        // that i + 1 stays within the axis.
        if (v >= axis.back()) { i = axis.size() - 2; f = 1.0f; return; }
        i = 0;
        while (axis[i + 1] < v) ++i;
        f = (v - axis[i]) / (axis[i + 1] - axis[i]);
    };
    std::size_t ix = 0, iy = 0;
    float fx = 0.0f, fy = 0.0f;
    locate(xs, x, ix, fx);
    locate(ys, y, iy, fy);
    // An axis with a single point has no next one; using the same index twice makes the time
    // constant along that axis.
    const std::size_t ix1 = xs.size() == 1 ? ix : ix + 1;
    const std::size_t iy1 = ys.size() == 1 ? iy : iy + 1;
    const float low = times[iy][ix] + (times[iy][ix1] - times[iy][ix]) * fx;
    const float high = times[iy1][ix] + (times[iy1][ix1] - times[iy1][ix]) * fx;
    return low + (high - low) * fy;
}

AnimationName PlayerAnimationData::GetNameFromAnimationType(ME::PlayerAnimation animationID) {
    // Through the unsigned cast a negative id becomes a very large number, so the one comparison
    // below rejects ids beyond both ends.
    const auto id = static_cast<std::uint32_t>(static_cast<std::int32_t>(animationID));
    if (id >= kIdToClip.size()) return AnimationName::Unknown;
    // A -1 in the table casts directly to Unknown, which has that value.
    return static_cast<AnimationName>(kIdToClip[id]);
}

// Engine id 12, for example, maps to clip index 0, Shoot. The pointer refers into this table and
// must not outlive it.
const PlayerAnimationData::ClipData* PlayerAnimationData::GetClipDataReference(ME::PlayerAnimation animationID) const {
    const AnimationName name = GetNameFromAnimationType(animationID);
    // Stored before the checks, so a failed lookup leaves Unknown here instead of the previous
    // clip.
    lookedUpName = name;
    if (name == AnimationName::Unknown) return nullptr;
    const auto index = static_cast<std::size_t>(name);
    // A table that did not come from the loader may hold fewer records, or none.
    if (index >= clipStorage.clipArray.size()) return nullptr;
    return &clipStorage.clipArray[index];
}

float PlayerAnimationData::GetClipContactPointTime(ME::PlayerAnimation animationID, bool scaled) const {
    const ClipData* clip = GetClipDataReference(animationID);
    if (!clip) return 0.0f;
    // The contact time is a fraction of the clip. For 0.4 at speed 2 and a length of 1.5 s, the
    // unscaled result is 0.2 and the scaled one 0.3 s.
    float t = clip->contactPoint.contactTime / clip->playBackSpeed;
    if (scaled) t *= clip->clipReference ? clip->clipReference->length : 0.0f;
    return t;
}

Vector3 PlayerAnimationData::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    return pivot + Quaternion::Euler(angles.x, angles.y, angles.z) * (point - pivot);
}

const char* PlayerAnimationData::NameOf(AnimationName name) {
    const auto i = static_cast<std::int32_t>(name);
    if (i < 0 || i >= CLIP_COUNT) return "Unknown";
    return kNames[static_cast<std::size_t>(i)];
}

// Unsigned arithmetic gives the multiplication a defined wrap-around. Clearing the top bit keeps
// the result non-negative, so no hash equals the -1 of a record that has none.
std::int32_t PlayerAnimationData::ClipHash(std::string_view clipName) {
    std::uint32_t h = 2166136261u;  // FNV-1a: the same on every platform
    // Plain char may be signed, which would make bytes above 127 hash differently from one
    // platform to another.
    for (unsigned char c : clipName) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h & 0x7FFFFFFFu);
}

// Accepts the clips in any order but requires each one exactly once. The durations and the two
// keeper grids follow once all clips are in place.
std::shared_ptr<const PlayerAnimationData> PlayerAnimationData::LoadFromJson(std::string_view json,
                                                                             const std::string& source) {
    nlohmann::json doc;
    try {
        // The library's exception is turned into the same runtime_error as the other faults, with
        // the source named.
        doc = nlohmann::json::parse(json.begin(), json.end());
    } catch (const nlohmann::json::exception& e) {
        fail(source, std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object() || !doc.contains("allClips") || !doc.at("allClips").is_array())
        fail(source, "needs an object with an array \"allClips\"");

    auto table = std::make_shared<PlayerAnimationData>();
    auto& clips = table->clipStorage.clipArray;
    // Sized up front so that each record can go straight to its enum index.
    clips.resize(CLIP_COUNT);
    std::array<bool, CLIP_COUNT> seen{};

    for (const auto& c : doc.at("allClips")) {
        if (!c.is_object() || !c.contains("animName") || !c.at("animName").is_string())
            fail(source, "every clip needs a text \"animName\"");
        const std::string name = c.at("animName").get<std::string>();
        int index = -1;
        for (int i = 0; i < CLIP_COUNT; ++i)
            if (name == kNames[static_cast<std::size_t>(i)]) index = i;
        if (index < 0) fail(source, "unknown clip \"" + name + "\"");
        if (seen[static_cast<std::size_t>(index)]) fail(source, "clip \"" + name + "\" appears twice");
        seen[static_cast<std::size_t>(index)] = true;

        ClipData clip;
        const std::string where = "clip \"" + name + "\"";
        if (!c.contains("clipReference") || !c.at("clipReference").is_object())
            fail(source, where + " needs an object \"clipReference\"");
        const auto& ref = c.at("clipReference");
        AnimationClip ac;
        // The clip's own name is optional and falls back to animName. It feeds the hash, so
        // renaming the clip reference changes clipHash even when animName stays.
        ac.name = ref.contains("name") && ref.at("name").is_string() ? ref.at("name").get<std::string>() : name;
        ac.length = finiteFloat(ref, "length", source, where + ".clipReference");
        if (ac.length <= 0.0f) fail(source, where + " needs a positive length");
        // Must come before the move below, which leaves the name in an unspecified state.
        clip.clipHash = ClipHash(ac.name);
        clip.clipReference = std::move(ac);
        clip.animName = static_cast<AnimationName>(index);

        if (!c.contains("makesContact") || !c.at("makesContact").is_boolean())
            fail(source, where + " needs a flag \"makesContact\"");
        clip.makesContact = c.at("makesContact").get<bool>();
        if (!c.contains("contactPoint") || !c.at("contactPoint").is_object())
            fail(source, where + " needs an object \"contactPoint\"");
        const auto& cp = c.at("contactPoint");
        clip.contactPoint.contactPos = readVector(cp, "contactPos", source, where + ".contactPoint");
        clip.contactPoint.contactRot = readVector(cp, "contactRot", source, where + ".contactPoint");
        clip.contactPoint.contactTime = finiteFloat(cp, "contactTime", source, where + ".contactPoint");
        if (clip.contactPoint.contactTime < 0.0f || clip.contactPoint.contactTime > 1.0f)
            fail(source, where + " needs a contact time from 0 to 1");

        clip.maxLayerWeight = c.contains("maxLayerWeight") ? finiteFloat(c, "maxLayerWeight", source, where) : 1.0f;
        clip.playBackSpeed = c.contains("playBackSpeed") ? finiteFloat(c, "playBackSpeed", source, where) : 1.0f;
        if (clip.playBackSpeed <= 0.0f) fail(source, where + " needs a positive playback speed");

        // Without this entry the record keeps the default curve from its member initializer.
        if (c.contains("blendCurve")) {
            const auto& bc = c.at("blendCurve");
            if (!bc.is_array() || bc.empty()) fail(source, where + " needs a non-empty key list as \"blendCurve\"");
            // The default keys must go first: the last of them is at time 1, so a file key at time
            // 0 would fail the ascending check.
            clip.blendCurve.keys.clear();
            for (const auto& k : bc) {
                if (!k.is_array() || k.size() != 4) fail(source, where + " blend keys are [time, value, in, out]");
                Keyframe key;
                // The order fixes the meaning of the four numbers: [0.2, 1, 0, 0] is value 1 at
                // time 0.2 with flat tangents.
                float* parts[4] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
                for (std::size_t i = 0; i < 4; ++i) {
                    if (!k[i].is_number()) fail(source, where + " blend keys hold numbers only");
                    *parts[i] = static_cast<float>(k[i].get<double>());
                    if (!std::isfinite(*parts[i])) fail(source, where + " blend keys must be finite");
                }
                // Equal times are refused too, which leaves a positive span between neighbouring
                // keys for Evaluate.
                if (!clip.blendCurve.keys.empty() && key.time <= clip.blendCurve.keys.back().time)
                    fail(source, where + " blend keys must be in ascending time");
                clip.blendCurve.keys.push_back(key);
            }
        }
        clips[static_cast<std::size_t>(index)] = std::move(clip);
    }
    // Names the first absent clip. Without this check its slot would stay a default record with no
    // clip and a playing time of 0.
    for (int i = 0; i < CLIP_COUNT; ++i)
        if (!seen[static_cast<std::size_t>(i)])
            fail(source, std::string("clip \"") + kNames[static_cast<std::size_t>(i)] + "\" is missing");

    // Runs after every slot is filled, so durations share the index order of the clips.
    table->animationDurations.durations.reserve(CLIP_COUNT);
    for (const auto& clip : clips) table->animationDurations.durations.push_back(clip.PlayingLength());
    table->keeperDiveLength = readDiveGrid(doc, "keeperDiveLength", source);
    table->keeperGetUpLength = readDiveGrid(doc, "keeperGetUpLength", source);
    return table;
}

std::shared_ptr<const PlayerAnimationData> PlayerAnimationData::LoadFromFile(const std::string& path) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return LoadFromJson(text.str(), path);
}

std::string PlayerAnimationData::DataFolder() { return ME::EngineHooks::current().DataFolder(); }

// The thread's own pointer is tested before the lock, so only a thread without a table pays for
// the mutex. The returned reference holds as long as something still owns that table.
const PlayerAnimationData& PlayerAnimationData::instance() {
    if (threadTable) return *threadTable;
    // Read once per process; a failed read is retried by the next caller.
    static std::mutex lock;
    static std::shared_ptr<const PlayerAnimationData> defaultTable;
    // Held during the file read, so threads that arrive together wait for one load instead of each
    // reading the file.
    std::lock_guard<std::mutex> guard(lock);
    if (!defaultTable) {
        const std::string path = DataFolder() + "/" + kClipFileName;
        // Probed here so that the error can say which folder is expected; LoadFromFile would
        // report only that the path cannot be opened.
        if (!std::ifstream(path))
            fail(path, "cannot be opened; the engine hooks' data folder (\"data\" under the working directory "
                       "when none is given) must hold it");
        defaultTable = LoadFromFile(path);
    }
    // From here on this thread keeps the default and skips the lock until another table is
    // installed.
    threadTable = defaultTable;
    return *threadTable;
}

// Drops this thread's share in its former table, which may destroy it, so references taken earlier
// from instance() should not be used afterwards. Other threads keep theirs.
void PlayerAnimationData::SetThreadInstance(std::shared_ptr<const PlayerAnimationData> table) {
    threadTable = std::move(table);
}
