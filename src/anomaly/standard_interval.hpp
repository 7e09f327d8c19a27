// The standard interval: 1 hour, 6 minutes, 36.3 seconds, the step by which
// the time of day of an MA event moves back from one event to the event two
// orbits later.
#pragma once

#include "timecalc/time_pieces.hpp"

namespace orbworks {

inline constexpr float kIntervalHours = 1.0f;
inline constexpr float kIntervalMinutes = 6.0f;
inline constexpr float kIntervalSeconds = 36.3f;  // held as 36.299999237060546875
inline constexpr TimePeriod kStandardInterval{kIntervalHours, kIntervalMinutes, kIntervalSeconds};

// The interval converted like an entry: 3600, 360, 3996.300048828125, 1.1100833...
inline DecimalHours standard_interval_hours() {
    return to_decimal_hours(kIntervalHours, kIntervalMinutes, kIntervalSeconds);
}

// The wrap below one hour: a time below 1 (not 0) gets 24 hours added once.
float wrap_below_one_hour(float hours);

// The orbit of the next event, one standard interval on: two orbits later,
// stored in the orbit value's own precision (the event list's single, the
// event sheet's double).
float two_orbits_later(float orbit_number);
double two_orbits_later(double orbit_number);

}  // namespace orbworks
