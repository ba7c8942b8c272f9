/*
 * Does the arithmetic on sampled poses and writes the outcome to a target. Poses combine in two
 * ways: BlendTowards moves one pose towards another, and PoseMixer repeats that to build a running
 * weighted mean, while DifferenceFrom turns a pose into an offset that AddScaled puts on top of a
 * pose. The last two must stay inverse to each other, in operation and in order. The has-flags are
 * carried through each operation, so a channel that no pose brought in stays absent and ApplyPose
 * leaves it alone on the target.
 */
#include "platform/anim/Pose.h"

#include "platform/anim/RotationMath.h"

namespace {

using Values = std::map<std::string, float>;

// Named values (blend shapes, fields, floats): a value only `src` has is
// taken whole.
void BlendValues(Values& dst, const Values& src, float w) {
    // Names that only `dst` has keep their value; they do not fade towards zero. A shape at 20
    // blended towards 60 with w = 0.25 becomes 30.
    for (const auto& [name, v] : src) {
        auto it = dst.find(name);
        if (it == dst.end()) dst.emplace(name, v);
        else it->second += (v - it->second) * w;
    }
}

void AddValues(Values& dst, const Values& src, float w) {
    // operator[] starts a missing name at 0, so the offset of a value this pose lacks becomes its
    // whole value.
    for (const auto& [name, v] : src) dst[name] += v * w;
}

Values ValuesFrom(const Values& now, const Values* reference) {
    Values d;
    for (const auto& [name, v] : now) {
        // A name the reference lacks is measured from 0 and keeps its full value, whereas
        // DifferenceFrom gives a position, rotation or scale without a reference no offset at all.
        float ref = 0.0f;
        if (reference) {
            auto r = reference->find(name);
            if (r != reference->end()) ref = r->second;
        }
        d[name] = v - ref;
    }
    return d;
}

}  // namespace

void Pose::BlendTowards(const Pose& other, float w) {
    for (const auto& [path, ob] : other.bones) {
        auto it = bones.find(path);
        if (it == bones.end()) {
            bones.emplace(path, ob);
            continue;
        }
        BonePose& b = it->second;
        if (ob.hasPosition) {
            b.position = b.hasPosition ? Vector3::LerpUnclamped(b.position, ob.position, w) : ob.position;
            b.hasPosition = true;
        }
        if (ob.hasRotation) {
            b.rotation = b.hasRotation ? anim::Nlerp(b.rotation, ob.rotation, w) : ob.rotation;
            b.hasRotation = true;
        }
        if (ob.hasScale) {
            b.scale = b.hasScale ? Vector3::LerpUnclamped(b.scale, ob.scale, w) : ob.scale;
            b.hasScale = true;
        }
        BlendValues(b.blendShapes, ob.blendShapes, w);
        BlendValues(b.fields, ob.fields, w);
    }
    BlendValues(floats, other.floats, w);
}

void Pose::AddScaled(const Pose& other, float w) {
    for (const auto& [path, ob] : other.bones) {
        BonePose& b = bones[path];
        if (ob.hasPosition) {
            b.position += ob.position * w;
            b.hasPosition = true;
        }
        if (ob.hasRotation) {
            // The offset goes on the right to match DifferenceFrom: reference *
            // (inverse(reference) * pose) gives the pose back at w = 1. Swapping the factors would
            // turn the bone about the wrong axes.
            b.rotation = (b.rotation * anim::Nlerp(Quaternion::identity(), ob.rotation, w)).normalized();
            b.hasRotation = true;
        }
        if (ob.hasScale) {
            // Scales the distance from one, not the factor itself: an offset of 1.5 at w = 0.5
            // multiplies by 1.25, and w = 0 changes nothing.
            Vector3 f = Vector3::one() + (ob.scale - Vector3::one()) * w;
            b.scale = {b.scale.x * f.x, b.scale.y * f.y, b.scale.z * f.z};
            b.hasScale = true;
        }
        AddValues(b.blendShapes, ob.blendShapes, w);
        AddValues(b.fields, ob.fields, w);
    }
    AddValues(floats, other.floats, w);
}

