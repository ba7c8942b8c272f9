// Received state bytes are untrusted: every truncation, corruption or
// insertion of a valid encoding must either decode or be refused with
// StateFormatError, never escape with another error or read out of bounds.
//
// The valid encodings are also kept as files under corpus/ (the seeds of the
// libFuzzer target in fuzz/); the golden test below checks that the writer
// still produces them byte for byte. After an intended format change,
// regenerate them with ME_WRITE_CODEC_CORPUS=1.
#include "CorpusDir.h"
#include "me/flow/cPlayerID.h"
#include "me/wire/CodecFuzzHarness.h"

#include "me/wire/ByteMutator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace ME;
using codec_fuzz::Harness;
using codec_fuzz::Op;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The name is also the stem of the corpus file. boundaries includes 0, so it has one entry more
// than the program has operations.
struct Program {
    std::string name;
    Bytes bytes;
    std::set<std::size_t> boundaries;  // offsets at which an operation ends
};

// Writes a program of operations, each its code and then its record.
class ProgramWriter {
public:
    // Starts a new message in the harness, which all writers share. One program must therefore be
    // finished with done() before the next writer is made on the same harness.
    explicit ProgramWriter(Harness& h) : h_(h) { h_.beginSquish(); }

    // The record is written before op returns, so a callback may capture variables of the loop
    // around it by reference. The writer returns itself so that calls can be chained.
    template <class F>
    ProgramWriter& op(Op code, F&& writeRecord) {
        h_.squishByte(code);
        writeRecord(h_);
        // The size after the record is the offset at which the next operation would start. As each
        // operation writes at least its code, no two offsets are the same.
        boundaries_.insert(h_.squishList.size());
        return *this;
    }

    // The bytes and offsets are copied, so the program stays as it is when the harness begins
    // another message.
    Program done(std::string name) { return {std::move(name), h_.squishList, boundaries_}; }

private:
    Harness& h_;
    // Starts with 0 because an empty input is a whole program too, one of no operations.
    std::set<std::size_t> boundaries_{0};
};

Ref<v3d> vec(float x, float y, float z) { return makeRef<v3d>(x, y, z); }

