// The batch commands against the screens: every worked value and a few
// hundred random entries per tool run through the tool in process and
// through its batch command, and the result lines and values must agree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "batch/batch.hpp"
#include "tool/exact_decimal.hpp"
#include "numbers/number_text.hpp"
#include "scripted_host.hpp"
#include "program/tool_list.hpp"

namespace orbworks {
namespace {

using testing::operator+;
using testing::run_tool_with;
using testing::typed;

using Entries = std::vector<std::string>;

// What one run_batch call left behind, with its two streams kept apart. A status of -1 stands for
// a command line that run_batch did not take as a batch command, so such a line fails any check
// for 0, 1 or 2.
struct Batch {
    int status;
    std::string out, err;
};

// The views point into the strings of args, which outlive the call to run_batch, so nothing is
// copied for it.
Batch run(const std::vector<std::string>& args) {
    std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, err;
    const std::optional<int> status = run_batch(views, out, err);
    return {status.value_or(-1), out.str(), err.str()};
}

// Cuts the text at each end mark and drops whatever follows the last one: "a\n\nb" gives "a" and
// an empty line, but no "b". A comparison of two such lists therefore covers finished lines only.
std::vector<std::string> split_lines(const std::string& text, std::string_view end) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(end, from)) != std::string::npos; from = at + end.size()) {
        lines.push_back(text.substr(from, at - from));
    }
    return lines;
}

bool starts(const std::string& s, std::string_view p) { return s.starts_with(p); }
bool ends(const std::string& s, std::string_view p) { return s.ends_with(p); }

// A batch command beside its tool's screen: the keys that drive the screen,
// and which of the screen's (or the printer's) lines are its result lines.
struct ScreenAndCommand {
    const char* command;   // its screen is the tool's whose command this is
    const char* next_key;  // the key for one more block or step ("" for none)
    const char* end_key;   // the key that leaves it
    bool printed;          // results on the printer
    std::function<bool(const std::string&)> is_result;
    std::vector<const char*> double_fields;  // JSON fields shown with Double precision
};

// The predicate picks the results out of a transcript that also holds prompts and echoed entries.
// It must match the result lines and no others, because expect_agreement wants the same lines in
// the same order from the batch command.
const ScreenAndCommand kSumtimes{"sumtimes",
                                 "",
                                 "x",
                                 false,
                                 [](const std::string& l) {
                                     return ends(l, "DECIMAL HOURS") || ends(l, " GRAND TOTAL HOURS") ||
                                            starts(l, "decimal hours: ") || ends(l, " SECONDS");
                                 },
                                 {}};
// Takes its predicate from kSumtimes, which has to stay above it: objects of one source file are
// initialized in the order of their definitions, and the function would otherwise be copied before
// it was set.
const ScreenAndCommand kDiftimes{"diftimes", "", "x", false, kSumtimes.is_result, {}};
const ScreenAndCommand kUnfold{"unfold", "", "x", false, [](const std::string& l) { return ends(l, " SECONDS"); }, {}};
const ScreenAndCommand kFoldup{
    "foldup",
    "",
    "x",
    false,
    [](const std::string& l) { return starts(l, "TOTAL SECONDS: ") || ends(l, "  DECIMAL HOURS"); },
    {}};
// The screen ends its result lines in two ways, with and without two trailing blanks. A test for "
// SECONDS" alone would miss the longer form, since it looks at the very end of the line.
const ScreenAndCommand kPhunit{
    "phunit", "", "x", false, [](const std::string& l) {
                       return ends(l, " SECONDS") || ends(l, " SECONDS  "); }, {}};
const ScreenAndCommand kForecst{
    "forecst", "", "M", false, [](const std::string& l) {
                        return starts(l, "ORBIT #: ") || starts(l, "DAY #: "); }, {}};
// The results are read from the printer, so the text on the screen does not count here. R asks for
// one more block and M leaves.
const ScreenAndCommand kPasslist{"passlist",
                                 "R",
                                 "M",
                                 true,
                                 [](const std::string& l) {
                         return starts(l, "       MA EVENT: ") || ends(l, " SECONDS"); },
                                 {}};
