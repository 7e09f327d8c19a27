/*
 * Converts a time period to decimal hours by way of total seconds, splits decimal hours back into
 * whole hours, whole minutes and seconds, and adds or subtracts two such values. Each step works
 * in Ext and is stored as a single before the next step reads it, so merging steps can change the
 * last digits.
 */
#include "timecalc/time_pieces.hpp"

#include "arithmetic/extended.hpp"

namespace orbworks {

DecimalHours to_decimal_hours(float hours, float minutes, float seconds) {
    DecimalHours d{};
    d.hours_part = store_single(Ext(hours) * 3600);
    d.minutes_part = store_single(Ext(minutes) * 60);
    // The leading Ext keeps both additions in extended arithmetic.
    d.seconds_total = store_single(Ext(d.hours_part) + d.minutes_part + seconds);
    d.decimal_hours = store_single(Ext(d.seconds_total) / 3600);
    return d;
}

// 1.3125 gives fraction 0.3125, 1 hour, 18.75 minutes, then 18 minutes and 45 seconds. floor
// rounds down, so -1.25 becomes -2 hours and 45 minutes: only the hours carry the sign.
HmsSplit split_decimal_hours(float x) {
    HmsSplit s{};
    s.fraction_of_hour = store_single(Ext(x) - floor(Ext(x)));
    s.whole_hours = store_single(Ext(x) - s.fraction_of_hour);
    s.minutes_with_fraction = store_single(Ext(s.fraction_of_hour) * 60);
    s.fraction_of_minute = store_single(Ext(s.minutes_with_fraction) - floor(Ext(s.minutes_with_fraction)));
    s.whole_minutes = store_single(Ext(s.minutes_with_fraction) - s.fraction_of_minute);
    s.seconds = store_single(Ext(s.fraction_of_minute) * 60);
    return s;
}

float hours_sum(float first_decimal_hours, float second_decimal_hours) {
    return store_single(Ext(first_decimal_hours) + second_decimal_hours);
}

float hours_difference(float first_decimal_hours, float second_decimal_hours) {
    return store_single(Ext(first_decimal_hours) - second_decimal_hours);
}

}  // namespace orbworks
