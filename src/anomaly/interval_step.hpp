// One step back by the standard interval (menus G, H and I): the entry converted to
// decimal hours, less the interval, wrapped below one hour and split again.
// Pure: no screen.
#pragma once

#include "anomaly/standard_interval.hpp"
#include "timecalc/time_pieces.hpp"

namespace orbworks {

struct StepBack {
    DecimalHours entry;     // the entry converted
    DecimalHours interval;  // the standard interval converted the same way
    float grand_total;      // entry decimal hours - interval decimal hours
    float wrapped_hours;    // the grand total, plus 24 when below 1
    HmsSplit split;         // the wrapped hours split
};
StepBack step_back(float hours, float minutes, float seconds);

// The event found, as the entry of the next step: whole hours, whole minutes
// and the seconds with their whole single-precision fraction.
inline TimePeriod stepped_entry(const StepBack& s) {
    return {s.split.whole_hours, s.split.whole_minutes, s.split.seconds};
}

}  // namespace orbworks