// The orbit number is checked as a double, unlike that of passlist. The same difference shows when
// 1E39 is entered as the orbit: this command accepts it and passlist answers Overflow.
const ScreenAndCommand kLogform{"logform",
                                "r",
                                "m",
                                true,
                                [](const std::string& l) {
                        return starts(l, "MA EVENT #: ") || ends(l, " SECONDS"); },
                                {"orbit_number"}};
const ScreenAndCommand kStepback{"stepback",
                                 "N",
                                 "M",
                                 false,
                                 [](const std::string& l) {
                                     return ends(l, "  DECIMAL HOURS") || ends(l, " GRAND TOTAL HOURS") ||
                                            ends(l, " SECONDS");
                                 },
                                 {}};
// Only the true orbit is a double here. The NASA orbit is left out of the list and so has to be a
// value that a single holds exactly.
const ScreenAndCommand kRevfind{
    "revfind",
    "",
    "m",
    false,
    [](const std::string& l) { return starts(l, "TRUE ORBIT#: ") || starts(l, "NASA ORBIT#: "); },
    {"true_orbit_number"}};

// The screen's side of a comparison. The whole transcript is kept beside the result lines because
// a fault is read from it and because failed checks print it.
struct ScreenRun {
    int status;
    std::vector<std::string> results;  // the result lines
    std::string transcript;
};

// The tool with the entries typed at its prompts, then the keys for count-1
// more blocks or steps and the key that leaves.
ScreenRun run_screen(const ScreenAndCommand& tool, const Entries& entries, int count) {
    // Each entry is ended by a newline, while the next and end keys are sent without one. The
    // entries themselves give the first result, so a count of 4 adds three next keys.
    std::string keys;
    for (const std::string& e : entries) keys += e + "\n";
    for (int i = 1; i < count; ++i) keys += tool.next_key;
    keys += tool.end_key;
    // The letter comes from the tool list by way of the command name, and the pointer is used
    // without a check, so every command named in the constants above must be in that list.
    const testing::Run r = run_tool_with(testing::tool_screen(tool_for_command(tool.command)->letter), typed(keys));
    ScreenRun s{r.end.status, {}, r.transcript};
    // The printer ends its lines with a carriage return and a newline, the screen with a newline
    // alone. Splitting printed text at the newline would leave a carriage return on each line, and
    // the predicates that look at a line's end would then fail.
    const std::vector<std::string> all =
        tool.printed ? split_lines(r.printed, "\r\n") : split_lines(r.transcript, "\n");
    for (const std::string& line : all) {
        if (tool.is_result(line)) s.results.push_back(line);
    }
    return s;
}

// The count is left out when it is 1, because commands such as forecst refuse the option
// altogether. The "--" makes everything after it an entry, so a random entry that begins with a
// minus sign cannot be read as an option.
std::vector<std::string> batch_args(const ScreenAndCommand& tool, const Entries& entries, int count, bool json) {
    std::vector<std::string> args{tool.command};
    if (json) args.push_back("--json");
    if (count > 1) args.insert(args.end(), {"--count", std::to_string(count)});
    args.push_back("--");
    args.insert(args.end(), entries.begin(), entries.end());
    return args;
}

// The quotes around each entry keep leading and trailing blanks visible in a failure message;
// EntryMaker produces such entries.
std::string describe(const ScreenAndCommand& tool, const Entries& entries, int count) {
    std::string s = std::string(tool.command) + " --count " + std::to_string(count);
    for (const std::string& e : entries) s += " '" + e + "'";
    return s;
}

