// The orbit relation of OSCAR 13: event day = (true orbit number + MA / 256)
// x orbital period constant - epoch offset, with the true orbit number the
// NASA orbit number minus 2. Forward it gives the day and time of an MA event
// (menu F); backward, the orbit of an event time (menu J). Pure: no screen.
#pragma once

#include "timecalc/time_pieces.hpp"

namespace orbworks {

// Days per orbit: 0.4768732 held in single precision.
inline constexpr float kOrbitalPeriod = 0.4768731892108917236328125f;
// The same value, held and used as a double by the orbit search.
inline constexpr double kOrbitalPeriodAsDouble = 0.4768731892108917236328125;
static_assert(kOrbitalPeriod == kOrbitalPeriodAsDouble);
// Days from the day scale's origin to the epoch, in double precision.
inline constexpr double kEpochOffset = 199.75495374;
inline constexpr float kMaUnitsPerOrbit = 256.0f;
// The NASA orbit number is the true orbit number plus this.
inline constexpr float kNasaOffset = 2.0f;
inline constexpr double kNasaOffsetAsDouble = 2.0;

// The event of an MA on a NASA orbit: every stored step, in order, each one
// rounded to single precision once.
struct MaEventTime {
    float true_orbit_number;      // the NASA orbit number - 2
    float event_day;              // (MA / 256 + true orbit number) x period - epoch offset
    float day_fraction;           // the event day less its whole days
    float hours_with_fraction;    // the day fraction x 24
    float fraction_of_hour;       // the hours less their whole hours
    float whole_hours;            // the hours less their fraction
    float minutes_with_fraction;  // the fraction of hour x 60
    float day_number;             // the event day less its fraction
    float fraction_of_minute;     // the minutes less their whole minutes
    float whole_minutes;          // the minutes less their fraction
    float seconds_with_fraction;  // the fraction of minute x 60
    float whole_seconds;          // the seconds cut to whole seconds, not rounded
    float orbit_number;           // the true orbit number + 2 again
};
MaEventTime predict_ma_event(float ma, float nasa_orbit_number);

// The orbit of an event time: every stored step, in order.
struct EventOrbit {
    DecimalHours time;         // the time of day converted to decimal hours
    float event_day;           // decimal hours / 24 + Julian day, rounded once
    float orbit_count;         // (event day + epoch) / period, rounded once to single
    double true_orbit_number;  // orbit count - MA / 256, stored as a double
    float nasa_orbit_number;   // true orbit number + 2, rounded to single
};
EventOrbit find_event_orbit(float hours, float minutes, float seconds, float julian_day, float ma);

// The stages of the orbit search, for a screen that writes lines between them.
struct OrbitCount {
    float event_day;
    float orbit_count;
    double true_orbit_number;
};
OrbitCount orbit_of_event(float decimal_hours, float julian_day, float ma);
float nasa_orbit_of(double true_orbit_number);

}  // namespace orbworks
