// The time entry and the result lines, as every time tool shows them.
#pragma once

#include "console/console.hpp"
#include "timecalc/time_pieces.hpp"
#include "tool/result_sheet.hpp"
#include "tool/tool.hpp"

namespace orbworks {

// The three prompts, on consecutive lines.
TimePeriod enter_time_period(Console& con);

inline constexpr const char* kHoursPrompt = "ENTER WHOLE HOUR(s):     ";
inline constexpr const char* kMinutesPrompt = "ENTER WHOLE MINUTE(s):   ";
inline constexpr const char* kSecondsPrompt = "ENTER WHOLE SECOND(s):   ";

// The three entries of a time period, as a tool's entries.
inline constexpr ToolEntry kTimePeriodEntries[] = {
    {"hours", Single, kHoursPrompt}, {"minutes", Single, kMinutesPrompt}, {"seconds", Single, kSecondsPrompt}};

// The time period whose hours are the batch entry `first`, its minutes and
// seconds the two after it.
inline TimePeriod time_period_entry(const ToolEntries& e, std::size_t first = 0) {
    return {e.single_entry(first), e.single_entry(first + 1), e.single_entry(first + 2)};
}

// The result lines of the time tools, each one output statement on the
// screen; the batch commands write the same lines.

inline constexpr std::string_view kDecimalHoursLabel = "  DECIMAL HOURS";
inline constexpr std::string_view kSecondEntryLabel = "  SECOND ENTRY ----- DECIMAL HOURS";
inline constexpr std::string_view kGrandTotalLabel = " GRAND TOTAL HOURS";
inline constexpr std::string_view kStepGrandTotalLabel = "         GRAND TOTAL HOURS";

// A decimal-hours value glued to its label.
void print_decimal_hours_line(Console& con, float decimal_hours, std::string_view label);
// A grand total, the next print zone, its label.
void print_grand_total_line(Console& con, float grand_total, std::string_view label);
// "decimal hours: " and the fraction of hour.
void print_fraction_of_hour_line(Console& con, float fraction_of_hour);
// "TOTAL SECONDS: " and the seconds total.
void print_total_seconds_line(Console& con, float seconds_total);

// One output statement: `zone_advances` empty items with NextZone, then
// whole hours "HOURS,  " whole minutes "MINUTES,  " seconds "SECONDS".
void print_hms_line(Console& con, Channel channel, int zone_advances, float whole_hours, float whole_minutes,
                    float seconds);
// The same line on a batch sheet, in the sheet's channel, its numbers named.
void write_hms_result(ResultSheet& sheet, int zone_advances, const HmsSplit& split);

}  // namespace orbworks
