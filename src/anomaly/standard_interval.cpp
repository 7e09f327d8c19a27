#include "anomaly/standard_interval.hpp"

#include "console/extended.hpp"

namespace orbworks {

float wrap_below_one_hour(float hours) { return hours < 1 ? store_single(Ext(hours) + 24) : hours; }

}  // namespace orbworks