// Both paths on the same entries: the same lines, or the same fault; and the
// JSON results hold the values those lines show.
void expect_agreement(const ScreenAndCommand& tool, const Entries& entries, int count = 1) {
    // A failed ASSERT leaves just this function, and the caller's loop goes on with its next
    // entries. The trace ties each failure to the command, count and entries that gave it.
    SCOPED_TRACE(describe(tool, entries, count));
    const ScreenRun screen = run_screen(tool, entries, count);
    const Batch text = run(batch_args(tool, entries, count, false));
    const Batch json = run(batch_args(tool, entries, count, true));

    // A fault on the screen has to be a fault in both batch forms as well. Nothing may reach the
    // output stream then, not even results of earlier steps when the count is above 1.
    if (screen.status == kExitFault) {
        // The fault report names the fault; batch names the same one.
        const std::size_t at = screen.transcript.find(" in line ");
        ASSERT_NE(at, std::string::npos) << screen.transcript;
        // The message is the part of its line before " in line ", so a line "Overflow in line N"
        // gives "Overflow". If the message stands on the first line, rfind returns npos, and
        // adding 1 wraps that to 0, the start of the transcript.
        const std::size_t from = screen.transcript.rfind('\n', at) + 1;
        const std::string message = screen.transcript.substr(from, at - from);
        for (const Batch& b : {text, json}) {
            EXPECT_EQ(b.status, 1);
            EXPECT_EQ(b.out, "");
            EXPECT_EQ(b.err, "orbworks: " + std::string(tool.command) + ": " + message + "\n");
        }
        return;
    }
    ASSERT_EQ(screen.status, kExitNormal) << screen.transcript;
    ASSERT_EQ(text.status, 0) << text.err;
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(text.err + json.err, "");
    const std::vector<std::string> lines = split_lines(text.out, "\n");
    // Compares number, order and every character of the lines. It has to hold before the JSON
    // check below, which looks up its values in these same lines.
    ASSERT_EQ(lines, screen.results);

    // One object per result, its values in the order of its lines.
    const std::vector<std::string> objects = split_lines(json.out, "\n");
    ASSERT_EQ(objects.size(), static_cast<std::size_t>(count));
    const std::size_t per_result = lines.size() / objects.size();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The ordered type keeps the fields as they were written. The plain json type sorts them
        // by key, and the forward search below would then look for them in the wrong order.
        const auto object = nlohmann::ordered_json::parse(objects[i]);
        std::string shown;
        for (std::size_t k = 0; k < per_result; ++k) shown += lines[i * per_result + k] + "\n";
        std::size_t at = 0;
        for (const auto& [key, field] : object.items()) {
            // The value is a JSON string, not a JSON number; the conversion to std::string throws
            // for a number. The string carries the full decimal expansion, so reading it and
            // writing it again with exact_decimal must give the same digits.
            const std::string value = field.at("value");
            const std::string text_shown = field.at("text");
            const bool is_double =
                std::find(tool.double_fields.begin(), tool.double_fields.end(), key) != tool.double_fields.end();
            const double v = std::strtod(value.c_str(), nullptr);
            EXPECT_EQ(exact_decimal(v), value) << key;
            if (!is_double) {
                // Going through float and back leaves a value unchanged when it has single
                // precision: 0.5 passes, while the double nearest to 0.1 comes back different.
                EXPECT_EQ(static_cast<double>(static_cast<float>(v)), v) << key << " is not a single";
            }
            std::string number = format_number(v, is_double ? Double : Single);
            // format_number puts a blank where a minus sign would stand, as in " 24" beside "-8".
            // The JSON text goes without that blank.
            if (number.front() == ' ') number.erase(0, 1);
            EXPECT_EQ(text_shown, number) << key;
            // The item on the line: the text and its trailing blank.
            at = shown.find(text_shown + " ", at);
            ASSERT_NE(at, std::string::npos) << key << " " << text_shown << " not in\n" << shown;
            // The search position moves forward only, so a field cannot be satisfied by a number
            // that stands before the previous one. Two equal values in one result need two places
            // on its lines.
            at += text_shown.size();
        }
    }
}

// ---- worked values -----------------------------------------------------

