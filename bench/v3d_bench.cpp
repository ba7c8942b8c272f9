#include "me/geometry/v3d.h"

#include <benchmark/benchmark.h>

using namespace ME;

// The pool turns released vectors into the next results of makeNew operations.
static void BM_PoolGetAdd(benchmark::State& state) {
    for (auto _ : state) {
        Ref<v3d> v = v3d::cache.Get(1.0f, 2.0f, 3.0f);
        benchmark::DoNotOptimize(v.get());
        v3d::cache.Add(v);
    }
}
BENCHMARK(BM_PoolGetAdd);

static void BM_FreshAllocation(benchmark::State& state) {
    for (auto _ : state) {
        Ref<v3d> v = makeRef<v3d>(1.0f, 2.0f, 3.0f);
        benchmark::DoNotOptimize(v.get());
    }
}
BENCHMARK(BM_FreshAllocation);

// A typical chain of pooled arithmetic, released at the end as the engine does.
static void BM_PooledArithmetic(benchmark::State& state) {
    Ref<v3d> a = makeRef<v3d>(1.0f, 2.0f, 0.0f), b = makeRef<v3d>(-3.0f, 4.0f, 0.5f);
    for (auto _ : state) {
        Ref<v3d> d = v3d::sub(b, a, true);
        Ref<v3d> n = v3d::normalize(d, true);
        Ref<v3d> p = v3d::add(a, v3d::scale(n, 2.5f, false), true);
        benchmark::DoNotOptimize(v3d::distXY(p, b));
        v3d::cache.Add(d);
        v3d::cache.Add(n);
        v3d::cache.Add(p);
    }
}
BENCHMARK(BM_PooledArithmetic);
