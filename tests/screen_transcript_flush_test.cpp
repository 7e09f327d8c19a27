// The transcript's flush size: while keys are typed ahead the text goes out in
// pieces of exactly that size (a pipe of that size takes each whole), with
// nothing lost, doubled or reordered at the seams, whatever the line lengths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/screen_model.hpp"
#include "screen/transcript.hpp"

namespace orbworks {
namespace {

struct Collector : TranscriptSink {
    std::vector<std::string> pieces;
    void write_out(std::string_view text) override { pieces.emplace_back(text); }
};

TEST(TranscriptFlush, PiecesOfExactlyTheFlushSizeInOrder) {
    for (std::size_t flush : {std::size_t{100}, std::size_t{4096}, std::size_t{1} << 16}) {
        ScreenModel screen;
        Transcript transcript;
        Collector sink;
        transcript.flush_to(&sink, flush);
        screen.set_transcript(&transcript);
        std::string expected;
        for (int i = 0; i < 5000; ++i) {
            // Lines of 0 to 80 characters, some ending at the edge of a piece.
            std::string line(static_cast<std::size_t>(i * 37 % 81), static_cast<char>('a' + i % 26));
            if (!line.empty()) line.front() = '>';
            screen.put_chars(line);
            screen.end_line();
            expected += line + "\n";
        }
        std::string got;
        for (const std::string& piece : sink.pieces) {
            EXPECT_EQ(piece.size(), flush);
            got += piece;
        }
        EXPECT_LT(transcript.text().size(), flush + ScreenModel::kColumns + 1) << flush;
        got += transcript.text();
        EXPECT_EQ(got, expected) << flush;
    }
}

}  // namespace
}  // namespace orbworks
