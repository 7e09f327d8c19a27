// The whole MA event prediction written over any extended type, every
// stored step: the differential test and the benchmark run it on both
// implementations of the arithmetic.
#pragma once

#include <array>

namespace orbworks::testing {

template <typename E>
std::array<float, 11> predict(float ma, float orbit) {
    std::array<float, 11> s{};
    auto& [true_orbit, event_day, day_fraction, hours, hour_fraction, whole_hours, minutes, day_number, minute_fraction,
           whole_minutes, seconds] = s;
    true_orbit = (E(orbit) - 2).to_single();
    event_day = ((E(ma) / 256 + E(true_orbit)) * E(0.4768731892108917236328125f) - E(199.75495374)).to_single();
    day_fraction = (E(event_day) - floor(E(event_day))).to_single();
    hours = (E(day_fraction) * 24).to_single();
    hour_fraction = (E(hours) - floor(E(hours))).to_single();
    whole_hours = (E(hours) - E(hour_fraction)).to_single();
    minutes = (E(hour_fraction) * 60).to_single();
    day_number = (E(event_day) - E(day_fraction)).to_single();
    minute_fraction = (E(minutes) - floor(E(minutes))).to_single();
    whole_minutes = (E(minutes) - E(minute_fraction)).to_single();
    const float seconds_with_fraction = (E(minute_fraction) * 60).to_single();
    seconds = floor(E(seconds_with_fraction)).to_single();
    return s;
}

}  // namespace orbworks::testing