TEST(Batch, WorkedValuesOfTheTimeTools) {
    // The last set has 90 and -30 minutes: units outside 0 to 59 must be taken the same way by the
    // screen and the command.
    for (const Entries& e : std::vector<Entries>{
             {"1", "30", "0", "2", "45", "30"}, {"0", "0", "0", "0", "0", "0"}, {"0", "90", "0", "1", "-30", "0"}}) {
        expect_agreement(kSumtimes, e);
    }
    for (const Entries& e : std::vector<Entries>{
             {"1", "0", "0", "2", "30", "0"}, {"1", "30", "0", "2", "45", "30"}, {"3", "20", "10", "3", "20", "10"}}) {
        expect_agreement(kDiftimes, e);
    }
    for (const char* x : {"2.5", "1.1", "-0.25", "-0.00000001", "0"}) expect_agreement(kUnfold, {x});
    for (const Entries& e : std::vector<Entries>{{"1", "1", "1"}, {"2", "0", "0.5"}, {"0", "90", "0"}}) {
        expect_agreement(kFoldup, e);
    }
}

TEST(Batch, WorkedValuesOfTheMaTools) {
    for (const Entries& e :
         std::vector<Entries>{{"2", "256"}, {"2", "80"}, {"3", "50"}, {"2.0969", "80"}, {"2", "0"}, {"2", "-10"}}) {
        expect_agreement(kPhunit, e);
    }
    for (const Entries& e : std::vector<Entries>{{"0", "3000"},
                                                 {"128", "3000"},
                                                 {"256", "2999"},
                                                 {"0", "1000"},
                                                 {"255", "2500"},
                                                 {"0.01", "3000"},
                                                 {"0.05", "3000"},
                                                 {"0.2", "3000"},
                                                 {"0", "420"},
                                                 {"0", "2"},
                                                 {"0", "421"}}) {
        expect_agreement(kForecst, e);
    }
    for (const Entries& e : std::vector<Entries>{{"20", "14", "30", "0", "1000"},
                                                 {"20", "2", "0", "0", "1000"},
                                                 {"7", "1", "0", "0", "5"},
                                                 {"7", "0", "0", "0", "5"},
                                                 {"7", "1", "6", "36.3", "5"},
                                                 {"2.5", "30", "0", "0", "5"}}) {
        expect_agreement(kPasslist, e, 4);
    }
    for (const Entries& e : std::vector<Entries>{
             {"20", "14", "30", "0", "1000"}, {"20", "0", "30", "0", "1000"}, {"20", "1", "50", "0", "1234.5"}}) {
        expect_agreement(kLogform, e, 3);
    }
    // The first step from 2:00:00 gives .8899167, which is below 1 and wraps to 24 hours 53
    // minutes. 1:06:36.3 is the interval itself and gives 0, shown as 24 hours, while 1:06:36
    // falls just below 0 and gives 23:59:59.7. From -30 the single wrap leaves a negative hour.
    for (const Entries& e : std::vector<Entries>{{"2", "0", "0"},
                                                 {"1", "0", "0"},
                                                 {"0", "0", "0"},
                                                 {"1", "6", "36.3"},
                                                 {"1", "6", "36"},
                                                 {"30", "0", "0"},
                                                 {"-30", "0", "0"},
                                                 {"1.5", "0", "0"}}) {
        expect_agreement(kStepback, e, 3);
    }
    // More lines than the screen holds: the screen scrolls, the lines stay the same.
    expect_agreement(kStepback, {"2", "0", "0"}, 40);
    expect_agreement(kPasslist, {"20", "14", "30", "0", "1000"}, 40);
    // MA goes in as typed, without being brought into one orbit: 64 lowers the orbit by a quarter
    // against 0, and 512 lowers it by 2. A negative MA raises it.
    for (const Entries& e : std::vector<Entries>{{"12", "0", "0", "40", "0"},
                                                 {"12", "0", "0", "40", "64"},
                                                 {"0", "0", "0", "1", "0"},
                                                 {"0", "0", "0", "0", "0"},
                                                 {"3", "27", "15", "45", "128"},
                                                 {"23", "59", "59", "365", "255"},
                                                 {"12", "0", "0", "40", "512"},
                                                 {"12", "0", "0", "40", "-64"}}) {
        expect_agreement(kRevfind, e);
    }
}

// ---- random entries ----------------------------------------------------

// An entry as a user might type it: mostly plain decimals, now and then in
// the prompt's other forms.
class EntryMaker {
public:
    // The fixed seed repeats the same entries on every run with one standard library. Other
    // libraries may draw differently, since the standard fixes the output of mt19937 but not that
    // of the distributions.
    explicit EntryMaker(unsigned seed) : random_(seed) {}

