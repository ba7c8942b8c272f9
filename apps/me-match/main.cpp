// Headless match runner. Until the engine can play a whole match it shows
// what the engine can do so far for the given seed: the match generator's
// first draws and the flight of a kicked ball.
#include "me/flow/cMatch.h"
#include "me/geometry/cCurveSection.h"
#include "me/geometry/cRand.h"
#include "me/geometry/p3d.h"
#include "me/geometry/v3d.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

namespace {

void showDraws(int seed, int count) {
    ME::cRand rand(seed);
    std::printf("generator, seed %d:", seed);
    for (int i = 0; i < count; ++i) std::printf(" %.6f", rand.Float());
    std::printf("\n");
}

// A kick whose direction, speed and loft come from the seeded generator.
void showKick(int seed) {
    ME::cRand rand(seed);
    ME::cMatch::simTime = 0.0f;
    float heading = rand.minMax(0.0f, 6.2831855f);
    float speed = rand.minMax(12.0f, 28.0f);
    float loft = rand.minMax(0.0f, 0.8f);
    ME::Ref<ME::v3d> dir = ME::v3d::rotateXY(ME::v3d::cache.Get(1.0f, 0.0f, 0.0f), heading, false);
    ME::Ref<ME::v3d> vel = ME::v3d::rotateZ(ME::v3d::scale(dir, speed, false), loft, true);
    ME::Ref<ME::v3d> pos = ME::v3d::cache.Get(0.0f, 0.0f, 0.0f);
    ME::Ref<ME::p3d> ball = ME::makeRef<ME::p3d>(pos, vel);
    ball->preCalcSections(true, true);
    std::printf("kick from the centre spot at %s m/s:\n", vel->ToString().c_str());
    for (const auto& s : ball->sections)
        std::printf("  from %6.2f s  at %s  moving %s\n", s->t, s->pos->ToString().c_str(),
                    s->vel->ToString().c_str());
    ME::Ref<ME::v3d> rest = ball->position(30.0f);
    std::printf("  at rest by 30 s: %s\n", rest->ToString().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Runs a headless match from a fixture and a seed and prints its result."};
    long long seed = 1;
    int draws = 8;
    app.add_option("-s,--seed", seed, "seed of the match generator")
        ->required()
        ->check(CLI::Range(0LL, 2147483646LL));
    app.add_option("-n,--draws", draws, "how many of the generator's first draws to show")
        ->check(CLI::Range(0, 1000));
    CLI11_PARSE(app, argc, argv);

    try {
        std::printf("The engine cannot play a whole match yet; for seed %lld it shows:\n", seed);
        showDraws(static_cast<int>(seed), draws);
        showKick(static_cast<int>(seed));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
