// Menu J, REVFIND: the orbit number of an observed or calculated event time.
#include "anomaly/event_lines.hpp"
#include "anomaly/orbit_relation.hpp"
#include "timecalc/time_lines.hpp"
#include "tool/key_choice.hpp"
#include "tool/sections.hpp"
#include "tool/tool.hpp"

namespace orbworks {
namespace {

// The search: its entries and the values it stores, in their order.
struct OrbitSearch {
    // The members start at zero, so a stage run too early would compute from zeros without any
    // sign of it.
    TimePeriod time{};
    float julian_day = 0, ma = 0;
    DecimalHours hours{};
    // Holds the true orbit number as a double; it is shown and passed on in that form, and single
    // precision comes in with the NASA number.
    OrbitCount count{};
    float nasa_orbit_number = 0;
};

// The place of each entry in kEntries and in the batch entries.
namespace entry {
// The order must match kEntries and the H M S JULIAN-DAY MA synopsis, because batch values are
// fetched by these positions.
enum : std::size_t { hours, minutes, seconds, julian_day, ma };
}  // namespace entry

constexpr ToolEntry kEntries[] = {{"hours", Single, kHoursPrompt},
                                  {"minutes", Single, kMinutesPrompt},
                                  {"seconds", Single, kSecondsPrompt},
                                  {"Julian day", Single, "ENTER WHOLE JULIAN DAY:  "},
                                  {"MA", Single, "ENTER MA (EVENT)         "}};

// The stages of the search, for the screen that writes lines between them.
void convert_time(OrbitSearch& s) { s.hours = to_decimal_hours(s.time.hours, s.time.minutes, s.time.seconds); }
// Needs convert_time first, as it reads the decimal hours and not the typed time. For 12:34:56 on
// day 1431 with MA 128 the count is about 3420.78, and the true orbit number about 3420.28.
void count_orbits(OrbitSearch& s) { s.count = orbit_of_event(s.hours.decimal_hours, s.julian_day, s.ma); }
// Needs count_orbits first. It adds 2 to the true number, so 3420.28 becomes about 3422.28; the
// fraction is kept.
void name_orbit(OrbitSearch& s) { s.nasa_orbit_number = nasa_orbit_of(s.count.true_orbit_number); }

// Runs one whole search. Every entry is asked for again and every stage recomputed, so a rerun
// with the same s carries nothing over from the pass before.
void find_and_show(Console& con, OrbitSearch& s) {
    con.put_text(Screen, "CONVERTS AN OBSERVED OR CALCULATED EVENT TIME TO AN ORBIT #--- KWTRIX", EndOfLine);
    put_line(con, Screen);
    con.put_text(Screen, "Entry is made in hours, minutes, seconds (of the event); Julian day;", EndOfLine);
    con.put_text(Screen, "and the MA (mean anomoly).", EndOfLine);
    put_line(con, Screen);
    con.put_text(Screen, "Entries are all made on separate lines.", EndOfLine);
    put_line(con, Screen);
    s.time = enter_time_period(con);
    s.julian_day = con.prompt_single(kEntries[entry::julian_day].prompt);
    s.ma = con.prompt_single(kEntries[entry::ma].prompt);
    put_line(con, Screen);
    convert_time(s);
    put_line(con, Screen);
    count_orbits(s);
    // Can be written before name_orbit runs, since it needs the count alone.
    print_true_orbit_line(con, s.count.true_orbit_number);
    name_orbit(s);
    put_line(con, Screen);
    print_nasa_orbit_line(con, s.nasa_orbit_number);
    put_line(con, Screen);
    con.put_text(Screen, "    Press R to RERUN, press M for MENU.", EndOfLine);
}

void run_revfind(Console& con) {
    OrbitSearch s;
    // The clear screen still lies in the section of the steps back.
    con.set_section(section::kStepBack);
    con.clear_screen();
    do {
        // Set inside the loop so that each pass starts in the search's own section, whatever was
        // set before it.
        con.set_section(section::kOrbitSearch);
        find_and_show(con, s);
    } while (rerun_or_menu(con));
}

// Runs the same three stages in the same order as the screen, so both forms give the same numbers
// for the same entries. The count is left unnamed, as there is a single result.
void revfind_results(const ToolEntries& e, int, ResultSheet& sheet) {
    OrbitSearch s;
    s.time = {e.single_entry(entry::hours), e.single_entry(entry::minutes), e.single_entry(entry::seconds)};
    s.julian_day = e.single_entry(entry::julian_day);
    s.ma = e.single_entry(entry::ma);
    convert_time(s);
    count_orbits(s);
    name_orbit(s);
    // The stages are finished before this point; the lambda only names and prints stored values,
    // with one key for each line.
    sheet.result([&] {
        sheet.keys({"true_orbit_number"});
        print_true_orbit_line(sheet.console(), s.count.true_orbit_number);
        sheet.keys({"nasa_orbit_number"});
        print_nasa_orbit_line(sheet.console(), s.nasa_orbit_number);
    });
}

constexpr std::string_view kMenu[] = {"J. REVFIND--Determines orbit #.", ""};

}  // namespace

// The entries table serves the prompts and the batch command alike, so a new entry also needs its
// place in the enum, the synopsis and the example.
extern constinit const Tool kRevfind{
    .letter = 'J',
    .menu = kMenu,
    .screen = run_revfind,
    .command = "revfind",
    .synopsis = "H M S JULIAN-DAY MA",
    .summary = "orbit numbers of an event time",
    .example = "12 34 56 1431 128",
    .entries = kEntries,
    .results = revfind_results,
};

}  // namespace orbworks
