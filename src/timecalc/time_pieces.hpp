// The shared time pieces: the conversion of a period to decimal hours and the
// decomposition of decimal hours into whole hours, whole minutes and seconds.
// Each field is one stored single-precision assignment, in this order.
#pragma once

namespace orbworks {

// A time period as typed: hours, minutes and seconds.
struct TimePeriod {
    float hours, minutes, seconds;
};

struct DecimalHours {
    float hours_part;     // hours x 3600
    float minutes_part;   // minutes x 60
    float seconds_total;  // hours part + minutes part + seconds, rounded once
    float decimal_hours;  // seconds total / 3600
};
DecimalHours to_decimal_hours(float hours, float minutes, float seconds);

struct HmsSplit {
    float fraction_of_hour;       // x - floor(x)
    float whole_hours;            // x - fraction of hour
    float minutes_with_fraction;  // fraction of hour x 60
    float fraction_of_minute;     // minutes with fraction - floor(minutes with fraction)
    float whole_minutes;          // minutes with fraction - fraction of minute
    float seconds;                // fraction of minute x 60
};
HmsSplit split_decimal_hours(float value_to_split);

// The grand total of two decimal-hours values: their sum (menu A), or the
// second taken from the first (menu B, and the step back by the interval).
float hours_sum(float first_decimal_hours, float second_decimal_hours);
float hours_difference(float first_decimal_hours, float second_decimal_hours);

}  // namespace orbworks
