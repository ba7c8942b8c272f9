// Writing and reading the records of one typical engine state: 25 persons
// with a run window of 21 sections and a few new rotation sections each, the
// three information dictionaries and two ball-flight pieces.
#include "me/geometry/cCurveSection.h"
#include "me/geometry/cRotSection.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/p3d.h"
#include "me/wire/cMatchCodec.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace ME;

namespace {

// These counts shape both the stored state and the written message: 25 x 21 = 525 run sections and
// 25 x 3 = 75 rotation sections.
constexpr int kPersons = 25;
constexpr int kRunSections = 21;
constexpr int kRotSections = 3;
constexpr int kPieces = 2;
constexpr int kCurveSections = 5;

// No players: the typical state's pieces have no holder.
class BenchCodec : public cMatchCodec {
protected:
    cPlayer* findPlayerByNumber(TeamID, std::int32_t) override { return nullptr; }
    void addPlayerAnimation(cPlayer*, cPlayerAnimation*) override {}
};

// Sections of all persons lie in flat vectors, one person's after another's, so section k of
// person p is at p * count + k. write() and read() must agree step by step, since a value read out
// of order would shift everything after it.
struct TypicalState {
    std::vector<Ref<cRunSection>> runs;
    std::vector<Ref<cRotSection>> rots;
    std::vector<Ref<cStateInfo>> infos;
    std::vector<Ref<p3d>> pieces;

    TypicalState() {
        for (int p = 0; p < kPersons; ++p) {
            for (int k = 0; k < kRunSections; ++k) {
                // The 21 sections start a quarter of a second apart, so each person's window runs
                // from 600 to 605.
                const float t = 600.0f + 0.25f * k;
                // Persons stand 3 apart along x, from -40 to 32, and y falls from 30 to 20 through
                // the window, so the positions written differ from section to section.
                runs.push_back(makeRef<cRunSection>(t, makeRef<v3d>(-40.0f + 3.0f * p, 30.0f - 0.5f * k, 0.0f),
                                                    makeRef<v3d>(3.5f, -1.25f, 0.0f),
                                                    makeRef<v3d>(-0.75f, 0.5f, 0.0f)));
            }
            for (int k = 0; k < kRotSections; ++k)
                rots.push_back(makeRef<cRotSection>(0.2f * k, 1.0f - 0.1f * p, 0.5f, -4.0f));
        }
        for (int i = 0; i < 3; ++i) {
            // A new dictionary each time: the three have equal contents but are separate objects.
            Ref<cStateInfo> d = makeRef<cStateInfo>();
            d->set("pPos", makeRef<v3d>(20.0f, -5.0f, 0.5f));
            d->set("pVel", makeRef<v3d>(8.0f, 2.0f, 1.5f));
            d->setTeam("teamInPlay", TeamID::AWAY);
            d->set("playerOnBall", std::int32_t{7});
            d->set("ignore", std::vector<std::int32_t>{3, 4});
            infos.push_back(d);
        }
        for (int i = 0; i < kPieces; ++i) {
            Ref<p3d> piece = makeRef<p3d>(makeRef<v3d>(10.0f, 5.0f, 0.11f), makeRef<v3d>(12.0f, -3.0f, 5.0f));
            // Five sections start 0.6 apart, from 0 to 2.4, and their upward velocity drops from 4
            // to 0.
            for (int k = 0; k < kCurveSections; ++k)
                piece->sections.push_back(makeRef<cCurveSection>(0.6f * k, makeRef<v3d>(10.0f + 7.0f * k, 5.0f, 0.0f),
                                                                 makeRef<v3d>(11.0f, -2.5f, 4.0f - k),
                                                                 makeRef<v3d>(0.0f, 0.0f, -9.81f)));
            pieces.push_back(piece);
        }
    }

    void write(cMatchCodec& c) const {
        // Starts a new message. It has to come first, because the benchmarks take the length of
        // squishList afterwards as the size of one message.
        c.beginSquish();
        for (const auto& d : infos) c.squishDictionary(d);
        for (int p = 0; p < kPersons; ++p) {
            // Each person's sections are preceded by their count, which tells the reader how many
            // follow. The dictionaries above have no count, so the reader has to know there are
            // three.
            c.squish(kRunSections);
            // For example, section 5 of person 2 is at 2 * 21 + 5 = 47.
            for (int k = 0; k < kRunSections; ++k)
                c.squishNewSection(runs[static_cast<std::size_t>(p * kRunSections + k)]);
            c.squish(kRotSections);
            for (int k = 0; k < kRotSections; ++k)
                c.squishRotSection(rots[static_cast<std::size_t>(p * kRotSections + k)]);
        }
        c.squish(kPieces);
        for (const auto& piece : pieces) c.squishP3D(piece);
    }

    // Takes the fields in the order write() puts them. The number of dictionaries and persons is
    // fixed on both sides, while section and piece counts come from the message.
    static void read(cMatchCodec& c, const std::vector<std::uint8_t>& bytes) {
        c.beginUnsquish(bytes);
        for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(c.unsquishDictionary());
        for (int p = 0; p < kPersons; ++p) {
            // The count is read once, when the loop starts, and a count of zero skips the body.
            for (int k = c.unsquish(); k > 0; --k) {
                Ref<cRunSection> s = c.unsquishNewSection();
                benchmark::DoNotOptimize(s.get());
                // Back to the pools, as a person's run does with sections it drops.
                v3d::cache.Add(s.get());
                // The section itself is handed over last, after its vectors, while s still holds
                // it.
                cRunSection::cache.Add(s);
            }
            for (int k = c.unsquish(); k > 0; --k) {
                Ref<cRotSection> r = c.unsquishRotSection();
                benchmark::DoNotOptimize(r.get());
                // A rotation section is built from plain numbers, so only the section goes back to
                // a pool.
                cRotSection::cache.Add(r);
            }
        }
        for (int k = c.unsquish(); k > 0; --k) benchmark::DoNotOptimize(c.unsquishP3D());
    }
};

void BM_WriteTypicalState(benchmark::State& state) {
    TypicalState s;
    BenchCodec codec;
    for (auto _ : state) {
        s.write(codec);
        benchmark::DoNotOptimize(codec.squishList.data());
    }
    // Set after the loop, when the iteration count is final. The state does not change between
    // writes, so the last message's size serves for every iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(codec.squishList.size()));
    state.counters["bytes"] = static_cast<double>(codec.squishList.size());
}
BENCHMARK(BM_WriteTypicalState);

void BM_ReadTypicalState(benchmark::State& state) {
    TypicalState s;
    BenchCodec codec;
    // The message is written once before the timed loop, and its bytes are copied so that the
    // input stays separate from the codec's own buffer while the same codec reads it.
    s.write(codec);
    const std::vector<std::uint8_t> bytes = codec.squishList;
    for (auto _ : state) TypicalState::read(codec, bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadTypicalState);

}  // namespace
