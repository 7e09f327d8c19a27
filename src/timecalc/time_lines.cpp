/*
 * Reads a time period from the console and writes the result lines of the time tools. A line is
 * built from several items: Glued and NextZone leave it open for the next item, and EndOfLine
 * closes it, so the last item of each printer must carry EndOfLine.
 */
#include "timecalc/time_lines.hpp"

namespace orbworks {

// No range is applied here: 90 minutes is passed on as typed, and the conversion to seconds
// absorbs it.
TimePeriod enter_time_period(Console& con) {
    TimePeriod t{};
    t.hours = con.prompt_single(kHoursPrompt);
    t.minutes = con.prompt_single(kMinutesPrompt);
    t.seconds = con.prompt_single(kSecondsPrompt);
    return t;
}

void print_decimal_hours_line(Console& con, float decimal_hours, std::string_view label) {
    con.put_number(Screen, decimal_hours, Single, Glued);
    con.put_text(Screen, label, EndOfLine);
}

void print_grand_total_line(Console& con, float grand_total, std::string_view label) {
    con.put_number(Screen, grand_total, Single, NextZone);
    con.put_text(Screen, label, EndOfLine);
}

void print_fraction_of_hour_line(Console& con, float fraction_of_hour) {
    con.put_text(Screen, "decimal hours: ", Glued);
    con.put_number(Screen, fraction_of_hour, Single, EndOfLine);
}

void print_total_seconds_line(Console& con, float seconds_total) {
    con.put_text(Screen, "TOTAL SECONDS: ", Glued);
    con.put_number(Screen, seconds_total, Single, EndOfLine);
}

void print_hms_line(Console& con, Channel channel, int zone_advances, float whole_hours, float whole_minutes,
                    float seconds) {
    // Each empty item moves on one print zone, which indents the line; a count of zero or less
    // starts it at the current position.
    for (int i = 0; i < zone_advances; ++i) con.put_text(channel, "", NextZone);
    con.put_number(channel, whole_hours, Single, Glued);
    con.put_text(channel, "HOURS,  ", Glued);
    con.put_number(channel, whole_minutes, Single, Glued);
    con.put_text(channel, "MINUTES,  ", Glued);
    con.put_number(channel, seconds, Single, Glued);
    con.put_text(channel, "SECONDS", EndOfLine);
}

void write_hms_result(ResultSheet& sheet, int zone_advances, const HmsSplit& split) {
    // The names follow the order in which print_hms_line writes its three numbers; reordering one
    // means reordering the other.
    sheet.keys({"whole_hours", "whole_minutes", "seconds"});
    print_hms_line(sheet.console(), sheet.channel(), zone_advances, split.whole_hours, split.whole_minutes,
                   split.seconds);
}

}  // namespace orbworks