    // Of the 20 equally likely forms, half are decimals and three are whole numbers; the rest
    // share out suffixes, exponents, blanks, hexadecimal and a trailing point. Adding or removing
    // a draw changes every later entry made from the same seed.
    std::string number(double low, double high) {
        std::uniform_real_distribution<double> value(low, high);
        const double v = value(random_);
        const int form = pick(0, 19);
        std::ostringstream s;
        if (form < 10) {
            // The precision counts significant digits, so a small one also produces exponents: 420
            // at precision 2 is written 4.2e+02.
            s.precision(pick(1, 9));
            s << v;
        } else if (form < 13) {
            s << static_cast<long>(v);
        } else if (form == 13) {
            // A % number must be whole and small enough, or the prompt answers Type mismatch, as
            // it does for 2.5% and 40000%. The value is therefore cut to a whole number, and
            // larger ones get & instead.
            s << static_cast<long>(v) << (std::abs(v) < 32767 ? "%" : "&");
        } else if (form == 14) {
            s.precision(4);
            s << std::scientific << v;  // 1.2340e+02
        } else if (form == 15) {
            s << v << "!";
        } else if (form == 16) {
            s << " " << static_cast<long>(v) << " ";
        } else if (form == 17 && v >= 0) {
            // Limited to values from 0 up, because a negative long written in hexadecimal becomes
            // its large unsigned bit pattern. A negative value drawn for this form falls through
            // to the last branch and gets a trailing point.
            s << "&H" << std::hex << std::uppercase << static_cast<long>(v);
        } else if (form == 18) {
            s.precision(3);
            s << std::fixed << v << "#";
        } else {
            s << static_cast<long>(v) << ".";
        }
        return s.str();
    }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    std::mt19937 random_;
};

// Each run puts every tool of its test through the screen, the text form and the JSON form. For
// the six MA tools that makes 300 * 6 * 3 = 5400 executions, which is what to weigh before raising
// the number.
constexpr int kRandomRuns = 300;

TEST(Batch, RandomEntriesAgreeWithTheTimeTools) {
    EntryMaker m(1);
    for (int i = 0; i < kRandomRuns; ++i) {
        // The items of a braced list are evaluated from left to right, so the draws always land in
        // the same fields. Plain function arguments have no such order.
        expect_agreement(kSumtimes, {m.number(-30, 40), m.number(-10, 90), m.number(-10, 90), m.number(-30, 40),
                                     m.number(-10, 90), m.number(-10, 90)});
        expect_agreement(kDiftimes, {m.number(-30, 40), m.number(-10, 90), m.number(-10, 90), m.number(-30, 40),
                                     m.number(-10, 90), m.number(-10, 90)});
        expect_agreement(kUnfold, {m.number(-50, 50)});
        expect_agreement(kFoldup, {m.number(-30, 40), m.number(-10, 90), m.number(-10, 90)});
    }
}

TEST(Batch, RandomEntriesAgreeWithTheMaTools) {
    EntryMaker m(2);
    for (int i = 0; i < kRandomRuns; ++i) {
        // A first entry below 1 in size becomes 0 when its form cuts it to a whole number, and
        // phunit then faults with Division by zero. Random runs can thus reach the fault branch of
        // expect_agreement too.
        expect_agreement(kPhunit, {m.number(-1, 12), m.number(-300, 300)});
        expect_agreement(kForecst, {m.number(-300, 600), m.number(-100, 9000)});
        expect_agreement(kPasslist,
                         {m.number(0, 255), m.number(-5, 30), m.number(-10, 70), m.number(-10, 70), m.number(0, 6000)},
                         m.pick(1, 5));
        expect_agreement(kLogform,
                         {m.number(0, 255), m.number(-5, 30), m.number(-10, 70), m.number(-10, 70), m.number(0, 6000)},
                         m.pick(1, 5));
        expect_agreement(kStepback, {m.number(-30, 40), m.number(-10, 70), m.number(-10, 70)}, m.pick(1, 5));
        expect_agreement(kRevfind, {m.number(-2, 26), m.number(-10, 70), m.number(-10, 70), m.number(-10, 400),
                                    m.number(-300, 600)});
    }
}

