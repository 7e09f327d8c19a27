// The key decoder: byte sequences as terminals send them, and the PC keys
// and watched combinations they stand for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/key_decoder.hpp"

namespace orbworks {

// Keys shown as the PC knows them in failure messages.
void PrintTo(const Key& k, std::ostream* os) {
    // GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace
    // of Key, outside the unnamed one below. The casts to int make the codes print as numbers: F1
    // shows as 0;59, the letter a as chr 97.
    if (k.is_extended())
        *os << "0;" << int(k.scan);
    else
        *os << "chr " << int(k.ch);
}
void PrintTo(Watched w, std::ostream* os) {
    *os << (w == Watched::Break ? "Break" : w == Watched::Pause ? "Pause" : "PrintEcho");
}

namespace {

// Both helpers return KeyEvent rather than Key, so that an expected list can mix keys with Watched
// values.
KeyEvent ch(unsigned char c) { return Key::character(c); }
KeyEvent ext(unsigned char scan) { return Key::extended(scan); }

// All bytes at once, then the Esc wait runs out.
std::vector<KeyEvent> decode(const std::string& bytes, KeyDecoder decoder = KeyDecoder()) {
    // The decoder came in by value, so this works on a copy and the caller's decoder keeps its
    // state; by default a call starts from a fresh one.
    std::vector<KeyEvent> out;
    decoder.feed(bytes, out);
    // Without this call a lone Esc would stay held and no key would come out. Since everything is
    // fed in one piece here, the tests of split reads and pauses call feed and timeout themselves.
    decoder.timeout(out);
    return out;
}

struct Case {
    const char* what;
    // A std::string rather than a C string, so that the NUL byte sent for Ctrl+Space can be an
    // input.
    std::string bytes;
    // An empty list means that the whole input has to be swallowed.
    std::vector<KeyEvent> keys;
};

TEST(KeyDecoder, TerminalFormsGivePcKeys) {
    using namespace keys;
    // In the CSI forms the number after the semicolon carries the modifiers, 5 being Ctrl: ESC
    // [1;5D is Ctrl+Left, and ESC [99;5u is c (99) with Ctrl, which gives 3. A lone byte with the
    // 8th bit set is Alt with the letter 128 below it: 0xE1 is 225, less 128 is 97, the a, so scan
    // code 30. The same value sent in UTF-8, U+00E1, is text instead, because the PC has that
    // character. Literals are split where a hex digit follows \x1b, as the escape would take that
    // digit in.
    const Case cases[] = {
        {"letter", "a", {ch('a')}},
        {"Enter", "\r", {ch(kEnter)}},
        {"Ctrl+J", "\n", {ch(10)}},
        {"Backspace as DEL", "\x7f", {ch(kBackspace)}},
        {"Backspace as ^H", "\x08", {ch(kBackspace)}},
        {"Tab", "\t", {ch(kTab)}},
        {"Ctrl+C is a key", "\x03", {ch(kCtrlC)}},
        {"Ctrl+Space", std::string(1, '\0'), {ext(3)}},
        {"F1 to F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {ext(59), ext(60), ext(61), ext(62)}},
        {"F5 to F12",
         "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
         {ext(63), ext(64), ext(65), ext(66), ext(67), ext(68), ext(kF11), ext(kF12)}},
        {"F1 as VT keys", "\x1b[11~", {ext(kF1)}},
        {"F1 and F5 on the console", "\x1b[[A\x1b[[E", {ext(kF1), ext(63)}},
        {"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {ext(kUp), ext(kDown), ext(kRight), ext(kLeft)}},
        {"arrows, application mode", "\x1bOA\x1bOD", {ext(kUp), ext(kLeft)}},
        {"Home", "\x1b[H\x1bOH\x1b[1~\x1b[7~", {ext(kHome), ext(kHome), ext(kHome), ext(kHome)}},
        {"End", "\x1b[F\x1bOF\x1b[4~\x1b[8~", {ext(kEnd), ext(kEnd), ext(kEnd), ext(kEnd)}},
        {"PgUp PgDn Ins Del", "\x1b[5~\x1b[6~\x1b[2~\x1b[3~", {ext(kPgUp), ext(kPgDn), ext(kIns), ext(kDel)}},
        {"Ctrl+Left, Ctrl+Right", "\x1b[1;5D\x1b[1;5C", {ext(kCtrlLeft), ext(kCtrlRight)}},
        {"Ctrl+arrows, rxvt", "\x1bOd\x1bOc", {ext(kCtrlLeft), ext(kCtrlRight)}},
        {"Ctrl+End", "\x1b[1;5F\x1b[4;5~\x1b[8^", {ext(kCtrlEnd), ext(kCtrlEnd), ext(kCtrlEnd)}},
        {"Shift, Ctrl, Alt with F1", "\x1b[1;2P\x1b[1;5P\x1b[1;3P", {ext(84), ext(94), ext(104)}},
        {"Shift with an arrow is the arrow", "\x1b[1;2D", {ext(kLeft)}},
        {"Shift+Tab", "\x1b[Z", {ext(15)}},
        {"Alt+letter as Esc and letter",
         "\x1b"
         "a\x1b"
         "Z",
         {ext(30), ext(44)}},
        {"Alt+letter as 8th bit, not a PC character", "\xc3\xa3\xc3\xb0", {ext(46), ext(25)}},
        {"8th-bit byte that is not UTF-8", "\xe1!", {ext(30), ch('!')}},
        {"PC characters typed in UTF-8", "\xc3\xa9\xc3\xa1\xc2\xb0", {ch(0x82), ch(0xA0), ch(0xF8)}},
        {"a character the PC lacks", "\xe2\x82\xac", {}},
        {"Ctrl+G is Ctrl+Break", "\x07", {Watched::Break}},
        {"Ctrl+^ is Pause", "\x1e", {Watched::Pause}},
        {"Ctrl+L is Ctrl+PrtSc", "\x0c", {Watched::PrintEcho}},
        {"Pause and Ctrl+Pause reported as keys", "\x1b[57362u\x1b[57362;5u", {Watched::Pause, Watched::Break}},
        {"Ctrl+ScrollLock, Ctrl+PrtSc reported as keys",
         "\x1b[57359;5u\x1b[57361;5u",
         {Watched::Break, Watched::PrintEcho}},
        {"a letter reported with Ctrl", "\x1b[99;5u\x1b[27;5;100~", {ch(3), ch(4)}},
        {"lone Esc", "\x1b", {ch(kEsc)}},
        {"Esc twice", "\x1b\x1b", {ch(kEsc), ch(kEsc)}},
        {"Esc and a digit",
         "\x1b"
         "1",
         {ch(kEsc), ch('1')}},
        {"Alt+O alone", "\x1bO", {ext(24)}},
        {"unknown sequence and a report dropped", "\x1b[99~\x1b[?1;2cx", {ch('x')}},
        {"type-ahead in order", "ab\x1b[Dc\x7f\r", {ch('a'), ch('b'), ext(kLeft), ch('c'), ch(kBackspace), ch(kEnter)}},
    };
    // EXPECT_EQ lets the later rows run after a failure, and a new decoder for each row keeps
    // state from carrying over.
    for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.what;
}

TEST(KeyDecoder, TerminalStringsAndBrokenSequencesAreDroppedWhole) {
    using namespace keys;
    // The x or y after a dropped sequence shows that the decoder is reading keys again and that
    // nothing leaked out before. BEL ends a string, but inside a CSI it is dropped with the rest:
    // in ESC [1 BEL ;5D neither Break nor Ctrl+Left may appear. CAN and SUB end either kind at
    // once, so the very next byte is a key, while an Esc that begins a new sequence drops the old
    // one and is read itself.
    const Case cases[] = {
        {"a title ending in BEL, typed into an entry",
         "1\x1b]0;title\x07"
         "2",
         {ch('1'), ch('2')}},
        {"a colour reply ending in ST", "\x1b]11;rgb:0000/0000/0000\x1b\\x", {ch('x')}},
        {"a DCS reply", "\x1bP1$r0m\x1b\\x", {ch('x')}},
        {"APC, PM and SOS", "\x1b_Gi=1;OK\x1b\\\x1b^pm\x07\x1bXsos\x1b\\x", {ch('x')}},
        {"a string with UTF-8 and controls in it", "\x1b]2;\xc3\xa9\r\x0c\x1e\x07x", {ch('x')}},
        {"a string cancelled by CAN or SUB", "\x1b]0;t\x18x\x1bPq\x1ay", {ch('x'), ch('y')}},
        {"a string broken off by a key sequence", "\x1b]0;t\x1b[Ax", {ext(kUp), ch('x')}},
        {"a string ended by an Esc alone: half its ST", "\x1b]0;t\x1b", {}},
        {"Alt+P, Alt+X, Esc and ] alone", "\x1bP", {ext(25)}},
        {"Alt+X alone", "\x1bX", {ext(45)}},
        {"Esc and ] alone", "\x1b]", {ch(kEsc), ch(']')}},
        {"SS3 with a byte outside its grammar", "\x1bO:Px", {ch('x')}},
        {"SS3 with an intermediate", "\x1bO Px", {ch('x')}},
        {"CSI with BEL inside: not a break", "\x1b[1\x07;5Dx", {ch('x')}},
        {"CSI with Enter inside", "\x1b[1;5\rDx", {ch('x')}},
        {"CSI with Ctrl+A inside, through its final byte", "\x1b[1\x01;2ux", {ch('x')}},
        {"CSI with DEL inside", "\x1b[1\x7f;5Dx", {ch('x')}},
        {"CSI cancelled by CAN, SUB", "\x1b[1\x18x\x1b[2;\x1ay", {ch('x'), ch('y')}},
        {"CSI with a parameter after an intermediate", "\x1b[1 1Ax", {ch('x')}},
        {"CSI longer than any key", "\x1b[" + std::string(40, '1') + "Ax", {ch('x')}},
        {"CSI broken off by another", "\x1b[1\x1b[Bx", {ext(kDown), ch('x')}},
    };
    // Rows that stop in mid-sequence depend on the timeout in decode: an introducer with nothing
    // after it turns back into what was typed, such as Alt+P, but a string that has already begun
    // gives no keys.
    for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.what;
}

// A C1 code is the byte after Esc plus 0x40: [ is 0x5B, so CSI is 0x9B, and the backslash 0x5C
// makes ST 0x9C.
TEST(KeyDecoder, C1ControlsAreReadAsTheirEscForms) {
    using namespace keys;
    // On a UTF-8 terminal a C1 control comes as the character U+0080 to
    // U+009F, or as a byte of its own from a terminal set to send 8-bit
    // controls; both are read like their ESC forms, never typed as text.
    const Case cases[] = {
        {"CSI keys, UTF-8 and bytes",
         "\xc2\x9b"
         "A\x9b"
         "1;5D",
         {ext(kUp), ext(kCtrlLeft)}},
        {"SS3 keys",
         "\xc2\x8fP\x8f"
         "5C",
         {ext(kF1), ext(kCtrlRight)}},
        {"a report and an unknown CSI dropped whole",
         "\xc2\x9b"
         "?1;2cx\x9b"
         "99;1zy",
         {ch('x'), ch('y')}},
        {"a broken CSI dropped whole",
         "\x9b"
         "1\x01;2ux",
         {ch('x')}},
        {"OSC to BEL",
         "\xc2\x9d"
         "0;title\x07x",
         {ch('x')}},
        {"DCS to the C1 ST",
         "\xc2\x90"
         "1$r0m\xc2\x9cx\x90q\x9cy",
         {ch('x'), ch('y')}},
        {"APC, PM, SOS to ESC backslash",
         "\x9f"
         "a\x1b\\\x9e"
         "b\x1b\\\x98"
         "c\x1b\\x",
         {ch('x')}},
        {"0x9C inside a UTF-8 character of a title is text",
         "\x9d"
         "2;\xe2\x9c\x93 ok\x07x",
         {ch('x')}},
        {"other C1 controls are no keys", "\xc2\x84\x85\x9cx", {ch('x')}},
        {"U+00A0 and above are still characters", "\xc2\xa3", {ch(156)}},
    };
    // The check mark in the title row is E2 9C 93. Its middle byte equals ST, so the decoder has
    // to follow UTF-8 inside a string, or " ok" would come out as keys. Outside a string, ST gives
    // nothing.
    for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.what;
}

TEST(KeyDecoder, AStringEndsAtAPauseOrAtItsLengthLimit) {
    // Alt+P typed ahead with more keys opens a DCS string; the keys after
    // a pause are keys again, and Ctrl+G is Break.
    KeyDecoder decoder;
    std::vector<KeyEvent> out;
    decoder.feed("\x1bPK\r", out);
    EXPECT_TRUE(decoder.pending());  // waits for the string's end, or a pause
    decoder.timeout(out);
    EXPECT_TRUE(decoder.idle());
    decoder.feed("K\r\x07", out);
    // The list was not cleared after the first feed, so this also proves that the string's own K
    // and Enter gave no keys.
    EXPECT_EQ(out, (std::vector<KeyEvent>{ch('K'), ch(keys::kEnter), Watched::Break}));

    // One that runs on without a pause ends at kLongestString bytes.
    for (const char* introducer : {"\x1b]", "\xc2\x9d"}) {
        KeyDecoder flooded;
        out.clear();
        const std::string body(KeyDecoder::kLongestString, 'a');
        // The body is cut at 1000 bytes to show that the count carries over from one feed to the
        // next. Only the body counts towards the limit, not the introducer. The second substr
        // throws if kLongestString is ever below 1000.
        flooded.feed(std::string(introducer) + body.substr(0, 1000), out);
        flooded.feed(body.substr(1000), out);
        EXPECT_TRUE(out.empty());
        // The string is over by now, so BEL no longer serves as its end and is read as Ctrl+Break.
        flooded.feed("xy\x07", out);
        EXPECT_EQ(out, (std::vector<KeyEvent>{ch('x'), ch('y'), Watched::Break})) << introducer;
    }
}

TEST(KeyDecoder, AnStSplitByAReadBoundaryIsStillAnSt) {
    // The Esc of the ST at the end of one read, its backslash in the next:
    // at once, or after a pause.
    for (bool pause : {false, true}) {
        KeyDecoder decoder;
        std::vector<KeyEvent> out;
        decoder.feed("\x1bP1$r0m\x1b", out);
        if (pause) decoder.timeout(out);
        // These are two characters, a backslash and an x. The timeout must not forget that an Esc
        // came last in the string, or the backslash would appear as a key.
        decoder.feed("\\x", out);
        decoder.timeout(out);
        EXPECT_EQ(out, std::vector<KeyEvent>{ch('x')}) << (pause ? "with a pause" : "at once");
    }
    // Anything else after that Esc and the pause is a key.
    KeyDecoder decoder;
    std::vector<KeyEvent> out;
    decoder.feed("\x1b]0;t\x1b", out);
    decoder.timeout(out);
    // The half ST is remembered for one byte only: once y has come, the backslash after it is a
    // key too.
    decoder.feed("y\\", out);
    EXPECT_EQ(out, (std::vector<KeyEvent>{ch('y'), ch('\\')}));
}

TEST(KeyDecoder, HeldBytesStayFewWhateverComes) {
    // A control sequence that never ends is dropped to its end; a string
    // that never ends, to its length limit, and the rest is keys.
    const struct {
        std::string flood;
        // The number of events expected. The digits are all parameters of a CSI whose final byte
        // does not come, hence 0; the a's beyond the string limit each count as one key.
        std::size_t keys;
    } cases[] = {
        {std::string("\x1b[") + std::string(100000, '1'), 0},
        {std::string("\x1b]") + std::string(100000, 'a'), 100000 - KeyDecoder::kLongestString},
    };
    for (const auto& c : cases) {
        KeyDecoder decoder;
        std::vector<KeyEvent> out;
        // Feeds of 4096 bytes imitate a terminal read; substr shortens the last one by itself.
        for (std::size_t at = 0; at < c.flood.size(); at += 4096) decoder.feed(c.flood.substr(at, 4096), out);
        // Measured before the timeout, while the sequence is still open, so the bound holds for
        // the flood itself and not just for what is left after it.
        EXPECT_LE(decoder.held(), 32u);
        decoder.timeout(out);
        EXPECT_EQ(out.size(), c.keys);
    }
}

TEST(KeyDecoder, SequenceSplitAcrossReadsWaitsForItsEnd) {
    KeyDecoder decoder;
    std::vector<KeyEvent> out;
    decoder.feed("x\x1b[1", out);
    EXPECT_TRUE(decoder.pending());
    // The final byte D completes ESC [1;5D, so Ctrl+Left comes out without a timeout. The x was
    // not held up by the unfinished sequence behind it.
    decoder.feed(";5D", out);
    EXPECT_FALSE(decoder.pending());
    EXPECT_EQ(out, (std::vector<KeyEvent>{ch('x'), ext(keys::kCtrlLeft)}));
}

TEST(KeyDecoder, LoneEscWaitsForTheTimeout) {
    KeyDecoder decoder;
    std::vector<KeyEvent> out;
    decoder.feed("\x1b", out);
    // Esc may be the start of a longer sequence, so it cannot be reported until the wait has run
    // out.
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(decoder.pending());
    decoder.timeout(out);
    EXPECT_EQ(out, std::vector<KeyEvent>{ch(keys::kEsc)});
    EXPECT_FALSE(decoder.pending());
}

TEST(KeyDecoder, TerminalsOwnSequencesComeFirst) {
    // A terminal description may give a key a form of its own.
    KeyDecoder decoder({{"\x1b[25~", Key::extended(keys::kF10)}, {"\x1bQ", Key::extended(keys::kF1)}});
    // Without the decoder's own list, Esc Q would be Alt+Q, scan code 16. The final Esc q still
    // gives that, so the list adds to the built-in forms and tells upper from lower case.
    EXPECT_EQ(decode("\x1b[25~\x1bQ\x1bq", decoder), (std::vector<KeyEvent>{ext(keys::kF10), ext(keys::kF1), ext(16)}));
}

}  // namespace
}  // namespace orbworks
