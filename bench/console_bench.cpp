// The console's hot pieces in process: number text, number entry reading,
// and whole tool runs on a scripted host (screen and printer in memory).
#include <benchmark/benchmark.h>

#include "numbers/entry_reading.hpp"
#include "numbers/number_text.hpp"
#include "scripted_host.hpp"
#include "program/tool_list.hpp"

using namespace orbworks;
using namespace orbworks::testing;

namespace {

// Timing covers the whole array per iteration, so the time shown is for eight conversions, while
// the items rate is per number.
void BM_format_number_single(benchmark::State& state) {
    // The set mixes whole numbers, fractions, a negative, a small value and one close to the
    // largest float (about 3.4028e38).
    const float values[] = {1.5f, 0.3333333f, 29.99954f, 1229.0f, 12345678.0f, 8.583069e-05f, -0.5f, 3.4e38f};
    for (auto _ : state) {
        // DoNotOptimize makes each result count as used; without it the compiler could drop
        // conversions whose text nobody reads.
        for (float v : values) benchmark::DoNotOptimize(format_number(v, Single));
    }
    // The 8 is the array's length written by hand, so adding or removing a value means changing it
    // too.
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_format_number_single);

void BM_format_number_double(benchmark::State& state) {
    // Both ends of the range are here: 5e-324 is the smallest positive double, and
    // 12345678901234567 lies above 2^53, where doubles are 2 apart, so it is stored as
    // 12345678901234568.
    const double values[] = {503.81307983398438,  199.75495374, 1.0 / 3, 1e16, 2.5e-20,
                             12345678901234567.0, 0.1,          5e-324};
    for (auto _ : state) {
        for (double v : values) benchmark::DoNotOptimize(format_number(v, Double));
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_format_number_double);

// The whole numbers the tools show most (hours, minutes, counts, orbits).
void BM_format_number_whole(benchmark::State& state) {
    const float values[] = {4.0f, 15.0f, 30.0f, 0.0f, -2.0f, 1229.0f, 3000.0f, 9999999.0f};
    for (auto _ : state) {
        for (float v : values) benchmark::DoNotOptimize(format_number(v, Single));
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_format_number_whole);

void BM_read_number_entry(benchmark::State& state) {
    // 1E39 separates the two precisions: it exceeds the largest float, about 3.4E38, but fits
    // easily in a double.
    const char* entries[] = {"3000", " 1.5 ", "36.3", "1234.5", "-2.5E-3", "&HFFFF", "1E39", "12x"};
    // The registered arguments choose the precision: 0 runs as Single, 1 as Double.
    const Precision precision = state.range(0) ? Double : Single;
    for (auto _ : state) {
        for (const char* e : entries) benchmark::DoNotOptimize(read_number_entry(e, precision));
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_read_number_entry)->Arg(0)->Arg(1)->ArgName("double");

void BM_read_text_entry(benchmark::State& state) {
    // The comma appears both inside quotes and bare, and the last entry opens a quote that it
    // never closes.
    const char* entries[] = {"Q", " y ", "\"a,b\"", "PM", "a,b", "  A  b  ", "", "\"open"};
    for (auto _ : state) {
        for (const char* e : entries) benchmark::DoNotOptimize(read_text_entry(e));
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_read_text_entry);

// One whole tool from its clear screen to its return.
void BM_tool_run(benchmark::State& state, ToolBody tool, const char* keys) {
    // The script is built once, before the loop, so its construction is not timed and every run
    // gets the same keys.
    const auto script = typed(keys);
    for (auto _ : state) benchmark::DoNotOptimize(run_tool_with(tool, script));
}
BENCHMARK_CAPTURE(BM_tool_run, sumtimes_A, testing::tool_screen('A'), "1\n30\n0\n2\n45\n30\nx");
BENCHMARK_CAPTURE(BM_tool_run, forecst_F_with_ticket, testing::tool_screen('F'), "0\n3000\nPM");
// Nine R keys follow the five entries, one for each event after the first, and then M.
BENCHMARK_CAPTURE(BM_tool_run, passlist_G_ten_events, testing::tool_screen('G'), "20\n14\n30\n0\n1000\nRRRRRRRRRM");
BENCHMARK_CAPTURE(BM_tool_run, info_screen_K, testing::tool_screen('K'), "M");

}  // namespace