// Every value here is fixed, as the bytes are compared with files. A changed value, or a changed
// order of the operations, needs the files written again. The order of the programs matters as
// well: the mutation test picks them by index, so another order gives it other inputs.
std::vector<Program> buildCorpus(Harness& h) {
    std::vector<Program> corpus;

    {
        Ref<cStateInfo> inner = makeRef<cStateInfo>();
        inner->set("pPos", vec(30.5f, -12.25f, 0.11f));
        inner->setTeam("teamInPlay", TeamID::AWAY);
        Ref<cStateInfo> d = makeRef<cStateInfo>();
        // A key with an empty value, so that this form is in the corpus beside the typed ones.
        d->set("missing", InfoValue());
        d->set("backpass", false);
        d->set("boundary", std::int32_t{1});
        d->set("ignore", std::vector<std::int32_t>{2, 5, 11});
        d->set("order", InfoIntList{{3, -1}});
        d->set("delay", 0.75f);
        d->set("weights", std::vector<float>{0.25f, 0.5f});
        d->set("reason", std::string("offside"));
        d->set("spot", v2d(-40.0f, 8.5f));
        d->set("kickPos", vec(-52.0f, 39.0f, 0.0f));
        d->set("taker", cPlayerID(7, TeamID::HOME));
        d->set("wall", std::vector<cPlayerID>{{4, TeamID::AWAY}, {5, TeamID::AWAY}, {6, TeamID::AWAY}});
        d->set("power", cRange(0.5f, 0.9f));
        // Adds ten entries, from e14 with the value 1 to e23 with the value 10, each under its own
        // type tag.
        for (std::int32_t tag = 14; tag <= 23; ++tag)
            // Appended: g++ 12 at -O3 reports a false overlap when temporary strings are added.
            d->setEnum(std::string("e").append(std::to_string(tag)), static_cast<eInfoDictionaryTypes>(tag), tag - 13);
        // Puts a dictionary inside a dictionary. The same inner one is also written alone below,
        // and a null one after it.
        d->set("next", inner);
        corpus.push_back(ProgramWriter(h)
                             .op(Op::Dictionary, [&](Harness& c) { c.squishDictionary(d); })
                             .op(Op::Dictionary, [&](Harness& c) { c.squishDictionary(inner); })
                             .op(Op::Dictionary, [&](Harness& c) { c.squishDictionary(nullptr); })
                             .done("dictionary"));
    }
    {
        // A person's run window and the rotation sections not sent yet.
        ProgramWriter w(h);
        // Twelve sections half a second apart, from 100 to 105.5, each an operation of its own, so
        // there is a boundary after every section.
        for (int k = 0; k < 12; ++k) {
            const float t = 100.0f + 0.5f * k;
            Ref<cRunSection> s = makeRef<cRunSection>(t, vec(-10.0f + k, 20.0f - 0.5f * k, 0.0f),
                                                      vec(2.0f, -1.0f, 0.0f), vec(-0.5f, 0.25f, 0.0f));
            w.op(Op::RunSection, [&](Harness& c) { c.squishNewSection(s); });
        }
        for (int k = 0; k < 3; ++k) {
            Ref<cRotSection> r = makeRef<cRotSection>(0.3f * k, -1.5f + k, 0.5f, k == 1 ? -30.0f : 0.0f);
            // Gives the three sections the modes with the values 0, 1 and 2, so no two of them
            // share a mode.
            r->mode = static_cast<sectionModes>(k);
            w.op(Op::RotSection, [&](Harness& c) { c.squishRotSection(r); });
        }
        corpus.push_back(w.done("runs"));
    }
    {
        ProgramWriter w(h);
        for (int k = 0; k < 2; ++k) {
            Ref<p3d> piece = makeRef<p3d>(vec(-20.0f + 10.0f * k, 5.5f, 0.11f), vec(15.0f, -4.0f, 6.5f));
            piece->t = 250.0f + k;
            for (int s = 0; s < 3; ++s) {
                piece->sections.push_back(makeRef<cCurveSection>(0.8f * s, vec(-20.0f + 8.0f * s, 5.5f, 0.0f),
                                                                 vec(12.0f, -3.0f, 4.0f - s),
                                                                 vec(0.0f, 0.0f, -9.81f)));
            }
            // Only the second piece has a player, so the file holds the record both with and
            // without one.
            if (k == 1) piece->player = h.player(TeamID::AWAY, 9);
            w.op(Op::Flight, [&](Harness& c) { c.squishP3D(piece); });
        }
        Ref<cCurveSection> lone =
            makeRef<cCurveSection>(0.0f, vec(0.0f, 0.0f, 0.11f), vec(1.0f, 1.0f, 0.0f), vec(0.0f, 0.0f, -9.81f));
        // A section outside any piece goes under its own operation code, not as part of a flight.
        w.op(Op::CurveSection, [&](Harness& c) { c.squishCurveSection(lone); });
        corpus.push_back(w.done("flight"));
    }
    {
        ProgramWriter w(h);
        Ref<cPlayerAnimation> shot = makeRef<cPlayerAnimation>(PlayerAnimation::SHOOT, 61.25f);
        shot->targetPos = vec(52.0f, 1.5f, 0.8f);
        shot->SetContactPoint(vec(0.2f, 0.1f, 0.15f));
        Ref<cPlayerAnimation> dive = makeRef<cPlayerAnimation>(PlayerAnimation::DIVE_START, 62.0f);
        dive->targetPos = vec(52.0f, -2.0f, 1.2f);
        dive->mirror = true;
        Ref<cPlayerAnimation> celebrate = makeRef<cPlayerAnimation>(PlayerAnimation::CELEBRATION, 64.0f, 2);
        celebrate->hasStartPos = true;
        celebrate->startPos = vec(40.0f, 10.0f, 0.0f);
        // The loop works on plain pointers; the three Refs above own the animations and outlive
        // it. Each animation has a part the others leave unset here: a contact point, the mirror
        // flag or a start position.
        for (cPlayerAnimation* a : {shot.get(), dive.get(), celebrate.get()})
            w.op(Op::Animation, [&](Harness& c) { c.SquishPlayerAnimation(a); });
        Ref<cFoul> foul = makeRef<cFoul>(h.player(TeamID::HOME, 10), h.player(TeamID::AWAY, 4), tackleTypes::SLIDE);
        w.op(Op::Foul, [&](Harness& c) { c.squishFoul(foul); });
        corpus.push_back(w.done("animations"));
    }
    {
        // One short record for each of the simpler writers, so that their readers are reached
        // directly and not only through larger records.
        ProgramWriter w(h);
        w.op(Op::PlayerIDs, [](Harness& c) {
             c.squishPlayerIDArray(std::vector<cPlayerID>{{1, TeamID::HOME}, {16, TeamID::AWAY}});
         })
            .op(Op::IntArray, [](Harness& c) { c.squishArray(std::vector<std::int32_t>{0, -1, 65535}); })
            .op(Op::IntList, [](Harness& c) { c.squishIntList(std::vector<std::int32_t>{7}); })
            .op(Op::FloatArray, [](Harness& c) { c.squishFloatArray(std::vector<float>{1.0f, -0.5f}); })
            .op(Op::Text, [](Harness& c) { c.squishString("Kick off"); })
            .op(Op::Colour, [](Harness& c) { c.SquishColor({1.0f, 0.5f, 0.0f, 1.0f}); })
            .op(Op::Vector, [](Harness& c) { c.squishV3d(vec(10.5f, -3.25f, 1.239f)); })
            .op(Op::Range, [](Harness& c) { c.squishRange(cRange(-1.0f, 1.0f)); })
            .op(Op::V2dCm, [](Harness& c) { c.squishV2d(v2d(1.5f, 0.125f)); })
            .op(Op::Half, [](Harness& c) { c.squishHalf(2.5f); })
            .op(Op::OldCoord, [](Harness& c) { c.oldSquishCoord(-3.0f); })
            .op(Op::Coord, [](Harness& c) { c.squishCoord(-0.5f); })
            .op(Op::Float, [](Harness& c) { c.squishFloat(5400.0f); })
            .op(Op::Integer, [](Harness& c) { c.squish(-1); })
            .op(Op::Byte, [](Harness& c) { c.squishByte(200); })
            .op(Op::Flag, [](Harness& c) { c.squishBool(true); })
            .op(Op::Team, [](Harness& c) { c.squishHomeAway(TeamID::AWAY); })
            .op(Op::PlayerID, [](Harness& c) { c.squishPlayerID(cPlayerID(11, TeamID::HOME)); })
            .op(Op::Plane, [](Harness& c) { c.squishV2d(vec(52.0f, -39.0f, 0.0f)); });
        corpus.push_back(w.done("primitives"));
    }
    return corpus;
}

