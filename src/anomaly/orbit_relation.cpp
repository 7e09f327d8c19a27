/*
 * Computes the day and time of an event from its MA and orbit number, and in reverse the orbit
 * from a time, day and MA. The forward path peels off days, hours, minutes and seconds with floor.
 * The reverse path runs orbit_of_event and then nasa_orbit_of, which find_event_orbit chains into
 * one record.
 */
#include "anomaly/orbit_relation.hpp"

#include "arithmetic/extended.hpp"

namespace orbworks {

MaEventTime predict_ma_event(float ma, float nasa_orbit_number) {
    MaEventTime e{};
    e.true_orbit_number = store_single(Ext(nasa_orbit_number) - kNasaOffset);
    // The MA counts as a fraction of an orbit: MA 128 on NASA orbit 3000 is 2998.5 orbits, about
    // day 1230.149.
    e.event_day = store_single((Ext(ma) / kMaUnitsPerOrbit + e.true_orbit_number) * kOrbitalPeriod - kEpochOffset);
    // Floor keeps the fraction from going negative before day zero: -0.25 gives 0.75 here and day
    // number -1 below.
    e.day_fraction = store_single(Ext(e.event_day) - floor(Ext(e.event_day)));
    e.hours_with_fraction = store_single(Ext(e.day_fraction) * 24);
    e.fraction_of_hour = store_single(Ext(e.hours_with_fraction) - floor(Ext(e.hours_with_fraction)));
    e.whole_hours = store_single(Ext(e.hours_with_fraction) - e.fraction_of_hour);
    e.minutes_with_fraction = store_single(Ext(e.fraction_of_hour) * 60);
    e.day_number = store_single(Ext(e.event_day) - e.day_fraction);
    e.fraction_of_minute = store_single(Ext(e.minutes_with_fraction) - floor(Ext(e.minutes_with_fraction)));
    e.whole_minutes = store_single(Ext(e.minutes_with_fraction) - e.fraction_of_minute);
    e.seconds_with_fraction = store_single(Ext(e.fraction_of_minute) * 60);
    e.whole_seconds = store_single(floor(Ext(e.seconds_with_fraction)));
    e.orbit_number = store_single(Ext(e.true_orbit_number) + kNasaOffset);
    return e;
}

OrbitCount orbit_of_event(float decimal_hours, float julian_day, float ma) {
    OrbitCount o{};
    o.event_day = store_single(Ext(decimal_hours) / 24 + julian_day);
    o.orbit_count = store_single((Ext(o.event_day) + kEpochOffset) / kOrbitalPeriodAsDouble);
    // The MA share comes off after the division because the count is in orbits, not days. The
    // result keeps its fraction.
    o.true_orbit_number = store_double(Ext(o.orbit_count) - Ext(ma) / kMaUnitsPerOrbit);
    return o;
}

float nasa_orbit_of(double true_orbit_number) { return store_single(Ext(true_orbit_number) + kNasaOffsetAsDouble); }

EventOrbit find_event_orbit(float hours, float minutes, float seconds, float julian_day, float ma) {
    EventOrbit e{};
    e.time = to_decimal_hours(hours, minutes, seconds);
    OrbitCount o = orbit_of_event(e.time.decimal_hours, julian_day, ma);
    e.event_day = o.event_day;
    e.orbit_count = o.orbit_count;
    e.true_orbit_number = o.true_orbit_number;
    e.nasa_orbit_number = nasa_orbit_of(o.true_orbit_number);
    return e;
}

}  // namespace orbworks