// ---- faults, refusals and the command line -----------------------------

TEST(Batch, FaultsAgreeWithTheScreensAndWriteNothing) {
    expect_agreement(kPhunit, {"0", "1"});          // Division by zero
    expect_agreement(kPhunit, {"1E-37", "1E10"});   // Overflow in the mode period
    // 1E35 fits a single, whose largest value is about 3.4E38, but 1E35 hours are 3.6E38 seconds,
    // which does not.
    expect_agreement(kFoldup, {"1E35", "0", "0"});  // Overflow
    expect_agreement(kSumtimes, {"0", "0", "0", "1E35", "0", "0"});
    expect_agreement(kStepback, {"1E35", "0", "0"}, 2);
    expect_agreement(kRevfind, {"1E35", "0", "0", "0", "0"});
    // expect_agreement takes its expected message from the screen and passes whenever both paths
    // agree. This run pins the status and the wording themselves, so a change made to both at once
    // still shows.
    const Batch b = run({"phunit", "0", "1"});
    EXPECT_EQ(b.status, 1);
    EXPECT_EQ(b.out, "");
    EXPECT_EQ(b.err, "orbworks: phunit: Division by zero\n");
}

TEST(Batch, RefusesAnEntryWithThePromptsWord) {
    // A refused entry gives status 2, while a fault during the calculation gives 1. The cases
    // cover malformed text, a % suffix on a number that is not whole or is too large, and numbers
    // out of range: &H1FFFFFFFF needs 33 bits.
    struct Case {
        const char* entry;
        const char* word;
    } const cases[] = {
        {"12x", "Redo from start"},  {"1,2", "Redo from start"}, {"--5", "Redo from start"},  {"2.5%", "Type mismatch"},
        {"40000%", "Type mismatch"}, {"1E39", "Overflow"},       {"&H1FFFFFFFF", "Overflow"},
    };
    for (const Case& c : cases) {
        const Batch b = run({"unfold", "--", c.entry});
        EXPECT_EQ(b.status, 2) << c.entry;
        EXPECT_EQ(b.out, "");
        EXPECT_EQ(b.err, std::string("orbworks: unfold: decimal hours: ") + c.word + "\n");
        // The prompt refuses the same entry with the same word, then asks again.
        const testing::Run r = run_tool_with(testing::tool_screen('C'), typed(std::string(c.entry) + "\n0\nx"));
        EXPECT_NE(r.transcript.find(std::string("\n") + c.word + "\n"), std::string::npos) << r.transcript;
    }
    // The orbit of the event sheet is a double, the event list's a single.
    EXPECT_EQ(run({"logform", "20", "14", "30", "0", "1E39"}).status, 0);
    EXPECT_EQ(run({"passlist", "20", "14", "30", "0", "1E39"}).err, "orbworks: passlist: orbit: Overflow\n");
    EXPECT_EQ(run({"forecst", "0", "x"}).err, "orbworks: forecst: orbit: Redo from start\n");
}

TEST(Batch, ReadsEntriesAsThePromptDoes) {
    EXPECT_EQ(run({"forecst", "0", "3000"}).out, run({"forecst", "0.", " 3000\t"}).out);
    // &H80 is 8 * 16 = 128, and the % suffix leaves the whole number 3000 as it is.
    EXPECT_EQ(run({"forecst", "128", "3000"}).out, run({"forecst", "&H80", "3000%"}).out);
    EXPECT_EQ(run({"unfold", "1000"}).out, run({"unfold", "1E3"}).out);
    // The hours are rounded down, not toward zero: -0.25 becomes -1, and the remaining 0.75 of an
    // hour is 45 minutes.
    EXPECT_EQ(run({"unfold", "-0.25"}).out, "                            -1 HOURS,   45 MINUTES,   0 SECONDS\n");
    EXPECT_EQ(run({"unfold", "--", "-0.25"}).out, run({"unfold", "-0.25"}).out);
    // A minus sign followed by a point and digits is an entry and not an option, even without
    // "--". Options may also come after the entries.
    EXPECT_EQ(run({"unfold", "-.25", "--json"}).status, 0);
}

