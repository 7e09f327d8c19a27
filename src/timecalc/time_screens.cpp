/*
 * Prompts for a time period and writes a split time as one console line; the arithmetic between
 * the two is left to the calling tool.
 */
#include "timecalc/time_screens.hpp"

namespace orbworks {

TimePeriod enter_time_period(Console& con) {
    TimePeriod t{};
    t.hours = con.prompt_single(kHoursPrompt);
    t.minutes = con.prompt_single(kMinutesPrompt);
    t.seconds = con.prompt_single(kSecondsPrompt);
    return t;
}

// The numbers are printed as given, so the caller must already have split the value. All items go
// to the one channel, and only the last ends the line.
void print_hms_line(Console& con, Channel channel, int zone_advances, float whole_hours, float whole_minutes,
                    float seconds) {
    for (int i = 0; i < zone_advances; ++i) con.put_text(channel, "", NextZone);
    con.put_number(channel, whole_hours, Single, Glued);
    con.put_text(channel, "HOURS,  ", Glued);
    con.put_number(channel, whole_minutes, Single, Glued);
    con.put_text(channel, "MINUTES,  ", Glued);
    con.put_number(channel, seconds, Single, Glued);
    con.put_text(channel, "SECONDS", EndOfLine);
}

}  // namespace orbworks
