/*
 * Turns a rate of orbits per day into the length of one MA unit, and that length into a mode
 * period, storing each stage in single precision before the next reads it.
 */
#include "anomaly/ma_unit_time.hpp"

#include "arithmetic/extended.hpp"

namespace orbworks {

MaUnitTime ma_unit_time(float orbits_per_day) {
    MaUnitTime u{};
    // The rate is a divisor and must not be zero. At 2 orbits per day this gives 2.8125 minutes,
    // split below into 2 minutes and 48.75 seconds.
    u.minutes_per_ma_unit = store_single(Ext(24) / (Ext(orbits_per_day) * 256) * 60);
    u.unit_whole_minutes = store_single(floor(Ext(u.minutes_per_ma_unit)));
    u.unit_fraction_of_minute = store_single(Ext(u.minutes_per_ma_unit) - u.unit_whole_minutes);
    u.unit_seconds = store_single(Ext(u.unit_fraction_of_minute) * 60);
    return u;
}

ModePeriodTime mode_period_time(float ma_units_per_mode_period, float minutes_per_ma_unit) {
    ModePeriodTime p{};
    p.period_hours = store_single(Ext(ma_units_per_mode_period) * minutes_per_ma_unit / 60);
    p.period_whole_hours = store_single(floor(Ext(p.period_hours)));
    p.period_fraction_of_hour = store_single(Ext(p.period_hours) - p.period_whole_hours);
    p.period_minutes_with_fraction = store_single(Ext(p.period_fraction_of_hour) * 60);
    p.period_whole_minutes = store_single(floor(Ext(p.period_minutes_with_fraction)));
    p.period_seconds = store_single((Ext(p.period_minutes_with_fraction) - p.period_whole_minutes) * 60);
    return p;
}

}  // namespace orbworks
