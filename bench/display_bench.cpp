// The renderer: what the switch of a 24-line terminal's view costs (from
// lines 1 to 24 to lines 2 to 25 and back, as the function-key labels come
// and go at the menu), beside a full draw with a clear and a write-over of
// every row after a resize. Time and bytes a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "screen/terminal_display.hpp"

using namespace orbworks;

namespace {

// The menu waiting for a selection, with or without the labels on line 25.
Frame menu_frame(bool labels) {
    Frame f;
    for (auto& row : f.cells) row.fill(' ');
    for (int r = 0; r < 23; r += 2) {
        const std::string text = "X. NAME-----What the tool does.  Entry is this and that, line " + std::to_string(r);
        std::copy(text.begin(), text.end(), f.cells[r].begin());
    }
    const std::string prompt = "ENTER SELECTION: ";
    std::copy(prompt.begin(), prompt.end(), f.cells[23].begin());
    for (int k = 1; labels && k <= 10; ++k) {
        const std::string n = std::to_string(k);
        std::copy(n.begin(), n.end(), f.cells[24].begin() + (k - 1) * 8);
    }
    f.cursor_row = 23;
    f.cursor_col = 17;
    return f;
}

void count_bytes(benchmark::State& state, std::size_t bytes) {
    state.counters["bytes_per_frame"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

void BM_view_switch_diff(benchmark::State& state) {
    TerminalDisplay display;
    display.set_size(80, 24);
    const Frame frames[2] = {menu_frame(false), menu_frame(true)};
    display.present(frames[0]);
    std::size_t bytes = 0;
    int i = 0;
    for (auto _ : state) {
        i ^= 1;
        const std::string out = display.present(frames[i]);
        bytes += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    count_bytes(state, bytes);
}
BENCHMARK(BM_view_switch_diff);

// Draws the labelled menu's 24-line view again and again with `draw`.
template <typename Draw>
void draw_view(benchmark::State& state, Draw draw) {
    const Frame view = terminal_view(menu_frame(true), 24);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string out = draw(view);
        bytes += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    count_bytes(state, bytes);
}

void BM_full_draw_with_clear(benchmark::State& state) {
    draw_view(state, [](const Frame& view) { return new_frame(nullptr, view); });
}
BENCHMARK(BM_full_draw_with_clear);

void BM_write_over_after_resize(benchmark::State& state) {
    draw_view(state, [](const Frame& view) { return repaint(view, 80, 24); });
}
BENCHMARK(BM_write_over_after_resize);

}  // namespace
