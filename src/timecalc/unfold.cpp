// Menu item C, UNFOLD: decimal hours to hours, minutes and seconds.
#include "timecalc/time_lines.hpp"
#include "timecalc/time_pieces.hpp"
#include "tool/sections.hpp"
#include "tool/tool.hpp"

namespace orbworks {
namespace {

// The place of each entry in kEntries and in the batch entries.
namespace entry {
enum : std::size_t { decimal_hours };
}  // namespace entry

constexpr ToolEntry kEntries[] = {{"decimal hours", Single, "Enter hours as decimal: "}};

void run_unfold(Console& con) {
    // The title still lies in the section of tool B's entries.
    con.set_section(section::kDifferenceEntries);
    con.clear_screen();
    con.put_text(Screen, "CONVERTS HOURS IN DECIMAL TO HOURS, MINUTES, SECONDS.   KWTRIX", EndOfLine);
    con.put_text(Screen, "", EndOfLine);
    con.set_section(section::kConversions);
    const float value_to_split = con.prompt_single(kEntries[entry::decimal_hours].prompt);
    const HmsSplit s = split_decimal_hours(value_to_split);
    con.put_text(Screen, "", EndOfLine);
    print_hms_line(con, Screen, 2, s.whole_hours, s.whole_minutes, s.seconds);
    con.put_text(Screen, "", EndOfLine);
    con.put_text(Screen, "Press any key to continue.", EndOfLine);
    con.wait_any_key();
}

void unfold_results(const ToolEntries& e, int, ResultSheet& sheet) {
    const HmsSplit s = split_decimal_hours(e.single_entry(entry::decimal_hours));
    sheet.result([&] { write_hms_result(sheet, 2, s); });
}

constexpr std::string_view kMenu[] = {"C. UNFOLD---Converts decimal hrs. to hrs., min., sec.", ""};

}  // namespace

extern constinit const Tool kUnfold{
    .letter = 'C',
    .menu = kMenu,
    .screen = run_unfold,
    .command = "unfold",
    .synopsis = "DECIMAL-HOURS",
    .summary = "decimal hours to hours, min., sec.",
    .example = "1.1",
    .entries = kEntries,
    .results = unfold_results,
};

}  // namespace orbworks
