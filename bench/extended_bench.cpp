// The two extended implementations on the formulas of one whole MA event
// prediction (steps C1 to C12), and on single operations.
#include <benchmark/benchmark.h>

#include <array>

#include "arithmetic/extended.hpp"
#include "prediction_chain.hpp"

namespace orbworks {
namespace {

template <typename E>
void EventPrediction(benchmark::State& state) {
    // Stepping ma through 0 to 255 averages the time over 256 different inputs instead of
    // repeating one.
    float ma = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orbworks::testing::predict<E>(ma, 3000));
        // After 255 the next value is 0, so ma stays in range however many iterations run.
        ma = ma < 255 ? ma + 1 : 0;
    }
}

template <typename E, int Op>
void Operation(benchmark::State& state) {
    float a = 1229.910888671875f;
    const double b = 199.75495374;
    for (auto _ : state) {
        // The compiler must assume a may have changed here, so it cannot compute the result once
        // and reuse it.
        benchmark::DoNotOptimize(a);
        // Op is a template constant, so the choice costs nothing at run time; the conversions to E
        // are timed with the operation. Op 3 uses only a.
        E r = Op == 0 ? E(a) + E(b) : Op == 1 ? E(a) * E(b) : Op == 2 ? E(a) / E(b) : floor(E(a));
        benchmark::DoNotOptimize(r.to_single());
    }
}

#ifdef ORBWORKS_HAVE_NATIVE_EXTENDED
BENCHMARK(EventPrediction<NativeExtended>);
#endif
BENCHMARK(EventPrediction<SoftExtended>);
#ifdef ORBWORKS_HAVE_NATIVE_EXTENDED
// Each name before the slash recurs in the portable group, so results pair up by operation.
BENCHMARK(Operation<NativeExtended, 0>)->Name("Add/native");
BENCHMARK(Operation<NativeExtended, 1>)->Name("Multiply/native");
BENCHMARK(Operation<NativeExtended, 2>)->Name("Divide/native");
BENCHMARK(Operation<NativeExtended, 3>)->Name("Floor/native");
#endif
BENCHMARK(Operation<SoftExtended, 0>)->Name("Add/portable");
BENCHMARK(Operation<SoftExtended, 1>)->Name("Multiply/portable");
BENCHMARK(Operation<SoftExtended, 2>)->Name("Divide/portable");
BENCHMARK(Operation<SoftExtended, 3>)->Name("Floor/portable");

}  // namespace
}  // namespace orbworks
