// Prompted entries, the line editor, key reads and the ways the program stops.
#include <gtest/gtest.h>

#include "arithmetic/extended.hpp"
#include "scripted_host.hpp"

namespace orbworks {
namespace {

using namespace orbworks::testing;

// Reads one number at the hours prompt and shows it.
void hours_tool(Console& con) {
    const float entry_hours = con.prompt_single("ENTER WHOLE HOUR(s):     ");
    con.put_number(Screen, entry_hours, Single, EndOfLine);
}

TEST(PromptedEntry, RefusalsRedoFromStartWithTheirMessages) {
    auto run = run_tool_with(hours_tool, typed("12x\n1E39\n2.5%\n1 2\n"));
    EXPECT_EQ(run.transcript, lines({
                                  "ENTER WHOLE HOUR(s):     12x",
                                  "",
                                  "Redo from start",
                                  "ENTER WHOLE HOUR(s):     1E39",
                                  "",
                                  "Overflow",
                                  "Redo from start",
                                  "ENTER WHOLE HOUR(s):     2.5%",
                                  "",
                                  "Type mismatch",
                                  "Redo from start",
                                  "ENTER WHOLE HOUR(s):     1 2",
                                  " 12 ",
                              }));
    EXPECT_EQ(run.end.status, 0);
}

TEST(PromptedEntry, QuestionMarkIsShownAgainAfterARefusal) {
    auto run = run_tool_with([](Console& con) { con.prompt_single(" INPUT MA", QuestionMark); }, typed("1,2\n7\n"));
    EXPECT_EQ(run.transcript, lines({" INPUT MA? 1,2", "", "Redo from start", " INPUT MA? 7"}));
}

// Shows the text entry as the screen echoed it; the result between bars.
void text_tool(Console& con) {
    const std::string key_text = con.prompt_text("ENTER SELECTION: ");
    con.put_text(Screen, "|" + key_text + "|", EndOfLine);
}

struct EditCase {
    const char* name;
    std::vector<ScriptItem> keys;
    const char* shown;  // the entry line after the prompt
};

std::vector<ScriptItem> k(unsigned char c) { return {Key::character(c)}; }
std::vector<ScriptItem> x(unsigned char scan) { return {ext(scan)}; }

TEST(LineEditor, EditingKeys) {
    using namespace keys;
    const EditCase cases[] = {
        {"overwrite", typed("abc") + x(kLeft) + x(kLeft) + typed("X"), "aXc"},
        {"insert", typed("abc") + x(kHome) + x(kIns) + typed("XY"), "XYabc"},
        {"left ends insert", typed("abc") + x(kIns) + x(kLeft) + typed("X"), "abX"},
        {"ctrl-r insert, backspace keeps it",
         typed("abc") + x(kHome) + k(18) + typed("X") + k(kBackspace) + typed("YZ"), "YZabc"},
        {"del", typed("abc") + x(kHome) + x(kDel), "bc"},
        {"backspace", typed("abc") + k(kBackspace), "ab"},
        {"backspace at start", typed("abc") + x(kHome) + k(kBackspace), "bc"},
        {"esc erases", typed("abc") + k(kEsc) + typed("d"), "d"},
        {"ctrl-u erases", typed("abc") + k(21) + typed("e"), "e"},
        {"word left", typed("ab cd ef") + x(kCtrlLeft) + typed("X"), "ab cd Xf"},
        {"two words left", typed("ab cd ef") + x(kCtrlLeft) + k(2) + typed("X"), "ab Xd ef"},
        {"word right", typed("ab cd ef") + k(11) + x(kCtrlRight) + typed("X"), "ab Xd ef"},
        {"ctrl-f past the last word", typed("ab cd") + x(kHome) + k(6) + k(6) + typed("X"), "ab cdX"},
        {"ctrl-end", typed("abcdef") + x(kHome) + x(kRight) + x(kCtrlEnd), "a"},
        {"ctrl-e", typed("abcdef") + k(29) + k(29) + k(5), "abcd"},
        {"right at the end adds a blank", typed("ab") + x(kRight) + typed("c"), "ab c"},
        {"ctrl-backslash right", typed("ab") + k(28) + k(28) + typed("c"), "ab  c"},
        {"home end", typed("ab") + x(kHome) + x(kEnd) + typed("c"), "abc"},
        {"ctrl-k ctrl-n", typed("ab") + k(11) + typed("X") + k(14) + typed("Y"), "XbY"},
        {"tab to a multiple of 8", typed("ab") + k(kTab) + typed("c") + k(kTab) + typed("d"), "ab      c       d"},
        {"function keys and ctrl-j do nothing", typed("a") + x(kF1) + x(kF12) + k(10) + typed("b"), "ab"},
        {"taken control characters", typed("a") + k(1) + k(26), "a\x01\x1a"},
    };
    for (const EditCase& c : cases) {
        auto run = run_tool_with(text_tool, c.keys + typed("\n"));
        std::string first = run.transcript.substr(0, run.transcript.find('\n'));
        EXPECT_EQ(first, std::string("ENTER SELECTION: ") + c.shown) << c.name;
    }
}

TEST(LineEditor, UnknownKeysBeepAndChangeNothing) {
    auto run = run_tool_with(text_tool, typed("a") + x(keys::kUp) + k(7) + typed("b\n"));
    EXPECT_EQ(run.transcript, lines({"ENTER SELECTION: ab", "|ab|"}));
    EXPECT_EQ(run.beeps, 2);
}

std::string g_entry;  // the text entry that entry_tool read
void entry_tool(Console& con) { g_entry = con.prompt_text("?"); }

TEST(LineEditor, TabInAFullEntryWritesAsCharacterKeysWould) {
    // Overwriting a full entry goes on to the tab stop; at the end of an
    // entry that fills up, the blank that is not taken beeps and ends the Tab.
    auto over = run_tool_with(entry_tool, typed("\"" + std::string(254, 'z')) + x(keys::kHome) + x(keys::kRight) +
                                              k(keys::kTab) + typed("\n"));
    EXPECT_EQ(g_entry, "       " + std::string(247, 'z'));  // seven blanks: from position 1 to 8
    EXPECT_EQ(over.beeps, 0);
    auto fill = run_tool_with(entry_tool, typed(std::string(250, 'z')) + k(keys::kTab) + typed("y\n"));
    EXPECT_EQ(g_entry, std::string(250, 'z'));  // five blanks, trailing, are dropped
    EXPECT_EQ(fill.beeps, 2);                   // the sixth blank and the y
}

TEST(LineEditor, EntryHoldsAtMost255CharactersAndWrapsOverLines) {
    auto run = run_tool_with(text_tool, typed(std::string(300, 'z') + "\n"));
    EXPECT_EQ(run.beeps, 45);
    const std::string entry(255, 'z');
    const std::string shown = "ENTER SELECTION: " + entry;  // 272 characters: four screen lines
    const std::string echo = "|" + entry + "|";             // written at position 0, it runs on over the lines
    EXPECT_EQ(run.transcript,
              lines({shown.substr(0, 80), shown.substr(80, 80), shown.substr(160, 80), shown.substr(240),
                     echo.substr(0, 80), echo.substr(80, 80), echo.substr(160, 80), echo.substr(240)}));
}

TEST(LineEditor, EntryRunningBelowLine24ScrollsTheScreen) {
    auto run = run_tool_with(
        [](Console& con) {
            for (int i = 0; i < 23; ++i) con.put_text(Screen, "row " + std::to_string(i), EndOfLine);
            text_tool(con);
        },
        typed(std::string(100, 'q')) + x(keys::kHome) + typed("Q\n"));
    const std::string shown = "ENTER SELECTION: Q" + std::string(99, 'q');
    EXPECT_EQ(run.screen[19], shown.substr(0, 80));
    EXPECT_EQ(run.screen[20], shown.substr(80) + std::string(80 - shown.substr(80).size(), ' '));
    const std::string tail = run.transcript.substr(run.transcript.find("ENTER"));
    EXPECT_EQ(tail.substr(0, 121), shown.substr(0, 80) + "\n" + shown.substr(80) + "\n|Q");
}

TEST(LineEditor, EntryEndingAtColumn80TakesOneLine) {
    auto run = run_tool_with(text_tool, typed(std::string(63, 'w') + "\n"));
    EXPECT_EQ(run.transcript, lines({"ENTER SELECTION: " + std::string(63, 'w'), "|" + std::string(63, 'w') + "|"}));
}

TEST(LineEditor, AnEntryThatShrinksLeavesNothingOfItBehind) {
    const auto backspaces = [](int n) { return std::vector<ScriptItem>(n, Key::character(keys::kBackspace)); };
    const std::string prompt = "ENTER SELECTION: ";  // 17 columns
    const struct {
        const char* name;
        std::vector<ScriptItem> keys;
        std::string line;  // the prompt's line as the screen shows it
    } cases[] = {
        {"on its line", typed("abcdef") + backspaces(3), prompt + "abc"},
        {"from column 80", typed(std::string(63, 'w')) + backspaces(3), prompt + std::string(60, 'w')},
        {"from the next line", typed(std::string(70, 'w')) + backspaces(10), prompt + std::string(60, 'w')},
        {"erased", typed(std::string(90, 'w')) + k(keys::kEsc) + typed("z"), prompt + "z"},
    };
    for (const auto& c : cases) {
        // The screen after the entry, before anything else is written; the
        // entry shown at every key, so the longer entry was on the screen.
        const auto run = run_tool_with([&](Console& con) { con.prompt_text(prompt); }, c.keys + typed("\n"),
                                       [](ScriptedHost& host) { host.keys_one_by_one_ = true; });
        EXPECT_EQ(run.screen[0], c.line + std::string(80 - c.line.size(), ' ')) << c.name;
        EXPECT_EQ(run.screen[1], std::string(80, ' ')) << c.name;
    }
}

TEST(LineEditor, CtrlTShowsAndHidesTheLabelLine) {
    auto shown = run_tool_with(text_tool, typed("a") + k(20) + typed("\n"));
    EXPECT_EQ(shown.screen[24].substr(0, 20), "1       2       3   ");
    EXPECT_EQ(shown.screen[24].substr(72), "10      ");
    auto hidden = run_tool_with(text_tool, typed("a") + k(20) + k(20) + typed("\n"));
    EXPECT_EQ(hidden.screen[24], std::string(80, ' '));
}

TEST(LineEditor, CtrlCStopsWithBreak) {
    auto run = run_tool_with(hours_tool, typed("12") + k(keys::kCtrlC) + typed("\n"));
    EXPECT_EQ(run.end.status, kExitBreak);
    EXPECT_EQ(run.transcript, lines({"ENTER WHOLE HOUR(s):     12*Break*"}));
}

TEST(LineEditor, InputEndingInsideAnEntry) {
    auto partial = run_tool_with(hours_tool, typed("7"));  // the last line without its Enter
    EXPECT_EQ(partial.transcript, lines({"ENTER WHOLE HOUR(s):     7", " 7 "}));
    EXPECT_EQ(partial.end.status, 0);
    auto none = run_tool_with(hours_tool, {});
    EXPECT_EQ(none.end.status, kExitFault);
    EXPECT_FALSE(none.end.message.empty());
}

TEST(LineEditor, EntriesTypedAheadEndAsIfShownAtEveryKey) {
    // Typed ahead, an entry is drawn only when it ends; shown at every key,
    // it is drawn each time. Screen, cursor, transcript and beeps agree.
    using namespace keys;
    auto at_bottom = [](std::string prompt) {
        return [prompt](Console& con) {
            for (int i = 0; i < 23; ++i) con.put_text(Screen, "row " + std::to_string(i), EndOfLine);
            g_entry = con.prompt_text(prompt);
        };
    };
    const struct {
        const char* name;
        ToolBody tool;
        std::vector<ScriptItem> keys;
    } cases[] = {
        {"runs below line 24, then erased", at_bottom("> "), typed(std::string(200, 'q')) + k(kEsc) + typed("ab\n")},
        {"shrinks back over a line end", at_bottom("> "),
         typed(std::string(100, 'q')) + std::vector<ScriptItem>(30, Key::character(kBackspace)) + typed("\n")},
        {"prompt ends in column 80 of line 24", at_bottom(std::string(80, 'p')), typed("a\n")},
        {"input ends in an empty entry at column 80", at_bottom(std::string(80, 'p')), {}},
        {"input ends after an erased entry", text_tool, typed("abc") + k(kEsc)},
        {"break after editing", text_tool, typed("abcd") + x(kLeft) + x(kLeft) + k(kCtrlC)},
        {"labels shown while typing", at_bottom("> "), typed(std::string(90, 'l')) + k(20) + typed("m\n")},
        {"insert, tab and deletes", text_tool,
         typed("abcdef") + x(kHome) + x(kIns) + k(kTab) + x(kDel) + x(kEnd) + k(kBackspace) + typed("\n")},
        {"full entry beeps", text_tool, typed(std::string(260, 'f') + "\n")},
    };
    // Shown at every key, or read a few keys at a time as a terminal reads them.
    const std::function<void(ScriptedHost&)> other_ways[] = {
        [](ScriptedHost& host) { host.keys_one_by_one_ = true; },
        [](ScriptedHost& host) { host.keys_per_read_ = 3; },
    };
    for (const auto& c : cases) {
        const auto ahead = run_tool_with(c.tool, c.keys);
        for (const auto& way : other_ways) {
            const auto shown = run_tool_with(c.tool, c.keys, way);
            EXPECT_EQ(ahead.screen, shown.screen) << c.name;
            EXPECT_EQ(ahead.cursor_row, shown.cursor_row) << c.name;
            EXPECT_EQ(ahead.cursor_col, shown.cursor_col) << c.name;
            EXPECT_EQ(ahead.transcript, shown.transcript) << c.name;
            EXPECT_EQ(ahead.beeps, shown.beeps) << c.name;
            EXPECT_EQ(ahead.end.status, shown.end.status) << c.name;
        }
    }
}

// Reads keys until M, then shows each key text's character codes.
void key_loop_tool(Console& con) {
    std::string seen;
    for (;;) {
        const std::string key_text = con.read_key_now();
        if (key_text == "M") break;
        seen += "[";
        for (char c : key_text) seen += std::to_string(static_cast<unsigned char>(c)) + ",";
        seen += "]";
    }
    con.put_text(Screen, seen, EndOfLine);
}

TEST(KeyReads, KeyTextsOfZeroOneOrTwoCharacters) {
    auto run = run_tool_with(key_loop_tool, typed("a") + x(keys::kF1) + k(keys::kCtrlC) + k(keys::kEnter) +
                                                x(keys::alt_letter_scan('a')) + typed("M"));
    // The first read finds the keys typed ahead; Ctrl+C is a key here.
    EXPECT_EQ(run.transcript, lines({"[97,][0,59,][3,][13,][0,30,]"}));
    EXPECT_EQ(run.end.status, 0);
}

TEST(KeyReads, EmptyWhenNothingIsTypedThenWaitsInsteadOfSpinning) {
    ScriptedHost host;
    Console con(host);
    EXPECT_EQ(con.read_key_now(), "");
    EXPECT_EQ(host.waits_, 0);
    host.add(typed("q"));
    EXPECT_EQ(con.read_key_now(), "q");  // the second empty read would wait; the key was there
    EXPECT_EQ(con.read_key_now(), "");
    host.add(typed("r"));
    EXPECT_EQ(con.read_key_now(), "r");
}

TEST(KeyReads, EndOfInputAtAKeyReadEndsNormally) {
    auto run = run_tool_with([](Console& con) { con.wait_any_key(); }, {});
    EXPECT_EQ(run.end.status, 0);
}

void divide_by_zero_tool(Console& con) {
    const float orbits_per_day = 0;
    con.set_section(100);
    con.put_text(Screen, "working", EndOfLine);
    store_single(Ext(24) / (Ext(orbits_per_day) * 256) * 60);
}

TEST(FatalReports, DivisionByZeroInRedirectedModeSkipsTheKeyWait) {
    auto run = run_tool_with(divide_by_zero_tool, typed("x"));
    EXPECT_EQ(run.end.status, kExitFault);
    EXPECT_EQ(run.transcript,
              lines({"working", "", "Division by zero in line 100 of module ORBWORKS at address 0000:0064"}));
}

TEST(FatalReports, OnAConsoleTheReportWaitsForAKey) {
    auto run = run_tool_with(divide_by_zero_tool, typed("x"), [](ScriptedHost& h) { h.interactive_ = true; });
    EXPECT_EQ(run.end.status, kExitFault);
    EXPECT_EQ(run.transcript,
              lines({"working", "", "Division by zero in line 100 of module ORBWORKS at address 0000:0064", "",
                     "Hit any key to return to system"}));
}

TEST(FatalReports, ZeroByZeroIsOverflowAndTheReportMayScrollTheWholeScreen) {
    auto run = run_tool_with(
        [](Console& con) {
            con.set_section(700);
            for (int i = 0; i < 23; ++i) con.put_text(Screen, "row " + std::to_string(i), EndOfLine);
            con.put_text(Screen, "last", Glued);
            store_single(Ext(0) / Ext(0.0f));
        },
        {}, [](ScriptedHost& h) { h.interactive_ = true; });
    EXPECT_EQ(run.screen[20].substr(0, 4), "last");
    EXPECT_EQ(run.screen[21].substr(0, 9), "Overflow ");
    EXPECT_EQ(run.screen[23].substr(0, 31), "Hit any key to return to system");
    EXPECT_EQ(run.screen[24], std::string(80, ' '));  // the final line end scrolled everything up
}

TEST(Watch, BreakActsAtTheNextStepAndDiscardsTypeAhead) {
    auto run = run_tool_with(
        [](Console& con) {
            con.put_text(Screen, "one", Glued);
            con.put_text(Screen, "two", EndOfLine);
        },
        {Watched::Break, Key::character('a')}, [](ScriptedHost& h) { h.interactive_ = true; });
    EXPECT_EQ(run.end.status, kExitBreak);
    EXPECT_EQ(run.screen[0].substr(0, 7), "*Break*");
    EXPECT_EQ(run.screen[1].substr(0, 31), "Hit any key to return to system");
}

TEST(Watch, PauseSwallowsTheNextKeyButIns) {
    // Ins does not end the pause, and stays a key for after it; a second
    // Pause during the pause adds nothing. So z ends the pause.
    const std::vector<ScriptItem> pause{Watched::Pause};
    auto run = run_tool_with(key_loop_tool, pause + x(keys::kIns) + pause + typed("zyM"));
    EXPECT_EQ(run.transcript, lines({"[0,82,][121,]"}));
}

TEST(Watch, PausesTypedAheadEachSwallowTheirOwnKey) {
    const std::vector<ScriptItem> pause{Watched::Pause};
    // Keys typed before a Pause stay; each Pause takes the key after it, in a
    // key read as well as in an entry.
    auto run = run_tool_with(key_loop_tool, typed("a") + pause + typed("bc") + pause + typed("deM"));
    EXPECT_EQ(run.transcript, lines({"[97,][99,][101,]"}));
    auto entry = run_tool_with(hours_tool, typed("1") + pause + typed("x2") + pause + typed("y3\n"));
    EXPECT_EQ(entry.transcript, lines({"ENTER WHOLE HOUR(s):     123", " 123 "}));
}

TEST(Watch, InsTypedDuringAPauseSwitchesInsertModeAfterIt) {
    // However the keys come (with the Pause, or one a read while the pause
    // waits), the second Pause adds nothing and x ends the pause.
    const std::vector<ScriptItem> pause{Watched::Pause};
    const auto script = typed("12") + x(keys::kHome) + pause + x(keys::kIns) + pause + typed("x9\n");
    for (std::size_t per_read : {0, 1}) {
        auto entry = run_tool_with(hours_tool, script, [&](ScriptedHost& h) { h.keys_per_read_ = per_read; });
        EXPECT_EQ(entry.transcript, lines({"ENTER WHOLE HOUR(s):     912", " 912 "})) << per_read << " keys a read";
    }
}

// Reads keys until M; their key texts, one after another.
std::string g_keys;
void key_collect_tool(Console& con) {
    g_keys.clear();
    for (std::string key_text; (key_text = con.read_key_now()) != "M";) g_keys += key_text;
}

TEST(Watch, PausesAmongThousandsOfWaitingKeysEachSwallowTheirKey) {
    // Read a few at a time, the keys pile up untaken while the places of the
    // Pauses among them move with every key taken.
    std::vector<ScriptItem> script;
    std::string kept;
    for (int i = 0; i < 3000; ++i) {
        const auto c = static_cast<unsigned char>('a' + i % 26);
        if (i % 397 == 13) {
            script.emplace_back(Watched::Pause);
            if (i % 2) {  // Ins does not end a pause, and is kept
                script.emplace_back(ext(keys::kIns));
                kept += std::string("\0R", 2);
            }
            if (i == 2792) script.emplace_back(Watched::Pause);  // nor does a second Pause
            script.emplace_back(Key::character(c));              // the key that ends the pause
            continue;
        }
        script.emplace_back(Key::character(c));
        kept += static_cast<char>(c);
    }
    script.emplace_back(Key::character('M'));
    for (std::size_t per_read : {0, 1, 7, 100}) {
        run_tool_with(key_collect_tool, script, [&](ScriptedHost& h) { h.keys_per_read_ = per_read; });
        EXPECT_EQ(g_keys, kept) << per_read << " keys a read";
    }
}

TEST(KeyBuffer, ATerminalKeepsAsManyKeysAsItsKeyboardBufferAndBeepsAtTheRest) {
    const std::size_t full = Console::kKeyBufferSize;
    const struct {
        const char* name;
        bool interactive;
        std::size_t per_read;
        std::string keys;
        std::string kept;
        int beeps;
    } cases[] = {
        {"one read", true, 0, std::string(full + 904, 'a'), std::string(full, 'a'), 905},  // the M too
        {"reads while keys wait", true, full - 96, std::string(full - 96, 'a') + std::string(200, 'b'),
         std::string(full - 96, 'a') + std::string(97, 'b'), 104},  // room once the first a is taken
        {"a stream has no such bound", false, 0, std::string(full + 904, 'a'), std::string(full + 904, 'a'), 0},
    };
    for (const auto& c : cases) {
        const auto run = run_tool_with(key_collect_tool, typed(c.keys + "M"), [&](ScriptedHost& h) {
            h.interactive_ = c.interactive;
            h.keys_per_read_ = c.per_read;
        });
        EXPECT_EQ(g_keys, c.kept) << c.name;
        EXPECT_EQ(run.beeps, c.beeps) << c.name;
        EXPECT_EQ(run.end.status, 0) << c.name;
    }
}

TEST(Watch, PrintEchoCopiesScreenOutputAndEntries) {
    auto run = run_tool_with(hours_tool, std::vector<ScriptItem>{Watched::PrintEcho} + typed("5\n"));
    EXPECT_EQ(run.printed, printer_lines({"ENTER WHOLE HOUR(s):     5", " 5 "}));
}

}  // namespace
}  // namespace orbworks
