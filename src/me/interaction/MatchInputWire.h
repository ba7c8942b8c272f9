#pragma once
// The match inputs on the match connection, as the online client and the
// match server exchange them. Each of the four kinds travels as its own
// record: a presence flag (false: no input, nothing follows), then the
// kind's own fields in declaration order, then the base fields type (int),
// time (float), pauseID (int), state (int) and tutorialStates (byte). A
// vector is a presence flag and three floats.
//
// The writer and reader are the connection's (see me/setup/RecordWire.h),
// with writeFloat(float) / readFloat() besides. The reading side builds the
// input with the kind's default constructor and overwrites every field; an
// input read from a peer is still unchecked, and must pass
// CheckInputAtPause before use (MatchInteractions::AddInput checks it).
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/interaction/MatchInput.h"
#include "me/interaction/MatchInputDribble.h"
#include "me/interaction/MatchInputLongPass.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"

#include <cstdint>
#include <type_traits>

namespace ME::MatchInputWire {

template <class Writer>
void writeVector(Writer& w, const v3d::SerialisableV3D& v) {
    w.writeBool(true);
    w.writeFloat(v.vx);
    w.writeFloat(v.vy);
    w.writeFloat(v.vz);
}

// A vector written as absent reads as the zero vector.
template <class Reader>
v3d::SerialisableV3D readVector(Reader& r) {
    v3d::SerialisableV3D v;
    if (!r.readBool()) return v;
    v.vx = r.readFloat();
    v.vy = r.readFloat();
    v.vz = r.readFloat();
    return v;
}

namespace detail {

template <class Writer>
void writeBase(Writer& w, const MatchInput& in) {
    w.writeInt(static_cast<std::int32_t>(in.type));
    w.writeFloat(in.time);
    w.writeInt(in.pauseID);
    w.writeInt(static_cast<std::int32_t>(in.state));
    w.writeByte(in.tutorialStates);
}

template <class Reader>
void readBase(Reader& r, MatchInput& in) {
    in.type = static_cast<MatchInput::Type>(r.readInt());
    in.time = r.readFloat();
    in.pauseID = r.readInt();
    in.state = static_cast<MatchInput::State>(r.readInt());
    in.tutorialStates = r.readByte();
}

template <class Writer>
void writeOwn(Writer& w, const MatchInputPass& in) {
    writeVector(w, in.target);
    writeVector(w, in.curl);
    w.writeInt(in.playerNum);
    w.writeFloat(in.power);
    w.writeBool(in.alongGround);
    w.writeBool(in.forceTurnover);
}
template <class Reader>
void readOwn(Reader& r, MatchInputPass& in) {
    in.target = readVector(r);
    in.curl = readVector(r);
    in.playerNum = r.readInt();
    in.power = r.readFloat();
    in.alongGround = r.readBool();
    in.forceTurnover = r.readBool();
}

template <class Writer>
void writeOwn(Writer& w, const MatchInputLongPass& in) {
    writeVector(w, in.target);
    writeVector(w, in.curl);
    w.writeFloat(in.power);
}
template <class Reader>
void readOwn(Reader& r, MatchInputLongPass& in) {
    in.target = readVector(r);
    in.curl = readVector(r);
    in.power = r.readFloat();
}

template <class Writer>
void writeOwn(Writer& w, const MatchInputShoot& in) {
    writeVector(w, in.target);
    writeVector(w, in.curl);
    w.writeFloat(in.power);
}
template <class Reader>
void readOwn(Reader& r, MatchInputShoot& in) {
    in.target = readVector(r);
    in.curl = readVector(r);
    in.power = r.readFloat();
}

template <class Writer>
void writeOwn(Writer& w, const MatchInputDribble& in) {
    writeVector(w, in.direction);
    writeVector(w, in.target);
    w.writeFloat(in.power);
}
template <class Reader>
void readOwn(Reader& r, MatchInputDribble& in) {
    in.direction = readVector(r);
    in.target = readVector(r);
    in.power = r.readFloat();
}

}  // namespace detail

// One input of the kind T (none: written as absent).
template <class T, class Writer>
void write(Writer& w, const T* input) {
    static_assert(std::is_base_of_v<MatchInput, T> && !std::is_same_v<T, MatchInput>,
                  "an input travels as the record of its kind");
    w.writeBool(input != nullptr);
    if (!input) return;
    detail::writeOwn(w, *input);
    detail::writeBase(w, *input);
}

// The input of the kind T, or none for a record written as absent.
template <class T, class Reader>
Ref<T> read(Reader& r) {
    static_assert(std::is_base_of_v<MatchInput, T> && !std::is_same_v<T, MatchInput>,
                  "an input travels as the record of its kind");
    if (!r.readBool()) return nullptr;
    Ref<T> input = makeRef<T>();
    detail::readOwn(r, *input);
    detail::readBase(r, *input);
    return input;
}

}  // namespace ME::MatchInputWire
