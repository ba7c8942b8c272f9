// Writing and reading the state message of a match in play: every person on
// the pitch with its run window and new rotation sections, the information
// dictionaries and the ball's flight pieces.
#include "support/StateMessageHarness.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace ME;

namespace {

constexpr int kSeed = 51;
constexpr int kStates = 6;

// Takes back the sent marks of the loaded state's rotation sections, so that
// every message written carries them as the first message of a state does.
void unmarkRotations(cMatch& m) {
    for (cPerson* p : state_message::messagePersons(m))
        for (const Ref<cRotSection>& s : p->rot->sections) s->sentToClients = false;
}

void BM_WriteStateMessage(benchmark::State& state) {
    auto server = state_message::makeServer(kSeed);
    cMatch& m = *server->match;
    for (int k = 1; k <= kStates; ++k) state_message::playOneState(m, k);
    std::size_t bytes = 0;
    for (auto _ : state) {
        unmarkRotations(m);
        m.squishMatchState(m.currentState);
        bytes = m.matchStateList.back().size();
        m.matchStateList.clear();
        m.matchStateOriginalList.clear();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteStateMessage);

void BM_ReadStateMessage(benchmark::State& state) {
    state_message::Bytes message;
    {
        auto server = state_message::makeServer(kSeed);
        cMatch& m = *server->match;
        for (int k = 1; k <= kStates; ++k) state_message::playOneState(m, k);
        m.squishMatchState(m.currentState);
        message = m.matchStateList.back();
    }
    state_message::Client client(kSeed);
    cMatch& c = client.m();
    const std::vector<cPerson*> persons = state_message::messagePersons(c);
    std::vector<std::size_t> rotSections;
    for (cPerson* p : persons) rotSections.push_back(p->rot->sections.size());
    for (auto _ : state) {
        c.unsquishMatchState(&c, message);
        // Each decode appends the received rotation sections; trim them back
        // so that every iteration reads into the same match.
        for (std::size_t i = 0; i < persons.size(); ++i) {
            persons[i]->rot->sections.resize(rotSections[i]);
            persons[i]->rot->numSections = static_cast<std::int32_t>(rotSections[i]);
        }
        client.stats.seen.clear();
    }
    state.counters["bytes"] = static_cast<double>(message.size());
}
BENCHMARK(BM_ReadStateMessage);

}  // namespace