TEST(Batch, RefusesABadCommandLine) {
    // Messages are compared by their beginning, so a case may leave the rest of the line open;
    // those that end in a newline pin the whole line. In the foldup case "--count" and "3" follow
    // "--" and count as entries, which makes four, and that number is checked before any entry is
    // read.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } const cases[] = {
        {{"forecst", "0"}, "orbworks: forecst: takes 2 entries (MA, orbit), not 1"},
        {{"unfold", "1", "2"}, "orbworks: unfold: takes 1 entry (decimal hours), not 2"},
        {{"unfold", "--", "--json"}, "orbworks: unfold: decimal hours: Redo from start"},
        {{"forecst", "--count", "2", "0", "3000"}, "orbworks: forecst: takes no --count"},
        {{"stepback", "--count", "0", "2", "0", "0"},
         "orbworks: stepback: --count takes a whole number from 1 to 8388608, not '0'"},
        {{"stepback", "--count", "2x", "2", "0", "0"},
         "orbworks: stepback: --count takes a whole number from 1 to 8388608, not '2x'"},
        {{"stepback", "2", "0", "0", "--count"}, "orbworks: stepback: --count needs a number"},
        {{"stepback", "--count", "2", "--count", "3", "2", "0", "0"}, "orbworks: stepback: --count is given twice"},
        {{"unfold", "--json", "--json", "1"}, "orbworks: unfold: --json is given twice"},
        {{"unfold", "--verbose", "1"}, "orbworks: unfold: unknown option '--verbose'"},
        {{"foldup", "1", "2", "--", "--count", "3"},
         "orbworks: foldup: takes 3 entries (hours, minutes, seconds), not 4"},
        {{"stepback", "--count", "8388609", "2", "0", "0"},
         "orbworks: stepback: --count takes a whole number from 1 to 8388608, not '8388609'"},
        {{"stepback", "--count=", "2", "0", "0"}, "orbworks: stepback: --count takes a whole number"},
        {{"unfold", "--json=yes", "1"}, "orbworks: unfold: --json takes no value"},
        {{"unfold", "--=1", "1"}, "orbworks: unfold: unknown option '--=1'"},
        {{"unfold", "--help=1", "1"}, "orbworks: unfold: unknown option '--help=1'"},
        {{"unfold", "--", "-h"}, "orbworks: unfold: decimal hours: Redo from start"},
        // Forms a prompt reads but a command line refuses.
        {{"unfold", ""}, "orbworks: unfold: decimal hours: an empty entry\n"},
        {{"unfold", " \t "}, "orbworks: unfold: decimal hours: an empty entry\n"},
        {{"unfold", "-"}, "orbworks: unfold: decimal hours: '-' has no digits\n"},
        {{"unfold", "+"}, "orbworks: unfold: decimal hours: '+' has no digits\n"},
        {{"unfold", "-."}, "orbworks: unfold: decimal hours: '-.' has no digits\n"},
        {{"unfold", "E5"}, "orbworks: unfold: decimal hours: 'E5' has no digits\n"},
        {{"unfold", "&H"}, "orbworks: unfold: decimal hours: '&H' has no digits\n"},
        {{"unfold", "&"}, "orbworks: unfold: decimal hours: '&' has no digits\n"},
        {{"unfold", "1 2"}, "orbworks: unfold: decimal hours: '1 2' has a blank inside the number\n"},
        {{"unfold", "- 5"}, "orbworks: unfold: decimal hours: '- 5' has a blank inside the number\n"},
        {{"unfold", "5E"}, "orbworks: unfold: decimal hours: '5E' has an exponent without digits\n"},
        {{"unfold", "5D-"}, "orbworks: unfold: decimal hours: '5D-' has an exponent without digits\n"},
        {{"forecst", "0", ""}, "orbworks: forecst: orbit: an empty entry\n"},
    };
    for (const Case& c : cases) {
        const Batch b = run(c.args);
        EXPECT_EQ(b.status, 2) << c.message;
        EXPECT_EQ(b.out, "");
        EXPECT_TRUE(b.err.starts_with(c.message)) << b.err;
    }
}

