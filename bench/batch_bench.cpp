// The batch commands in process: passlist's blocks written as lines, as
// JSON, and its steps alone (the trial run that finds a fault before
// anything is written). Per block, so the figures do not depend on --count.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch.hpp"
#include "program/tool_list.hpp"

using namespace orbworks;

namespace {

// Standard output that takes every byte and keeps none.
class Discard : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void passlist(benchmark::State& state, bool json) {
    Discard discard;
    std::ostream out(&discard), err(&discard);
    const std::string count = std::to_string(state.range(0));
    std::vector<std::string_view> args{"--count", count, "20", "14", "30", "0", "1000"};
    if (json) args.insert(args.begin(), "--json");
    for (auto _ : state) benchmark::DoNotOptimize(run_batch_command("passlist", args, out, err));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_passlist_lines(benchmark::State& state) { passlist(state, false); }
void BM_passlist_json(benchmark::State& state) { passlist(state, true); }
BENCHMARK(BM_passlist_lines)->Arg(1)->Arg(10000);
BENCHMARK(BM_passlist_json)->Arg(1)->Arg(10000);

void BM_passlist_steps_only(benchmark::State& state) {
    Discard discard;
    std::ostream out(&discard);
    const Tool& tool = *tool_for_command("passlist");
    const ToolEntries entries({20, 14, 30, 0, 1000});
    for (auto _ : state) {
        ResultSheet trial(tool.channel, ResultSheet::Form::Steps, out);
        tool.results(entries, static_cast<int>(state.range(0)), trial);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_passlist_steps_only)->Arg(10000);

}  // namespace
