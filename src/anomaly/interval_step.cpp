/*
 * Chains conversion, subtraction, wrap and split so that each stage feeds the next and stays in
 * the result for callers to show or store separately.
 */
#include "anomaly/interval_step.hpp"

#include "anomaly/standard_interval.hpp"

namespace orbworks {

StepBack step_back(float hours, float minutes, float seconds) {
    StepBack s{};
    s.entry = to_decimal_hours(hours, minutes, seconds);
    s.interval = standard_interval_hours();
    s.grand_total = hours_difference(s.entry.decimal_hours, s.interval.decimal_hours);
    s.wrapped_hours = wrap_below_one_hour(s.grand_total);
    s.split = split_decimal_hours(s.wrapped_hours);
    return s;
}

}  // namespace orbworks
