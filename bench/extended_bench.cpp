// The two extended implementations on the formulas of one whole MA event
// prediction (steps C2 to C12), and on single operations.
#include <benchmark/benchmark.h>

#include <array>

#include "console/extended.hpp"

namespace orbworks {
namespace {

template <typename E>
std::array<float, 10> predict(float ma, float true_orbit) {
    std::array<float, 10> s{};
    auto& [event_day, day_fraction, hours, hour_fraction, whole_hours, minutes, day_number, minute_fraction,
           whole_minutes, seconds] = s;
    event_day = ((E(ma) / 256 + E(true_orbit)) * E(0.4768731892108917236328125f) - E(199.75495374)).to_single();
    day_fraction = (E(event_day) - floor(E(event_day))).to_single();
    hours = (E(day_fraction) * 24).to_single();
    hour_fraction = (E(hours) - floor(E(hours))).to_single();
    whole_hours = (E(hours) - E(hour_fraction)).to_single();
    minutes = (E(hour_fraction) * 60).to_single();
    day_number = (E(event_day) - E(day_fraction)).to_single();
    minute_fraction = (E(minutes) - floor(E(minutes))).to_single();
    whole_minutes = (E(minutes) - E(minute_fraction)).to_single();
    const float seconds_with_fraction = (E(minute_fraction) * 60).to_single();
    seconds = floor(E(seconds_with_fraction)).to_single();
    return s;
}

template <typename E>
void EventPrediction(benchmark::State& state) {
    float ma = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(predict<E>(ma, 2998));
        ma = ma < 255 ? ma + 1 : 0;
    }
}

template <typename E, int Op>
void Operation(benchmark::State& state) {
    float a = 1229.910888671875f;
    const double b = 199.75495374;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        E r = Op == 0 ? E(a) + E(b) : Op == 1 ? E(a) * E(b) : Op == 2 ? E(a) / E(b) : floor(E(a));
        benchmark::DoNotOptimize(r.to_single());
    }
}

#ifdef ORBWORKS_HAVE_NATIVE_EXTENDED
BENCHMARK(EventPrediction<NativeExtended>);
#endif
BENCHMARK(EventPrediction<SoftExtended>);
#ifdef ORBWORKS_HAVE_NATIVE_EXTENDED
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