using corpus_dir::corpusDir;

// A file that can't be opened gives an empty vector and no error, so the caller checks first that
// it exists.
Bytes readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CodecFuzz : public ::testing::Test {
protected:
    // Must stay above corpus: members are initialised in the order of their declaration, and
    // buildCorpus writes through h. Each test gets a new fixture, and so a new harness and corpus.
    Harness h;
    std::vector<Program> corpus = buildCorpus(h);
};

TEST_F(CodecFuzz, CorpusFilesMatchTheWriter) {
    // It is enough that the variable exists; even an empty value turns the writing on.
    const bool regenerate = std::getenv("ME_WRITE_CODEC_CORPUS") != nullptr;
    if (regenerate) std::filesystem::create_directories(corpusDir());
    for (const Program& p : corpus) {
        const auto path = corpusDir() / (p.name + ".bin");
        if (regenerate) {
            // The stream lives only in this block, so the file is flushed and closed before it is
            // read back below. A regenerating run is thus compared too.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(p.bytes.data()), static_cast<std::streamsize>(p.bytes.size()));
        }
        // A missing file ends the test here, while a file with other bytes is only noted, so that
        // the remaining programs are still compared.
        ASSERT_TRUE(std::filesystem::exists(path)) << path << " (regenerate with ME_WRITE_CODEC_CORPUS=1)";
        EXPECT_EQ(readFile(path), p.bytes) << p.name << ": the writer's bytes changed";
    }
}

TEST_F(CodecFuzz, CorpusDecodesCompletely) {
    for (const Program& p : corpus) {
        // run returns the number of operations it decoded. The dictionary program has three, with
        // four boundaries counting the 0 at the front.
        EXPECT_EQ(static_cast<std::size_t>(h.run(p.bytes)), p.boundaries.size() - 1) << p.name;
    }
}

TEST_F(CodecFuzz, EveryTruncationIsRefusedUnlessItEndsAnOperation) {
    for (const Program& p : corpus) {
        // The full length is left out, as the test above covers it. A cut of 0 gives an empty
        // input, which must decode.
        for (std::size_t cut = 0; cut < p.bytes.size(); ++cut) {
            const Bytes prefix(p.bytes.begin(), p.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
            const bool decoded = codec_fuzz::decodeOrRefuse(h, prefix);
            // The check goes both ways: a cut inside an operation, even right after its code, must
            // be refused, and one between two operations must decode. The same harness takes all
            // the prefixes, so a refusal must leave it fit for the next one.
            EXPECT_EQ(decoded, p.boundaries.count(cut) == 1) << p.name << " cut at " << cut;
        }
    }
}

TEST_F(CodecFuzz, RandomMutationsDecodeOrAreRefused) {
    // The seed is fixed, so every run tries the same 20000 inputs and a failure can be repeated.
    fuzz_mutation::Mutator mut(0x5EEDC0DE);
    int decoded = 0, refused = 0;
    for (int iter = 0; iter < 20000; ++iter) {
        // Works on a copy, since mutate changes the bytes in place and the corpus must stay valid
        // for the later rounds.
        Bytes b = corpus[mut.below(corpus.size())].bytes;
        // The callback gives the mutator the bytes of a program picked anew on each call, possibly
        // the same one. It returns a reference into corpus, which doesn't change during the loop.
        mut.mutate(b, 4, [&]() -> const Bytes& { return corpus[mut.below(corpus.size())].bytes; });
        if (codec_fuzz::decodeOrRefuse(h, b)) ++decoded;
        else ++refused;
    }
    // Both outcomes occur, so the mutations reach past the first checks.
    EXPECT_GT(decoded, 100);
    EXPECT_GT(refused, 100);
}

}  // namespace