Pose Pose::DifferenceFrom(const Pose& reference) const {
    Pose d;
    for (const auto& [path, b] : bones) {
        auto r = reference.bones.find(path);
        const BonePose* rb = r == reference.bones.end() ? nullptr : &r->second;
        BonePose& o = d.bones[path];
        if (b.hasPosition) {
            o.position = rb && rb->hasPosition ? b.position - rb->position : Vector3::zero();
            o.hasPosition = true;
        }
        if (b.hasRotation) {
            o.rotation = rb && rb->hasRotation ? (rb->rotation.inverse() * b.rotation).normalized()
                                               : Quaternion::identity();
            o.hasRotation = true;
        }
        if (b.hasScale) {
            // Without a reference scale the base is the pose's own, so the quotient is 1. A zero
            // component in the base also yields 1 instead of a division by zero.
            Vector3 base = rb && rb->hasScale ? rb->scale : b.scale;
            auto div = [](float a, float c) { return c != 0.0f ? a / c : 1.0f; };
            o.scale = {div(b.scale.x, base.x), div(b.scale.y, base.y), div(b.scale.z, base.z)};
            o.hasScale = true;
        }
        o.blendShapes = ValuesFrom(b.blendShapes, rb ? &rb->blendShapes : nullptr);
        o.fields = ValuesFrom(b.fields, rb ? &rb->fields : nullptr);
    }
    d.floats = ValuesFrom(floats, &reference.floats);
    return d;
}

std::string Pose::MirrorPath(const std::string& path) {
    static const std::pair<const char*, const char*> kSides[] = {
        {"left", "right"}, {"Left", "Right"}, {"right", "left"}, {"Right", "Left"}};
    std::string out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        // The first side word in the part, wherever it stands ("mixLeftArm").
        size_t best = std::string::npos;
        const std::pair<const char*, const char*>* which = nullptr;
        // The table holds both directions, so the replacement waits until the leftmost match is
        // known and is made once per part; otherwise a "left" just turned into "right" could be
        // turned back. "mixLeftArm/hand" becomes "mixRightArm/hand".
        for (const auto& s : kSides) {
            size_t at = part.find(s.first);
            if (at != std::string::npos && (best == std::string::npos || at < best)) {
                best = at;
                which = &s;
            }
        }
        if (which) part.replace(best, std::char_traits<char>::length(which->first), which->second);
        out += part;
        if (end == path.size()) break;
        out += '/';
        start = end + 1;
    }
    return out;
}

Pose Pose::Mirrored() const {
    Pose m;
    m.floats = floats;
    for (const auto& [path, b] : bones) {
        BonePose o = b;
        o.position.x = -b.position.x;
        // Reflecting in x = 0 keeps the turn about x and reverses the turns about y and z.
        o.rotation = {b.rotation.x, -b.rotation.y, -b.rotation.z, b.rotation.w};
        m.bones[MirrorPath(path)] = o;
    }
    return m;
}

void PoseMixer::Add(const Pose& p, float weight) {
    // The negated test also skips a NaN weight, which would otherwise spoil the total for good.
    if (!(weight > 0.0f)) return;
    total_ += weight;
    if (total_ == weight) {
        result_ = p;
        return;
    }
    // Weights 1, 1, 2 on values 0, 10, 20 give 5 after the second pose (1/2) and 12.5 after the
    // third (2/4), which is the weighted mean.
    result_.BlendTowards(p, weight / total_);
}

void ApplyPose(const Pose& pose, PoseTarget& target) {
    for (const auto& [path, b] : pose.bones) {
        if (b.hasPosition) target.SetLocalPosition(path, b.position);
        if (b.hasRotation) target.SetLocalRotation(path, b.rotation);
        if (b.hasScale) target.SetLocalScale(path, b.scale);
        for (const auto& [shape, v] : b.blendShapes) target.SetBlendShapeWeight(path, shape, v);
        for (const auto& [field, v] : b.fields) target.SetField(path, field, v);
    }
    for (const auto& [name, v] : pose.floats) target.SetFloat(name, v);
}
