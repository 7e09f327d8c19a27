// Menu E, PHUNIT: the time per MA unit and per mode period.
#include "anomaly/event_lines.hpp"
#include "anomaly/ma_unit_time.hpp"
#include "tool/sections.hpp"
#include "tool/tool.hpp"

namespace orbworks {
namespace {

// The place of each entry in kEntries and in the batch entries.
namespace entry {
// These indexes must keep the order of kEntries, since they pick both the prompts and the batch
// values. Swapping two would feed the MA units in as the orbit rate.
enum : std::size_t { orbits_per_day, ma_units };
}  // namespace entry

constexpr ToolEntry kEntries[] = {{"orbits per day", Single, "  ORBITS PER DAY       "},
                                  {"MA units", Single, "MA UNITS PER MODE (B or JL) PERIOD: "}};

// Asks for the orbit rate, shows the unit time, and then asks for the MA units, so the unit must
// be computed between the two prompts. There is no rerun loop: one key press ends the screen.
void run_phunit(Console& con) {
    con.set_section(section::kConversions);
    con.put_text(Screen, "", EndOfLine);
    con.clear_screen();
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "    MEAN ANOMALY TIME CALCULATION (PHASE 256) per MA UNIT  KWTRIX", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    const float orbits_per_day = con.prompt_single(kEntries[entry::orbits_per_day].prompt);
    const MaUnitTime unit = ma_unit_time(orbits_per_day);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "MINUTES/PHASE ANGLE:", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    // Shows the split value, while the period below is computed from minutes_per_ma_unit, so the
    // printed form does not affect it.
    print_unit_time_line(con, unit.unit_whole_minutes, unit.unit_seconds);
    con.put_text(Screen, "", EndOfLine);
    const float ma_units = con.prompt_single(kEntries[entry::ma_units].prompt);
    con.put_text(Screen, "", EndOfLine);
    // The period in hours is stored before the next empty line, its split
    // after it; only the first of them can fail, so one call does both.
    const ModePeriodTime period = mode_period_time(ma_units, unit.minutes_per_ma_unit);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "TOTAL TIME FOR JL PERIOD:", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    // With 2.097 orbits per day a unit lasts about 2.6824 minutes, shown as 2 minutes and 40.94
    // seconds; 16 units then give 0 hours, 42 minutes and about 55.1 seconds.
    print_mode_period_line(con, period.period_whole_hours, period.period_whole_minutes, period.period_seconds);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "Press any key to continue.", EndOfLine);
    con.wait_any_key();
}

// The batch form does both calculations before any output. The count parameter is unnamed because
// one set of entries gives one result.
void phunit_results(const ToolEntries& e, int, ResultSheet& sheet) {
    const MaUnitTime unit = ma_unit_time(e.single_entry(entry::orbits_per_day));
    const ModePeriodTime period = mode_period_time(e.single_entry(entry::ma_units), unit.minutes_per_ma_unit);
    sheet.result([&] {
        // The keys are set just before the line they belong to and follow the order of the values
        // passed to it, so a change to either line needs the same change in its keys.
        sheet.keys({"unit_whole_minutes", "unit_seconds"});
        print_unit_time_line(sheet.console(), unit.unit_whole_minutes, unit.unit_seconds);
        sheet.keys({"period_whole_hours", "period_whole_minutes", "period_seconds"});
        print_mode_period_line(sheet.console(), period.period_whole_hours, period.period_whole_minutes,
                               period.period_seconds);
    });
}

constexpr std::string_view kMenu[] = {"E. PHUNIT---Time calculation/MA unit (phase 256).",
                                      "                 Entry is orbits per day. "};

}  // namespace

// The extern gives this const object external linkage, which a namespace-scope const lacks by
// default, and constinit makes the compiler reject any initializer that needs to run at startup.
// Unlike menu items G and H, it leaves .counted and .channel at their defaults.
extern constinit const Tool kPhunit{
    .letter = 'E',
    .menu = kMenu,
    .screen = run_phunit,
    .command = "phunit",
    .synopsis = "ORBITS-PER-DAY MA-UNITS",
    .summary = "time of one MA unit and a mode period",
    .example = "2.097 16",
    .entries = kEntries,
    .results = phunit_results,
};

}  // namespace orbworks
