// The screen model's output path with the stream transcript listening:
// lines written in runs and ended, on a full screen (every line end scrolls)
// and on a cleared one.
#include <benchmark/benchmark.h>

#include <string_view>

#include "screen/screen_model.hpp"
#include "screen/transcript.hpp"

using namespace orbworks;

namespace {

constexpr std::string_view kLine = "ORBIT #:  3000              MA:  0      DAY #:  1229   21 HOURS";

// A line ended at the bottom of the text area: the screen scrolls each time.
void BM_line_end_scrolling(benchmark::State& state) {
    ScreenModel screen;
    Transcript transcript;
    screen.set_transcript(&transcript);
    for (int i = 0; i < ScreenModel::kTextRows; ++i) screen.end_line();
    for (auto _ : state) {
        screen.put_chars(kLine);
        screen.end_line();
        if (transcript.text().size() > (1 << 16)) transcript.take(transcript.text().size());
    }
    benchmark::DoNotOptimize(screen.cell(0, 0));
}
BENCHMARK(BM_line_end_scrolling);

// The same lines on a screen that is cleared every 20 lines: no scrolling.
void BM_line_end_cleared(benchmark::State& state) {
    ScreenModel screen;
    Transcript transcript;
    screen.set_transcript(&transcript);
    int lines = 0;
    for (auto _ : state) {
        screen.put_chars(kLine);
        screen.end_line();
        if (++lines == 20) {
            screen.clear_text_area();
            lines = 0;
        }
        if (transcript.text().size() > (1 << 16)) transcript.take(transcript.text().size());
    }
    benchmark::DoNotOptimize(screen.cell(0, 0));
}
BENCHMARK(BM_line_end_cleared);

}  // namespace
