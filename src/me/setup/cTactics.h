#pragma once
// A side's tactics from a time on: an instruction set and a line-up. It is a
// squad's timeline entry and also the record in which tactics travel between
// the tactics screens, the match server and the engine.
#include "me/geometry/Ref.h"
#include "me/setup/RecordWire.h"
#include "me/setup/cInstructions.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ME {

class cTactics : public RefCounted {
public:
    // A line-up: 16 values indexed by squad slot, each the slot's position
    // (0 to 10 on the pitch, 0 the goalkeeper's place; 11 to 15 the bench).
    // Shared by reference: a squad's current line-up is its timeline entry's
    // very array.
    using LineUp = cInstructions::IntArray;

    static constexpr int LINEUP_SIZE = 11;
    static constexpr int SUBS_SIZE = 5;
    // Slots (and positions) of a full line-up.
    static constexpr int NUM_SLOTS = LINEUP_SIZE + SUBS_SIZE;

    Ref<cInstructions> inst;  // none when the record carries no instructions
    Ref<LineUp> lineUp;       // none when the record carries no line-up
    float time = 0.0f;        // start of a timeline entry; 0 in snapshots
    bool pending = false;     // a snapshot that shows a pending request
    bool ready = false;       // prepared for a tactics pause

    // Zero line-up, no instructions.
    cTactics();
    // A missing line-up becomes a new zero line-up.
    cTactics(float time_, cInstructions* inst_, LineUp* lineUp_, bool pending_);
    // With cleanCopy: a zero line-up and a fresh default instruction set.
    explicit cTactics(bool cleanCopy);

    // Every value followed by "|".
    static std::string LineupToDisp(const LineUp* lineUp);

    // Match-connection form: presence flag, instructions, line-up, time,
    // pending, ready. The writer and reader are those of me/setup/RecordWire.h
    // and also supply writeFloat(float) / readFloat().
    template <class Writer>
    static void write(Writer& w, const cTactics* tactics);
    // None for a record written as absent. A record from a peer is refused
    // (std::invalid_argument) when its instructions fail their checks or its
    // line-up is not 16 positions from 0 to 15.
    template <class Reader>
    static Ref<cTactics> read(Reader& r);

    // Refuses a line-up that is not 16 positions from 0 to 15.
    static void checkLineUp(const LineUp& lineUp);
};

template <class Writer>
void cTactics::write(Writer& w, const cTactics* tactics) {
    w.writeBool(tactics != nullptr);
    if (!tactics) return;
    cInstructions::write(w, tactics->inst.get());
    RecordWire::writeIntArray(w, tactics->lineUp.get());
    w.writeFloat(tactics->time);
    w.writeBool(tactics->pending);
    w.writeBool(tactics->ready);
}

template <class Reader>
Ref<cTactics> cTactics::read(Reader& r) {
    if (!r.readBool()) return nullptr;
    Ref<cTactics> tactics = makeRef<cTactics>();
    tactics->inst = cInstructions::read(r);
    Ref<LineUp> lineUp = makeRef<LineUp>();
    if (RecordWire::readIntArray(r, *lineUp)) {
        checkLineUp(*lineUp);
        tactics->lineUp = lineUp;
    } else {
        tactics->lineUp = nullptr;
    }
    tactics->time = r.readFloat();
    tactics->pending = r.readBool();
    tactics->ready = r.readBool();
    return tactics;
}

}  // namespace ME
