// The time entry and the result line, as every time tool shows them.
#pragma once

#include "console/console.hpp"
#include "timecalc/time_pieces.hpp"

namespace orbworks {

// The three prompts, on consecutive lines.
TimePeriod enter_time_period(Console& con);

inline constexpr const char* kHoursPrompt = "ENTER WHOLE HOUR(s):     ";
inline constexpr const char* kMinutesPrompt = "ENTER WHOLE MINUTE(s):   ";
inline constexpr const char* kSecondsPrompt = "ENTER WHOLE SECOND(s):   ";

// One output statement: `zone_advances` empty items with NextZone, then
// whole hours "HOURS,  " whole minutes "MINUTES,  " seconds "SECONDS".
void print_hms_line(Console& con, Channel channel, int zone_advances, float whole_hours, float whole_minutes,
                    float seconds);

}  // namespace orbworks
