/*
 * Sums are carried in extended precision and rounded once, to the argument's own type.
 */
#include "anomaly/standard_interval.hpp"

#include "arithmetic/extended.hpp"

namespace orbworks {

// Exactly 1 stays as it is; 0.5 becomes 24.5.
float wrap_below_one_hour(float hours) { return hours < 1 ? store_single(Ext(hours) + 24) : hours; }

float two_orbits_later(float orbit_number) { return store_single(Ext(orbit_number) + 2); }

double two_orbits_later(double orbit_number) { return store_double(Ext(orbit_number) + 2); }

}  // namespace orbworks
