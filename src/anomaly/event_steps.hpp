// The steps that the printed event tools repeat in every block, each one a
// set of stored assignments into the shared working values.
#pragma once

#include "anomaly/standard_interval.hpp"
#include "shell/working_values.hpp"
#include "timecalc/time_pieces.hpp"

namespace orbworks {

// The entry converted to decimal hours.
inline void convert_entry(WorkingValues& w) {
    const DecimalHours d = to_decimal_hours(w.entry_hours, w.entry_minutes, w.entry_seconds);
    w.hours_part = d.hours_part;
    w.minutes_part = d.minutes_part;
    w.entry_seconds_total = d.seconds_total;
    w.entry_decimal_hours = d.decimal_hours;
}

// interval hours = 1; interval minutes = 6; interval seconds = 36.3.
inline void set_interval(WorkingValues& w) {
    w.second_hours = kIntervalHours;
    w.second_minutes = kIntervalMinutes;
    w.second_seconds = kIntervalSeconds;
}

// The interval converted like an entry.
inline void convert_interval(WorkingValues& w) {
    const DecimalHours i = standard_interval_hours();
    w.second_hours_part = i.hours_part;
    w.second_minutes_part = i.minutes_part;
    w.second_seconds_total = i.seconds_total;
    w.second_decimal_hours = i.decimal_hours;
}

// The decomposition of an event time into whole hours, whole minutes and seconds.
inline void split_event_time(WorkingValues& w, float event_time) {
    const HmsSplit s = split_decimal_hours(event_time);
    w.fraction_of_hour = s.fraction_of_hour;
    w.whole_hours = s.whole_hours;
    w.minutes_with_fraction = s.minutes_with_fraction;
    w.fraction_of_minute = s.fraction_of_minute;
    w.whole_minutes = s.whole_minutes;
    w.seconds = s.seconds;
}

// The event just printed becomes the entry of the next block (the seconds
// with their whole fraction).
inline void carry_event_to_entry(WorkingValues& w) {
    w.entry_hours = w.whole_hours;
    w.entry_minutes = w.whole_minutes;
    w.entry_seconds = w.seconds;
}

}  // namespace orbworks
