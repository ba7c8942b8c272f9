// Headless match runner. Until the engine can play a whole match it shows
// what the engine can do so far for the given seed.
#include "me/geometry/v3d.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    CLI::App app{"Runs a headless match from a fixture and a seed and prints its result."};
    long long seed = 1;
    app.add_option("-s,--seed", seed, "seed of the match generator (1 to 2147483646)")
        ->required()
        ->check(CLI::Range(0LL, 2147483647LL));
    CLI11_PARSE(app, argc, argv);

    try {
        ME::Ref<ME::v3d> a = ME::v3d::cache.Get(3.0f, 4.0f, 0.0f);
        std::printf("seed %lld\n", seed);
        std::printf("vector %s has length %.3f\n", a->ToString().c_str(), ME::v3d::length(a));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
