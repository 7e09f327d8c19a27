// The working values that all tools share. Every tool sets a value before it
// reads it; the values keep their last contents from one tool to the next.
#pragma once

#include <string>

#include "timecalc/time_pieces.hpp"

namespace orbworks {

struct WorkingValues {
    // The first time period (the time entry of every tool that asks for a time).
    float entry_hours = 0, entry_minutes = 0, entry_seconds = 0;
    float hours_part = 0, minutes_part = 0, entry_seconds_total = 0, entry_decimal_hours = 0;
    // The second time period; the standard interval in the event tools.
    float second_hours = 0, second_minutes = 0, second_seconds = 0;
    float second_hours_part = 0, second_minutes_part = 0, second_seconds_total = 0, second_decimal_hours = 0;
    float grand_total = 0;
    // The decomposition of a decimal-hours value.
    float value_to_split = 0, fraction_of_hour = 0, whole_hours = 0, minutes_with_fraction = 0;
    float fraction_of_minute = 0, whole_minutes = 0, seconds = 0;

    // The MA event tools.
    float ma = 0;
    float orbit_number = 0;        // single: the NASA orbit number of the prediction and the event list
    double orbit_value = 0;        // double: the orbit number of the event sheet and the orbit search
    float event_day = 0, day_fraction = 0, hours_with_fraction = 0, day_number = 0;
    float seconds_with_fraction = 0, whole_seconds = 0;
    float ma_event = 0;
    float event_time = 0, wrapped_hours = 0;
    float predicted_hours = 0;
    float julian_day = 0, orbit_count = 0, nasa_orbit_number = 0;

    // The MA unit time.
    float orbits_per_day = 0, minutes_per_ma_unit = 0;
    float unit_whole_minutes = 0, unit_fraction_of_minute = 0, unit_seconds = 0;
    float ma_units_per_mode_period = 0, period_hours = 0, period_whole_hours = 0;
    float period_fraction_of_hour = 0, period_minutes_with_fraction = 0, period_whole_minutes = 0;
    float period_seconds = 0;

    // The line typed at the menu and the last key read by a key loop.
    std::string key_text;

    // The shared time pieces' results, stored under their names.
    void store_entry(const TimePeriod& t) {
        entry_hours = t.hours;
        entry_minutes = t.minutes;
        entry_seconds = t.seconds;
    }
    void store_entry_conversion(const DecimalHours& d) {
        hours_part = d.hours_part;
        minutes_part = d.minutes_part;
        entry_seconds_total = d.seconds_total;
        entry_decimal_hours = d.decimal_hours;
    }
    void store_second(const TimePeriod& t) {
        second_hours = t.hours;
        second_minutes = t.minutes;
        second_seconds = t.seconds;
    }
    void store_second_conversion(const DecimalHours& d) {
        second_hours_part = d.hours_part;
        second_minutes_part = d.minutes_part;
        second_seconds_total = d.seconds_total;
        second_decimal_hours = d.decimal_hours;
    }
    void store_split(const HmsSplit& s) {
        fraction_of_hour = s.fraction_of_hour;
        whole_hours = s.whole_hours;
        minutes_with_fraction = s.minutes_with_fraction;
        fraction_of_minute = s.fraction_of_minute;
        whole_minutes = s.whole_minutes;
        seconds = s.seconds;
    }
    // The event just found becomes the next entry, the seconds with their
    // whole single-precision fraction.
    void carry_result_to_entry() {
        entry_hours = whole_hours;
        entry_minutes = whole_minutes;
        entry_seconds = seconds;
    }
};

}  // namespace orbworks
