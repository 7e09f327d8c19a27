#include "batch/batch_tools.hpp"

#include <array>

#include "anomaly/ma_unit_time.hpp"
#include "anomaly/orbit_relation.hpp"
#include "anomaly/standard_interval.hpp"
#include "anomaly/step_back.hpp"
#include "timecalc/time_pieces.hpp"
#include "timecalc/time_screens.hpp"

namespace orbworks {

float BatchEntries::single(std::size_t i) const {
    // The entry was read as a single and widened exactly; this gives it back.
    return static_cast<float>(values_.at(i));
}

namespace {

// The result line of the time tools (whole hours, whole minutes, seconds),
// written by the screens' own piece.
void hms_line(ResultSheet& sheet, int zone_advances, const HmsSplit& split) {
    sheet.value("whole_hours", split.whole_hours, Single);
    sheet.value("whole_minutes", split.whole_minutes, Single);
    sheet.value("seconds", split.seconds, Single);
    print_hms_line(sheet.console(), sheet.channel(), zone_advances, split.whole_hours, split.whole_minutes,
                   split.seconds);
}

// A: the two periods' decimal hours, the grand total, its fraction of hour
// and the result line. B: the same without the fraction of hour.
void show_two_periods(const BatchEntries& e, ResultSheet& sheet, bool sum) {
    const DecimalHours first = to_decimal_hours(e.single(0), e.single(1), e.single(2));
    const DecimalHours second = to_decimal_hours(e.single(3), e.single(4), e.single(5));
    const float grand_total = sum ? hours_sum(first.decimal_hours, second.decimal_hours)
                                  : hours_difference(first.decimal_hours, second.decimal_hours);
    const HmsSplit split = split_decimal_hours(grand_total);

    sheet.number("decimal_hours", first.decimal_hours, Single, Glued);
    sheet.text("  DECIMAL HOURS", EndOfLine);
    sheet.number("second_decimal_hours", second.decimal_hours, Single, Glued);
    sheet.text("  SECOND ENTRY ----- DECIMAL HOURS", EndOfLine);
    sheet.number("grand_total", grand_total, Single, NextZone);
    sheet.text(" GRAND TOTAL HOURS", EndOfLine);
    if (sum) {
        sheet.text("decimal hours: ", Glued);
        sheet.number("fraction_of_hour", split.fraction_of_hour, Single, EndOfLine);
    }
    hms_line(sheet, 2, split);
    sheet.end_result();
}

void show_sumtimes(const BatchEntries& e, int, ResultSheet& sheet) { show_two_periods(e, sheet, true); }
void show_diftimes(const BatchEntries& e, int, ResultSheet& sheet) { show_two_periods(e, sheet, false); }

// C: the result line.
void show_unfold(const BatchEntries& e, int, ResultSheet& sheet) {
    const HmsSplit split = split_decimal_hours(e.single(0));
    hms_line(sheet, 2, split);
    sheet.end_result();
}

// D: the total seconds and the decimal hours.
void show_foldup(const BatchEntries& e, int, ResultSheet& sheet) {
    const DecimalHours d = to_decimal_hours(e.single(0), e.single(1), e.single(2));
    sheet.text("TOTAL SECONDS: ", Glued);
    sheet.number("seconds_total", d.seconds_total, Single, EndOfLine);
    sheet.number("decimal_hours", d.decimal_hours, Single, Glued);
    sheet.text("  DECIMAL HOURS", EndOfLine);
    sheet.end_result();
}

// E: the time of one MA unit and of the mode period.
void show_phunit(const BatchEntries& e, int, ResultSheet& sheet) {
    const MaUnitTime unit = ma_unit_time(e.single(0));
    const ModePeriodTime period = mode_period_time(e.single(1), unit.minutes_per_ma_unit);

    sheet.text("", NextZone);
    sheet.number("unit_whole_minutes", unit.unit_whole_minutes, Single, Glued);
    sheet.text("MINUTES", NextZone);
    sheet.number("unit_seconds", unit.unit_seconds, Single, Glued);
    sheet.text("SECONDS", EndOfLine);
    sheet.text("", NextZone);
    sheet.number("period_whole_hours", period.period_whole_hours, Single, Glued);
    sheet.text("HOURS  ", Glued);
    sheet.number("period_whole_minutes", period.period_whole_minutes, Single, Glued);
    sheet.text(" MINUTES  ", Glued);
    sheet.number("period_seconds", period.period_seconds, Single, Glued);
    sheet.text(" SECONDS  ", EndOfLine);
    sheet.end_result();
}

// F: the orbit and MA line, and the day and time line.
void show_forecst(const BatchEntries& e, int, ResultSheet& sheet) {
    const float ma = e.single(0);
    const MaEventTime event = predict_ma_event(ma, e.single(1));

    sheet.text("ORBIT #: ", Glued);
    sheet.number("orbit_number", event.orbit_number, Single, NextZone);
    sheet.text("MA: ", Glued);
    sheet.number("ma", ma, Single, EndOfLine);
    sheet.text("DAY #: ", Glued);
    sheet.number("day_number", event.day_number, Single, NextZone);
    sheet.number("whole_hours", event.whole_hours, Single, Glued);
    sheet.text("HOURS     ", Glued);
    sheet.number("whole_minutes", event.whole_minutes, Single, Glued);
    sheet.text("MINUTES       ", Glued);
    sheet.number("whole_seconds", event.whole_seconds, Single, Glued);
    sheet.text("SECONDS ", EndOfLine);
    sheet.end_result();
}

// The events of G and H: each one standard interval before the one before,
// from the typed time on; `orbits` holds each event's orbit number.
template <typename Orbit>
struct EventSeries {
    std::vector<StepBack> steps;
    std::vector<Orbit> orbits;
};

// G: the orbit rises by 2 before the first block and at the end of each.
EventSeries<float> passlist_series(const BatchEntries& e, int count) {
    EventSeries<float> series;
    TimePeriod entry{e.single(1), e.single(2), e.single(3)};
    float orbit = two_orbits_later(e.single(4));
    for (int i = 0; i < count; ++i) {
        series.steps.push_back(step_back(entry.hours, entry.minutes, entry.seconds));
        series.orbits.push_back(orbit);
        entry = stepped_entry(series.steps.back());
        orbit = two_orbits_later(orbit);
    }
    return series;
}

// G: per block the MA event and orbit line and the event time line.
void show_passlist(const BatchEntries& e, int count, ResultSheet& sheet) {
    const float ma_event = e.single(0);
    const EventSeries<float> series = passlist_series(e, count);
    for (int i = 0; i < count; ++i) {
        sheet.text("       MA EVENT: ", Glued);
        sheet.number("ma_event", ma_event, Single, Glued);
        sheet.text("     ORBIT #:", Glued);
        sheet.number("orbit_number", series.orbits[i], Single, EndOfLine);
        hms_line(sheet, 1, series.steps[i].split);
        sheet.end_result();
    }
}

// H: the orbit, a double, rises by 2 inside each block, after its step back.
EventSeries<double> logform_series(const BatchEntries& e, int count) {
    EventSeries<double> series;
    TimePeriod entry{e.single(1), e.single(2), e.single(3)};
    double orbit = e.dbl(4);
    for (int i = 0; i < count; ++i) {
        series.steps.push_back(step_back(entry.hours, entry.minutes, entry.seconds));
        orbit = two_orbits_later(orbit);
        series.orbits.push_back(orbit);
        entry = stepped_entry(series.steps.back());
    }
    return series;
}

// H: per block the MA event, orbit and "PREDICTED EVENT TIME:" line and the
// event time line.
void show_logform(const BatchEntries& e, int count, ResultSheet& sheet) {
    const float ma_event = e.single(0);
    const EventSeries<double> series = logform_series(e, count);
    for (int i = 0; i < count; ++i) {
        sheet.text("MA EVENT #: ", Glued);
        sheet.number("ma_event", ma_event, Single, Glued);
        sheet.text("ORBIT #:", Glued);
        sheet.number("orbit_number", series.orbits[i], Double, Glued);
        sheet.text(" PREDICTED EVENT TIME:", EndOfLine);
        hms_line(sheet, 2, series.steps[i].split);
        sheet.end_result();
    }
}

// I: per step the decimal hours, the grand total and the result line.
void show_stepback(const BatchEntries& e, int count, ResultSheet& sheet) {
    std::vector<StepBack> steps;
    TimePeriod entry{e.single(0), e.single(1), e.single(2)};
    for (int i = 0; i < count; ++i) {
        steps.push_back(step_back(entry.hours, entry.minutes, entry.seconds));
        entry = stepped_entry(steps.back());
    }
    for (const StepBack& s : steps) {
        sheet.number("decimal_hours", s.entry.decimal_hours, Single, Glued);
        sheet.text("  DECIMAL HOURS", EndOfLine);
        sheet.number("grand_total", s.grand_total, Single, NextZone);
        sheet.text("         GRAND TOTAL HOURS", EndOfLine);
        hms_line(sheet, 2, s.split);
        sheet.end_result();
    }
}

// J: the true and the NASA orbit number.
void show_revfind(const BatchEntries& e, int, ResultSheet& sheet) {
    const EventOrbit orbit = find_event_orbit(e.single(0), e.single(1), e.single(2), e.single(3), e.single(4));
    sheet.text("TRUE ORBIT#: ", NextZone);
    sheet.number("true_orbit_number", orbit.true_orbit_number, Double, Glued);
    sheet.text("(FEB 89 NASA ORBIT # - 2)", EndOfLine);
    sheet.text("NASA ORBIT#: ", NextZone);
    sheet.number("nasa_orbit_number", orbit.nasa_orbit_number, Single, EndOfLine);
    sheet.end_result();
}

constexpr BatchEntry kTwoPeriods[] = {{"hours", Single},        {"minutes", Single},
                                      {"seconds", Single},      {"second hours", Single},
                                      {"second minutes", Single}, {"second seconds", Single}};
constexpr BatchEntry kDecimalHours[] = {{"decimal hours", Single}};
constexpr BatchEntry kPeriod[] = {{"hours", Single}, {"minutes", Single}, {"seconds", Single}};
constexpr BatchEntry kUnitTime[] = {{"orbits per day", Single}, {"MA units", Single}};
constexpr BatchEntry kPrediction[] = {{"MA", Single}, {"orbit", Single}};
constexpr BatchEntry kEventList[] = {
    {"MA event", Single}, {"hours", Single}, {"minutes", Single}, {"seconds", Single}, {"orbit", Single}};
constexpr BatchEntry kEventSheet[] = {
    {"MA event", Single}, {"hours", Single}, {"minutes", Single}, {"seconds", Single}, {"orbit", Double}};
constexpr BatchEntry kOrbitSearch[] = {
    {"hours", Single}, {"minutes", Single}, {"seconds", Single}, {"Julian day", Single}, {"MA", Single}};

const std::array<BatchTool, 10> kTools = {{
    {"sumtimes", 'A', "H M S H2 M2 S2", "the sum of two periods", kTwoPeriods, false, Screen,
     show_sumtimes},
    {"diftimes", 'B', "H M S H2 M2 S2", "the first period less the second", kTwoPeriods, false, Screen,
     show_diftimes},
    {"unfold", 'C', "DECIMAL-HOURS", "decimal hours to hours, min., sec.", kDecimalHours, false,
     Screen, show_unfold},
    {"foldup", 'D', "H M S", "total seconds and decimal hours", kPeriod,
     false, Screen, show_foldup},
    {"phunit", 'E', "ORBITS-PER-DAY MA-UNITS", "time of one MA unit and a mode period",
     kUnitTime, false, Screen, show_phunit},
    {"forecst", 'F', "MA ORBIT", "day and time of an MA event", kPrediction, false,
     Screen, show_forecst},
    {"passlist", 'G', "MA-EVENT H M S ORBIT", "event list blocks, as printed",
     kEventList, true, Printer, show_passlist},
    {"logform", 'H', "MA-EVENT H M S ORBIT", "event sheet blocks, as printed",
     kEventSheet, true, Printer, show_logform},
    {"stepback", 'I', "H M S", "event times a standard interval back",
     kPeriod, true, Screen, show_stepback},
    {"revfind", 'J', "H M S JULIAN-DAY MA", "orbit numbers of an event time",
     kOrbitSearch, false, Screen, show_revfind},
}};

}  // namespace

std::span<const BatchTool> batch_tools() { return kTools; }

const BatchTool* find_batch_tool(std::string_view name) {
    for (const BatchTool& t : kTools) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

}  // namespace orbworks
