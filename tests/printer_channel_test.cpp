// The printer channel's text: a text sent at once gives the bytes, the
// position and the faults that its characters sent one by one give.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "printer/memory_printer.hpp"
#include "printer/printer.hpp"

namespace orbworks {
namespace {

// Keeps what it takes; refuses every character after the first `room`
// (none refused when negative), with "Device timeout".
class RecordingPrinter : public PrinterDevice {
public:
    // The bytes go into the caller's string, which must outlive the device. The channel owns the
    // device, so this is how the tests read what was printed. The limit counts everything already
    // in that string, not just what this device wrote.
    RecordingPrinter(std::string& bytes, int room) : bytes_(bytes), room_(room) {}
    void write(unsigned char c) override {
        // The check comes before the append, so a refused character is not kept: with room 3 the
        // string ends at three bytes and the fourth write throws.
        if (room_ >= 0 && static_cast<int>(bytes_.size()) >= room_) throw PrinterFault{kDeviceTimeout};
        bytes_ += static_cast<char>(c);
    }

private:
    std::string& bytes_;
    int room_;
};

struct Outcome {
    std::string bytes;
    int position = 0;
    std::string fault;  // the message, or "" when none
};

// The pieces put at column `start` through a channel whose device takes
// `room` characters, each piece as one text or character by character.
Outcome print(int start, const std::vector<std::string>& pieces, bool by_character, int room = -1) {
    Outcome out;
    std::string lead(static_cast<std::size_t>(start), '.');
    // The lead dots use up room as well, so start is added to give the pieces their full
    // allowance: start 70 and room 3 accept 73 bytes. A negative room stays -1, or adding start
    // could turn it into a real limit.
    PrinterChannel channel([&] { return std::make_unique<RecordingPrinter>(out.bytes, room < 0 ? -1 : room + start); });
    // Brings the channel to the starting column. Start must stay below 80, so that no line end is
    // inserted and the lead is exactly start bytes, which the erase below relies on.
    channel.put_text(lead);
    try {
        for (const std::string& piece : pieces) {
            if (by_character) {
                for (char c : piece) channel.put(static_cast<unsigned char>(c));
            } else {
                channel.put_text(piece);
            }
        }
    } catch (const PrinterFault& fault) {
        // A fault ends the loop, so later pieces are not sent. The bytes and the position are
        // still collected afterwards, which lets the tests compare the state a fault leaves
        // behind.
        out.fault = fault.message;
    }
    out.bytes.erase(0, lead.size());
    out.position = channel.position();
    return out;
}

void expect_same(const Outcome& text, const Outcome& characters, const std::string& what) {
    EXPECT_EQ(text.bytes, characters.bytes) << what;
    EXPECT_EQ(text.position, characters.position) << what;
    EXPECT_EQ(text.fault, characters.fault) << what;
}

// 166 characters. From column 3 they reach 169 columns, two full lines of 80 and 9 more, so a
// single text has to be broken twice.
const std::string kLong = std::string(79, 'a') + "BC" + std::string(85, 'd');

struct Case {
    const char* what;
    int start;
    std::vector<std::string> pieces;
};

// The lengths and starts sit on the edges: the 14 characters of the orbit text fill the line
// exactly from column 66 and run 4 over from column 70. The pieces of 8, 17 and 7 cover a full
// group of eight, two groups and one more, and less than a group.
const Case kCases[] = {
    {"short text", 0, {"ORBIT #:  1234"}},
    {"ends at column 80", 66, {"ORBIT #:  1234"}},
    {"crosses column 80", 70, {"ORBIT #:  1234"}},
    {"from column 79", 79, {"xy"}},
    {"several lines long", 3, {kLong}},
    {"eight at a time and the rest", 0, {std::string(8, 'e'), std::string(17, 'f'), std::string(7, 'g')}},
    {"carriage return inside", 40, {"abc\rdefgh"}},
    {"backspaces, one too many", 2, {"ab\b\b\b\bc"}},
    {"other control characters",
     10,
     {"a\tb\nc\fd\x1b"
      "e\x1f"
      "f"}},
    {"control at the end of a word", 0, {"1234567\n12345678\r"}},
    {"codes 128 and up are printable", 75, {"\x80\xb0\xdb\xff\xfe\xc4\xcd"}},
    {"empty pieces", 20, {"", "x", ""}},
    {"line end and text", 78, {"\r\n", "z"}},
};

TEST(PrinterChannel, TextGivesWhatItsCharactersGive) {
    for (const Case& c : kCases) {
        expect_same(print(c.start, c.pieces, false), print(c.start, c.pieces, true), c.what);
    }
}

TEST(PrinterChannel, TextStopsAtTheCharacterThatFaults) {
    // Refused at each character in turn, the line ends inserted at column 80 included.
    for (const Case& c : kCases) {
        // Counted from what the device received, so it includes the inserted line ends and can
        // exceed the total length of the pieces.
        const std::size_t length = print(c.start, c.pieces, true).bytes.size();
        // The last round, room equal to length, refuses nothing and must give no fault. Every
        // smaller room stops at a different byte.
        for (std::size_t room = 0; room <= length; ++room) {
            const Outcome by_text = print(c.start, c.pieces, false, static_cast<int>(room));
            const Outcome by_character = print(c.start, c.pieces, true, static_cast<int>(room));
            expect_same(by_text, by_character, std::string(c.what) + ", room " + std::to_string(room));
            EXPECT_EQ(by_text.fault, room < length ? kDeviceTimeout : "") << c.what << ", room " << room;
        }
    }
}

TEST(PrinterChannel, MemoryPrinterKeepsWhatTheCharactersGive) {
    // The expected bytes come from the character-by-character path through RecordingPrinter, so
    // both the device and the way of sending differ between the two sides. Here the lead stays in
    // the string and is cut off only for the comparison.
    for (const Case& c : kCases) {
        std::string kept;
        PrinterChannel channel([&] { return std::make_unique<MemoryPrinter>(kept); });
        channel.put_text(std::string(static_cast<std::size_t>(c.start), '.'));
        for (const std::string& piece : c.pieces) channel.put_text(piece);
        const Outcome by_character = print(c.start, c.pieces, true);
        EXPECT_EQ(kept.substr(static_cast<std::size_t>(c.start)), by_character.bytes) << c.what;
        EXPECT_EQ(channel.position(), by_character.position) << c.what;
    }
}

TEST(PrinterChannel, OpensAtTheFirstCharacterOnly) {
    std::string bytes;
    int opens = 0;
    PrinterChannel channel([&] {
        ++opens;
        return std::make_unique<RecordingPrinter>(bytes, -1);
    });
    // An empty text must not call the factory, so a program that prints nothing never opens the
    // printer. The count of 1 below shows that later texts and the line end reuse the device
    // opened for "A".
    channel.put_text("");
    EXPECT_FALSE(channel.is_open());
    channel.put_text("A");
    channel.put_text("B");
    channel.end_line();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(bytes, "AB\r\n");
}

}  // namespace
}  // namespace orbworks
