#include "batch/batch_tools.hpp"

#include <array>

#include "anomaly/event_lines.hpp"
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

// Every line below is written by the screens' own pieces; the keys name the
// numbers each line shows, in their order.

// The result line of the time tools (whole hours, whole minutes, seconds).
void hms_line(ResultSheet& sheet, int zone_advances, const HmsSplit& split) {
    sheet.keys({"whole_hours", "whole_minutes", "seconds"});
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

    Console& con = sheet.console();
    sheet.keys({"decimal_hours"});
    print_decimal_hours_line(con, first.decimal_hours, kDecimalHoursLabel);
    sheet.keys({"second_decimal_hours"});
    print_decimal_hours_line(con, second.decimal_hours, kSecondEntryLabel);
    sheet.keys({"grand_total"});
    print_grand_total_line(con, grand_total, kGrandTotalLabel);
    if (sum) {
        sheet.keys({"fraction_of_hour"});
        print_fraction_of_hour_line(con, split.fraction_of_hour);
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
    sheet.keys({"seconds_total"});
    print_total_seconds_line(sheet.console(), d.seconds_total);
    sheet.keys({"decimal_hours"});
    print_decimal_hours_line(sheet.console(), d.decimal_hours, kDecimalHoursLabel);
    sheet.end_result();
}

// E: the time of one MA unit and of the mode period.
void show_phunit(const BatchEntries& e, int, ResultSheet& sheet) {
    const MaUnitTime unit = ma_unit_time(e.single(0));
    const ModePeriodTime period = mode_period_time(e.single(1), unit.minutes_per_ma_unit);

    sheet.keys({"unit_whole_minutes", "unit_seconds"});
    print_unit_time_line(sheet.console(), unit.unit_whole_minutes, unit.unit_seconds);
    sheet.keys({"period_whole_hours", "period_whole_minutes", "period_seconds"});
    print_mode_period_line(sheet.console(), period.period_whole_hours, period.period_whole_minutes,
                           period.period_seconds);
    sheet.end_result();
}

// F: the orbit and MA line, and the day and time line.
void show_forecst(const BatchEntries& e, int, ResultSheet& sheet) {
    const float ma = e.single(0);
    const MaEventTime event = predict_ma_event(ma, e.single(1));

    sheet.keys({"orbit_number", "ma"});
    print_orbit_and_ma_line(sheet.console(), event.orbit_number, ma);
    sheet.keys({"day_number", "whole_hours", "whole_minutes", "whole_seconds"});
    print_day_and_time_line(sheet.console(), event.day_number, event.whole_hours, event.whole_minutes,
                            event.whole_seconds);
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
        sheet.keys({"ma_event", "orbit_number"});
        print_event_list_heading(sheet.console(), ma_event, series.orbits[i]);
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
        sheet.keys({"ma_event", "orbit_number"});
        print_event_sheet_heading(sheet.console(), ma_event, series.orbits[i]);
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
        sheet.keys({"decimal_hours"});
        print_decimal_hours_line(sheet.console(), s.entry.decimal_hours, kDecimalHoursLabel);
        sheet.keys({"grand_total"});
        print_grand_total_line(sheet.console(), s.grand_total, kStepGrandTotalLabel);
        hms_line(sheet, 2, s.split);
        sheet.end_result();
    }
}

// J: the true and the NASA orbit number.
void show_revfind(const BatchEntries& e, int, ResultSheet& sheet) {
    const EventOrbit orbit = find_event_orbit(e.single(0), e.single(1), e.single(2), e.single(3), e.single(4));
    sheet.keys({"true_orbit_number"});
    print_true_orbit_line(sheet.console(), orbit.true_orbit_number);
    sheet.keys({"nasa_orbit_number"});
    print_nasa_orbit_line(sheet.console(), orbit.nasa_orbit_number);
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
