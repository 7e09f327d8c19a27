// The time that one MA unit (1/256 orbit) and one mode period last, for a
// number of orbits per day (menu E). Pure: no screen.
#pragma once

namespace orbworks {

struct MaUnitTime {
    float minutes_per_ma_unit;      // 24 / (orbits per day x 256) x 60, rounded once
    float unit_whole_minutes;       // floor
    float unit_fraction_of_minute;  // the remainder
    float unit_seconds;             // kept with their fraction
};
MaUnitTime ma_unit_time(float orbits_per_day);

struct ModePeriodTime {
    float period_hours;        // MA units x minutes per unit / 60, rounded once
    float period_whole_hours;  // floor
    float period_fraction_of_hour;
    float period_minutes_with_fraction;
    float period_whole_minutes;  // floor
    float period_seconds;        // (minutes with fraction - whole minutes) x 60, rounded once
};
ModePeriodTime mode_period_time(float ma_units_per_mode_period, float minutes_per_ma_unit);

}  // namespace orbworks