TEST(Batch, TakesTheOptionHabitsAndTheFormsItStillReads) {
    EXPECT_EQ(run({"stepback", "--count=3", "2", "0", "0"}).out, run({"stepback", "--count", "3", "2", "0", "0"}).out);
    // D marks an exponent just as E does, so 1.5D0 is 1.5. On the next line &O17 is octal: 1 * 8 +
    // 7 = 15.
    EXPECT_EQ(run({"unfold", "1.5D0"}).out, run({"unfold", " 1.5 "}).out);
    EXPECT_EQ(run({"unfold", "&O17"}).out, run({"unfold", "15%"}).out);
    EXPECT_EQ(run({"unfold", "-0.25"}).status, 0);
    EXPECT_EQ(run({"unfold", "1E-99"}).status, 0);  // too small for a single: 0, as at a prompt
}

// COMMAND --help (or -h, wherever it stands before --): the usage, the
// entries by name and an example with the lines it gives.
TEST(Batch, EachCommandHasItsOwnHelp) {
    for (const orbworks::Tool* tool : tool_list()) {
        // A tool may have no command; it has no batch form and so no help to check.
        if (tool->command.empty()) continue;
        const std::string name(tool->command);
        SCOPED_TRACE(name);
        const Batch help = run({name, "--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        EXPECT_TRUE(help.out.starts_with("Usage: orbworks " + name + " ")) << help.out;
        for (const ToolEntry& entry : tool->entries) {
            // The line start, the two blanks and the blank after the label make this match a row
            // of the entry table, and not the same word inside a sentence or a longer label.
            EXPECT_NE(help.out.find("\n  " + std::string(entry.label) + " "), std::string::npos) << entry.label;
        }
        EXPECT_EQ(help.out.find("--count") != std::string::npos, tool->counted);
        // The example's lines are the command's own.
        std::vector<std::string> example{name};
        std::istringstream words{std::string(tool->example)};
        // The example is split at blanks and quotes mean nothing here, so an example in the tool
        // list cannot hold an entry with a blank in it.
        for (std::string w; words >> w;) example.push_back(w);
        const Batch shown = run(example);
        ASSERT_EQ(shown.status, 0);
        std::string indented;
        for (const std::string& line : split_lines(shown.out, "\n")) indented += "  " + line + "\n";
        // The example and its output must be the very end of the help, each result line indented
        // by two blanks. Text added after them breaks this check.
        EXPECT_TRUE(help.out.ends_with("$ orbworks " + name + " " + std::string(tool->example) + "\n" + indented));
        // Help wins over everything else on the line: the wrong number of entries and the
        // unreadable x are not reported.
        EXPECT_EQ(run({name, "1", "-h", "x"}).out, help.out);
        std::istringstream lines(help.out);
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
    }
}

TEST(Batch, LeavesOtherCommandLinesAlone) {
    // One pair of streams serves all the calls below, so the single check after the loop shows
    // that none of them wrote anything.
    std::ostringstream out, err;
    // The command has to be the first argument and in lower case. For any other line the empty
    // result tells the caller to deal with it, and run_batch must stay silent.
    for (std::vector<std::string_view> args : std::vector<std::vector<std::string_view>>{
             {}, {"--help"}, {"FORECST", "0", "3000"}, {"F"}, {"0", "forecst"}}) {
        EXPECT_EQ(run_batch(args, out, err), std::nullopt);
    }
    EXPECT_EQ(out.str() + err.str(), "");
    for (std::string_view name : batch_command_names()) {
        EXPECT_TRUE(is_batch_command(name));
        EXPECT_NE(batch_usage_text().find("\n  " + std::string(name) + " "), std::string::npos) << name;
    }
    std::size_t with_command = 0;
    // Adds 1 for each tool that has a command. The equal sizes mean that a tool given a command
    // cannot be missing from the batch names unnoticed.
    for (const Tool* t : tool_list()) with_command += !t->command.empty();
    EXPECT_EQ(batch_command_names().size(), with_command);
}

}  // namespace
}  // namespace orbworks
